// Searching every text: the lines found and where they lie, Simplified and Traditional forms
// finding each other, several words, the limit; and in the real store, texts of each kind.

#include <QTest>
#include "core/content/ContentStore.h"
#include "core/content/TextSearch.h"
#include "core/platform/Gbk.h"

namespace {

// One lot of three systems, two 推背图 texts and one prophecy text.
ContentStore searchStore() {
  std::map<QByteArray, QByteArray> items;
  items["QIANKUN"] = toGbk(QStringLiteral("乾坤万年歌\r\n\r\n　　明月照松间\r\n　　前後相随\r\n"));
  std::map<int, QString> strings = {
      {2002, QStringLiteral("001→第一签→甲甲→题\r\n\r\n上上\r\n明月松间照")},
      {2003, QStringLiteral("\r\n占验\r\n其后果然")},
      {1002, QStringLiteral("第○○二签签诗：清泉石上流\r\n\r\n解签：籤中说后事")},
      {3202, QStringLiteral("第二卦：名卦中平\r\n\r\n诗曰：松下问童子")},
      {2601, QStringLiteral("推背图第一象 甲子\r\n谶曰\r\n明月几时")},
      {2660, QStringLiteral("推背图第六十象 癸亥\r\n颂曰\r\n一阵清风")},
  };
  return ContentStore(std::move(items), std::move(strings));
}

using Found = QList<QStringList>;  // place, line, text

// Turns hits into plain strings that QCOMPARE can compare as one list, so a wrong order fails just
// as a wrong line does.
Found found(const QList<TextHit>& hits) {
  Found rows;
  for (const TextHit& hit : hits)
    rows << QStringList{textPlaceName(hit.place), QString::number(hit.line), hit.text};
  return rows;
}

}  // namespace

class TestSearch final : public QObject {
  Q_OBJECT

 private slots:
  void finds_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<Found>("expected");
    // The order of hits is part of the result: 关帝 before 推背图 before the prophecy.
    QTest::newRow("one word, in every kind of text") << "明月"
                                                     << Found{{"关帝灵签 第1签", "3", "明月松间照"},
                                                              {"推背图 第1像", "2", "明月几时"},
                                                              {"乾坤万年歌", "2", "　　明月照松间"}};
    // The text of a hit is the line as stored: 後 and 籤 come back unconverted, with the prophecy's
    // leading spaces kept.
    QTest::newRow("后 finds 後 and 后") << "后"
                                        << Found{{"关帝灵签 第1签", "6", "其后果然"},
                                                 {"诸葛神签 第2签", "2", "解签：籤中说后事"},
                                                 {"乾坤万年歌", "3", "　　前後相随"}};
    QTest::newRow("後 finds 后 and 後") << "後"
                                        << Found{{"关帝灵签 第1签", "6", "其后果然"},
                                                 {"诸葛神签 第2签", "2", "解签：籤中说后事"},
                                                 {"乾坤万年歌", "3", "　　前後相随"}};
    // Other lines hold 签 too, but the two characters must stand together, so 第一签 and 签签诗 do not
    // match.
    QTest::newRow("籤 finds 签 and 籤") << "籤中" << Found{{"诸葛神签 第2签", "2", "解签：籤中说后事"}};
    QTest::newRow("签 finds 籤") << "签中" << Found{{"诸葛神签 第2签", "2", "解签：籤中说后事"}};
    // 鬆 matches the stored 松. 明月几时 drops out because it has only the first of the two words.
    QTest::newRow("Traditional words")
        << "明月 鬆" << Found{{"关帝灵签 第1签", "3", "明月松间照"}, {"乾坤万年歌", "2", "　　明月照松间"}};
    // Three lines hold 松, but only this one also holds 童子.
    QTest::newRow("every word in one line")
        << "松 童子" << Found{{"诸葛灵感神卦 第2签", "2", "诗曰：松下问童子"}};
    QTest::newRow("spaces around") << "  清风 " << Found{{"推背图 第60像", "2", "一阵清风"}};
    QTest::newRow("nothing there") << "黄鹤" << Found{};
    QTest::newRow("no words") << "   " << Found{};
  }
  void finds() {
    QFETCH(QString, words);
    QFETCH(Found, expected);
    const TextSearch search(searchStore());
    // Starts at a value no search can give, so a find() that leaves the count unset also fails in
    // the rows that expect 0.
    int total = -1;
    QCOMPARE(found(search.find(words, 100, &total)), expected);
    QCOMPARE(total, expected.size());
  }

  void atMostTheLimit() {
    const TextSearch search(searchStore());
    int total = 0;
    const QList<TextHit> hits = search.find(QStringLiteral("松"), 2, &total);
    QCOMPARE(found(hits),
             (Found{{"关帝灵签 第1签", "3", "明月松间照"}, {"诸葛灵感神卦 第2签", "2", "诗曰：松下问童子"}}));
    // The count goes past the limit: the third line with 松, in 乾坤万年歌, is counted but not returned.
    QCOMPARE(total, 3);
  }

  // Where the match is marked in a line as shown, whichever script shows it.
  void theMatchInAShownLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    // Positions count characters from 0: 解签：签中说 takes 0 to 5, so 后事 starts at 6.
    QTest::newRow("Simplified") << "解签：签中说后事"
                                << "后事" << 6 << 2;
    QTest::newRow("shown in Traditional") << "解籤：籤中說後事"
                                          << "后事" << 6 << 2;
    // 照 is asked for first but stands at 4; 松 at 2 is earlier in the line and wins.
    QTest::newRow("the earliest of the words") << "明月松间照"
                                               << "照 松" << 2 << 1;
    QTest::newRow("none") << "明月松间照"
                          << "清风" << -1 << 0;
  }
  void theMatchInAShownLine() {
    QFETCH(QString, line);
    QFETCH(QString, words);
    QFETCH(int, start);
    QFETCH(int, length);
    // The casts give both sides of QCOMPARE the int type of the data columns.
    const auto [at, size] = firstMatch(line, words);
    QCOMPARE(int(at), start);
    QCOMPARE(int(size), length);
  }

  // The real texts: a lot's title line, a 推背图 verse and a prophecy line are where they are.
  void theRealStore_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("holds");
    QTest::newRow("a 关帝 title") << "尧舜禅让"
                                  << "关帝灵签 第1签" << 0 << "001→第一签→甲甲→尧舜禅让";
    QTest::newRow("a 推背图 verse") << "孤峰无语"
                                    << "推背图 第1像" << 2 << "孤峰无语";
    QTest::newRow("a prophecy, typed in Traditional") << "陰陽二字"
                                                      << "乾坤万年歌" << 2 << "阴阳二字";
  }
  void theRealStore() {
    QFETCH(QString, words);
    QFETCH(QString, place);
    QFETCH(int, line);
    QFETCH(QString, holds);
    // Static, so the built-in texts are prepared once and shared by the rows.
    static const TextSearch search(builtInContent());
    const QList<TextHit> hits = search.find(words, 10);
    // Ends the test here when nothing is found, since front() on an empty list is undefined.
    QVERIFY(!hits.isEmpty());
    QCOMPARE(textPlaceName(hits.front().place), place);
    QCOMPARE(hits.front().line, line);
    QVERIFY(hits.front().text.contains(holds));
  }
};

QTEST_GUILESS_MAIN(TestSearch)
#include "test_search.moc"
