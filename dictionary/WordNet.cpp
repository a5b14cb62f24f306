#include "dictionary/WordNet.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <span>
#include <system_error>
#include <unordered_map>

namespace keyloom::wordnet {

namespace {

// Longer than any line of WordNet 3.0 (13 KB); a longer one is damage, and
// the bound keeps a file without line ends from filling memory.
constexpr std::size_t kMaxLine = 1 << 20;

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

[[noreturn]] void Damaged(const std::string& file) {
    throw Exception("WordNet's file \"" + file + "\" is damaged.");
}

std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') {
            ++i;
        }
        const auto start = i;
        while (i < line.size() && line[i] != ' ') {
            ++i;
        }
        if (i > start) {
            tokens.push_back(line.substr(start, i - start));
        }
    }
    return tokens;
}

template <typename T>
T Number(std::string_view token, int base, const std::string& file) {
    T value{};
    const auto* end = token.data() + token.size();
    const auto [ptr, error] = std::from_chars(token.data(), end, value, base);
    if (token.empty() || error != std::errc() || ptr != end) {
        Damaged(file);
    }
    return value;
}

std::optional<TPartOfSpeech> PosOfChar(std::string_view token) {
    if (token.size() != 1) {
        return std::nullopt;
    }
    switch (token[0]) {
        case 'n':
            return TPartOfSpeech::Noun;
        case 'v':
            return TPartOfSpeech::Verb;
        case 'a':
        case 's':
            return TPartOfSpeech::Adjective;
        case 'r':
            return TPartOfSpeech::Adverb;
        default:
            return std::nullopt;
    }
}

std::string_view KeyOf(std::string_view line) {
    return line.substr(0, line.find(' '));
}

// A file of lines opened for reading with a small buffer: binary search
// reads a few bytes at each of its probes.
class LineFile {
  public:
    LineFile(const std::filesystem::path& path, std::size_t buffer) : name_(path.string()) {
        buffer_.resize(buffer);
        if (buffer > 0) {
            file_.pubsetbuf(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        }
        if (file_.open(path, std::ios::in | std::ios::binary) == nullptr) {
            throw FileError("Cannot read WordNet's file " + Quoted(path) + ".",
                            std::strerror(errno != 0 ? errno : ENOENT));
        }
        const auto end = file_.pubseekoff(0, std::ios::end, std::ios::in);
        if (end < 0) {
            Damaged(name_);
        }
        size_ = static_cast<std::uint64_t>(end);
        Seek(0);
    }

    const std::string& Name() const { return name_; }
    std::uint64_t Size() const { return size_; }

    void Seek(std::uint64_t position) {
        if (file_.pubseekpos(static_cast<std::streamoff>(position), std::ios::in) < 0) {
            Damaged(name_);
        }
        position_ = position;
    }

    // The next line without its '\n'; nothing at the end of the file.
    std::optional<std::string> ReadLine() {
        std::string line;
        for (;;) {
            const int c = file_.sbumpc();
            if (c == std::char_traits<char>::eof()) {
                if (line.empty()) {
                    return std::nullopt;
                }
                return line;
            }
            ++position_;
            if (c == '\n') {
                return line;
            }
            if (line.size() >= kMaxLine) {
                Damaged(name_);
            }
            line.push_back(static_cast<char>(c));
        }
    }

    std::uint64_t Position() const { return position_; }

    // Up to count bytes from the position: fewer at the end of the file.
    std::string ReadBytes(std::uint64_t position, std::uint64_t count) {
        Seek(position);
        std::string bytes(
            static_cast<std::size_t>(std::min(count, size_ - std::min(position, size_))), '\0');
        const auto got = file_.sgetn(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
        position_ += bytes.size();
        return bytes;
    }

  private:
    std::string name_;
    std::vector<char> buffer_;
    std::filebuf file_;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
};

void ForEachLine(const std::filesystem::path& path,
                 const std::function<void(std::string_view)>& visit) {
    LineFile file(path, 1 << 16);
    while (auto line = file.ReadLine()) {
        if (!line->empty() && line->front() != ' ') {  // the licence's lines
            visit(*line);
        }
    }
}

}  // namespace

// A file of lines sorted bytewise by their first field, searched in place.
class TWordNet::SortedFile {
  public:
    SortedFile(const std::filesystem::path& path, std::size_t buffer)
        : path_(path), file_(path, buffer) {}

