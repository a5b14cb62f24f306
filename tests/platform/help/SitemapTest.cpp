// The table of contents read from .hhc text.

#include <QStringList>

#include "platform/help/Sitemap.h"
#include "support/QtTestMain.h"

using namespace keyloom;

namespace {

// "name=local" per entry, children in braces, siblings separated by commas.
QString Describe(const std::vector<TSitemapEntry>& entries) {
    // Describe works recursively. A child list is nested in braces after its parent, and an entry
    // without Local shows as "Folder=", as in "Folder={Page=p.html}". An empty list gives "".
    QStringList parts;
    for (const TSitemapEntry& entry : entries) {
        QString part = entry.name + QLatin1Char('=') + entry.local;
        if (!entry.children.empty()) {
            part += QLatin1Char('{') + Describe(entry.children) + QLatin1Char('}');
        }
        parts << part;
    }
    return parts.join(QLatin1Char(','));
}

// Item builds one LI/OBJECT entry. The values go in through arg unescaped, so each row's entities
// reach the parser exactly as written. An empty local leaves the Local param out entirely rather
// than giving it an empty value.
QString Item(const QString& name, const QString& local = QString()) {
    QString item =
        QStringLiteral(R"(<LI> <OBJECT type="text/sitemap"><param name="Name" value="%1">)")
            .arg(name);
    if (!local.isEmpty()) {
        item += QStringLiteral(R"(<param name="Local" value="%1">)").arg(local);
    }
    return item + QStringLiteral("</OBJECT>\n");
}

}  // namespace

// Each parse_data row pairs .hhc text with the Describe form of the tree that ParseSitemap is
// expected to build, and parse compares the two.
class TSitemapTest : public QObject {
    Q_OBJECT

  private slots:
    void parse_data() {
        QTest::addColumn<QString>("hhc");
        QTest::addColumn<QString>("tree");

        // Empty text yields no entries, which Describe renders as "".
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("flat") << "<UL>" + Item("A", "a.html") + Item("B", "b.html") + "</UL>"
                              << "A=a.html,B=b.html";
        // A nested UL attaches its entries as children of the entry just before it.
        QTest::newRow("nested under the entry before the list")
            << "<UL>" + Item("A", "a.html") + "<UL>" + Item("A1", "a1.html") +
                   Item("A2", "a2.html") + "</UL>" + Item("B", "b.html") + "</UL>"
            << "A=a.html{A1=a1.html,A2=a2.html},B=b.html";
        // Each closing UL steps back out by one level, so after two of them D becomes a sibling of
        // A.
        QTest::newRow("three levels and back out")
            << "<UL>" + Item("A", "a.html") + "<UL>" + Item("B", "b.html") + "<UL>" +
                   Item("C", "c.html") + "</UL></UL>" + Item("D", "d.html") + "</UL>"
            << "A=a.html{B=b.html{C=c.html}},D=d.html";
        // A closing LI between the entry and its nested list does not stop the list from attaching
        // to that entry.
        QTest::newRow("nested list after the closing LI")
            << "<UL>" + Item("A", "a.html") + "</LI><UL>" + Item("A1", "a1.html") +
                   "</UL></LI></UL>"
            << "A=a.html{A1=a1.html}";
        // With no Local param the entry keeps an empty local but still takes children.
        QTest::newRow("missing Local")
            << "<UL>" + Item("Folder") + "<UL>" + Item("Page", "p.html") + "</UL></UL>"
            << "Folder={Page=p.html}";
        QTest::newRow("anchor and folder in Local")
            << "<UL>" + Item("A", "sub/a.html#part") + "</UL>"
            << "A=sub/a.html#part";
        // Named entities and decimal or hex numeric references, with either case of x, are
        // decoded. An unknown name and an unterminated "&amp" stay as written.
        QTest::newRow("entities")
            << "<UL>" + Item("Q&amp;A &lt;1&gt; &quot;x&quot;", "a&amp;b.html") +
                   Item("Caf&#233; &#x41;&#X42;", "c.html") + Item("&bogus; &amp", "d.html") +
                   "</UL>"
            << QString::fromUtf8("Q&A <1> \"x\"=a&b.html,Café AB=c.html,&bogus; &amp=d.html");
        QTest::newRow("lower-case tags and attribute names")
            << R"(<ul><li><object type="text/sitemap"><param name="name" value="A">)"
               R"(<param name="local" value="a.html"></object></ul>)"
            << "A=a.html";
        QTest::newRow("upper-case everything")
            << R"(<UL><LI><OBJECT TYPE="TEXT/SITEMAP"><PARAM NAME="NAME" VALUE="A">)"
               R"(<PARAM NAME="LOCAL" VALUE="a.html"></OBJECT></UL>)"
            << "A=a.html";
        QTest::newRow("single quotes, no quotes, spaces around =")
            << R"(<UL><LI><OBJECT type='text/sitemap'><param name = 'Name' value = 'A b'>)"
               R"(<param name=Local value=a.html></OBJECT></UL>)"
            << "A b=a.html";
        // An object of type "text/site properties" before the list adds nothing to the tree.
        QTest::newRow("site properties are not an entry")
            << R"(<OBJECT type="text/site properties"><param name="Name" value="X"></OBJECT>)"
               "<UL>" +
                   Item("A", "a.html") + "</UL>"
            << "A=a.html";
        QTest::newRow("commented out")
            << "<UL><!-- " + Item("Hidden", "h.html") + " -->" + Item("A", "a.html") + "</UL>"
            << "A=a.html";
        // When an object repeats a param, the first Name and the first Local are kept.
        QTest::newRow("first Name and Local win")
            << R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name" value="A">)"
               R"(<param name="Local" value="a.html"><param name="Name" value="B">)"
               R"(<param name="Local" value="b.html"></OBJECT></UL>)"
            << "A=a.html";
        // Closing lists with no open list are ignored, and the entries between them are still
        // read.
        QTest::newRow("stray closing lists")
            << "</UL></UL><UL>" + Item("A", "a.html") + "</UL></UL>"
            << "A=a.html";
        // The object cut off at the end is dropped, and entries read before it stay.
        QTest::newRow("cut off inside an object")
            << "<UL>" + Item("A", "a.html") + R"(<LI><OBJECT type="text/sitemap"><param name)"
            << "A=a.html";
    }
    void parse() {
        QFETCH(QString, hhc);
        QFETCH(QString, tree);
        // The tree is compared through its Describe text, so a mismatch shows as two readable
        // strings.
        QCOMPARE(Describe(ParseSitemap(hhc)), tree);
    }
};

KEYLOOM_TEST_MAIN(TSitemapTest)
#include "SitemapTest.moc"
