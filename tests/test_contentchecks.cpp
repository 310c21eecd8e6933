// The checkers of the conformance test on small fixtures of our own: for each rule a text that
// keeps it and a variant that breaks it, so the checkers are known to catch faults before the
// real content exists.

#include <QTest>
#include "conformance/Inventory.h"
#include "conformance/JpegChecks.h"
#include "conformance/LotShapes.h"
#include "conformance/Numerals.h"
#include "conformance/ShapeReport.h"
#include "conformance/StringChecks.h"
#include "conformance/TextItemChecks.h"
#include "conformance/TuiBeiText.h"
#include "conformance/VerseRepeats.h"
#include "core/content/ContentStore.h"
#include "core/divination/QianSystems.h"
#include "core/platform/Gbk.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace {

// The text with its one occurrence of from replaced; a fixture that lacks from is a broken test.
QString with(const QString& text, const QString& from, const QString& to) {
  // The count matters in both directions: with no match the row would test the unchanged text, and
  // with two the replace below would alter both places. qFatal ends the whole run, so such a row
  // cannot pass by accident.
  if (text.count(from) != 1) qFatal("fixture: “%s” is not in the text exactly once", qPrintable(from));
  QString changed = text;
  return changed.replace(from, to);
}

// Goes through with(), so the part to remove must also occur exactly once.
QString without(const QString& text, const QString& part) { return with(text, part, QString()); }

// Empty when problems match what a row expects: none for an empty expectation, else one that
// contains it.
QString Mismatch(const QStringList& problems, const QString& expected) {
  if (expected.isEmpty()) {
    return problems.isEmpty() ? QString() : QStringLiteral("unexpected:\n") + problems.join(u'\n');
  }
  for (const QString& problem : problems) {
    // A substring is enough, so a row can quote just the telling part of a message. Further
    // problems in the list do not matter, because one broken line often upsets the lines after it.
    if (problem.contains(expected)) return {};
  }
  // Puts the whole list into the failure text, so that a changed wording can be told from a rule
  // that did not fire.
  return QStringLiteral("no problem “%1” among:\n%2").arg(expected, problems.join(u'\n'));
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in: here that
// ends the test itself and reports the row's own test line. The do-while makes it a single
// statement that takes a semicolon.
#define VERIFY_PROBLEMS(problems, expected)                  \
  do {                                                       \
    const QString mismatch = Mismatch((problems), expected); \
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));      \
  } while (false)

// Shared by the tables of systems whose lots have two strings. Rows must stream their values in
// this order, and the QFETCH names and types in the tests must match these columns.
void lotColumns() {
  QTest::addColumn<int>("lot");
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("second");
  QTest::addColumn<QString>("problem");
}

// --- 关帝灵签, lot 1 (strings 2002 and 2003)
const QString kGuandiFirst = QStringLiteral(
    "001→第一签→甲甲→渔翁得鲤■樵夫遇仙\r\n"
    "\r\n"
    "上上\r\n"
    "山前明月照归舟\r\n"
    "水上清风送客愁\r\n"
    "一路花开春意满\r\n"
    "归来犹记旧时楼\r\n"
    "\r\n"
    "圣意\r\n"
    "所求皆遂，宜守正道。\r\n"
    "\r\n"
    "东坡解\r\n"
    "月明舟稳，行止皆安。\r\n"
    "\r\n"
    "碧仙注\r\n"
    "清风相送，喜事临门。\r\n"
    "\r\n"
    "解曰\r\n"
    "谋事可成，出入平安。\r\n"
    "\r\n"
    "释义\r\n"
    "以明月归舟为喻，言诸事顺遂。");
const QString kGuandiSecond = QStringLiteral(
    "\r\n"
    "占验\r\n"
    "求财得，婚姻成。\r\n"
    "\r\n"
    "故事→渔翁得鲤\r\n"
    "渔翁夜泊江边，网得金鲤。");
// Unlike the first string of an ordinary lot, the lot king's text ends with a line break, and rows
// below check that it does.
const QString kGuandiKing =
    QStringLiteral("000→王签→\r\n山前明月照归舟\r\n水上清风送客愁\r\n一路花开春意满\r\n归来犹记旧时楼\r\n");

// --- 黄大仙灵签, lot 2 (strings 2302 and 2303)
const QString kHuangDaXianFirst = QStringLiteral(
    "002→第二签\r\n"
    "本文→第二枝→中签→占验古人→樵夫遇仙\r\n"
    "\r\n"
    "江头柳色年年绿　城外钟声夜夜闻\r\n"
    "莫道前程无定数　一轮明月照千门\r\n"
    "\r\n"
    "仙机\r\n"
    "月在天　舟在水\r\n"
    "风送客　花迎人\r\n"
    "问风水→平稳可居\r\n"
    "问遗失→寻之可得\r\n"
    "问自身→安泰无忧\r\n"
    "问天时→晴雨应时\r\n"
    "问出行→一路顺风");
const QString kHuangDaXianSecond = QStringLiteral("\r\n附注→此签言樵夫得遇，凡事顺遂。");

// --- 观音灵签, lot 1 (strings 2700 and 2701)
const QString kGuanyinFirst = QStringLiteral(
    "第一签、上签子宫：【渔舟唱晚】山前明月，水上清风，一帆归去，万事亨通。\r\n"
    "\r\n"
    "诗意：明月照舟，顺风而归，所谋皆遂。\r\n"
    "\r\n"
    "解曰：求财有，婚姻合，行人至，病可安。");
const QString kGuanyinSecond = QStringLiteral("\r\n\r\n故事：渔人唱晚而归，满载而还。");

// --- 妈祖灵签, lot 1 (strings 3002 and 3003) and the lot king (3000 and 3001)
const QString kMazuFirst = QStringLiteral(
    "第一签：甲子：属金利秋，宜其西方。\r\n"
    "\r\n"
    "\u3000\u3000秋江月白照归帆\r\n"
    "\u3000\u3000西岸风清送客还");
const QString kMazuSecond = QStringLiteral("\r\n\r\n解曰：\r\n\u3000\u3000求财得利，出行平安。");
const QString kMazuKingFirst =
    QStringLiteral("签王\r\n\r\n\u3000\u3000海上明珠照四方\r\n\u3000\u3000风平浪静好还乡");
const QString kMazuKingSecond = QStringLiteral("\r\n\r\n\u3000\u3000诸事皆吉。");

// --- 诸葛神签, lot 1 (string 1001)
const QString kZhuge = QStringLiteral("第○○一签签诗：山前明月照归舟\r\n\r\n解签：主平安，所求可得。");

// --- 金钱课, lot 1 (string 1401)
const QString kJinQian = QStringLiteral(
    "山前明月照归舟，水上清风送客愁，一路花开春意满，归来犹记旧时楼。\r\n"
    "\r\n"
    "断曰：月明舟稳，风顺人安，花开有时，归期可待。");

// --- 诸葛灵感神卦, lot 1 (strings 3200 and 3201)
const QString kLingGanFirst = QStringLiteral(
    "第一卦：山风卦上上\r\n"
    "\r\n"
    "诗曰：山前明月照归舟，水上清风送客愁。\r\n"
    "总断:诸事顺遂，宜守本分。\r\n"
    "\r\n"
    "财运:财源平稳。\r\n"
    "\r\n"
    "工作:勤则有功。\r\n"
    "\r\n");
const QString kLingGanSecond = QStringLiteral(
    "求职:可成。\r\n\r\n"
    "升学:有望。\r\n\r\n"
    "投机:宜慎。\r\n\r\n"
    "恋爱:和顺。\r\n\r\n"
    "婚姻:可成。\r\n\r\n"
    "迁居:平安。\r\n\r\n"
    "旅行:顺利。\r\n\r\n"
    "健康:无忧。\r\n\r\n"
    "失物:可寻。\r\n\r\n");

// --- 推背图, image 1 (string 2601)
const QString kTuiBei = QStringLiteral(
    "推背图第一象 甲子\r\n"
    "谶曰\r\n"
    "日出东山，光照九州，江流万里，其势悠悠。\r\n"
    "莫问前朝，且看今夕，月当中天，人在高楼。\r\n"
    "颂曰\r\n"
    "一代兴来一代休，山河不改水长流。\r\n"
    "千秋功过凭谁论，留与后人说到头。\r\n"
    "金圣叹：此象言兴废有时，山河长在。");
const QString kCommentary = QStringLiteral("\r\n金圣叹：此象言兴废有时，山河长在。");

// Encodes line by line without adding line breaks, which gives the same form as the list that
// splitLines makes from an item's bytes.
QList<QByteArray> gbkLines(const QStringList& lines) {
  QList<QByteArray> gbk;
  for (const QString& line : lines) gbk.append(toGbk(line));
  return gbk;
}

// Fourteen lessons, each with its title, signs, grade and one line.
QStringList lessons(int count) {
  QStringList lines = {QStringLiteral("马前之课，今人所拟。"), QString()};
  for (int k = 1; k <= count; ++k) {
    lines << QStringLiteral("第%1课").arg(chineseNumeral(k)) << QStringLiteral("○●○●○●")
          << QStringLiteral("中平") << QStringLiteral("\u3000\u3000山前明月照归舟") << QString();
  }
  return lines;
}

// Eighteen different names, the number the ZAZHAN check asks for. Rows take slices of this list to
// get a wrong count, a wrong first title or a repeated one.
const QStringList kBracketTitleNames = {
    QStringLiteral("风占"), QStringLiteral("云占"), QStringLiteral("雨占"), QStringLiteral("雷占"),
    QStringLiteral("日占"), QStringLiteral("月占"), QStringLiteral("星占"), QStringLiteral("虹占"),
    QStringLiteral("雾占"), QStringLiteral("霜占"), QStringLiteral("雪占"), QStringLiteral("露占"),
    QStringLiteral("山占"), QStringLiteral("水占"), QStringLiteral("草占"), QStringLiteral("木占"),
    QStringLiteral("鸟占"), QStringLiteral("虫占")};

