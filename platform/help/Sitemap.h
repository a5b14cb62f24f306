#pragma once

// The table of contents of a help file: the sitemap of its .hhc.

#include <QString>
#include <vector>

namespace keyloom {

struct TSitemapEntry {
    QString name;
    QString local;  // the page, relative to the help file's root; may be empty
    std::vector<TSitemapEntry> children;

    friend bool operator==(const TSitemapEntry&, const TSitemapEntry&) = default;
};

// The "text/sitemap" objects of an .hhc, nested as its lists nest them.
// Tag and attribute names are matched in any case; entities are decoded.
std::vector<TSitemapEntry> ParseSitemap(const QString& hhc);

// Replaces the HTML character references of a text by their characters.
QString DecodeEntities(const QString& text);

}  // namespace keyloom
