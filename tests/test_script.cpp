// Traditional Chinese as shown in Hong Kong and in Taiwan: OpenCC's phrase-level conversion with
// our tables before it, texts without Taiwan's vocabulary, each place's cup words, our tables'
// own lines, and the stored setting's values.

#include <QTest>
#include "core/content/ContentStore.h"
#include "core/content/ShownPictures.h"
#include "core/platform/Script.h"

// Checks the conversion of Simplified Chinese for Hong Kong and Taiwan against known answers,
// mostly as table rows holding one input and the form due in each script. Window words and long
// texts go through the same toScript call and differ in its ScriptUse argument, which decides
// whether Taiwan's vocabulary applies. Further cases look at what surrounds the conversion: the
// pieces a text is cut into, the lettered pictures, the folding used for searching and the reading
// of the stored setting.
class TestScript final : public QObject {
  Q_OBJECT

 private slots:
  void converts_data() {
    QTest::addColumn<QString>("simplified");
    QTest::addColumn<QString>("hongKong");
    QTest::addColumn<QString>("taiwan");
    QTest::newRow("characters") << "观音灵签"
                                << "觀音靈籤"
                                << "觀音靈籤";
    // Whole words are replaced, not just characters: Hong Kong keeps the word and changes its
    // form, Taiwan has another word.
    QTest::newRow("Taiwan phrasing") << "软件"
                                     << "軟件"
                                     << "軟體";
    QTest::newRow("Taiwan phrasing of a noun") << "信息"
                                               << "信息"
                                               << "資訊";
    QTest::newRow("Hong Kong variant") << "为"
                                       << "為"
                                       << "為";
    // Text without Chinese characters must pass through unchanged.
    QTest::newRow("kept as it is") << "2026, ABC"
                                   << "2026, ABC"
                                   << "2026, ABC";
  }
  void converts() {
    QFETCH(QString, simplified);
    QFETCH(QString, hongKong);
    QFETCH(QString, taiwan);
    // Simplified is the source form, so this conversion must give its input back.
    QCOMPARE(toScript(simplified, TextScript::Simplified), simplified);
    QCOMPARE(toScript(simplified, TextScript::HongKong), hongKong);
    // Leaving out the use gives the window's words, with Taiwan's vocabulary; the texts below have
    // to ask for ScriptUse::Text.
    QCOMPARE(toScript(simplified, TextScript::Taiwan), taiwan);
  }