QStringList bracketGroups(const QStringList& titles) {
  QStringList lines;
  for (const QString& title : titles) {
    lines << QStringLiteral("[%1]").arg(title) << QStringLiteral("  东风起时雨将来") << QString();
  }
  return lines;
}

// Encodes in memory with Qt's own JPEG writer. The progressive flag changes how the frame and
// scans are written, which gives the structure check a real progressive file to refuse.
QByteArray jpeg(const QImage& image, bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpg");
  writer.setProgressiveScanWrite(progressive);
  writer.write(image);
  return bytes;
}

// The default result is the conforming picture of the tests below, and its variants are made by
// changing its bytes. The RGB format matters, since a grey image would be written with one
// component instead of three.
QByteArray colourJpeg(bool progressive = false) {
  QImage image(24, 16, QImage::Format_RGB32);
  image.fill(QColor(180, 60, 40));
  return jpeg(image, progressive);
}

// Offset of the first header segment with that marker (before the scan).
qsizetype segmentOffset(const QByteArray& jpeg, int marker) {
  // Skips the two bytes of the start-of-image marker, which has no length field, and so starts at
  // the first real segment.
  qsizetype at = 2;
  while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
    const int found = static_cast<unsigned char>(jpeg[at + 1]);
    if (found == marker) return at;
    // Compressed data follows the start-of-scan header, so stepping on by segment lengths makes no
    // sense after it. The marker is compared before this test, which is why the scan header itself
    // can still be found.
    if (found == 0xDA) break;
    // The length is stored high byte first and counts its own two bytes but not the two of the
    // marker, hence the added 2. The casts are needed because char may be signed, and a byte above
    // 0x7F would turn negative.
    at += 2 + (static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3]));
  }
  // qFatal does not return, so the function needs no result for a marker that is absent.
  qFatal("fixture: no segment FF %02X", marker);
}

QByteArray segmentAt(const QByteArray& jpeg, qsizetype at) {
  // Copies marker, length field and payload together, so the result can be inserted elsewhere as
  // it is. The position must be that of a segment with a length field.
  return jpeg.mid(
      at, 2 + (static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3])));
}

QByteArray segment(int marker, const QByteArray& payload) {
  // The stored length covers its own two bytes. A payload of 20 bytes gives a length of 22,
  // written as 00 16, and a segment of 24 bytes in all.
  const int length = static_cast<int>(payload.size()) + 2;
  QByteArray segment("\xFF");
  segment.append(static_cast<char>(marker))
      .append(static_cast<char>(length >> 8))
      .append(static_cast<char>(length & 0xFF));
  return segment + payload;
}

QByteArray insertBefore(const QByteArray& jpeg, int marker, const QByteArray& segment) {
  QByteArray changed = jpeg;
  // The offset is looked up in the unchanged input, and the insertion moves the found segment and
  // all that follows to the right. Nothing else needs adjusting, because JPEG segments hold no
  // offsets to one another.
  return changed.insert(segmentOffset(jpeg, marker), segment);
}

QByteArray setByte(const QByteArray& jpeg, qsizetype at, char value) {
  QByteArray changed = jpeg;
  changed[at] = value;
  return changed;
}

// Offsets count from the FF of the frame marker: 1 is the marker code, 2 and 3 the length, 4 the
// sample precision and 11 the sampling factors of the first component. The picture must still have
// a baseline frame, since the search is for C0.
QByteArray setFrameByte(const QByteArray& jpeg, int offsetInSegment, char value) {
  return setByte(jpeg, segmentOffset(jpeg, 0xC0) + offsetInSegment, value);
}

// The two DQT segments of the fixture as one segment holding both tables.
QByteArray mergedQuantizationTables(const QByteArray& jpeg) {
  const qsizetype first = segmentOffset(jpeg, 0xDB);
  const QByteArray one = segmentAt(jpeg, first);
  // Takes the second table from the place where the first segment ends. The test below stops the
  // run if the encoder put something else there.
  const QByteArray two = segmentAt(jpeg, first + one.size());
  if (static_cast<unsigned char>(two[1]) != 0xDB) qFatal("fixture: the DQT segments are not adjacent");
  QByteArray changed = jpeg;
  // One DQT segment may hold several tables one after the other. mid(4) drops the marker and
  // length of each old segment, and segment() writes one new header whose length covers both
  // tables.
  return changed.replace(first, one.size() + two.size(), segment(0xDB, one.mid(4) + two.mid(4)));
}

// The length is given explicitly because the literal contains NUL bytes. Without it, the payload
// would end right after “Exif”.
const QByteArray kExif = segment(0xE1, QByteArray("Exif\0\0II*\0\x08\0\0\0\0\0\0\0\0\0", 20));

}  // namespace

// Lets PictureFacts be a column of a data table and be fetched again by QFETCH. The macro has to
// stand outside any namespace, so it cannot move up into the anonymous one.
Q_DECLARE_METATYPE(PictureFacts)

class TestContentChecks final : public QObject {
  Q_OBJECT

 private slots:
  void numerals() {
    QCOMPARE(chineseNumeral(1), QStringLiteral("一"));
    QCOMPARE(chineseNumeral(10), QStringLiteral("十"));
    QCOMPARE(chineseNumeral(11), QStringLiteral("十一"));
    QCOMPARE(chineseNumeral(20), QStringLiteral("二十"));
    QCOMPARE(chineseNumeral(21), QStringLiteral("二十一"));
    QCOMPARE(chineseNumeral(60), QStringLiteral("六十"));
    // The short form drops the 十 between two digits but keeps it elsewhere: 21 becomes 二一, while
    // 11 stays 十一 and 20 stays 二十. The texts may use either form, so both are needed.
    QCOMPARE(shortChineseNumeral(11), QStringLiteral("十一"));
    QCOMPARE(shortChineseNumeral(20), QStringLiteral("二十"));
    QCOMPARE(shortChineseNumeral(21), QStringLiteral("二一"));
    QCOMPARE(shortChineseNumeral(99), QStringLiteral("九九"));
    // For 10 the long and the short form are the same, and the list must hold it once and not
    // twice.
    QCOMPARE(eitherNumeral(10), QStringList{QStringLiteral("十")});
    // Always three signs, digit by digit, with ○ for zero both as padding and inside the number: 1
    // gives ○○一 and 100 gives 一○○.
    QCOMPARE(threeDigitNumeral(1), QStringLiteral("○○一"));
    QCOMPARE(threeDigitNumeral(100), QStringLiteral("一○○"));
    QCOMPARE(threeDigitNumeral(384), QStringLiteral("三八四"));
  }

