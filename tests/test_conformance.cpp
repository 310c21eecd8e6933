// The content store against everything its content must meet: the inventory of items and strings,
// the pictures' sizes and JPEG structure, the texts' encodings, the shapes of the lot texts and of
// the 推背图 texts, and no verse line used twice. A part of the store that is still being written
// is checked in everything it holds; the table below says which parts must be complete already.

#include <QTest>
#include "core/content/ContentStore.h"
#include "core/divination/QianSystems.h"
#include "core/platform/Gbk.h"
#include "conformance/Inventory.h"
#include "conformance/JpegChecks.h"
#include "conformance/LotShapes.h"
#include "conformance/StringChecks.h"
#include "conformance/TextItemChecks.h"
#include "conformance/TuiBeiText.h"
#include "conformance/VerseRepeats.h"

#include <QSet>

namespace {

// Which parts of the store must be complete. Flip a row to true when its content has landed; until
// then the part is checked in what it holds.
const QList<std::pair<QString, bool>> kMustBeComplete = {
    {QStringLiteral("pictures"), true},       // system pictures, lot tube, T1 … T60
    {QStringLiteral("QIANKUN"), true},        // prophecy text
    {QStringLiteral("CHANG"), true},          // prophecy text
    {QStringLiteral("SHAOBING"), true},       // prophecy text
    {QStringLiteral("MEIHUA"), true},         // prophecy text
    {QStringLiteral("TOUTIAN"), true},        // prophecy text
    {QStringLiteral("MAQIANKE"), true},       // prophecy text
    {QStringLiteral("ZAZHAN"), true},         // prophecy text
    {QStringLiteral("诸葛神签"), true},       // strings 1001–1384
    {QStringLiteral("金钱课"), true},         // 1401–1464
    {QStringLiteral("关帝灵签"), true},       // 2000–2201
    {QStringLiteral("黄大仙灵签"), true},     // 2300–2499
    {QStringLiteral("推背图"), true},         // 2601–2660
    {QStringLiteral("观音灵签"), true},       // 2700–2899
    {QStringLiteral("妈祖灵签"), true},       // 3000–3121
    {QStringLiteral("诸葛灵感神卦"), true},   // 3200–3263
};

bool MustBeComplete(const QString& part) {
  for (const auto& [name, complete] : kMustBeComplete) {
    if (name == part) return complete;
  }
  return false;
}

QByteArray ItemBytes(const QByteArray& name) {
  return Content().OpenItem(QString::fromLatin1(name))->readAll();
}
bool HasItem(const QByteArray& name) { return Content().ItemNames().contains(name); }
// Present strings are never empty, so an empty look-up means the number holds nothing.
bool HasString(int number) { return !Content().LoadNumberedString(number).isEmpty(); }
QString StringText(int number) { return FromGbk(Content().LoadNumberedString(number)); }

// Every lot of the system that the store holds; a lot with only one of its two strings is a
// problem of its own. lotsChecked receives the indexes of the lots that were read.
ShapeReport CheckLotsOf(const QianSystem& system, QList<int>* lotsChecked = nullptr) {
  ShapeReport report;
  for (int lot = 0; lot < system.LotCount(); ++lot) {
    const LotStringNumbers numbers = StringNumbersOfLot(system, lot);
    const bool twoStrings = numbers.second >= 0;
    const bool hasFirst = HasString(numbers.first);
    const bool hasSecond = twoStrings && HasString(numbers.second);
    if (!hasFirst && !hasSecond) continue;
    if (twoStrings && hasFirst != hasSecond) {
      report.problems.append(QStringLiteral("%1: string %2 is there but string %3 is not; they come together")
                                 .arg(LotLabel(system, lot))
                                 .arg(hasFirst ? numbers.first : numbers.second)
                                 .arg(hasFirst ? numbers.second : numbers.first));
      continue;
    }
    report.Add(CheckLot(system, lot, StringText(numbers.first),
                        twoStrings ? StringText(numbers.second) : QString()));
    if (lotsChecked) lotsChecked->append(lot);
  }
  return report;
}

ShapeReport CheckTuiBeiTexts(int* withoutCommentary = nullptr) {
  ShapeReport report;
  for (int image = 1; image <= kTuiBeiImages; ++image) {
    const int number = kTuiBeiFirstString + image - 1;
    if (!HasString(number)) continue;
    const QString text = StringText(number);
    report.Add(CheckTuiBeiText(image, text));
    if (withoutCommentary && !TuiBeiHasCommentary(text)) ++*withoutCommentary;
  }
  return report;
}

ShapeReport CheckProphecyTexts() {
  ShapeReport report;
  for (const TextItemFacts& item : TextItems()) {
    if (!HasItem(item.name)) continue;
    QList<QByteArray> lines;
    Content().LoadItemLines(QString::fromLatin1(item.name), lines);
    report.Add(CheckProphecyLayout(item.name, lines));
  }
  return report;
}

}  // namespace