  // Known answers for each class of fault our tables mend, on lines of the store (the file each
  // comes from in content/data): the texts take no Taiwan vocabulary (的士 stays 的士).
  void convertsTexts_data() {
    // Most rows turn on a Simplified character that stands for several Traditional ones. The row's
    // name gives the character, the sense meant and the file, and rows for the same character
    // often come in pairs with opposite answers, so a table entry that is too broad breaks one of
    // them.
    QTest::addColumn<QString>("simplified");
    QTest::addColumn<QString>("hongKong");
    QTest::addColumn<QString>("taiwan");
    // 云 meaning "says" stays as it is; 雲 is right for clouds alone.
    QTest::newRow("云 says: 《诗》云, tuibei-31-60.txt")
        << QStringLiteral("化露，苇色如故。《诗》云“蒹葭苍苍，白露为霜")
        << QStringLiteral("化露，葦色如故。《詩》云“蒹葭蒼蒼，白露為霜")
        << QStringLiteral("化露，葦色如故。《詩》云“蒹葭蒼蒼，白露為霜");
    QTest::newRow("云 says: 古歌云, tuibei-31-60.txt")
        << QStringLiteral("金圣叹：古歌云：“日出而作，日入而息。”")
        << QStringLiteral("金聖歎：古歌云：“日出而作，日入而息。”")
        << QStringLiteral("金聖歎：古歌云：“日出而作，日入而息。”");
    // The counterpart of the rows above: here 云 is a cloud and must become 雲.
    QTest::newRow("云 cloud: 云端, guanyin-001-050.txt")
        << QStringLiteral("缑岭秋来乘鹤至，云端举手别山城。")
        << QStringLiteral("緱嶺秋來乘鶴至，雲端舉手別山城。")
        << QStringLiteral("緱嶺秋來乘鶴至，雲端舉手別山城。");
    // For divination 占 is kept; the other form, 佔, means to occupy.
    QTest::newRow("占 divination: heading, ZAZHAN.txt")
        << QStringLiteral("[风占]") << QStringLiteral("[風占]") << QStringLiteral("[風占]");
    QTest::newRow("占 divination: 所占, MAQIANKE.txt")
        << QStringLiteral("相传出师时马前所占，每课列六爻之象")
        << QStringLiteral("相傳出師時馬前所占，每課列六爻之象")
        << QStringLiteral("相傳出師時馬前所占，每課列六爻之象");
    // Two names beginning with 干 stand in one line, 干寶 and 干將. Neither may turn into 乾 or 幹.
    QTest::newRow("干 name: 干宝, guanyin-001-050.txt")
        << QStringLiteral("故事：晋人干宝《搜神记》载，干将、")
        << QStringLiteral("故事：晉人干寶《搜神記》載，干將、")
        << QStringLiteral("故事：晉人干寶《搜神記》載，干將、");
    // Crying until dry is the sense that does take 乾.
    QTest::newRow("干 dry: 哭干, guanyin-001-050.txt")
        << QStringLiteral("眼泪哭干，继之以血。") << QStringLiteral("眼淚哭乾，繼之以血。")
        << QStringLiteral("眼淚哭乾，繼之以血。");
    // 干 in the sense of offending stays. The line also shows a difference between the places: 説 in
    // Hong Kong, 說 in Taiwan.
    QTest::newRow("干 offend: 恐干, SHAOBING.txt")
        << QStringLiteral("首曰：天道幽微，言之恐干神怒，臣不敢妄说。")
        << QStringLiteral("首曰：天道幽微，言之恐干神怒，臣不敢妄説。")
        << QStringLiteral("首曰：天道幽微，言之恐干神怒，臣不敢妄說。");
    QTest::newRow("钟 bell: 晚钟, CHANG.txt")
        << QStringLiteral("只扫松阴听晚钟。") << QStringLiteral("只掃松陰聽晚鐘。")
        << QStringLiteral("只掃松陰聽晚鐘。");
    // The mountain's name takes 鍾, while the bell in the row above takes 鐘.
    QTest::newRow("钟 name: 钟山, SHAOBING.txt")
        << QStringLiteral("基曰：钟山紫气，可保三纪。") << QStringLiteral("基曰：鍾山紫氣，可保三紀。")
        << QStringLiteral("基曰：鍾山紫氣，可保三紀。");
    QTest::newRow("卷 roll: 浪卷, linggan-01-32.txt")
        << QStringLiteral("急，这时下水的多半被浪卷走。") << QStringLiteral("急，這時下水的多半被浪捲走。")
        << QStringLiteral("急，這時下水的多半被浪捲走。");
    QTest::newRow("卷 roll: 卷黄沙, QIANKUN.txt") << QStringLiteral("苍狼北起卷黄沙，铁骑横驰到海涯")
                                                  << QStringLiteral("蒼狼北起捲黃沙，鐵騎橫馳到海涯")
                                                  << QStringLiteral("蒼狼北起捲黃沙，鐵騎橫馳到海涯");
    // Volumes keep 卷; the two rows above, where something is rolled up, take 捲.
    QTest::newRow("卷 volume: 五十二卷, guandi-076-100.txt")
        << QStringLiteral("本草纲目》五十二卷") << QStringLiteral("本草綱目》五十二卷")
        << QStringLiteral("本草綱目》五十二卷");
    QTest::newRow("发 hair: 罩发, huangdaxian-051-100.txt")
        << QStringLiteral("乌纱罩发扮男儿") << QStringLiteral("烏紗罩髮扮男兒")
        << QStringLiteral("烏紗罩髮扮男兒");
    // The characters 头发 side by side look like the word for hair, which would give 髮. The words
    // here are 鼻头 and 发痒, so 發 is right.
    QTest::newRow("发 start: 鼻头发痒, ZAZHAN.txt")
        << QStringLiteral("鼻头发痒") << QStringLiteral("鼻頭發癢") << QStringLiteral("鼻頭發癢");
    QTest::newRow("征 march: 征人, guanyin-051-100.txt") << QStringLiteral("寒衣千里送征人，到此方知骨化尘")
                                                         << QStringLiteral("寒衣千里送征人，到此方知骨化塵")
                                                         << QStringLiteral("寒衣千里送征人，到此方知骨化塵");
    // Summoning takes 徵, while the marching man in the row above keeps 征.
    QTest::newRow("征 summon: 征天下, tuibei-01-30.txt")
        << QStringLiteral("他日朝廷别开特科，征天下博学能文之士")
        << QStringLiteral("他日朝廷別開特科，徵天下博學能文之士")
        << QStringLiteral("他日朝廷別開特科，徵天下博學能文之士");
    QTest::newRow("复 again: 一阳来复, TOUTIAN.txt") << QStringLiteral("然衰乱之极，一阳来复，如冬至之后")
                                                     << QStringLiteral("然衰亂之極，一陽來復，如冬至之後")
                                                     << QStringLiteral("然衰亂之極，一陽來復，如冬至之後");
    // Coming together again is 復合. The same two characters can also mean "compound", written 複合,
    // which would be wrong here.
    QTest::newRow("复 again: 复合, guandi-051-075.txt")
        << QStringLiteral("分而复合，缺而复圆；持信守约") << QStringLiteral("分而復合，缺而復圓；持信守約")
        << QStringLiteral("分而復合，缺而復圓；持信守約");
    // Tying takes 繫, not the 系 of a system. 里 meaning "inside" is 裏 in Hong Kong and 裡 in Taiwan.
    QTest::newRow("系 tie: 根深系, zhuge-001-192.txt") << QStringLiteral("时时警惕念危亡。根深系在桑丛里")
                                                       << QStringLiteral("時時警惕念危亡。根深繫在桑叢裏")
                                                       << QStringLiteral("時時警惕念危亡。根深繫在桑叢裡");
    QTest::newRow("凶 omen: 招凶, jinqian-01-64.txt")
        << QStringLiteral("贪羡招凶。") << QStringLiteral("貪羨招凶。") << QStringLiteral("貪羨招凶。");
    // Warding off is 禦; plain 御 belongs to driving and to the emperor.
    QTest::newRow("御 ward off: 御之, guandi-051-075.txt")
        << QStringLiteral("合众之力，奋而御之") << QStringLiteral("合眾之力，奮而禦之")
        << QStringLiteral("合眾之力，奮而禦之");
    // A beard is 鬚, while 須 means "must".
    QTest::newRow("须 beard: 垂须, guanyin-001-050.txt")
        << QStringLiteral("瑞气升腾，有龙垂须而下，来迎黄帝")
        << QStringLiteral("瑞氣升騰，有龍垂鬚而下，來迎黃帝")
        << QStringLiteral("瑞氣升騰，有龍垂鬚而下，來迎黃帝");
    // 帝后 could be read as emperor and empress, which would keep 后. The cut falls after 光武帝, so
    // this is "after" and becomes 後.
    QTest::newRow("后 after: 光武帝后, guanyin-051-100.txt")
        << QStringLiteral("刘秀即位为光武帝后，严光改名换姓")
        << QStringLiteral("劉秀即位為光武帝後，嚴光改名換姓")
        << QStringLiteral("劉秀即位為光武帝後，嚴光改名換姓");
    // 夏后 is a ruler's title and keeps 后, the opposite answer to the row above.
    QTest::newRow("后 ruler: 夏后, guanyin-001-050.txt")
        << QStringLiteral("传·哀公元年》记，夏后相被寒浞之子浇所杀")
        << QStringLiteral("傳·哀公元年》記，夏后相被寒浞之子澆所殺")
        << QStringLiteral("傳·哀公元年》記，夏后相被寒浞之子澆所殺");
    // 于 is a surname here and stays 于.
    QTest::newRow("于 name: 于谦, guandi-076-100.txt")
        << QStringLiteral("91→九一签→癸甲→于谦守京师") << QStringLiteral("91→九一籤→癸甲→于謙守京師")
        << QStringLiteral("91→九一籤→癸甲→于謙守京師");
    // Contains the same two characters 于谦 as the name above, but they belong to 过于 and 谦让. An
    // entry for the name must not reach in here, and 于 becomes 於.
    QTest::newRow("于 preposition: 过于谦让, guandi-000-025.txt")
        << QStringLiteral("切莫过于谦让，宜主动自荐") << QStringLiteral("切莫過於謙讓，宜主動自薦")
        << QStringLiteral("切莫過於謙讓，宜主動自薦");
    QTest::newRow("签 lot heading: 三七签, guandi-026-050.txt")
        << QStringLiteral("37→三七签→丁庚→望梅止渴") << QStringLiteral("37→三七籤→丁庚→望梅止渴")
        << QStringLiteral("37→三七籤→丁庚→望梅止渴");
    // The branch 丑 is kept; 醜 means ugly.
    QTest::newRow("丑 branch: 丑宫, guanyin-051-100.txt") << QStringLiteral("六二签、中签丑宫：【绨袍恋恋】")
                                                          << QStringLiteral("六二籤、中籤丑宮：【綈袍戀戀】")
                                                          << QStringLiteral("六二籤、中籤丑宮：【綈袍戀戀】");
    QTest::newRow("丑 branch: 开丑, QIANKUN.txt")
        << QStringLiteral("天开子会地开丑") << QStringLiteral("天開子會地開丑")
        << QStringLiteral("天開子會地開丑");
    // 的士 reads as "taxi" when taken alone, but here 的 ends one word and 士人 begins the next.
    // Taiwan's word for a taxi would spoil the sentence.
    QTest::newRow("no Taiwan vocabulary: 的士, guandi-000-025.txt")
        << QStringLiteral("里的食物起身，去接待来访的士人")
        << QStringLiteral("裏的食物起身，去接待來訪的士人")
        << QStringLiteral("裡的食物起身，去接待來訪的士人");
    // A real window that a head looks in through, so Taiwan's computing word 視窗 must not appear.
    QTest::newRow("no Taiwan vocabulary: 窗口, guanyin-001-050.txt")
        << QStringLiteral("便降到他家，把头从窗口探进来") << QStringLiteral("便降到他家，把頭從窗口探進來")
        << QStringLiteral("便降到他家，把頭從窗口探進來");
    QTest::newRow("no Taiwan vocabulary: 奔驰, zhuge-001-192.txt")
        << QStringLiteral("腿肚先动，急欲奔驰，躁行招险坐为宜")
        << QStringLiteral("腿肚先動，急欲奔馳，躁行招險坐為宜")
        << QStringLiteral("腿肚先動，急欲奔馳，躁行招險坐為宜");
    QTest::newRow("no Taiwan vocabulary: 全局, linggan-01-32.txt")
        << QStringLiteral("一子轻投全局乱，凝神数路且支颐")
        << QStringLiteral("一子輕投全局亂，凝神數路且支頤")
        << QStringLiteral("一子輕投全局亂，凝神數路且支頤");
    // 万象 is also the name of a city that Taiwan calls 永珍. In this line it means all things, and
    // the characters are merely converted.
    QTest::newRow("no Taiwan vocabulary: 万象, CHANG.txt")
        << QStringLiteral("一念观空万象收。") << QStringLiteral("一念觀空萬象收。")
        << QStringLiteral("一念觀空萬象收。");
    // Taiwan's programming word for a loop, 迴圈, would be wrong for the cycle of heaven.
    QTest::newRow("no Taiwan vocabulary: 循环, SHAOBING.txt")
        << QStringLiteral("天道循环，周而复始") << QStringLiteral("天道循環，周而復始")
        << QStringLiteral("天道循環，周而復始");
    QTest::newRow("烟 smoke: 禁烟, huangdaxian-051-100.txt")
        << QStringLiteral("钦差大臣林则徐到广州禁烟") << QStringLiteral("欽差大臣林則徐到廣州禁煙")
        << QStringLiteral("欽差大臣林則徐到廣州禁煙");
    QTest::newRow("烟 smoke: 香烟, jinqian-01-64.txt")
        << QStringLiteral("庙里香烟绕殿门。") << QStringLiteral("廟裏香煙繞殿門。")
        << QStringLiteral("廟裡香煙繞殿門。");
    // The same 发痒 as with the nose above, this time without 头 before it.
    QTest::newRow("发 start: 皮肤发痒, linggan-01-32.txt")
        << QStringLiteral("春夏之交易生风疹，皮肤发痒") << QStringLiteral("春夏之交易生風疹，皮膚發癢")
        << QStringLiteral("春夏之交易生風疹，皮膚發癢");
    QTest::newRow("云 cloud: 云来, linggan-01-32.txt")
        << QStringLiteral("满月也有云来的时候") << QStringLiteral("滿月也有雲來的時候")
        << QStringLiteral("滿月也有雲來的時候");
    // Holding up keeps 托, where 託 would mean to entrust.
    QTest::newRow("托 hold up: 托钵, tuibei-01-30.txt")
        << QStringLiteral("托钵一僧，行若孤云。") << QStringLiteral("托缽一僧，行若孤雲。")
        << QStringLiteral("托缽一僧，行若孤雲。");
    // 家俱 looks like the word for furniture, 傢俱, but the words are 身家 and 俱, so 家 stays.
    QTest::newRow("家 home: 身家俱, guandi-076-100.txt")
        << QStringLiteral("纵使身家俱付水") << QStringLiteral("縱使身家俱付水")
        << QStringLiteral("縱使身家俱付水");
    QTest::newRow("账 accounts: Taiwan's 帳, guandi-051-075.txt")
        << QStringLiteral("年底对账") << QStringLiteral("年底對賬") << QStringLiteral("年底對帳");
    // 尽可 could be taken for 儘可, "may well". The line means "all pitiable", 尽 followed by 可怜, so 盡
    // is right.
    QTest::newRow("尽 all: 尽可怜, SHAOBING.txt")
        << QStringLiteral("一网收来尽可怜") << QStringLiteral("一網收來盡可憐")
        << QStringLiteral("一網收來盡可憐");
  }
  void convertsTexts() {
    QFETCH(QString, simplified);
    QFETCH(QString, hongKong);
    QFETCH(QString, taiwan);
    // ScriptUse::Text keeps the wording and changes the characters. The same lines must come out
    // right in both scripts.
    QCOMPARE(toScript(simplified, TextScript::HongKong, ScriptUse::Text), hongKong);
    QCOMPARE(toScript(simplified, TextScript::Taiwan, ScriptUse::Text), taiwan);
  }

