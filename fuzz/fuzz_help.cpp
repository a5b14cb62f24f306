// Any bytes as a help file: opened with chmlib, its objects listed and read,
// its text decoded and parsed as a table of contents.  Refusals are
// keyloom::Exception; nothing crashes or hangs.

#include <QCoreApplication>
#include <cstdlib>
#include <string>

#include "base/Exception.h"
#include "fuzz/FuzzFiles.h"
#include "platform/help/ChmFile.h"
#include "platform/help/Sitemap.h"

namespace {

// The parsed entries: every name and page is text, children nest.
std::size_t Count(const std::vector<keyloom::TSitemapEntry>& entries, int depth) {
    if (depth > 10000) {
        std::abort();
    }
    std::size_t n = entries.size();
    for (const auto& e : entries) {
        n += Count(e.children, depth + 1);
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = keyloom::DecodeHelpText(bytes);
    Count(keyloom::ParseSitemap(text), 0);
    keyloom::DecodeEntities(text);
    const std::string path = keyloom::fuzz::WriteScratch(
        "help.chm", std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        const keyloom::TChmFile file(QString::fromStdString(path));
        int read = 0;
        for (const auto& object : file.Objects()) {
            if (++read > 64) {
                break;
            }
            if (const auto contents = file.Read(object); contents && object.endsWith(".hhc")) {
                Count(keyloom::ParseSitemap(keyloom::DecodeHelpText(*contents)), 0);
            }
        }
        file.Read(QStringLiteral("/index.html"));
    } catch (const keyloom::Exception&) {
    }
    return 0;
}
