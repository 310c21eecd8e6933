// The content store against everything its content must meet: the inventory of items and strings,
// the pictures' sizes and JPEG structure, the texts' encodings, the shapes of the lot texts and of
// the 推背图 texts, and no verse line used twice. A part of the store that is still being written
// is checked in everything it holds; the table below says which parts must be complete already.

#include <QTest>
#include "conformance/Inventory.h"
#include "conformance/JpegChecks.h"
#include "conformance/LotShapes.h"
#include "conformance/StringChecks.h"
#include "conformance/TextItemChecks.h"
#include "conformance/TuiBeiText.h"
#include "conformance/VerseRepeats.h"
#include "core/content/ContentStore.h"
#include "core/divination/QianSystems.h"
#include "core/platform/Gbk.h"

#include <QSet>

namespace {

// Which parts of the store must be complete. Flip a row to true when its content has landed; until
// then the part is checked in what it holds.
const QList<std::pair<QString, bool>> kMustBeComplete = {
    {QStringLiteral("pictures"), true},      // system pictures, lot tube, T1 … T60
    {QStringLiteral("QIANKUN"), true},       // prophecy text
    {QStringLiteral("CHANG"), true},         // prophecy text
    {QStringLiteral("SHAOBING"), true},      // prophecy text
    {QStringLiteral("MEIHUA"), true},        // prophecy text
    {QStringLiteral("TOUTIAN"), true},       // prophecy text
    {QStringLiteral("MAQIANKE"), true},      // prophecy text
    {QStringLiteral("ZAZHAN"), true},        // prophecy text
    {QStringLiteral("诸葛神签"), true},      // strings 1001–1384
    {QStringLiteral("金钱课"), true},        // 1401–1464
    {QStringLiteral("关帝灵签"), true},      // 2000–2201
    {QStringLiteral("黄大仙灵签"), true},    // 2300–2499
    {QStringLiteral("推背图"), true},        // 2601–2660
    {QStringLiteral("观音灵签"), true},      // 2700–2899
    {QStringLiteral("妈祖灵签"), true},      // 3000–3121
    {QStringLiteral("诸葛灵感神卦"), true},  // 3200–3263
};

bool mustBeComplete(const QString& part) {
  for (const auto& [name, complete] : kMustBeComplete) {
    if (name == part) return complete;
  }
  return false;
}

QByteArray itemBytes(const QByteArray& name) {
  return content().openItem(QString::fromLatin1(name))->readAll();
}
bool hasItem(const QByteArray& name) { return content().itemNames().contains(name); }
// Present strings are never empty, so an empty look-up means the number holds nothing.
bool hasString(int number) { return !content().loadNumberedString(number).isEmpty(); }
QString stringText(int number) { return fromGbk(content().loadNumberedString(number)); }

// Every lot of the system that the store holds; a lot with only one of its two strings is a
// problem of its own. lotsChecked receives the indexes of the lots that were read.
ShapeReport checkLotsOf(const QianSystem& system, QList<int>* lotsChecked = nullptr) {
  ShapeReport report;
  for (int lot = 0; lot < system.lotCount(); ++lot) {
    const LotStringNumbers numbers = stringNumbersOfLot(system, lot);
    const bool twoStrings = numbers.second >= 0;
    const bool hasFirst = hasString(numbers.first);
    const bool hasSecond = twoStrings && hasString(numbers.second);
    if (!hasFirst && !hasSecond) continue;
    if (twoStrings && hasFirst != hasSecond) {
      report.problems.append(QStringLiteral("%1: string %2 is there but string %3 is not; they come together")
                                 .arg(lotLabel(system, lot))
                                 .arg(hasFirst ? numbers.first : numbers.second)
                                 .arg(hasFirst ? numbers.second : numbers.first));
      continue;
    }
    report.add(checkLot(system, lot, stringText(numbers.first),
                        twoStrings ? stringText(numbers.second) : QString()));
    if (lotsChecked) lotsChecked->append(lot);
  }
  return report;
}

ShapeReport checkTuiBeiTexts(int* withoutCommentary = nullptr) {
  ShapeReport report;
  for (int image = 1; image <= kTuiBeiImages; ++image) {
    const int number = kTuiBeiFirstString + image - 1;
    if (!hasString(number)) continue;
    const QString text = stringText(number);
    report.add(checkTuiBeiText(image, text));
    if (withoutCommentary && !tuiBeiHasCommentary(text)) ++*withoutCommentary;
  }
  return report;
}

ShapeReport checkProphecyTexts() {
  ShapeReport report;
  for (const TextItemFacts& item : textItems()) {
    if (!hasItem(item.name)) continue;
    QList<QByteArray> lines;
    content().loadItemLines(QString::fromLatin1(item.name), lines);
    report.add(checkProphecyLayout(item.name, lines));
  }
  return report;
}

}  // namespace