  // The window words: each place's words for the moon blocks, Taiwan's vocabulary, the lot.
  void convertsWindowWords_data() {
    // These rows use the default conversion, in which whole terms may change: Taiwan calls the
    // moon blocks 筊 where Hong Kong keeps 杯.
    QTest::addColumn<QString>("simplified");
    QTest::addColumn<QString>("hongKong");
    QTest::addColumn<QString>("taiwan");
    QTest::newRow("cup list") << QStringLiteral("三次掷杯") << QStringLiteral("三次擲杯")
                              << QStringLiteral("三次擲筊");
    QTest::newRow("holy cup") << QStringLiteral("第2次掷得圣杯！") << QStringLiteral("第2次擲得聖杯！")
                              << QStringLiteral("第2次擲得聖筊！");
    QTest::newRow("laughing cup") << QStringLiteral("笑杯：表示说明不清、神佛主意未定，再请示！")
                                  << QStringLiteral("笑杯：表示説明不清、神佛主意未定，再請示！")
                                  << QStringLiteral("笑筊：表示說明不清、神佛主意未定，再請示！");
    // Two characters must stay in both places: 准, to allow, which is not 準, and 凶 in 凶多吉少.
    QTest::newRow("dark cup, not allowed")
        << QStringLiteral("阴杯：表示不可、不行、神佛不准，或神明生气了，或凶多吉少，再次请示。")
        << QStringLiteral("陰杯：表示不可、不行、神佛不准，或神明生氣了，或凶多吉少，再次請示。")
        << QStringLiteral("陰筊：表示不可、不行、神佛不准，或神明生氣了，或凶多吉少，再次請示。");
    QTest::newRow("lot label") << QStringLiteral("第31签") << QStringLiteral("第31籤")
                               << QStringLiteral("第31籤");
    QTest::newRow("place's vocabulary")
        << QStringLiteral("系统默认") << QStringLiteral("系統預設") << QStringLiteral("系統預設");
    QTest::newRow("Taiwan's vocabulary kept")
        << QStringLiteral("导入文件") << QStringLiteral("匯入檔案") << QStringLiteral("匯入檔案");
    // The two menu words are replaced by other terms, and the ellipsis between them is kept. 帮助
    // becomes the same term in both places, differing only in 説 and 說.
    QTest::newRow("each place's program words")
        << QStringLiteral("导出…帮助") << QStringLiteral("匯出…説明") << QStringLiteral("匯出…說明");
  }
  void convertsWindowWords() {
    QFETCH(QString, simplified);
    QFETCH(QString, hongKong);
    QFETCH(QString, taiwan);
    QCOMPARE(toScript(simplified, TextScript::HongKong), hongKong);
    QCOMPARE(toScript(simplified, TextScript::Taiwan), taiwan);
  }

