#pragma once
// The help's pages as HTML files in one folder (dat/help/), the same pages the help document
// dat/help.chm is compiled from, and the contents list read from them.

#include <QList>
#include <QString>

// One entry of the contents: a page's main heading, or one of its second-level headings.
struct HelpTopic {
  QString title;
  QString target;  // the page's file name, with "#id" for a heading
  QList<HelpTopic> children;

  bool operator==(const HelpTopic&) const = default;
};

// A page's text, decoded by the character set it declares: GBK for gb2312, gbk or gb18030, else
// UTF-8. Empty when the file cannot be read.
QString readHelpPage(const QString& path);

// The contents of the pages in folder: firstPage, then the pages in the order it first links to
// them, then the folder's other pages by file name. Each page's entry is its <h1> (its <title>
// without one, else its file name) with its <h2> headings that have an id as children.
QList<HelpTopic> helpContents(const QString& folder, const QString& firstPage);
