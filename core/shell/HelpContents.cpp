/*
 * Builds the help's contents list by searching the HTML pages with regular expressions instead of
 * a full parser. helpContents settles the order of the pages from the first page's links and the
 * folder listing, then reads each page and has pageTopic turn its headings into a topic with
 * children. readHelpPage does the decoding for both steps, so the first page is read twice.
 */
#include "core/shell/HelpContents.h"

#include "core/platform/Gbk.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

// The text of an element's content: inner tags dropped, the common entities and numbered
// characters decoded, spaces made one.
QString plainText(const QString& html) {
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  static const QRegularExpression entity(
      QStringLiteral("&(#[0-9]+|#x[0-9a-fA-F]+|amp|lt|gt|quot|apos|nbsp);"));
  // Tags go before entities are decoded, so an escaped angle bracket in the text is not taken for
  // a tag.
  QString text = QString(html).replace(tag, QString());
  QString decoded;
  qsizetype from = 0;
  // The matches' positions refer to text, which stays unchanged while decoded grows. Nothing is
  // decoded twice: &amp;lt; comes out as &lt;. Entities outside the expression stay as written.
  for (auto it = entity.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    decoded += QStringView(text).mid(from, match.capturedStart() - from);
    const QString name = match.captured(1);
    if (name.startsWith(u'#')) {
      const bool hex = name.startsWith(QStringLiteral("#x"));
      // The prefix is cut off before the number is read: #65 is read as decimal and #x41 as
      // hexadecimal, and both give A.
      decoded += QChar::fromUcs4(name.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10));
    } else {
      static const QHash<QString, QChar> named{
          {QStringLiteral("amp"), u'&'},  {QStringLiteral("lt"), u'<'},    {QStringLiteral("gt"), u'>'},
          {QStringLiteral("quot"), u'"'}, {QStringLiteral("apos"), u'\''}, {QStringLiteral("nbsp"), u' '}};
      decoded += named.value(name);
    }
    from = match.capturedEnd();
  }
  decoded += QStringView(text).mid(from);
  // A decoded nbsp is a plain space by now and merges with its neighbours.
  return decoded.simplified();
}

QString firstMatch(const QString& page, const QRegularExpression& pattern) {
  const QRegularExpressionMatch match = pattern.match(page);
  return match.hasMatch() ? plainText(match.captured(1)) : QString();
}

// The other pages of the folder that page links to, in the order of their first link.
QStringList linkedPages(const QString& page, const QStringList& pages) {
  // The name may hold no colon or #, which keeps out addresses with a scheme and links within the
  // page. A link to b.html#x gives b.html.
  static const QRegularExpression link(QStringLiteral(R"(<a\s[^>]*href\s*=\s*"([^"#:]+\.html?)(?:#[^"]*)?")"),
                                       QRegularExpression::CaseInsensitiveOption);
  QStringList linked;
  for (auto it = link.globalMatch(page); it.hasNext();) {
    const QString name = it.next().captured(1);
    // Compared exactly with the folder's listing, so a link to a missing page, or one written in
    // another case, adds nothing.
    if (pages.contains(name) && !linked.contains(name)) linked.append(name);
  }
  return linked;
}

HelpTopic pageTopic(const QString& name, const QString& page) {
  // The shortest match stops at the first closing tag, and the dot matches line ends too, so a
  // heading may run over several lines.
  static const QRegularExpression h1(
      QStringLiteral(R"(<h1[^>]*>(.*?)</h1\s*>)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression title(
      QStringLiteral(R"(<title[^>]*>(.*?)</title\s*>)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  // The pattern itself contains a bracket followed by a quote, which would end a plain raw string;
  // hence the delimiter re.
  static const QRegularExpression h2(
      QStringLiteral(R"re(<h2\s[^>]*id\s*=\s*"([^"]+)"[^>]*>(.*?)</h2\s*>)re"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  HelpTopic topic{firstMatch(page, h1), name, {}};
  // Tested for empty rather than missing, so a heading that holds only a picture or spaces also
  // falls through to the next source.
  if (topic.title.isEmpty()) topic.title = firstMatch(page, title);
  if (topic.title.isEmpty()) topic.title = name;
  for (auto it = h2.globalMatch(page); it.hasNext();) {
    const QRegularExpressionMatch heading = it.next();
    // The target is the page's name and the id, as in b.html#x. Headings without an id do not
    // match, as nothing could link to them.
    topic.children.append({plainText(heading.captured(2)), name + u'#' + heading.captured(1), {}});
  }
  return topic;
}

}  // namespace

QString readHelpPage(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  static const QRegularExpression charset(
      QStringLiteral(R"(<meta[^>]*charset\s*=\s*"?\s*(gb2312|gbk|gb18030)\b)"),
      QRegularExpression::CaseInsensitiveOption);
  // The declaration is ASCII in either encoding, so it can be looked for before decoding.
  if (charset.match(QString::fromLatin1(bytes.left(1024))).hasMatch()) return fromGbk(bytes);
  return QString::fromUtf8(bytes);
}

QList<HelpTopic> helpContents(const QString& folder, const QString& firstPage) {
  const QDir dir(folder);
  const QStringList pages =
      dir.entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
  // Without its first page the help has no contents at all, even if other pages exist.
  if (!pages.contains(firstPage)) return {};
  QStringList order{firstPage};
  for (const QString& name : linkedPages(readHelpPage(dir.filePath(firstPage)), pages)) {
    // The first page may link to itself. With a.html, b.html, c.html and index.html in the folder,
    // and index.html linking to c.html, the order is index, c, a, b.
    if (!order.contains(name)) order.append(name);
  }
  for (const QString& name : pages) {
    if (!order.contains(name)) order.append(name);
  }
  QList<HelpTopic> contents;
  for (const QString& name : order) contents.append(pageTopic(name, readHelpPage(dir.filePath(name))));
  return contents;
}