  // Every entry of our tables gives its reason, no key twice in a table.
  void tablesAreWellFormed() { QCOMPARE(scriptTableFaults(), QStringList()); }

  // The checker's view: the text cut as converted, each piece with the table that chose it.
  void piecesNameTheirTable() {
    const QList<ScriptPiece> pieces =
        scriptPieces(QStringLiteral("颂云白云"), TextScript::HongKong, ScriptUse::Text);
    // A mismatch ends the test here, so the indexes below cannot run past the list.
    QCOMPARE(pieces.size(), 2);
    // The same character ends both pieces with different results. Our own phrase keeps 云 in 颂云,
    // and OpenCC's phrase turns 白云 into 白雲.
    QCOMPARE(pieces[0].simplified, QStringLiteral("颂云"));
    QCOMPARE(pieces[0].shown, QStringLiteral("頌云"));
    QCOMPARE(int(pieces[0].table), int(ScriptTable::OurPhrases));
    QCOMPARE(pieces[1].shown, QStringLiteral("白雲"));
    QCOMPARE(int(pieces[1].table), int(ScriptTable::OpenCCPhrases));
    QVERIFY(oneToManyCharacters().contains(QChar(u'干')));
  }

  // The pictures that carry words come lettered in Traditional in both Traditional scripts; the
  // rest, and every picture in Simplified, are the store's own.
  void shownPictures_data() {
    // Lettered means that the bytes shown in a Traditional script differ from the stored ones.
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("lettered");
    QTest::newRow("a system card") << QStringLiteral("GUANDI") << true;
    QTest::newRow("the shared card") << QStringLiteral("TONGYONG") << true;
    // The name is in lower case, so both the stored picture and its lettered form must be found
    // without regard to case.
    QTest::newRow("the lot tube, named as the tube asks") << QStringLiteral("qian2") << true;
    QTest::newRow("a 推背图 image") << QStringLiteral("T7") << false;
  }
  void shownPictures() {
    QFETCH(QString, item);
    QFETCH(bool, lettered);
    // The result of openItem is used at once, so a name added to the table must exist in the
    // built-in content.
    const QByteArray stored = builtInContent().openItem(item)->readAll();
    QCOMPARE(shownPictureBytes(builtInContent(), item, TextScript::Simplified), stored);
    for (TextScript script : {TextScript::HongKong, TextScript::Taiwan}) {
      const QByteArray shown = shownPictureBytes(builtInContent(), item, script);
      // FF D8 opens a JPEG file. The check also keeps an empty result from passing as a picture
      // that differs from the stored one.
      QVERIFY(shown.startsWith("\xFF\xD8"));
      QCOMPARE(shown != stored, lettered);
    }
  }