    // The line that starts at the offset (which the caller trusts to be a
    // line start); nothing past the end.
    std::optional<std::string> LineStartingAt(std::uint64_t offset) {
        if (offset >= file_.Size()) {
            return std::nullopt;
        }
        file_.Seek(offset);
        return file_.ReadLine();
    }

    const std::filesystem::path& Path() const { return path_; }
    const std::string& Name() const { return file_.Name(); }

    std::optional<std::string> Find(std::string_view key) {
        if (key.empty()) {
            return std::nullopt;
        }
        // The smallest position whose next line's key is not below key:
        // that line is the first one that may match.  The first probes of
        // every search are the same, so they are remembered; the last few
        // kilobytes are read at once.
        std::uint64_t low = 0;
        std::uint64_t high = file_.Size();
        while (low < high) {
            if (high - low <= kChunk) {
                std::optional<std::string> found;
                if (ScanChunk(low, high, key, found)) {
                    return found;
                }
            }
            const auto middle = low + (high - low) / 2;
            const auto& line = ProbeAt(middle);
            if (!line || KeyOf(*line) >= key) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        auto line = LineAt(low);
        if (line && KeyOf(*line) == key) {
            return line;
        }
        return std::nullopt;
    }

  private:
    static constexpr std::uint64_t kChunk = 8192;
    static constexpr std::uint64_t kTail = 4096;  // longer than any index line
    static constexpr std::size_t kProbesKept = 4096;

    // The first line that starts at or after the position.
    std::optional<std::string> LineAt(std::uint64_t position) {
        if (position == 0) {
            file_.Seek(0);
        } else {
            file_.Seek(position - 1);
            if (!file_.ReadLine()) {  // the rest of the line the position is in
                return std::nullopt;
            }
        }
        return file_.ReadLine();
    }

    const std::optional<std::string>& ProbeAt(std::uint64_t position) {
        if (const auto found = probes_.find(position); found != probes_.end()) {
            return found->second;
        }
        if (probes_.size() >= kProbesKept) {
            scratch_ = LineAt(position);
            return scratch_;
        }
        return probes_.emplace(position, LineAt(position)).first->second;
    }

    // Finishes the search in memory over the bytes from low to past high:
    // the answer is the first line from low on whose key is not below key.
    // False when a line runs past the bytes read.
    bool ScanChunk(std::uint64_t low, std::uint64_t high, std::string_view key,
                   std::optional<std::string>& found) {
        const auto start = low == 0 ? 0 : low - 1;
        const auto bytes = file_.ReadBytes(start, high - start + kTail);
        const bool toEnd = start + bytes.size() >= file_.Size();
        std::size_t i = 0;
        if (low > 0) {
            const auto end = bytes.find('\n');
            if (end == std::string::npos) {
                return toEnd;  // no line starts from low on
            }
            i = end + 1;
        }
        while (i < bytes.size()) {
            const auto end = bytes.find('\n', i);
            if (end == std::string::npos && !toEnd) {
                return false;
            }
            const auto line =
                std::string_view(bytes).substr(i, end == std::string::npos ? end : end - i);
            if (KeyOf(line) >= key) {
                if (KeyOf(line) == key) {
                    found = std::string(line);
                }
                return true;
            }
            if (end == std::string::npos) {
                break;
            }
            i = end + 1;
        }
        return toEnd;
    }

    std::filesystem::path path_;
    LineFile file_;
    std::unordered_map<std::uint64_t, std::optional<std::string>> probes_;
    std::optional<std::string> scratch_;
};

std::string_view FileSuffix(TPartOfSpeech pos) {
    switch (pos) {
        case TPartOfSpeech::Noun:
            return "noun";
        case TPartOfSpeech::Verb:
            return "verb";
        case TPartOfSpeech::Adjective:
            return "adj";
        case TPartOfSpeech::Adverb:
            return "adv";
    }
    return "noun";
}

TRelation RelationOfSymbol(std::string_view symbol) {
    if (symbol.empty()) {
        return TRelation::Other;
    }
    switch (symbol[0]) {
        case '!':
            return TRelation::Antonym;
        case '@':
            return TRelation::Hypernym;
        case '~':
            return TRelation::Hyponym;
        case '#':
            return TRelation::Holonym;
        case '%':
            return TRelation::Meronym;
        case '+':
            return TRelation::DerivationallyRelated;
        case '\\':
            return TRelation::Pertainym;
        case '&':
            return TRelation::SimilarTo;
        case '^':
            return TRelation::AlsoSee;
        case '=':
            return TRelation::Attribute;
        case '*':
            return TRelation::Entailment;
        case '>':
            return TRelation::Cause;
        case '$':
            return TRelation::VerbGroup;
        case '<':
            return TRelation::Participle;
        case ';':
            return TRelation::Domain;
        case '-':
            return TRelation::DomainMember;
        default:
            return TRelation::Other;
    }
}

std::string LemmaKey(std::string_view text) {
    std::string key(text);
    for (auto& c : key) {
        if (c == ' ') {
            c = '_';
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

std::vector<std::string> DetachmentCandidates(std::string_view word, TPartOfSpeech pos) {
    struct Rule {
        std::string_view suffix;
        std::string_view ending;
    };
    static constexpr Rule kNounRules[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},
                                          {"zes", "z"},   {"ches", "ch"}, {"shes", "sh"},
                                          {"men", "man"}, {"ies", "y"}};
    static constexpr Rule kVerbRules[] = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                                          {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
    static constexpr Rule kAdjectiveRules[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};
    std::span<const Rule> rules;
    switch (pos) {
        case TPartOfSpeech::Noun:
            rules = kNounRules;
            break;
        case TPartOfSpeech::Verb:
            rules = kVerbRules;
            break;
        case TPartOfSpeech::Adjective:
            rules = kAdjectiveRules;
            break;
        case TPartOfSpeech::Adverb:
            break;
    }
    std::vector<std::string> forms;
    for (const auto& rule : rules) {
        if (word.size() > rule.suffix.size() && word.ends_with(rule.suffix)) {
            std::string form(word.substr(0, word.size() - rule.suffix.size()));
            form += rule.ending;
            if (form != word && std::find(forms.begin(), forms.end(), form) == forms.end()) {
                forms.push_back(std::move(form));
            }
        }
    }
    return forms;
}

TIndexEntry ParseIndexLine(std::string_view line, TPartOfSpeech pos, const std::string& file) {
    // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offset...
    const auto tokens = Tokens(line);
    if (tokens.size() < 4) {
        Damaged(file);
    }
    TIndexEntry entry;
    entry.lemma = std::string(tokens[0]);
    entry.pos = pos;
    const auto synsets = Number<std::size_t>(tokens[2], 10, file);
    const auto pointers = Number<std::size_t>(tokens[3], 10, file);
    const auto rest = tokens.size() - 4;
    if (pointers > rest || synsets > rest || rest - pointers != 2 + synsets) {
        Damaged(file);
    }
    const auto first = 4 + pointers;
    entry.taggedSenses = Number<std::uint32_t>(tokens[first + 1], 10, file);
    entry.synsets.reserve(synsets);
    for (std::size_t i = 0; i < synsets; ++i) {
        entry.synsets.push_back(Number<std::uint32_t>(tokens[first + 2 + i], 10, file));
    }
    return entry;
}

TSynset ParseDataLine(std::string_view line, TPartOfSpeech pos, const std::string& file) {
    // offset lex_filenum ss_type w_cnt [word lex_id]... p_cnt [ptr]... [frames] | gloss
    const auto bar = line.find(" | ");
    TSynset synset;
    synset.pos = pos;
    if (bar != std::string_view::npos) {
        auto gloss = line.substr(bar + 3);
        while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == '\r')) {
            gloss.remove_suffix(1);
        }
        synset.gloss = std::string(gloss);
    }
    const auto tokens = Tokens(line.substr(0, bar));
    if (tokens.size() < 5) {
        Damaged(file);
    }
    synset.offset = Number<std::uint32_t>(tokens[0], 10, file);
    synset.lexicographerFile = Number<std::uint8_t>(tokens[1], 10, file);
    const auto type = PosOfChar(tokens[2]);
    if (!type || *type != pos) {
        Damaged(file);
    }
    synset.satellite = tokens[2] == "s";
    const auto words = Number<std::size_t>(tokens[3], 16, file);
    std::size_t next = 4;
    if (words > tokens.size() || tokens.size() < next + 2 * words + 1) {
        Damaged(file);
    }
    for (std::size_t i = 0; i < words; ++i, next += 2) {
        auto word = tokens[next];
        if (word.ends_with(")")) {
            const auto open = word.rfind('(');
            if (open != std::string_view::npos && open > 0) {
                word = word.substr(0, open);
            }
        }
        synset.words.emplace_back(word);
    }
    const auto pointers = Number<std::size_t>(tokens[next++], 10, file);
    if ((tokens.size() - next) / 4 < pointers) {
        Damaged(file);
    }
    synset.pointers.reserve(pointers);
    for (std::size_t i = 0; i < pointers; ++i, next += 4) {
        TPointer pointer;
        pointer.symbol = std::string(tokens[next]);
        pointer.relation = RelationOfSymbol(pointer.symbol);
        pointer.offset = Number<std::uint32_t>(tokens[next + 1], 10, file);
        const auto target = PosOfChar(tokens[next + 2]);
        const auto words = tokens[next + 3];
        if (!target || words.size() != 4) {
            Damaged(file);
        }
        pointer.pos = *target;
        pointer.sourceWord = Number<std::uint8_t>(words.substr(0, 2), 16, file);
        pointer.targetWord = Number<std::uint8_t>(words.substr(2, 2), 16, file);
        synset.pointers.push_back(std::move(pointer));
    }
    return synset;
}

TWordNet::TWordNet(const std::filesystem::path& folder) : folder_(folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        throw FileError(
            "WordNet is not in " + Quoted(folder) + ": install the Debian package wordnet-base.",
            error ? error.message() : std::strerror(ENOTDIR));
    }
    for (const auto pos : kPartsOfSpeech) {
        const auto i = static_cast<std::size_t>(pos);
        const auto suffix = std::string(FileSuffix(pos));
        index_[i] = std::make_unique<SortedFile>(folder / ("index." + suffix), 512);
        exceptions_[i] = std::make_unique<SortedFile>(folder / (suffix + ".exc"), 512);
        data_[i] = std::make_unique<SortedFile>(folder / ("data." + suffix), 4096);
    }
}

TWordNet::~TWordNet() = default;

TWordNet::SortedFile& TWordNet::Index(TPartOfSpeech pos) {
    return *index_[static_cast<std::size_t>(pos)];
}

TWordNet::SortedFile& TWordNet::ExceptionList(TPartOfSpeech pos) {
    return *exceptions_[static_cast<std::size_t>(pos)];
}

TWordNet::SortedFile& TWordNet::Data(TPartOfSpeech pos) {
    return *data_[static_cast<std::size_t>(pos)];
}

std::optional<TIndexEntry> TWordNet::Lookup(std::string_view lemma, TPartOfSpeech pos) {
    auto& index = Index(pos);
    const auto line = index.Find(LemmaKey(lemma));
    if (!line) {
        return std::nullopt;
    }
    return ParseIndexLine(*line, pos, index.Name());
}

TSynset TWordNet::ReadSynset(TPartOfSpeech pos, std::uint32_t offset) {
    auto& data = Data(pos);
    const auto line = data.LineStartingAt(offset);
    if (!line) {
        Damaged(data.Name());
    }
    auto synset = ParseDataLine(*line, pos, data.Name());
    if (synset.offset != offset) {  // an offset into the middle of a line
        Damaged(data.Name());
    }
    return synset;
}

std::vector<std::string> TWordNet::Exceptions(std::string_view word, TPartOfSpeech pos) {
    const auto line = ExceptionList(pos).Find(LemmaKey(word));
    std::vector<std::string> forms;
    if (line) {
        const auto tokens = Tokens(*line);
        for (std::size_t i = 1; i < tokens.size(); ++i) {
            forms.emplace_back(tokens[i]);
        }
    }
    return forms;
}

std::vector<std::string> TWordNet::BaseForms(std::string_view word, TPartOfSpeech pos) {
    const auto key = LemmaKey(word);
    std::vector<std::string> forms;
    auto add = [&](const std::string& form) {
        if (std::find(forms.begin(), forms.end(), form) == forms.end() && Index(pos).Find(form)) {
            forms.push_back(form);
        }
    };
    add(key);
    for (const auto& form : Exceptions(key, pos)) {
        add(form);
    }
    for (const auto& form : DetachmentCandidates(key, pos)) {
        add(form);
    }
    return forms;
}

void TWordNet::ForEachGlossHolding(TPartOfSpeech pos, const std::vector<std::string>& texts,
                                   const TGlossVisitor& visit) {
    const auto& name = Data(pos).Name();
    // A line holding PLUMBING holds PLUMB: only the shortest texts are searched.
    std::vector<std::boyer_moore_horspool_searcher<std::string::const_iterator>> searchers;
    for (const auto& text : texts) {
        const auto covered = std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
            return !t.empty() && t.size() < text.size() && text.find(t) != std::string::npos;
        });
        if (!text.empty() && !covered &&
            std::find(texts.begin(), texts.end(), text) == texts.begin() + (&text - texts.data())) {
            searchers.emplace_back(text.begin(), text.end());
        }
    }
    std::filebuf file;
    if (file.open(name, std::ios::in | std::ios::binary) == nullptr) {
        throw FileError("Cannot read WordNet's file \"" + name + "\".", std::strerror(errno));
    }
    // Read a megabyte at a time into one buffer, a partial last line carried
    // over; most lines hold none of the texts, so the texts are searched for.
    constexpr std::size_t kBlock = 1 << 20;
    std::string buffer;
    std::uint64_t bufferStart = 0;  // the file offset of buffer[0]
    bool atEnd = false;
    while (!atEnd) {
        const auto kept = buffer.size();
        buffer.resize(kept + kBlock);
        const auto got = file.sgetn(buffer.data() + kept, static_cast<std::streamsize>(kBlock));
        buffer.resize(kept + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
        atEnd = got < static_cast<std::streamsize>(kBlock);
        auto complete = atEnd ? buffer.size() : buffer.rfind('\n') + 1;  // npos + 1 is 0
        if (!atEnd && complete == 0) {
            if (buffer.size() > kMaxLine) {
                Damaged(name);
            }
            continue;
        }
        const std::string_view lines(buffer.data(), complete);
        std::set<std::size_t> starts;
        for (const auto& searcher : searchers) {
            for (auto at = lines.begin();;) {
                const auto hit = std::search(at, lines.end(), searcher);
                if (hit == lines.end()) {
                    break;
                }
                const auto offset = static_cast<std::size_t>(hit - lines.begin());
                starts.insert(offset == 0 ? 0 : lines.rfind('\n', offset - 1) + 1);
                const auto end = lines.find('\n', offset);
                if (end == std::string_view::npos) {
                    break;
                }
                at = lines.begin() + static_cast<std::ptrdiff_t>(end);
            }
        }
        for (const auto start : starts) {
            const auto end = lines.find('\n', start);
            const auto line =
                lines.substr(start, end == std::string_view::npos ? end : end - start);
            if (line.empty() || line.front() == ' ') {
                continue;  // the licence
            }
            const auto bar = line.find(" | ");
            if (bar == std::string_view::npos || line.size() < 12 || line[8] != ' ' ||
                Number<std::uint64_t>(line.substr(0, 8), 10, name) != bufferStart + start) {
                Damaged(name);
            }
            const auto lexicographerFile = Number<std::uint8_t>(line.substr(9, 2), 10, name);
            auto gloss = line.substr(bar + 3);
            while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == '\r')) {
                gloss.remove_suffix(1);
            }
            if (std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
                    return !text.empty() && gloss.find(text) != std::string_view::npos;
                })) {
                visit(static_cast<std::uint32_t>(bufferStart + start), lexicographerFile, gloss);
            }
        }
        buffer.erase(0, complete);
        bufferStart += complete;
    }
}

void TWordNet::ForEachLemma(TPartOfSpeech pos, const std::function<void(std::string_view)>& visit) {
    ForEachLine(Index(pos).Path(), [&](std::string_view line) { visit(KeyOf(line)); });
}

void TWordNet::ForEachException(
    TPartOfSpeech pos,
    const std::function<void(std::string_view, const std::vector<std::string>&)>& visit) {
    ForEachLine(ExceptionList(pos).Path(), [&](std::string_view line) {
        const auto tokens = Tokens(line);
        std::vector<std::string> bases(tokens.begin() + 1, tokens.end());
        visit(tokens[0], bases);
    });
}

}  // namespace keyloom::wordnet