  void sexagenaryCycle_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QString>("element");
    QTest::newRow("first") << 1 << "甲子"
                           << "金";
    QTest::newRow("second of a pair of pairs") << 2 << "乙丑"
                                               << "金";
    QTest::newRow("丙寅") << 3 << "丙寅"
                          << "火";
    QTest::newRow("first earth") << 7 << "庚午"
                                 << "土";
    // Ten stems run against twelve branches. Number 11 is back at the first stem, 甲, but has
    // reached the eleventh branch, 戌.
    QTest::newRow("stems come round") << 11 << "甲戌"
                                      << "火";
    QTest::newRow("甲申") << 21 << "甲申"
                          << "水";
    // Two neighbouring numbers share an element, and the order of elements starts again after
    // thirty: 31 has the element of 1 although its pair is a different one.
    QTest::newRow("second thirty repeat the first") << 31 << "甲午"
                                                    << "金";
    QTest::newRow("庚子") << 37 << "庚子"
                          << "土";
    QTest::newRow("last") << 60 << "癸亥"
                          << "水";
  }
  void sexagenaryCycle() {
    QFETCH(int, n);
    QFETCH(QString, pair);
    QFETCH(QString, element);
    QCOMPARE(cyclePair(n), pair);
    QCOMPARE(QString(cycleElement(n)), element);
  }

  void grades_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("grade");
    QTest::newRow("上上") << "上上" << true;
    QTest::newRow("中吉") << "中吉" << true;
    // Two grades may stand on one line with ■ between them. The next row shows that this is the
    // limit, even when each part is a grade by itself.
    QTest::newRow("two joined") << "中平■中吉" << true;
    QTest::newRow("three joined") << "中平■中吉■上上" << false;
    QTest::newRow("one character") << "上" << false;
    QTest::newRow("not a grade") << "上好" << false;
    QTest::newRow("empty") << "" << false;
  }
  void grades() {
    QFETCH(QString, line);
    QFETCH(bool, grade);
    QCOMPARE(isGradeLine(line), grade);
  }

  void guandiLot_data() {
    lotColumns();
    const QString& f = kGuandiFirst;
    const QString& s = kGuandiSecond;
    QTest::newRow("conforming") << 1 << f << s << "";
    // The titles may follow the header on a line of their own. The checker has to accept this
    // although each later line then has a number one higher than in the plain form.
    QTest::newRow("titles on the next line") << 1 << with(f, "甲甲→渔翁", "甲甲→\r\n渔翁") << s << "";
    QTest::newRow("one title") << 1 << without(f, "■樵夫遇仙") << s << "";
    QTest::newRow("two grades") << 1 << with(f, "\r\n上上\r\n", "\r\n中平■中吉\r\n") << s << "";
    // The two stems count the lot in tens and units, starting from zero: 11 − 1 = 10 gives 1 and
    // 0, so 乙甲. In the same way lot 21 gives 丙甲, lot 90 gives 壬癸 and lot 100 gives 癸癸. The lots
    // above ten in these rows are written without 第.
    QTest::newRow("lot 11") << 11 << with(f, "001→第一签→甲甲", "011→十一签→乙甲") << s << "";
    QTest::newRow("lot 21, short numeral") << 21 << with(f, "001→第一签→甲甲", "021→二一签→丙甲") << s << "";
    QTest::newRow("lot 100") << 100 << with(f, "001→第一签→甲甲", "100→一佰签→癸癸") << s << "";
    QTest::newRow("second story") << 1 << f << s + "\r\n■樵夫遇仙\r\n樵夫入山，逢仙对弈。"
                                  << "";
    // The first string of a lot has the number 2000 + 2 × lot, so lot 2 is reported as string
    // 2004. The header is worked out from the lot number and not from the text, which is why a
    // well-formed lot 1 fails here.
    QTest::newRow("wrong lot number")
        << 2 << f << s << "string 2004: line 1: expected the header “002→第二签→甲乙→”";
    QTest::newRow("wrong stems") << 1 << with(f, "甲甲", "甲乙") << s
                                 << "string 2002: line 1: expected the header";
    QTest::newRow("第 after ten") << 11 << with(f, "001→第一签→甲甲", "011→第十一签→乙甲") << s
                                  << "line 1: expected the header “011→十一签→乙甲→”";
    QTest::newRow("three titles") << 1 << with(f, "樵夫遇仙", "樵夫遇仙■牧童") << s
                                  << "line 1: expected one or two story titles";
    QTest::newRow("no titles") << 1 << without(f, "渔翁得鲤■樵夫遇仙") << s
                               << "line 1: expected one or two story titles";
    QTest::newRow("no empty line after the titles")
        << 1 << with(f, "遇仙\r\n\r\n", "遇仙\r\n") << s << "line 2: expected an empty line, found “上上”";
    QTest::newRow("grade") << 1 << with(f, "上上", "上好") << s << "line 3: expected the grade line";
    QTest::newRow("three-line verse") << 1 << without(f, "一路花开春意满\r\n") << s
                                      << "line 7: expected verse line 4 of 4, found an empty line";
    QTest::newRow("five-line verse") << 1 << with(f, "旧时楼\r\n", "旧时楼\r\n江头柳色年年绿\r\n") << s
                                     << "line 8: expected an empty line";
    QTest::newRow("space after a verse line")
        << 1 << with(f, "送客愁", "送客愁 ") << s << "line 5: expected verse line 2 of 4";
    QTest::newRow("sections out of order") << 1 << with(with(f, "东坡解", "X"), "碧仙注", "东坡解") << s
                                           << "line 12: expected “东坡解”, found “X”";
    QTest::newRow("no empty line before a section") << 1 << with(f, "临门。\r\n\r\n", "临门。\r\n") << s
                                                    << "line 17: expected an empty line, found “解曰”";
    QTest::newRow("section without text") << 1 << without(f, "所求皆遂，宜守正道。\r\n") << s
                                          << "line 10: expected the text of 圣意, found an empty line";
    QTest::newRow("line break at the end") << 1 << f + "\r\n"
                                           << s << "string 2002: must not end with a line break";
    QTest::newRow("second without its line break")
        << 1 << f << s.mid(2) << "string 2003: line 1: expected an empty line, found “占验”";
    QTest::newRow("second with two line breaks")
        << 1 << f << "\r\n" + s << "string 2003: line 2: expected “占验”, found an empty line";
    QTest::newRow("story right after 占验")
        << 1 << f << with(s, "婚姻成。\r\n\r\n", "婚姻成。\r\n")
        << "string 2003: line 4: expected an empty line, found “故事→渔翁得鲤”";
    QTest::newRow("story head") << 1 << f << with(s, "故事→", "故事：")
                                << "line 5: expected “故事→” and the story's title";
    QTest::newRow("second story without text") << 1 << f << s + "\r\n■樵夫遇仙"
                                               << "line 8: expected the story, found the end of the text";
    QTest::newRow("empty line at the end of the second")
        << 1 << f << s + "\r\n\r\n"
        << "line 7: expected the end of the text, found an empty line";
    // Lot 0 stands for the lot king, which has a header and verse but no sections. Its second
    // string is a single space and nothing else.
    QTest::newRow("lot king") << 0 << kGuandiKing << " "
                              << "";
    QTest::newRow("lot king without the last line break") << 0 << kGuandiKing.chopped(2) << " "
                                                          << "string 2000: must end with a line break";
    QTest::newRow("lot king's header") << 0 << with(kGuandiKing, "王签", "签王") << " "
                                       << "string 2000: line 1: expected “000→王签→”";
    QTest::newRow("lot king's second") << 0 << kGuandiKing << s << "string 2001: must be exactly \" \"";
    // Lot 90 has a normal first string, but its second must be exactly two spaces. The next row
    // shows that even a well-formed second string is refused for this lot.
    QTest::newRow("lot 90") << 90 << with(f, "001→第一签→甲甲", "090→九十签→壬癸") << "  "
                            << "";
    QTest::newRow("lot 90's second") << 90 << with(f, "001→第一签→甲甲", "090→九十签→壬癸") << s
                                     << "string 2181: must be exactly \"  \"";
  }
  void guandiLot() {
    QFETCH(int, lot);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, problem);
    // This checker takes the lot number itself, because 0 is used for the lot king. Checkers of
    // systems without a king take an index from zero, and their tests pass lot − 1.
    VERIFY_PROBLEMS(checkGuandiLot(lot, first, second).problems, problem);
  }

  void guandiVersesAndStories() {
    const ShapeReport report = checkGuandiLot(1, kGuandiFirst, kGuandiSecond);
    QCOMPARE(report.verses.size(), 4);
    QCOMPARE(report.verses[0].text, QStringLiteral("山前明月照归舟"));
    QCOMPARE(report.verses[0].place, QStringLiteral("string 2002, line 4"));
    QVERIFY(!guandiHasSecondStory(kGuandiSecond));
    // A line that starts with ■ after the first story marks a second one. The fixture's second
    // string has no such line, so the check before this one expects false.
    QVERIFY(guandiHasSecondStory(kGuandiSecond + "\r\n■樵夫遇仙\r\n樵夫入山。"));
  }

  void huangDaXianLot_data() {
    lotColumns();
    const QString& f = kHuangDaXianFirst;
    const QString& s = kHuangDaXianSecond;
    // The lot number appears in two places, before 签 and before 枝, and both must change together.
    // The two steps are nested because with() replaces one place at a time.
    const QString lot21 = with(with(f, "002→第二签", "021→第二十一签"), "第二枝", "第二十一枝");
    QTest::newRow("conforming") << 2 << f << s << "";
    QTest::newRow("lot 21") << 21 << lot21 << s << "";
    QTest::newRow("lot 21, short numeral")
        << 21 << with(with(f, "002→第二签", "021→第二一签"), "第二枝", "第二一枝") << s << "";
    QTest::newRow("lot 100") << 100 << with(with(f, "002→第二签", "100→第一佰签"), "第二枝", "第一佰枝") << s
                             << "";
    // Lot 1 has one question more than the others, and it comes last. Two later rows check both
    // sides of this exception: lot 1 without the question, and another lot with it.
    QTest::newRow("lot 1 asks of trade")
        << 1 << with(with(f, "002→第二签", "001→第一签"), "第二枝", "第一枝") + "\r\n问交易→有利" << s << "";
    // The first string has the number 2300 + 2 × index, and the index is the lot less one: lot 3
    // gives 2304 and lot 21 gives 2340.
    QTest::newRow("wrong lot number")
        << 3 << f << s << "string 2304: line 1: expected the header “003→第三签”";
    QTest::newRow("numerals differ") << 21 << with(lot21, "第二十一枝", "第二一枝") << s
                                     << "string 2340: line 2: expected “本文→第二十一枝→”";
    QTest::newRow("no 占验古人") << 2 << with(f, "→占验古人→", "→") << s
                                 << "line 2: expected “本文→第二枝→” + grade";
    QTest::newRow("no empty line before the verse")
        << 2 << with(f, "遇仙\r\n\r\n", "遇仙\r\n") << s << "line 3: expected an empty line";
    QTest::newRow("verse phrases joined by a comma")
        << 2 << with(f, "年年绿　城外", "年年绿，城外") << s << "line 4: expected verse line 1 of 2";
    QTest::newRow("six-character phrase")
        << 2 << with(f, "莫道前程无定数", "莫道前程无定") << s << "line 5: expected verse line 2 of 2";
    // The lines of 仙机 are pairs of three-character phrases, unlike the seven-character phrases of
    // the verse. One character more in a phrase is enough to break the rule.
    QTest::newRow("仙机 line of longer phrases") << 2 << with(f, "月在天　舟在水", "月在天上　舟在水") << s
                                                 << "line 8: expected a line of two three-character phrases";
    QTest::newRow("仙机 without lines") << 2 << without(f, "月在天　舟在水\r\n风送客　花迎人\r\n") << s
                                        << "line 8: expected the lines of 仙机";
    QTest::newRow("questions out of order")
        << 2 << with(with(f, "问遗失→寻之可得", "X"), "问自身→安泰无忧", "问遗失→寻之可得") << s
        << "line 11: expected “问遗失→”";
    QTest::newRow("question without answer")
        << 2 << with(f, "问天时→晴雨应时", "问天时→") << s << "line 13: “问天时→” has no answer";
    // The last question is removed together with the line break before it. Otherwise the text
    // would end in a break and a different rule would be broken.
    QTest::newRow("question missing")
        << 2 << without(f, "\r\n问出行→一路顺风") << s
        << "line 14: expected “问出行→” and its answer, found the end of the text";
    QTest::newRow("lot 1 without trade") << 1 << with(with(f, "002→第二签", "001→第一签"), "第二枝", "第一枝")
                                         << s << "expected “问交易→” and its answer (lot 1 asks it too)";
    QTest::newRow("trade asked by another lot")
        << 2 << f + "\r\n问交易→有利" << s << "line 15: expected the end of the text, found “问交易→有利”";
    QTest::newRow("second without its line break")
        << 2 << f << s.mid(2) << "string 2303: line 1: expected an empty line";
    QTest::newRow("附注 without text") << 2 << f << "\r\n附注→"
                                       << "string 2303: line 2: “附注→” has no text after it";
  }
  void huangDaXianLot() {
    QFETCH(int, lot);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, problem);
    // The table is written in lot numbers as they are printed in the text, while the checker wants
    // an index from zero.
    VERIFY_PROBLEMS(checkHuangDaXianLot(lot - 1, first, second).problems, problem);
  }

  void guanyinLot_data() {
    lotColumns();
    const QString& f = kGuanyinFirst;
    const QString& s = kGuanyinSecond;
    QTest::newRow("conforming") << 1 << f << s << "";
    // Lot 11 is written 十一签 without 第, and a later row shows that 第十一签 is refused. Lot 100 uses 百
    // here, where 关帝灵签 and 黄大仙灵签 use 佰.
    QTest::newRow("lot 11") << 11 << with(f, "第一签、", "十一签、") << s << "";
    QTest::newRow("lot 21") << 21 << with(f, "第一签、", "二一签、") << s << "";
    QTest::newRow("lot 100") << 100 << with(f, "第一签、", "一百签、") << s << "";
    QTest::newRow("第 after ten") << 11 << with(f, "第一签、", "第十一签、") << s
                                  << "string 2720: line 1: expected “十一签、”";
    QTest::newRow("grade") << 1 << with(f, "上签子宫", "吉签子宫") << s
                           << "line 1: expected “第一签、” + 上, 中 or 下";
    // The word before 宫 must be one of the twelve branches, such as 子. 甲 is a stem and so is
    // refused.
    QTest::newRow("palace not a branch")
        << 1 << with(f, "子宫", "甲宫") << s << "line 1: expected “第一签、”";
    QTest::newRow("three phrases") << 1 << without(f, "一帆归去，") << s
                                   << "line 1: expected a verse of four phrases";
    QTest::newRow("no 诗意") << 1 << with(f, "诗意：", "诗云：") << s
                             << "line 3: expected a line starting with “诗意：”";
    QTest::newRow("解曰 right after 诗意") << 1 << with(f, "所谋皆遂。\r\n\r\n", "所谋皆遂。\r\n") << s
                                           << "line 4: expected an empty line, found “解曰：";
    QTest::newRow("解曰 without text") << 1 << with(f, "解曰：求财有，婚姻合，行人至，病可安。", "解曰：")
                                       << s << "line 5: “解曰：” has no text after it";
    QTest::newRow("line break at the end") << 1 << f + "\r\n"
                                           << s << "string 2700: must not end with a line break";
    QTest::newRow("second with one line break")
        << 1 << f << s.mid(2) << "string 2701: line 2: expected an empty line, found “故事";
    // Lot 8 has no story: its second string is two line breaks and four spaces, to the byte. With
    // index 7 its number is 2701 + 14 = 2715, which is also in the list of strings that may be
    // blank.
    QTest::newRow("blank second of lot 8") << 8 << with(f, "第一签、", "第八签、") << "\r\n\r\n    "
                                           << "";
    QTest::newRow("story in lot 8") << 8 << with(f, "第一签、", "第八签、") << s
                                    << "string 2715: must be exactly \"\\r\\n\\r\\n    \"";
  }
  void guanyinLot() {
    QFETCH(int, lot);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, problem);
    VERIFY_PROBLEMS(checkGuanyinLot(lot - 1, first, second).problems, problem);
  }

  void mazuLot_data() {
    lotColumns();
    const QString& f = kMazuFirst;
    const QString& s = kMazuSecond;
    QTest::newRow("conforming") << 1 << f << s << "";
    // Earth has no single season or direction, so the end of the header is worded differently for
    // such a lot. Lot 7 is 庚午 in the cycle of sixty, and its element is earth.
    QTest::newRow("earth lot") << 7
                               << with(f, "第一签：甲子：属金利秋，宜其西方。",
                                       "第七签：庚午：属土利四季，四方皆宜。")
                               << s << "";
    // The whole header follows from the lot number. Number 21 is 甲申 in the cycle, its element is
    // water, and that settles the season 冬 and the direction 北方. A change to the cycle functions
    // would therefore show here too.
    QTest::newRow("lot 21") << 21
                            << with(f, "第一签：甲子：属金利秋，宜其西方。",
                                    "第二十一签：甲申：属水利冬，宜其北方。")
                            << s << "";
    QTest::newRow("lot 21, short numeral")
        << 21 << with(f, "第一签：甲子：属金利秋，宜其西方。", "第二一签：甲申：属水利冬，宜其北方。") << s
        << "";
    QTest::newRow("earth lot with a direction")
        << 7 << with(f, "第一签：甲子：属金利秋，宜其西方。", "第七签：庚午：属土利四季，宜其中方。") << s
        << "string 3014: line 1: expected the header “第七签：庚午：属土利四季，四方皆宜。”";
    // 乙丑 is a proper pair but belongs to lot 2. The checker compares with the pair due for this
    // lot and does not stop at asking whether the pair exists.
    QTest::newRow("pair out of the cycle")
        << 1 << with(f, "甲子", "乙丑") << s
        << "string 3002: line 1: expected the header “第一签：甲子：属金利秋，宜其西方。”";
    QTest::newRow("element") << 1 << with(f, "属金", "属木") << s << "line 1: expected the header";
    QTest::newRow("season") << 1 << with(f, "利秋", "利春") << s << "line 1: expected the header";
    QTest::newRow("verse not indented")
        << 1 << with(f, "\u3000\u3000秋江", "秋江") << s
        << "line 3: expected verse line 1 of 2 indented by two ideographic spaces";
    // The indent must be exactly two ideographic spaces. They are compared as characters, so a
    // line with one of them fails just as a line without any.
    QTest::newRow("verse indented by one")
        << 1 << with(f, "\u3000\u3000西岸", "\u3000西岸") << s
        << "line 4: expected verse line 2 of 2 indented by two ideographic spaces";
    QTest::newRow("no empty line before the verse")
        << 1 << with(f, "。\r\n\r\n", "。\r\n") << s << "string 3002: line 2: expected an empty line";
    QTest::newRow("second without 解曰")
        << 1 << f << with(s, "解曰：", "解说：") << "string 3003: line 3: expected “解曰：”";
    QTest::newRow("解曰 not indented") << 1 << f << with(s, "\u3000\u3000求财", "求财")
                                       << "string 3003: line 4: expected the text of 解曰 indented";
    QTest::newRow("second with one line break")
        << 1 << f << s.mid(2) << "string 3003: line 2: expected an empty line";
    // The king again has the number 0, which gives it strings 3000 and 3001. It has a fixed title
    // in place of the header with pair and element.
    QTest::newRow("lot king") << 0 << kMazuKingFirst << kMazuKingSecond << "";
    QTest::newRow("lot king with a header") << 0 << with(kMazuKingFirst, "签王", "第○签") << kMazuKingSecond
                                            << "string 3000: line 1: expected “签王”";
    QTest::newRow("lot king's second of two lines")
        << 0 << kMazuKingFirst << kMazuKingSecond + "\r\n\u3000\u3000又吉。"
        << "string 3001: line 4: expected the end of the text";
  }
  void mazuLot() {
    QFETCH(int, lot);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, problem);
    VERIFY_PROBLEMS(checkMazuLot(lot, first, second).problems, problem);
  }

  void zhugeLot_data() {
    QTest::addColumn<int>("lot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("conforming") << 1 << kZhuge << "";
    QTest::newRow("verse on the next line") << 1 << with(kZhuge, "签诗：", "签诗：\r\n") << "";
    QTest::newRow("last lot") << 384 << with(kZhuge, "○○一", "三八四") << "";
    // Each lot has one string here, so the number is 1000 + lot: lot 2 is string 1002, and the
    // last lot, 384, is string 1384.
    QTest::newRow("wrong number") << 2 << kZhuge << "string 1002: line 1: expected “第○○二签签诗：”";
    // Two characters look almost alike: the circle ○ that the texts use for zero and the
    // ideographic zero 〇. The check is by character, so the second is refused.
    QTest::newRow("ideographic zero")
        << 1 << with(kZhuge, "○○一", "〇〇一") << "line 1: expected “第○○一签签诗：”";
    QTest::newRow("no verse") << 1 << without(kZhuge, "山前明月照归舟")
                              << "line 1: “第○○一签签诗：” has no text after it";
    QTest::newRow("解签 right after the verse")
        << 1 << with(kZhuge, "归舟\r\n\r\n", "归舟\r\n") << "line 2: expected an empty line, found “解签：";
    QTest::newRow("no 解签") << 1 << with(kZhuge, "解签：", "解曰：")
                             << "line 3: expected a line starting with “解签：”";
    QTest::newRow("line break at the end") << 1 << kZhuge + "\r\n"
                                           << "string 1001: must not end with a line break";
  }
  void zhugeLot() {
    QFETCH(int, lot);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    VERIFY_PROBLEMS(checkZhugeLot(lot - 1, text).problems, problem);
  }

  void jinQianLot_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("conforming") << kJinQian << "";
    QTest::newRow("three phrases") << without(kJinQian, "一路花开春意满，")
                                   << "string 1401: line 1: expected the verse";
    QTest::newRow("six-character phrase")
        << with(kJinQian, "水上清风送客愁", "水上清风送客") << "line 1: expected the verse";
    QTest::newRow("lot number") << "第一课\r\n" + kJinQian << "line 1: expected the verse";
    QTest::newRow("judgement of three phrases")
        << without(kJinQian, "花开有时，") << "line 3: expected “断曰：” and four four-character phrases";
    // The colon has to be the full-width one. The two kinds are easily mixed up on screen, and
    // 诸葛灵感神卦 needs the ASCII one for most of its paragraphs.
    QTest::newRow("judgement with an ASCII colon")
        << with(kJinQian, "断曰：", "断曰:") << "line 3: expected “断曰：”";
    QTest::newRow("no empty line") << with(kJinQian, "\r\n\r\n断曰", "\r\n断曰")
                                   << "line 2: expected an empty line";
    QTest::newRow("more after the judgement") << kJinQian + "\r\n又曰"
                                              << "line 4: expected the end of the text";
  }
  void jinQianLot() {
    QFETCH(QString, text);
    QFETCH(QString, problem);
    VERIFY_PROBLEMS(checkJinQianLot(0, text).problems, problem);
  }

  void lingGanLot_data() {
    lotColumns();
    const QString& f = kLingGanFirst;
    const QString& s = kLingGanSecond;
    QTest::newRow("conforming") << 1 << f << s << "";
    QTest::newRow("lot 21") << 21 << with(f, "第一卦", "第二十一卦") << s << "";
    QTest::newRow("lot 21, short numeral") << 21 << with(f, "第一卦", "第二一卦") << s << "";
    // 求职 and 健康 may stand at the end of the first string instead of in the second. The row moves
    // them, so that each topic still occurs once over both strings.
    QTest::newRow("long first string")
        << 1 << f + "求职:可成。\r\n\r\n健康:无忧。\r\n\r\n"
        << without(without(s, "求职:可成。\r\n\r\n"), "健康:无忧。\r\n\r\n") << "";
    // A lot may lack up to two topics. The next row leaves out a third and must be told the names
    // of all three, in the order of the text.
    QTest::newRow("two topics left out")
        << 1 << f << without(without(s, "恋爱:和顺。\r\n\r\n"), "迁居:平安。\r\n\r\n") << "";
    QTest::newRow("three topics left out")
        << 1 << f
        << without(without(without(s, "恋爱:和顺。\r\n\r\n"), "迁居:平安。\r\n\r\n"), "失物:可寻。\r\n\r\n")
        << "string 3201: the lot lacks 3 topics (恋爱, 迁居, 失物)";
    QTest::newRow("wrong number") << 2 << f << s << "string 3202: line 1: expected “第二卦：”";
    QTest::newRow("three-character name")
        << 1 << with(f, "山风卦", "山风雷卦") << s << "line 1: expected “第一卦：”";
    QTest::newRow("grade") << 1 << with(f, "卦上上", "卦上好") << s << "line 1: expected “第一卦：”";
    // Within one text 诗曰 takes a full-width colon and the other paragraphs an ASCII one. The
    // message names the colon that is wanted, since the paragraph itself was recognised.
    QTest::newRow("诗曰 with an ASCII colon")
        << 1 << with(f, "诗曰：", "诗曰:") << s << "line 3: write “诗曰：” with a full-width colon";
    QTest::newRow("empty line after the verse")
        << 1 << with(f, "送客愁。\r\n", "送客愁。\r\n\r\n") << s
        << "line 4: expected “总断:” right after the verse, found an empty line";
    QTest::newRow("总断 with a full-width colon")
        << 1 << with(f, "总断:", "总断：") << s << "line 4: expected “总断:” right after the verse";
    QTest::newRow("财运 with a full-width colon")
        << 1 << with(f, "财运:", "财运：") << s << "line 6: write “财运:” with an ASCII colon";
    QTest::newRow("no empty line after a paragraph")
        << 1 << with(f, "本分。\r\n\r\n", "本分。\r\n") << s
        << "line 5: expected an empty line, found “财运:财源平稳。” (each paragraph is followed by an empty "
           "line)";
    // The empty line after the last paragraph is part of the string. Cutting its CR LF leaves
    // eight lines, and the ninth is missed.
    QTest::newRow("first string without its last empty line")
        << 1 << f.chopped(2) << s << "string 3200: line 9: expected an empty line, found the end of the text";
    QTest::newRow("first string with two empty lines at the end")
        << 1 << f + "\r\n"
        << s << "string 3200: line 10: expected a paragraph such as “总断:”, found an empty line";
    QTest::newRow("second string starts with a line break")
        << 1 << f << "\r\n" + s
        << "string 3201: line 1: expected a paragraph such as “求职:”, found an empty line";
    QTest::newRow("second string without its last empty line")
        << 1 << f << s.chopped(2)
        << "string 3201: line 18: expected an empty line, found the end of the text";
    QTest::newRow("topics out of order")
        << 1 << f
        << with(with(s, "恋爱:和顺。", "X"), "婚姻:可成。", "恋爱:和顺。").replace("X", "婚姻:可成。")
        << "string 3201: line 9: “恋爱:” comes before “婚姻:”";
    // The first string may hold 求职, but then the second must not repeat it. The checker has to
    // carry the topics already seen from one string to the other.
    QTest::newRow("topic in both strings") << 1 << f + "求职:可成。\r\n\r\n"
                                           << s << "string 3201: “求职:” is in the first string already";
    // Not each topic may move to the first string: 投机 is confined to the second, unlike 求职 and 健康.
    QTest::newRow("second-string topic in the first")
        << 1 << f + "投机:宜慎。\r\n\r\n"
        << without(s, "投机:宜慎。\r\n\r\n") << "line 10: “投机:” does not belong in this string";
    QTest::newRow("paragraph without text")
        << 1 << f << with(s, "旅行:顺利。", "旅行:") << "line 13: “旅行:” has no text after it";
  }
  void lingGanLot() {
    QFETCH(int, lot);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, problem);
    VERIFY_PROBLEMS(checkLingGanLot(lot - 1, first, second).problems, problem);
  }

  // The dispatch by system reaches each checker, and every checker hands back its verses.
  void lotVersesByCatalogue_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("lot");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("verses");
    QTest::newRow("关帝灵签") << 0 << 1 << kGuandiFirst << kGuandiSecond
                              << QStringList{"山前明月照归舟", "水上清风送客愁", "一路花开春意满",
                                             "归来犹记旧时楼"};
    // The lot column uses each system's own count. For 关帝灵签 and 妈祖灵签, 1 is lot 1 because 0 is the
    // king; here 1 is the index of lot 2, which is what the fixture holds.
    QTest::newRow("黄大仙灵签") << 1 << 1 << kHuangDaXianFirst << kHuangDaXianSecond
                                << QStringList{"江头柳色年年绿　城外钟声夜夜闻",
                                               "莫道前程无定数　一轮明月照千门"};
    QTest::newRow("观音灵签") << 2 << 0 << kGuanyinFirst << kGuanyinSecond
                              << QStringList{"山前明月，水上清风，一帆归去，万事亨通。"};
    // The two ideographic spaces of the indent are not part of the verse. If they were kept, the
    // same line in another system would not be seen as a repeat.
    QTest::newRow("妈祖灵签") << 3 << 1 << kMazuFirst << kMazuSecond
                              << QStringList{"秋江月白照归帆", "西岸风清送客还"};
    QTest::newRow("诸葛神签") << 4 << 0 << kZhuge << QString() << QStringList{"山前明月照归舟"};
    QTest::newRow("金钱课") << 5 << 0 << kJinQian << QString()
                            << QStringList{
                                   "山前明月照归舟，水上清风送客愁，一路花开春意满，归来犹记旧时楼。"};
    QTest::newRow("诸葛灵感神卦") << 6 << 0 << kLingGanFirst << kLingGanSecond
                                  << QStringList{"山前明月照归舟，水上清风送客愁。"};
  }
  void lotVersesByCatalogue() {
    QFETCH(int, system);
    QFETCH(int, lot);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, verses);
    const ShapeReport report = checkLot(kQianSystems[system], lot, first, second);
    // The fixtures must pass cleanly first. With a problem in the text, a missing verse could come
    // from a check that stopped early.
    QVERIFY2(report.problems.isEmpty(), qPrintable(report.problems.join(u'\n')));
    QStringList found;
    for (const VerseLine& verse : report.verses) found.append(verse.text);
    QCOMPARE(found, verses);
  }

  void tuiBeiText_data() {
    QTest::addColumn<int>("image");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("conforming") << 1 << kTuiBei << "";
    QTest::newRow("without commentary") << 1 << without(kTuiBei, kCommentary) << "";
    // Image number and year go together: 11 is 甲戌 in the cycle of sixty, and the last image, 60,
    // is 癸亥. The string number is 2600 + image.
    QTest::newRow("image 11") << 11 << with(kTuiBei, "第一象 甲子", "第十一象 甲戌") << "";
    QTest::newRow("image 60") << 60 << with(kTuiBei, "第一象 甲子", "第六十象 癸亥") << "";
    QTest::newRow("wrong year") << 2 << kTuiBei << "string 2602: line 1: expected “推背图第二象 乙丑”";
    QTest::newRow("ideographic space")
        << 1 << with(kTuiBei, "象 ", "象\u3000") << "line 1: expected “推背图第一象 甲子”";
    QTest::newRow("marker with a colon") << 1 << with(kTuiBei, "谶曰", "谶曰：") << "line 2: expected “谶曰”";
    QTest::newRow("three lines of 谶")
        << 1 << with(kTuiBei, "人在高楼。\r\n", "人在高楼。\r\n风起云飞。\r\n") << "line 5: expected “颂曰”";
    QTest::newRow("one line of 颂") << 1 << without(kTuiBei, "千秋功过凭谁论，留与后人说到头。\r\n")
                                    << "line 7: expected line 2 of 颂曰";
    QTest::newRow("commentary without text")
        << 1 << with(kTuiBei, "此象言兴废有时，山河长在。", "") << "line 8: “金圣叹：” has no text after it";
    // Line breaks count as two characters each. Without the commentary the fixture has 97
    // characters, which is enough; taking away five more leaves 92, below the lower limit of 95.
    QTest::newRow("too short") << 1 << without(without(kTuiBei, kCommentary), "，其势悠悠")
                               << "string 2601: has 92 characters; expected 95 to 202";
    // The hundred characters go to the end of the commentary, where free text is allowed, so the
    // layout stays right. The length grows from 116 to 216, above the limit of 202.
    QTest::newRow("too long") << 1 << kTuiBei + QString(100, QChar(u'言')) << "expected 95 to 202";
    QTest::newRow("line break at the end") << 1 << kTuiBei + "\r\n"
                                           << "string 2601: must not end with a line break";
  }
  void tuiBeiText() {
    QFETCH(int, image);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    VERIFY_PROBLEMS(checkTuiBeiText(image, text).problems, problem);
  }

  void tuiBeiVersesAndCommentary() {
    const ShapeReport report = checkTuiBeiText(1, kTuiBei);
    QCOMPARE(report.verses.size(), 4);
    QCOMPARE(report.verses[3].place, QStringLiteral("string 2601, line 7"));
    QVERIFY(tuiBeiHasCommentary(kTuiBei));
    QVERIFY(!tuiBeiHasCommentary(without(kTuiBei, kCommentary)));
  }

  void numberedString_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("gbk");
    QTest::addColumn<QString>("problem");
    // 483 Chinese characters of two bytes and 63 letters of one byte make 546 characters and 483 ×
    // 2 + 63 = 1029 bytes. String 2120 must have exactly these two sizes, so both kinds of
    // character are needed.
    const QString longest = QString(483, QChar(u'言')) + QString(63, QChar(u'a'));
    QTest::newRow("conforming") << 2002 << toGbk("山前明月\r\n\u3000\u3000水上清风") << "";
    QTest::newRow("the longest") << 2120 << toGbk(longest) << "";
    QTest::newRow("the longest one short")
        << 2120 << toGbk(longest.chopped(1))
        << "string 2120: has 545 characters and 1028 GBK bytes; expected exactly 546 and 1029";
    // The same text is refused under another number: string 2120 is the longest, so the others may
    // have at most 545 characters.
    QTest::newRow("as long as the longest")
        << 2002 << toGbk(longest) << "string 2002: has 546 characters; expected 1 to 545";
    // These rows give raw bytes in place of toGbk, so that the stray control characters reach the
    // checker just as they are written here.
    QTest::newRow("lone LF") << 2002 << QByteArray("a\nb") << "string 2002: line 1: a lone LF";
    QTest::newRow("lone CR") << 2002 << QByteArray("a\r\nb\rc") << "string 2002: line 2: a lone CR";
    QTest::newRow("tab") << 2002 << QByteArray("a\tb") << "string 2002: line 1: a tab";
    QTest::newRow("NUL") << 2002 << QByteArray("a\0b", 3) << "line 1: a NUL";
    // FF cannot begin a GBK character. The message counts characters and not bytes, so the fault
    // after the “a” is character 2.
    QTest::newRow("no GBK character")
        << 2002 << QByteArray("a\xff\xff") << "string 2002: character 2 is no GBK character";
    QTest::newRow("question mark") << 2002 << QByteArray("a?") << "holds an ASCII “?”";
    QTest::newRow("space at a line's end")
        << 2002 << toGbk("山前 \r\n水上") << "string 2002: line 1 ends with a space";
    QTest::newRow("ideographic space at a line's end")
        << 2002 << toGbk("山前\r\n水上\u3000") << "string 2002: line 2 ends with a space";
    // An indent of ideographic spaces passes, as the conforming row shows, while an ASCII space at
    // the start of a line is refused.
    QTest::newRow("ASCII indent") << 2002 << toGbk("  山前") << "line 1 starts with an ASCII space";
    // Each of the strings that may be blank has its own exact content, so one blank cannot stand
    // in for another: 2001 is one space and 2181 is two.
    QTest::newRow("blank 2001") << 2001 << QByteArray(" ") << "";
    QTest::newRow("blank 2181") << 2181 << QByteArray("  ") << "";
    QTest::newRow("blank 2715") << 2715 << QByteArray("\r\n\r\n    ") << "";
    QTest::newRow("2001 with two spaces") << 2001 << QByteArray("  ") << "string 2001: must be exactly \" \"";
    QTest::newRow("2833 short of a space")
        << 2833 << QByteArray("\r\n\r\n   ") << "must be exactly \"\\r\\n\\r\\n    \"";
    // A blank text is a fault under any number outside the list in the message, even if its bytes
    // would be right for one of the listed strings.
    QTest::newRow("another blank")
        << 2003 << QByteArray("  ")
        << "string 2003: is blank; only 2001, 2181, 2715, 2749, 2783, 2789, 2833 may be";
    QTest::newRow("line breaks only") << 2003 << QByteArray("\r\n") << "string 2003: is blank";
  }
  void numberedString() {
    QFETCH(int, number);
    QFETCH(QByteArray, gbk);
    QFETCH(QString, problem);
    VERIFY_PROBLEMS(checkNumberedString(number, gbk), problem);
  }

  void textItemBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("lastLineEmpty");
    QTest::addColumn<QString>("problem");
    // Ends with two line breaks, so splitLines gives three lines and the last is empty. The rows
    // use this with either value of lastLineEmpty to check both directions of the rule.
    const QByteArray poem = toGbk("其一\r\n\u3000\u3000梅影横窗\r\n\r\n");
    QTest::newRow("conforming") << poem << true << "";
    QTest::newRow("last line not empty")
        << toGbk("其一\r\n\u3000\u3000梅影横窗\r\n") << true << "item FIXTURE: the last line must be empty";
    QTest::newRow("last line empty") << poem << false << "item FIXTURE: the last line must not be empty";
    QTest::newRow("no final line break")
        << toGbk("其一\r\n\u3000\u3000梅影横窗") << false << "the last line does not end with CR LF";
    QTest::newRow("lone LF") << toGbk("其一\n\u3000\u3000梅影横窗\r\n\r\n") << true
                             << "item FIXTURE: line 1: a lone LF";
    QTest::newRow("lone CR") << toGbk("其一\r\n\u3000\u3000梅影横窗\r\r\n") << true << "line 2: a lone CR";
    QTest::newRow("tab") << toGbk("其一\r\n\t梅影横窗\r\n\r\n") << true << "line 2: a tab";
    // The text has five bytes with the NUL among them, and splitLines stops at a NUL. The fault
    // can therefore be seen in the bytes but not in the list of lines.
    QTest::newRow("NUL") << QByteArray("a\0b\r\n", 5) << false << "line 1: a NUL byte";
    // The literal is split because “b” is a hexadecimal digit: written together, the compiler
    // would read \x1bb as one escape.
    QTest::newRow("control byte") << QByteArray(
                                         "a\x1b"
                                         "b\r\n")
                                  << false << "line 1: control byte 27";
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + poem << true << "starts with a byte-order mark";
    // In GB2312 both bytes of a character are A1 or higher. GBK also uses lower second bytes such
    // as 46, so this character is valid GBK and still refused.
    QTest::newRow("GBK outside GB2312's rows")
        << toGbk("其一\r\n\u3000\u3000镕\r\n\r\n") << true << "line 2: bytes E9 46 are no GB2312 character";
    // Both bytes are in GB2312's range here, but the set assigns no character to that place. A
    // check of the byte ranges alone would miss it.
    QTest::newRow("GBK in a gap of GB2312") << toGbk("其一\r\n\u3000\u3000\u2170\r\n\r\n") << true
                                            << "line 2: bytes A2 A1 are no GB2312 character";
  }
  void textItemBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, lastLineEmpty);
    QFETCH(QString, problem);
    // The counts are the bytes' own, so that only the rule a row breaks can fail.
    const TextItemFacts facts{"FIXTURE", static_cast<int>(bytes.size()),
                              static_cast<int>(splitLines(bytes).size()), lastLineEmpty};
    VERIFY_PROBLEMS(checkTextItemBytes(facts, bytes, splitLines(bytes)), problem);
  }

  void textItemCounts() {
    const QByteArray bytes = toGbk("其一\r\n\u3000\u3000梅影横窗\r\n\r\n");
    // The facts differ from the fixture on purpose. The text has 4 + 2 + 12 + 2 + 2 = 22 bytes and
    // three lines, so both counts must be reported.
    const TextItemFacts facts{"MEIHUA", 822, 31, true};
    const QStringList problems = checkTextItemBytes(facts, bytes, splitLines(bytes));
    VERIFY_PROBLEMS(problems, "item MEIHUA: has 22 bytes; expected 822");
    // Looks in the same list as the line before, which shows that a wrong byte count does not keep
    // the line count from being checked.
    VERIFY_PROBLEMS(problems, "item MEIHUA: has 3 lines; expected 31");
  }

  void prophecyLayout_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("problem");
    const QString verse = QStringLiteral("\u3000\u3000山前明月照归舟");
    const QStringList intro = {QStringLiteral("乾坤之歌，今人所拟。"), QString(), verse, QString(), verse};
    QTest::newRow("introduction and empty line") << QByteArray("QIANKUN") << intro << "";
    // mid(0, 1) and mid(2) together leave out the second entry, the empty line after the
    // introduction.
    QTest::newRow("no empty line after the introduction")
        << QByteArray("CHANG") << intro.mid(0, 1) + intro.mid(2)
        << "item CHANG: line 2: expected an empty line";
    QTest::newRow("introduction indented") << QByteArray("SHAOBING") << QStringList{verse, QString(), verse}
                                           << "line 1: expected a line of introduction";
    QTest::newRow("ASCII indent") << QByteArray("QIANKUN") << intro + QStringList{"  山前"}
                                  << "line 6: expected a line indented by two ideographic spaces; “  山前” "
                                     "is indented with ASCII spaces";
    // Each kind of wrong indent has its own explanation in the message: ASCII spaces, too few
    // ideographic spaces or too many. Exactly two are allowed.
    QTest::newRow("one ideographic space")
        << QByteArray("QIANKUN") << intro + QStringList{"\u3000山前"}
        << "line 6: expected a line indented by two ideographic spaces; “\u3000山前” is not indented by two";
    QTest::newRow("three ideographic spaces")
        << QByteArray("QIANKUN") << intro + QStringList{"\u3000\u3000\u3000山前"}
        << "is indented by more than two";
    QTest::newRow("space at the end") << QByteArray("QIANKUN") << intro + QStringList{verse + " "}
                                      << "line 6: expected a line indented by two ideographic spaces; "
                                         "“\u3000\u3000山前明月照归舟 ” ends with a space";
    // The rule is turned round for TOUTIAN: its text must follow the introduction directly, and
    // the next row shows that the usual empty line is a fault there.
    QTest::newRow("introduction without empty line")
        << QByteArray("TOUTIAN") << intro.mid(0, 1) + intro.mid(2) << "";
    QTest::newRow("TOUTIAN with an empty line")
        << QByteArray("TOUTIAN") << intro
        << "item TOUTIAN: line 2: the text follows the introduction without an empty line";
    const QStringList poems = {QStringLiteral("其一"), verse, verse,    QString(),
                               QStringLiteral("其二"), verse, QString()};
    QTest::newRow("poems") << QByteArray("MEIHUA") << poems << "";
    QTest::newRow("first poem not 其一")
        << QByteArray("MEIHUA") << poems.mid(4) << "item MEIHUA: line 1: expected the first title “其一”";
    // with() works on one string, so the lines are joined with a bar, changed and split again. No
    // fixture line contains a bar, so the split gives back the same lines.
    QTest::newRow("poems out of order")
        << QByteArray("MEIHUA") << with(poems.join(u'|'), "其二", "其三").split(u'|')
        << "line 5: expected a line indented by two ideographic spaces or the title “其二”";
    // A title as the last line has nothing under it. The checker must look at this after the loop
    // over the lines too, not just when the next title comes.
    QTest::newRow("title without lines")
        << QByteArray("MEIHUA") << poems + QStringList{QStringLiteral("其三")}
        << "line 8: the title has no lines under it";
    QTest::newRow("lessons") << QByteArray("MAQIANKE") << lessons(14) << "";
    QTest::newRow("thirteen lessons")
        << QByteArray("MAQIANKE") << lessons(13) << "item MAQIANKE: has 13 lessons; expected 14";
    // Joining the lines also lets the search run over a line end. The row of signs is the same in
    // each lesson, and the title in front of it makes the match unique.
    QTest::newRow("five signs") << QByteArray("MAQIANKE")
                                << with(lessons(14).join(u'|'), "第二课|○●○●○●", "第二课|○●○●○").split(u'|')
                                << "line 9: expected a row of six signs";
    QTest::newRow("no grade")
        << QByteArray("MAQIANKE")
        << with(lessons(14).join(u'|'), "第三课|○●○●○●|中平", "第三课|○●○●○●").split(u'|')
        << "line 15: expected the lesson's grade";
    QTest::newRow("a line before the first lesson")
        << QByteArray("MAQIANKE")
        << with(lessons(14).join(u'|'), "||第一课", "||" + verse + "|第一课").split(u'|')
        << "line 3: expected the title “第一课” before the first line";
    QTest::newRow("bracket titles") << QByteArray("ZAZHAN") << bracketGroups(kBracketTitleNames) << "";
    // Moves the first title to the end. There are still eighteen titles and none is repeated, so
    // the order is the one rule broken.
    QTest::newRow("first title") << QByteArray("ZAZHAN")
                                 << bracketGroups(kBracketTitleNames.mid(1) + kBracketTitleNames.mid(0, 1))
                                 << "item ZAZHAN: line 1: expected the first title “[风占]”";
    QTest::newRow("seventeen titles") << QByteArray("ZAZHAN") << bracketGroups(kBracketTitleNames.mid(0, 17))
                                      << "item ZAZHAN: has 17 titles; expected 18";
    QTest::newRow("title twice") << QByteArray("ZAZHAN")
                                 << bracketGroups(kBracketTitleNames.mid(0, 17) +
                                                  QStringList{QStringLiteral("云占")})
                                 << "line 52: the title “[云占]” comes a second time";
    // ZAZHAN is indented with ASCII spaces, and the two ideographic ones that the other items need
    // are wrong here. The line comes after the 54 lines of the groups.
    QTest::newRow("ideographic indent")
        << QByteArray("ZAZHAN") << bracketGroups(kBracketTitleNames) + QStringList{verse}
        << "line 55: expected a title in square brackets or a line under it indented with ASCII spaces";
    QTest::newRow("title without lines")
        << QByteArray("ZAZHAN") << QStringList{"[风占]"} + bracketGroups(kBracketTitleNames.mid(1))
        << "item ZAZHAN: line 1: the title has no lines under it";
  }
  void prophecyLayout() {
    QFETCH(QByteArray, name);
    QFETCH(QStringList, lines);
    QFETCH(QString, problem);
    VERIFY_PROBLEMS(checkProphecyLayout(name, gbkLines(lines)).problems, problem);
  }

  void prophecyVerses() {
    const ShapeReport meihua = checkProphecyLayout(
        "MEIHUA", gbkLines({"其一", "\u3000\u3000梅影横窗", "", "其二", "\u3000\u3000竹声入户"}));
    QCOMPARE(meihua.verses.size(), 2);
    QCOMPARE(meihua.verses[1].text, QStringLiteral("竹声入户"));
    QCOMPARE(meihua.verses[1].place, QStringLiteral("item MEIHUA, line 5"));
    const ShapeReport zazhan = checkProphecyLayout("ZAZHAN", gbkLines(bracketGroups(kBracketTitleNames)));
    QCOMPARE(zazhan.verses.size(), 18);
    // The ASCII indent is left out of the verse text as the ideographic one is. Verses from
    // differently indented items can therefore be compared.
    QCOMPARE(zazhan.verses[0].text, QStringLiteral("东风起时雨将来"));
  }

  void jpegStructure_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<bool>("exif");
    QTest::addColumn<QString>("problem");
    const QByteArray good = colourJpeg();
    QImage grey(24, 16, QImage::Format_Grayscale8);
    grey.fill(120);
    QTest::newRow("conforming") << good << false << "";
    // FF DB is the first quantization table, which comes after the JFIF segment. Inserting there
    // keeps JFIF right after the start marker, as the check demands.
    QTest::newRow("with Exif") << insertBefore(good, 0xDB, kExif) << true << "";
    // The tables are counted and not the segments, so both ways of storing two tables must pass.
    QTest::newRow("tables of one DQT segment") << mergedQuantizationTables(good) << false << "";
    QTest::newRow("Exif missing") << good << true << "lacks its Exif APP1 segment";
    QTest::newRow("Exif where none belongs")
        << insertBefore(good, 0xDB, kExif) << false << "has an Exif APP1 segment";
    QTest::newRow("no SOI") << good.mid(2) << false << "does not start with the start-of-image marker";
    // Byte 3 is the code of the first segment's marker, after the two bytes of the start marker
    // and an FF. Only the code changes, so the length still fits and the rest can be read.
    QTest::newRow("APP0 made a comment")
        << setByte(good, 3, '\xFE') << false << "has no JFIF APP0 segment right after SOI";
    QTest::newRow("Exif before JFIF")
        << insertBefore(good, 0xE0, kExif) << true << "has no JFIF APP0 segment right after SOI";
    // A progressive file breaks two rules at once, the kind of frame and the number of scans. One
    // row looks for each message, since a row can check just one.
    QTest::newRow("progressive") << colourJpeg(true) << false << "has a progressive frame (SOF marker FF C2)";
    QTest::newRow("progressive scans") << colourJpeg(true) << false << "scans (SOS); expected one";
    // Changes the code of the frame marker and leaves the compressed data alone. The structure is
    // judged from the headers, so the picture need not decode.
    QTest::newRow("arithmetic coding")
        << setFrameByte(good, 1, '\xC9') << false << "has a arithmetic coding frame";
    QTest::newRow("12-bit") << setFrameByte(good, 4, 12) << false << "has 12-bit samples";
    // The byte holds the horizontal factor in its high half and the vertical in its low half. 0x11
    // makes the first component 1×1 like the two colour components, which means no reduced colour
    // resolution.
    QTest::newRow("4:4:4") << setFrameByte(good, 11, 0x11) << false << "samples its components 1×1, 1×1, 1×1";
    QTest::newRow("grey") << jpeg(grey) << false << "has 1 components";
    // Inserts a copy of the first table before the frame header. The count must rise to three even
    // though the copy defines the same table again.
    QTest::newRow("third quantization table")
        << insertBefore(good, 0xC0, segmentAt(good, segmentOffset(good, 0xDB))) << false
        << "has 3 quantization tables";
    QTest::newRow("fifth Huffman table")
        << insertBefore(good, 0xDA, segmentAt(good, segmentOffset(good, 0xC4))) << false
        << "has 5 Huffman tables";
    // The payload starts with a NUL, so its length is passed explicitly; otherwise the segment
    // would be written without the interval.
    QTest::newRow("restart interval") << insertBefore(good, 0xDA, segment(0xDD, QByteArray("\x00\x10", 2)))
                                      << false << "has a restart interval (DRI)";
    QTest::newRow("garbage after EOI")
        << good + QByteArray("xy") << false << "has 2 bytes after the end-of-image marker";
    // The end marker is the last two bytes of the file, so chopping them leaves all other parts
    // whole.
    QTest::newRow("no EOI") << good.chopped(2) << false << "has no end-of-image marker FF D9";
  }
  void jpegStructure() {
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, exif);
    QFETCH(QString, problem);
    VERIFY_PROBLEMS(checkJpegStructure(jpeg, exif), problem);
  }

  void picture_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<PictureFacts>("facts");
    QTest::addColumn<QString>("problem");
    const QByteArray good = colourJpeg();
    // The size depends on the encoder, so it is measured and not written down. The rows then set
    // their limits relative to it.
    const int bytes = static_cast<int>(good.size());
    QTest::newRow("conforming") << good << PictureFacts{24, 16, 16, bytes, bytes, false} << "";
    // Both limits are included in the range. Where they are equal, as in the row above, the value
    // is exact, and the message then names one number instead of “to”.
    QTest::newRow("within ranges") << good << PictureFacts{24, 10, 20, bytes - 1, bytes + 1, false} << "";
    QTest::newRow("bytes")
        << good << PictureFacts{24, 16, 16, bytes + 1, bytes + 1, false}
        << QStringLiteral("item FIXTURE: has %1 bytes; expected %2").arg(bytes).arg(bytes + 1);
    QTest::newRow("bytes out of range")
        << good << PictureFacts{24, 16, 16, bytes + 1, bytes + 9, false}
        << QStringLiteral("has %1 bytes; expected %2 to %3").arg(bytes).arg(bytes + 1).arg(bytes + 9);
    QTest::newRow("width") << good << PictureFacts{25, 16, 16, bytes, bytes, false}
                           << "item FIXTURE: is 24 pixels wide; expected 25";
    QTest::newRow("height") << good << PictureFacts{24, 17, 17, bytes, bytes, false}
                            << "is 16 pixels high; expected 17";
    QTest::newRow("height out of range")
        << good << PictureFacts{24, 17, 30, bytes, bytes, false} << "is 16 pixels high; expected 17 to 30";
    // The text is six bytes long and the facts ask for six, so the size is right and the decoding
    // is what fails.
    QTest::newRow("not a JPEG") << QByteArray("GIF89a") << PictureFacts{24, 16, 16, 6, 6, false}
                                << "item FIXTURE: does not decode: JPEG error #";
    QTest::newRow("structure") << good << PictureFacts{24, 16, 16, bytes, bytes, true}
                               << "item FIXTURE: lacks its Exif APP1 segment";
  }
  void picture() {
    QFETCH(QByteArray, jpeg);
    QFETCH(PictureFacts, facts);
    QFETCH(QString, problem);
    VERIFY_PROBLEMS(checkPicture("FIXTURE", jpeg, facts), problem);
  }

  void pictureFacts_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("minHeight");
    QTest::addColumn<int>("maxHeight");
    QTest::addColumn<int>("minBytes");
    QTest::addColumn<int>("maxBytes");
    QTest::newRow("T1") << QByteArray("T1") << 176 << 167 << 225 << 3943 << 19903;
    // The facts are limits that hold for the whole group, except where an extreme is tied to one
    // picture: T10 must have exactly the upper limit of bytes and T25 exactly the lower one.
    QTest::newRow("T10, the largest") << QByteArray("T10") << 176 << 167 << 225 << 19903 << 19903;
    QTest::newRow("T25, the smallest") << QByteArray("T25") << 176 << 167 << 225 << 3943 << 3943;
    QTest::newRow("T49, the lowest") << QByteArray("T49") << 176 << 167 << 167 << 3943 << 19903;
    QTest::newRow("T51") << QByteArray("T51") << 176 << 167 << 225 << 3943 << 19903;
    QTest::newRow("T52") << QByteArray("T52") << 163 << 167 << 225 << 3943 << 19903;
    QTest::newRow("T53") << QByteArray("T53") << 168 << 167 << 225 << 3943 << 19903;
    QTest::newRow("T55, the highest") << QByteArray("T55") << 168 << 225 << 225 << 3943 << 19903;
    QTest::newRow("T60") << QByteArray("T60") << 168 << 198 << 198 << 8479 << 8479;
    QTest::newRow("QIAN1") << QByteArray("QIAN1") << 189 << 209 << 209 << 6188 << 6188;
  }
  void pictureFacts() {
    QFETCH(QByteArray, name);
    QFETCH(int, width);
    QFETCH(int, minHeight);
    QFETCH(int, maxHeight);
    QFETCH(int, minBytes);
    QFETCH(int, maxBytes);
    const auto facts = pictureFactsOf(name);
    // Ends the test for an unknown name, before the lines below read through the result.
    QVERIFY(facts);
    QCOMPARE(facts->width, width);
    QCOMPARE(facts->minHeight, minHeight);
    QCOMPARE(facts->maxHeight, maxHeight);
    QCOMPARE(facts->minBytes, minBytes);
    QCOMPARE(facts->maxBytes, maxBytes);
  }

  void inventoryNamesOnlyItsOwn() {
    QVERIFY(!pictureFactsOf("T0"));
    QVERIFY(!pictureFactsOf("T61"));
    // The inventory compares names exactly, unlike the look-up in the content store, which ignores
    // case.
    QVERIFY(!pictureFactsOf("t1"));
    QCOMPARE(pictureNames().size(), 68);
    QCOMPARE(pictureFactsOf("HDX")->exif, true);
    QCOMPARE(pictureFactsOf("GUANDI")->exif, false);
    // The inner parentheses are needed because the preprocessor does not treat braces as grouping
    // and would take the commas for further macro arguments.
    QCOMPARE(systemPictureNames(),
             (QList<QByteArray>{"GUANDI", "HDX", "GUANYIN", "MAZU", "ZHUGE", "TONGYONG"}));
  }

  void unknownEntries() {
    // Most numbers sit at the edge of a range, one on each side: 1001 and 3263 are inside, 1000
    // and 3264 just outside. The five valid entries must leave no trace in the result.
    const QStringList problems =
        ::unknownEntries({"GUANDI", "T61", "MEIHUA"}, {1001, 1000, 1385, 2201, 2600, 2661, 3263, 3264});
    QCOMPARE(
        problems,
        (QStringList{
            "item T61: not an item of the store", "string 1000: outside every range of strings",
            "string 1385: outside every range of strings", "string 2600: outside every range of strings",
            "string 2661: outside every range of strings", "string 3264: outside every range of strings"}));
  }

  void missingEntries() {
    const QList<ContentPart> parts = contentParts();
    const auto part = [&](const QString& name) {
      // Finds a part by its name and returns a copy. The name must be one that contentParts()
      // lists.
      return *std::find_if(parts.begin(), parts.end(), [&](const ContentPart& p) { return p.name == name; });
    };
    // Of the 68 names, mid(1, 66) leaves out the first and the last, GUANDI and T60. Both must
    // come in one message, in the order of the inventory.
    QCOMPARE(::missingEntries(part("pictures"), pictureNames().mid(1, 66), {}),
             (QStringList{"pictures: missing item(s) GUANDI, T60"}));
    QCOMPARE(::missingEntries(part("MEIHUA"), {"MEIHUA"}, {}), QStringList());
    QList<int> guandi;
    for (int number = 2000; number <= 2201; ++number) {
      // Leaves a gap of two numbers and another of one at the very end. The first must be reported
      // as a range and the second as a single number, and the last run must not be lost when the
      // numbers end.
      if (number != 2003 && number != 2004 && number != 2201) guandi.append(number);
    }
    QCOMPARE(::missingEntries(part("关帝灵签"), {}, guandi),
             (QStringList{"关帝灵签: missing string(s) 2003–2004", "关帝灵签: missing string(s) 2201"}));
    // With nothing present, the whole range is one gap and gives one message instead of sixty.
    QCOMPARE(::missingEntries(part("推背图"), {}, {}), (QStringList{"推背图: missing string(s) 2601–2660"}));
  }

  void verseRepeats() {
    // The first and third lines differ just in their closing mark, so the comparison must ignore
    // punctuation. The fourth differs in its last character and is no repeat.
    const QList<VerseLine> verses = {
        {"山前明月照归舟，", "string 2002, line 4"},
        {"水上清风送客愁", "string 2002, line 5"},
        {"山前明月照归舟。", "item MEIHUA, line 7"},
        {"山前明月照归帆", "string 2601, line 3"},
    };
    // The later line is the one reported, with the place of the earlier one, so the order of the
    // list decides which of two equal lines is called the repeat.
    QCOMPARE(findVerseRepeats(verses),
             QStringList{"item MEIHUA, line 7: verse line “山前明月照归舟。” repeats string 2002, line 4"});
    QCOMPARE(findVerseRepeats(verses.mid(0, 2)), QStringList());
  }

  void problemListIsCapped() {
    QStringList problems;
    for (int k = 1; k <= 5; ++k) problems.append(QStringLiteral("problem %1").arg(k));
    // Of five problems three are shown, and the last line gives the number left out, 5 − 3 = 2.
    QCOMPARE(problemList(problems, 3), QStringLiteral("problem 1\nproblem 2\nproblem 3\n… and 2 more"));
    // A list shorter than the limit is printed whole, without the closing line and without a line
    // break at the end.
    QCOMPARE(problemList(problems.mid(0, 2), 3), QStringLiteral("problem 1\nproblem 2"));
  }
};

QTEST_GUILESS_MAIN(TestContentChecks)
#include "test_contentchecks.moc"