  // What a search finds: both forms of a word fold to one, character for character.
  void folds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    // The fold goes towards Simplified: 後 and 后 both become 后, so a search for either form finds
    // both.
    QTest::newRow("后 and 後") << "前後左右，皇后"
                               << "前后左右，皇后";
    QTest::newRow("籤 and 签") << "觀音靈籤"
                               << "观音灵签";
    QTest::newRow("Taiwan variant 裡") << "心裡"
                                       << "心里";
    QTest::newRow("Hong Kong variant 綫") << "綫"
                                          << "线";
    QTest::newRow("Simplified stays") << "关帝灵签第一签"
                                      << "关帝灵签第一签";
    // Case is folded as well, so ABC and abc match.
    QTest::newRow("Latin letters fold their case") << "ABC abc 12"
                                                   << "abc abc 12";
    QTest::newRow("full-width punctuation stays") << "诗曰：【题】"
                                                  << "诗曰：【题】";
  }
  void folds() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(scriptFolded(text), folded);
    // Equal lengths mean that a match at some position in the folded text lies at the same
    // position in the original.
    QCOMPARE(scriptFolded(text).size(), text.size());
  }

  // The numbers 0, 1 and 2 are what a stored setting holds, so changing what they stand for would
  // switch the script of existing users.
  void settingValues_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("script");
    QTest::newRow("0") << 0 << int(TextScript::Simplified);
    QTest::newRow("1") << 1 << int(TextScript::HongKong);
    QTest::newRow("2") << 2 << int(TextScript::Taiwan);
    // A number outside the known range, above or below, falls back to Simplified.
    QTest::newRow("3, unknown") << 3 << int(TextScript::Simplified);
    QTest::newRow("-1, unknown") << -1 << int(TextScript::Simplified);
  }
  void settingValues() {
    QFETCH(int, stored);
    QFETCH(int, script);
    QCOMPARE(int(textScriptFromSetting(stored)), script);
  }
};

QTEST_GUILESS_MAIN(TestScript)
#include "test_script.moc"