#define VERIFY_NO_PROBLEMS(problems) QVERIFY2((problems).isEmpty(), qPrintable(ProblemList(problems)))

class TestConformance final : public QObject {
  Q_OBJECT

 private slots:
  // The table of complete parts names each part of the store once, and nothing else.
  void initTestCase() {
    QStringList parts;
    for (const ContentPart& part : ContentParts()) parts.append(part.name);
    QStringList rows;
    for (const auto& row : kMustBeComplete) rows.append(row.first);
    std::sort(parts.begin(), parts.end());
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, parts);
  }

  void storeHoldsNothingButTheInventory() {
    QStringList problems = UnknownEntries(Content().ItemNames(), Content().StringNumbers());
    for (const QByteArray& name : SystemPictureNames()) {
      if (!PictureFactsOf(name)) {
        problems.append(QStringLiteral("the catalogue shows %1, which is no picture of the store")
                            .arg(QString::fromLatin1(name)));
      }
    }
    VERIFY_NO_PROBLEMS(problems);
  }

  void completeParts_data() {
    QTest::addColumn<int>("part");
    const QList<ContentPart> parts = ContentParts();
    for (qsizetype k = 0; k < parts.size(); ++k) {
      if (MustBeComplete(parts[k].name)) QTest::newRow(qPrintable(parts[k].name)) << static_cast<int>(k);
    }
  }
  void completeParts() {
    QFETCH(int, part);
    const QStringList problems =
        MissingEntries(ContentParts()[part], Content().ItemNames(), Content().StringNumbers());
    VERIFY_NO_PROBLEMS(problems);
  }

  void pictures() {
    QStringList problems;
    for (const QByteArray& name : PictureNames()) {
      if (HasItem(name)) problems += CheckPicture(name, ItemBytes(name), *PictureFactsOf(name));
    }
    VERIFY_NO_PROBLEMS(problems);
  }

  void textItems_data() {
    QTest::addColumn<QByteArray>("name");
    for (const TextItemFacts& item : TextItems()) QTest::newRow(item.name) << QByteArray(item.name);
  }
  void textItems() {
    QFETCH(QByteArray, name);
    if (!HasItem(name)) QSKIP("not in the store yet");
    QList<QByteArray> lines;
    Content().LoadItemLines(QString::fromLatin1(name), lines);
    QStringList problems = CheckTextItemBytes(*TextItemFactsOf(name), ItemBytes(name), lines);
    problems += CheckProphecyLayout(name, lines).problems;
    VERIFY_NO_PROBLEMS(problems);
  }

  void numberedStrings() {
    QStringList problems;
    for (int number : Content().StringNumbers()) {
      problems += CheckNumberedString(number, Content().LoadNumberedString(number));
    }
    VERIFY_NO_PROBLEMS(problems);
  }

  void lotTexts_data() {
    QTest::addColumn<int>("system");
    for (const QianSystem& system : QianSystems) QTest::newRow(qPrintable(system.Caption())) << system.Index;
  }
  void lotTexts() {
    QFETCH(int, system);
    const QianSystem& row = QianSystems[system];
    QList<int> lots;
    QStringList problems = CheckLotsOf(row, &lots).problems;
    if (row.Index == 0 && MustBeComplete(row.Caption())) {
      QStringList storied;
      for (int lot : lots) {
        if (GuandiHasSecondStory(StringText(StringNumbersOfLot(row, lot).second))) {
          storied.append(LotLabel(row, lot));
        }
      }
      if (storied.size() != kGuandiLotsWithTwoStories) {
        problems.append(QStringLiteral("%1 lots tell a second story (%2); expected %3")
                            .arg(storied.size())
                            .arg(storied.join(QStringLiteral(", ")))
                            .arg(kGuandiLotsWithTwoStories));
      }
    }
    VERIFY_NO_PROBLEMS(problems);
  }

  void tuiBeiTexts() {
    int withoutCommentary = 0;
    QStringList problems = CheckTuiBeiTexts(&withoutCommentary).problems;
    if (MustBeComplete(QStringLiteral("推背图")) && withoutCommentary != kTuiBeiTextsWithoutCommentary) {
      problems.append(QStringLiteral("%1 texts lack the commentary of 金圣叹; expected %2")
                          .arg(withoutCommentary)
                          .arg(kTuiBeiTextsWithoutCommentary));
    }
    VERIFY_NO_PROBLEMS(problems);
  }

  void noVerseLineRepeats() {
    QList<VerseLine> verses;
    for (const QianSystem& system : QianSystems) verses += CheckLotsOf(system).verses;
    verses += CheckTuiBeiTexts().verses;
    verses += CheckProphecyTexts().verses;
    VERIFY_NO_PROBLEMS(FindVerseRepeats(verses));
  }
};

QTEST_GUILESS_MAIN(TestConformance)
#include "test_conformance.moc"
