/*
 * Reads the sitemap of an .hhc or .hhk with a small tag scanner. ParseSitemap walks from each '<'
 * to the next '>', skips comments and hands each tag body to ParseTag, which returns its
 * lower-case name, whether it closes and its attributes, values decoded by DecodeEntities. Text
 * between tags is ignored; only ul, object and param tags shape the result.
 */
#include "platform/help/Sitemap.h"

#include <QHash>
#include <QRegularExpression>
#include <utility>

namespace keyloom {
namespace {

struct TTag {
    QString name;  // lower case
    bool closing = false;
    QHash<QString, QString> attributes;  // lower-case names, decoded values
};

TTag ParseTag(QStringView body) {
    static const QRegularExpression nameExpression(
        QStringLiteral(R"re(^\s*(/?)\s*([A-Za-z0-9]+))re"));
    static const QRegularExpression attributeExpression(QStringLiteral(
        R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*(?:=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))?)re"));
    TTag tag;
    const QRegularExpressionMatch name = nameExpression.match(body);
    if (!name.hasMatch()) {
        return tag;
    }
    tag.closing = !name.capturedView(1).isEmpty();
    tag.name = name.captured(2).toLower();
    auto attributes = attributeExpression.globalMatch(body, name.capturedEnd(0));
    while (attributes.hasNext()) {
        const QRegularExpressionMatch attribute = attributes.next();
        QString value;
        for (int group = 2; group <= 4; ++group) {
            if (attribute.hasCaptured(group)) {
                value = attribute.captured(group);
            }
        }
        // A repeated attribute keeps its last value.
        tag.attributes.insert(attribute.captured(1).toLower(), DecodeEntities(value));
    }
    return tag;
}

char32_t NamedEntity(QStringView name) {
    static const QHash<QString, char32_t> entities = {
        {QStringLiteral("amp"), U'&'},        {QStringLiteral("lt"), U'<'},
        {QStringLiteral("gt"), U'>'},         {QStringLiteral("quot"), U'"'},
        {QStringLiteral("apos"), U'\''},      {QStringLiteral("nbsp"), U'\u00A0'},
        {QStringLiteral("copy"), U'\u00A9'},  {QStringLiteral("reg"), U'\u00AE'},
        {QStringLiteral("trade"), U'\u2122'}, {QStringLiteral("ndash"), U'\u2013'},
        {QStringLiteral("mdash"), U'\u2014'},
    };
    // Unknown names give 0, which DecodeEntities leaves as written.
    return entities.value(name.toString(), 0);
}

}  // namespace

QString DecodeEntities(const QString& text) {
    static const QRegularExpression reference(
        QStringLiteral("&(?:#([0-9]{1,7})|#[xX]([0-9A-Fa-f]{1,6})|([A-Za-z][A-Za-z0-9]*));"));
    QString result;
    qsizetype done = 0;
    auto matches = reference.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        char32_t code = 0;
        if (match.hasCaptured(1)) {
            code = match.capturedView(1).toUInt();
        } else if (match.hasCaptured(2)) {
            code = match.capturedView(2).toUInt(nullptr, 16);
        } else {
            code = NamedEntity(match.capturedView(3));
        }
        // "&#55296;" is 0xD800, a surrogate, and "&#x110000;" lies past Unicode; both are kept as
        // typed.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            continue;  // not a character: the text stays as written
        }
        // Copies the text since the last decoded reference, skipped references included, then the
        // character.
        result += QStringView(text).mid(done, match.capturedStart(0) - done);
        result += QString::fromUcs4(&code, 1);
        done = match.capturedEnd(0);
    }
    result += QStringView(text).mid(done);
    return result;
}

std::vector<TSitemapEntry> ParseSitemap(const QString& hhc) {
    std::vector<TSitemapEntry> root;
    // The list that new entries go to; a nested list belongs to the entry
    // just before it.
    std::vector<std::vector<TSitemapEntry>*> lists{&root};
    // Counts the lists pushed above root, so a stray </ul> never pops root.
    int openLists = 0;
    bool inEntry = false;
    TSitemapEntry entry;

    qsizetype at = 0;
    // An unclosed comment or tag ends the scan; entries already closed are kept.
    while ((at = hhc.indexOf(QLatin1Char('<'), at)) >= 0) {
        if (QStringView(hhc).mid(at).startsWith(QLatin1String("<!--"))) {
            const qsizetype end = hhc.indexOf(QLatin1String("-->"), at + 4);
            if (end < 0) {
                break;
            }
            at = end + 3;
            continue;
        }
        const qsizetype end = hhc.indexOf(QLatin1Char('>'), at + 1);
        if (end < 0) {
            break;
        }
        const TTag tag = ParseTag(QStringView(hhc).mid(at + 1, end - at - 1));
        at = end + 1;

        if (tag.name == QLatin1String("ul")) {
            if (!tag.closing) {
                std::vector<TSitemapEntry>& current = *lists.back();
                // A ul after an entry nests under it: in <ul> A <ul> B </ul></ul> the outer list
                // is root, A joins root, and the inner ul pushes A's children, so B becomes A's
                // child. The first ul, or one whose list is empty, keeps the current list.
                lists.push_back(openLists == 0 || current.empty() ? &current
                                                                  : &current.back().children);
                ++openLists;
            } else if (openLists > 0) {
                lists.pop_back();
                --openLists;
            }
        } else if (tag.name == QLatin1String("object")) {
            if (!tag.closing) {
                // Params inside an object of any other type are ignored.
                inEntry = tag.attributes.value(QStringLiteral("type"))
                              .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
                entry = TSitemapEntry();
            } else if (inEntry) {
                // The entry joins the innermost open list at </object>; without one it is lost
                // when the next <object> starts afresh.
                lists.back()->push_back(std::exchange(entry, TSitemapEntry()));
                inEntry = false;
            }
        } else if (tag.name == QLatin1String("param") && inEntry) {
            const QString name = tag.attributes.value(QStringLiteral("name")).toLower();
            const QString value = tag.attributes.value(QStringLiteral("value"));
            // An entry may name several pages; the first one is the entry's.
            if (name == QLatin1String("name") && entry.name.isEmpty()) {
                entry.name = value;
            } else if (name == QLatin1String("local") && entry.local.isEmpty()) {
                entry.local = value;
            }
        }
    }
    return root;
}

}  // namespace keyloom
