/*
 * Maps image indexes and prophecy values to the names their content is stored under, and fetches a
 * prophecy's text from the store as one string.
 */
#include "core/prophecy/Prophecies.h"

#include "core/content/ContentStore.h"
#include "core/platform/Gbk.h"

#include <QStringList>

#include <array>

// Index 0 gives 2601 and index 59 gives 2660.
int tuiBeiTextNumber(int imageIndex) { return 2601 + imageIndex; }

QString tuiBeiPictureName(int imageIndex) { return QStringLiteral("t%1").arg(imageIndex + 1); }

QString tuiBeiLabel(int imageIndex) { return QStringLiteral("第%1像").arg(imageIndex + 1); }

const ProphecyText& prophecyTextOf(Prophecy prophecy) {
  // The rows stand in the order of the Prophecy enumerators, whose value is the index; there is no
  // range check. Being static, the table outlives the returned reference.
  static const std::array<ProphecyText, 7> texts = {{
      {QStringLiteral("乾坤万年歌"), QStringLiteral("qiankun")},
      {QStringLiteral("黄檗禅师诗"), QStringLiteral("chang")},
      {QStringLiteral("刘伯温－烧饼歌"), QStringLiteral("shaobing")},
      {QStringLiteral("邵康节－梅花诗"), QStringLiteral("meihua")},
      {QStringLiteral("透天玄机"), QStringLiteral("toutian")},
      {QStringLiteral("诸葛亮－马前课"), QStringLiteral("maqianke")},
      {QStringLiteral("古代杂占"), QStringLiteral("zazhan")},
  }};
  return texts[static_cast<int>(prophecy)];
}

QString prophecyLines(const ContentStore& store, const QString& item) {
  QList<QByteArray> lines;
  store.loadItemLines(item, lines);
  QStringList text;
  // The store hands out GBK bytes, decoded line by line. No lines give an empty text.
  for (const QByteArray& line : lines) text.append(fromGbk(line));
  return text.join(u'\n');
}