#define VERIFY_NO_PROBLEMS(problems) QVERIFY2((problems).isEmpty(), qPrintable(problemList(problems)))

class TestConformance final : public QObject {
  Q_OBJECT

 private slots:
  // The table of complete parts names each part of the store once, and nothing else.
  void initTestCase() {
    QStringList parts;
    for (const ContentPart& part : contentParts()) parts.append(part.name);
    QStringList rows;
    for (const auto& row : kMustBeComplete) rows.append(row.first);
    std::sort(parts.begin(), parts.end());
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, parts);
  }

  void storeHoldsNothingButTheInventory() {
    QStringList problems = unknownEntries(content().itemNames(), content().stringNumbers());
    for (const QByteArray& name : systemPictureNames()) {
      if (!pictureFactsOf(name)) {
        problems.append(QStringLiteral("the catalogue shows %1, which is no picture of the store")
                            .arg(QString::fromLatin1(name)));
      }
    }
    VERIFY_NO_PROBLEMS(problems);
  }

  void completeParts_data() {
    QTest::addColumn<int>("part");
    const QList<ContentPart> parts = contentParts();
    for (qsizetype k = 0; k < parts.size(); ++k) {
      if (mustBeComplete(parts[k].name)) QTest::newRow(qPrintable(parts[k].name)) << static_cast<int>(k);
    }
  }
  void completeParts() {
    QFETCH(int, part);
    const QStringList problems =
        missingEntries(contentParts()[part], content().itemNames(), content().stringNumbers());
    VERIFY_NO_PROBLEMS(problems);
  }

  void pictures() {
    QStringList problems;
    for (const QByteArray& name : pictureNames()) {
      if (hasItem(name)) problems += checkPicture(name, itemBytes(name), *pictureFactsOf(name));
    }
    VERIFY_NO_PROBLEMS(problems);
  }

  void textItems_data() {
    QTest::addColumn<QByteArray>("name");
    for (const TextItemFacts& item : ::textItems()) QTest::newRow(item.name) << QByteArray(item.name);
  }
  void textItems() {
    QFETCH(QByteArray, name);
    if (!hasItem(name)) QSKIP("not in the store yet");
    QList<QByteArray> lines;
    content().loadItemLines(QString::fromLatin1(name), lines);
    QStringList problems = checkTextItemBytes(*textItemFactsOf(name), itemBytes(name), lines);
    problems += checkProphecyLayout(name, lines).problems;
    VERIFY_NO_PROBLEMS(problems);
  }

  void numberedStrings() {
    QStringList problems;
    for (int number : content().stringNumbers()) {
      problems += checkNumberedString(number, content().loadNumberedString(number));
    }
    VERIFY_NO_PROBLEMS(problems);
  }

  void lotTexts_data() {
    QTest::addColumn<int>("system");
    for (const QianSystem& system : kQianSystems) QTest::newRow(qPrintable(system.caption())) << system.index;
  }
  void lotTexts() {
    QFETCH(int, system);
    const QianSystem& row = kQianSystems[system];
    QList<int> lots;
    QStringList problems = checkLotsOf(row, &lots).problems;
    if (row.index == 0 && mustBeComplete(row.caption())) {
      QStringList storied;
      for (int lot : lots) {
        if (guandiHasSecondStory(stringText(stringNumbersOfLot(row, lot).second))) {
          storied.append(lotLabel(row, lot));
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
    QStringList problems = checkTuiBeiTexts(&withoutCommentary).problems;
    if (mustBeComplete(QStringLiteral("推背图")) && withoutCommentary != kTuiBeiTextsWithoutCommentary) {
      problems.append(QStringLiteral("%1 texts lack the commentary of 金圣叹; expected %2")
                          .arg(withoutCommentary)
                          .arg(kTuiBeiTextsWithoutCommentary));
    }
    VERIFY_NO_PROBLEMS(problems);
  }

  void noVerseLineRepeats() {
    QList<VerseLine> verses;
    for (const QianSystem& system : kQianSystems) verses += checkLotsOf(system).verses;
    verses += checkTuiBeiTexts().verses;
    verses += checkProphecyTexts().verses;
    VERIFY_NO_PROBLEMS(findVerseRepeats(verses));
  }
};

QTEST_GUILESS_MAIN(TestConformance)
#include "test_conformance.moc"
