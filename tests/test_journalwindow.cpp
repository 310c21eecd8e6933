// The windows of 查阅 on the main window: every reading recorded after a draw or a 查签, with its
// grade and cups; recording turned off; the journal window's list, filters, note, reopening,
// removal with 撤销, clearing and exports; the faults a user is told of while the reading still
// shows; the search window opening what it found; scripts, skins and the windows' places.

#include "JournalEntries.h"
#include "MainWindowFixture.h"
#include "TestMain.h"
#include "core/platform/Gbk.h"
#include "core/platform/Random.h"
#include "core/platform/Rtf.h"
#include "core/platform/Script.h"
#include "core/shell/Journal.h"
#include "ui/platform/Modal.h"
#include "ui/shell/JournalChart.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeView>

namespace {

// The seed after which one cast of the blocks falls holy.
constexpr std::int64_t kSeedHoly = 3;

// A few lots with their grades, a 推背图 text and a prophecy text, and every picture a window asks.
ContentStore journalStore() {
  std::map<QByteArray, QByteArray> items;
  for (const char* name : {"GUANDI", "HDX", "GUANYIN", "MAZU", "ZHUGE", "TONGYONG", "QIAN1", "QIAN2"})
    items[name] = flatJpeg();
  for (int n = 1; n <= 60; ++n) items["T" + QByteArray::number(n)] = flatJpeg(n + 100, 20);
  items["QIANKUN"] = toGbk(QStringLiteral("乾坤万年歌\r\n\r\n　　明月照松间\r\n　　前後相随\r\n"));
  std::map<int, QString> strings = {
      {2002, QStringLiteral("001→第一签→甲甲→题\r\n\r\n上上\r\n春风得意")},
      {2003, QStringLiteral("\r\n占验\r\n其后果然")},
      {2702, QStringLiteral("第二签、中签亥宫：【题】诗")},
      {2703, QStringLiteral("\r\n\r\n故事：事")},
      {1002, QStringLiteral("第○○二签签诗：诗\r\n\r\n解签：后事")},
      {2605, QStringLiteral("推背图第五象\r\n谶曰\r\n后来居上")},
  };
  for (int n = 1; n <= 60; ++n) strings.emplace(2600 + n, QStringLiteral("推背图第%1象\r\n谶曰").arg(n));
  return ContentStore(std::move(items), std::move(strings));
}

// Plays a whole draw of lotIndex: shake, stop, pick, "解签"; with cups, one cast of the blocks.
void scriptDraw(ModalScript& script, int lotIndex, int cups = 0) {
  script.drive([=](QWidget& dialog) {
    auto* cupList = child<QComboBox>(dialog, "cupList");
    cupList->setCurrentIndex(cups);
    emit cupList->activated(cups);
    child<QPushButton>(dialog, "drawButton")->click();
    child<QPushButton>(dialog, "drawButton")->click();
    child<QComboBox>(dialog, "lotList")->setCurrentIndex(lotIndex);
    child<QPushButton>(dialog, "interpretButton")->click();
  });
  if (cups > 0) script.drive([](QWidget& dialog) { child<QPushButton>(dialog, "castButton")->click(); });
}

// Plays 查签 for the lot number of a system.
void scriptLookUp(ModalScript& script, int system, int lotNumber) {
  script.drive([=](QWidget& dialog) {
    auto* systems = child<QComboBox>(dialog, "systemList");
    systems->setCurrentIndex(system);
    emit systems->activated(system);
    child<QSpinBox>(dialog, "lotNumber")->setValue(lotNumber);
    child<QPushButton>(dialog, "lookUpButton")->click();
  });
}

QStringList column(const QTreeView& list, JournalColumn which) {
  QStringList texts;
  for (int row = 0; row < list.model()->rowCount(); ++row)
    texts << list.model()->index(row, int(which)).data().toString();
  return texts;
}

}  // namespace

class TestJournalWindow final : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindowFixture> m_fixture;

  QString journalFile() const { return m_fixture->path(QStringLiteral("dat/journal.sqlite")); }
  QList<JournalEntry> recorded() const {
    Journal journal(journalFile());
    return journal.entries(journal.ids({}, {JournalColumn::When, true}));
  }
  void draw() const { m_fixture->control<QPushButton>("drawButton")->click(); }
  QString paneText() const { return m_fixture->pane()->toPlainText(); }
  // Three entries an hour apart; the newest is 观音 lot 2.
  void writeThree() const {
    Journal journal(journalFile());
    journal.add(journalEntry(1740830400, 0, 1, QStringLiteral("上上"), QStringLiteral("问功名\n后来考中")));
    journal.add(journalEntry(1740834000, 4, 1, QString(), QStringLiteral("問行人")));
    journal.add(journalEntry(1740837600, 2, 1, QStringLiteral("中签"), QString()));
  }
  QWidget* openJournal() const {
    m_fixture->trigger("journalAction");
    return child<QWidget>(m_fixture->window(), "journalWindow");
  }
  static void select(QTreeView* list, int row) {
    list->selectionModel()->select(list->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }

 private slots:
  void init() { m_fixture = std::make_unique<MainWindowFixture>(journalStore()); }
  void cleanup() { m_fixture.reset(); }

  // A draw: the reading shows as always, and the journal beside the settings has it, with the grade
  // its text states and the casts it took.
  void aDrawIsRecorded() {
    const auto clock = clockAt(kSeedHoly);
    ModalScript script;
    m_fixture->open();
    scriptDraw(script, 1, 1);
    draw();
    QCOMPARE(paneText(), QStringLiteral("001→第一签→甲甲→题\n\n上上\n春风得意\n\n占验\n其后果然"));
    JournalEntry expected = journalEntry(kSeedHoly, 0, 1, QStringLiteral("上上"), QString());
    expected.id = 1;
    expected.cups = JournalCups{1, 1, 1};
    QCOMPARE(recorded(), QList<JournalEntry>({expected}));
    QCOMPARE(script.boxes().size(), 2);  // the draw's and the cup's own boxes, nothing of the journal's
  }

  // 查签: the reading as after a draw, its system's tab chosen, recorded as looked up.
  void aLookUpIsRecordedAsLookedUp() {
    const auto clock = clockAt(1740830400);
    ModalScript script;
    m_fixture->open();
    scriptLookUp(script, 4, 2);
    m_fixture->trigger("lookUpAction");
    QCOMPARE(paneText(), QStringLiteral("第○○二签签诗：诗\n\n解签：后事"));
    QCOMPARE(m_fixture->systemTabs()->tabIndex(), 4);
    JournalEntry expected = journalEntry(1740830400, 4, 1, QString(), QString());
    expected.id = 1;
    expected.cups = std::nullopt;
    expected.lookedUp = true;
    QCOMPARE(recorded(), QList<JournalEntry>({expected}));
    QCOMPARE(script.shown().front().caption, QStringLiteral("查签"));
  }

  // The number box offers exactly the system's lots, and Enter in it looks the lot up.
  void theLookUpDialog_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("range");
    QTest::newRow("关帝, from 0") << 0 << 0 << 100 << "（第0至100签）";
    QTest::newRow("妈祖, from 0") << 3 << 0 << 60 << "（第0至60签）";
    QTest::newRow("诸葛神签") << 4 << 1 << 384 << "（第1至384签）";
    QTest::newRow("灵感神卦") << 6 << 1 << 32 << "（第1至32签）";
  }
  void theLookUpDialog() {
    QFETCH(int, system);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, range);
    ModalScript script;
    m_fixture->open();
    m_fixture->systemTabs()->setTabIndex(system);
    script.drive([&](QWidget& dialog) {
      QCOMPARE(child<QComboBox>(dialog, "systemList")->currentIndex(), system);
      auto* number = child<QSpinBox>(dialog, "lotNumber");
      QCOMPARE(number->minimum(), first);
      QCOMPARE(number->maximum(), last);
      QCOMPARE(child<QLabel>(dialog, "lotRange")->text(), range);
      number->setValue(last + 5);  // typed past the end: the last lot
      number->setFocus();
      QTest::keyClick(number, Qt::Key_Return);
    });
    m_fixture->trigger("lookUpAction");
    QCOMPARE(recorded().size(), 1);
    QCOMPARE(recorded().front().lotNumber, last);
  }

  void cancellingALookUpShowsAndRecordsNothing() {
    ModalScript script;
    m_fixture->open();
    m_fixture->pane()->setPlainText(QStringLiteral("mine"));
    script.drive([](QWidget& dialog) { child<QPushButton>(dialog, "cancelButton")->click(); });
    m_fixture->trigger("lookUpAction");
    QCOMPARE(paneText(), QStringLiteral("mine"));
    QVERIFY(recorded().isEmpty());
  }

  // 记下每次求签 off: nothing is written, and the choice stays in the settings.
  void recordingTurnedOff() {
    ModalScript script;
    m_fixture->open();
    QVERIFY(m_fixture->control<QAction>("recordAction")->isChecked());
    m_fixture->trigger("recordAction");
    scriptDraw(script, 1);
    draw();
    QCOMPARE(paneText().left(3), QStringLiteral("001"));
    QVERIFY(!QFile::exists(journalFile()));
    QVERIFY(m_fixture->folder().settings().contains("[journal]\r\nrecord=0\r\n"));
    m_fixture->open();
    QVERIFY(!m_fixture->control<QAction>("recordAction")->isChecked());
  }

  // The list: newest first, sorted by a column, filtered by system and by the note's words in
  // either script.
  void theListSortsAndFilters() {
    writeThree();
    m_fixture->open();
    QWidget* window = openJournal();
    auto* list = child<QTreeView>(*window, "journalList");
    QCOMPARE(column(*list, JournalColumn::System), QStringList({"观音灵签", "诸葛神签", "关帝灵签"}));
    QCOMPARE(child<QLabel>(*window, "entryCount")->text(), QStringLiteral("共3条"));
    list->sortByColumn(int(JournalColumn::Grade), Qt::AscendingOrder);
    QCOMPARE(column(*list, JournalColumn::Grade), QStringList({"上上", "中签", ""}));
    list->sortByColumn(int(JournalColumn::System), Qt::AscendingOrder);
    QCOMPARE(column(*list, JournalColumn::Lot), QStringList({"第1签", "第2签", "第2签"}));

    auto* systems = child<QComboBox>(*window, "systemFilter");
    systems->setCurrentIndex(5);  // 诸葛神签, after 全部灵签
    emit systems->activated(5);
    QCOMPARE(column(*list, JournalColumn::Note), QStringList({"問行人"}));
    QCOMPARE(child<QLabel>(*window, "entryCount")->text(), QStringLiteral("列出1条，共3条"));
    systems->setCurrentIndex(0);
    emit systems->activated(0);
    child<QLineEdit>(*window, "noteFilter")->setText(QStringLiteral("后來"));
    QCOMPARE(column(*list, JournalColumn::Note), QStringList({"问功名"}));
    child<QLineEdit>(*window, "noteFilter")->setText(QStringLiteral("问"));
    QCOMPARE(column(*list, JournalColumn::Note), QStringList({"问功名", "問行人"}));
  }

  // The note of the chosen entry is kept when another is chosen and when the window closes.
  void notesAreKept() {
    writeThree();
    m_fixture->open();
    QWidget* window = openJournal();
    auto* list = child<QTreeView>(*window, "journalList");
    auto* note = child<QPlainTextEdit>(*window, "journalNote");
    QVERIFY(!note->isEnabled());
    select(list, 2);
    QCOMPARE(note->toPlainText(), QStringLiteral("问功名\n后来考中"));
    note->setFocus();
    note->setPlainText(QStringLiteral("问功名\n后来考中，授了县丞"));
    select(list, 0);
    QCOMPARE(note->toPlainText(), QString());
    note->setPlainText(QStringLiteral("问婚姻"));
    window->close();
    QCOMPARE(recorded()[0].note, QStringLiteral("问功名\n后来考中，授了县丞"));
    QCOMPARE(recorded()[2].note, QStringLiteral("问婚姻"));
  }

  // An entry's reading comes back in the pane, with its system's tab, and is not recorded again.
  void anEntryOpensInThePane() {
    writeThree();
    m_fixture->open();
    QWidget* window = openJournal();
    auto* list = child<QTreeView>(*window, "journalList");
    select(list, 2);
    child<QPushButton>(*window, "showReadingButton")->click();
    QCOMPARE(paneText(), QStringLiteral("001→第一签→甲甲→题\n\n上上\n春风得意\n\n占验\n其后果然"));
    QCOMPARE(m_fixture->systemTabs()->tabIndex(), 0);
    select(list, 0);
    emit list->activated(list->model()->index(0, 0));
    QCOMPARE(paneText(), QStringLiteral("第二签、中签亥宫：【题】诗\n\n故事：事"));
    QCOMPARE(recorded().size(), 3);
  }

  // Removed entries go at once and 撤销 brings the last removal back; 清空记录 asks first.
  void removeUndoAndClear() {
    writeThree();
    ModalScript script;
    m_fixture->open();
    QWidget* window = openJournal();
    auto* list = child<QTreeView>(*window, "journalList");
    auto* undo = child<QPushButton>(*window, "undoButton");
    QVERIFY(!undo->isEnabled());
    list->selectionModel()->select(list->model()->index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->selectionModel()->select(list->model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    child<QPushButton>(*window, "removeButton")->click();
    QCOMPARE(column(*list, JournalColumn::System), QStringList({"诸葛神签"}));
    QCOMPARE(child<QLabel>(*window, "journalStatus")->text(), QStringLiteral("已删除2条记录，可以撤销。"));
    QVERIFY(undo->isEnabled());
    undo->click();
    QCOMPARE(column(*list, JournalColumn::System), QStringList({"观音灵签", "诸葛神签", "关帝灵签"}));
    QCOMPARE(recorded()[0].note, QStringLiteral("问功名\n后来考中"));
    QVERIFY(!undo->isEnabled());
    QCOMPARE(list->selectionModel()->selectedRows().size(), 2);  // the entries brought back

    script.answer(BoxAnswer::No);
    child<QPushButton>(*window, "clearButton")->click();
    QCOMPARE(script.boxes().last().text,
             QStringLiteral("要清空全部3条求签记录吗？\n清空后不能撤销；若想留底，可先导出。"));
    QCOMPARE(script.boxes().last().buttons, BoxButtons::YesNo);
    QCOMPARE(recorded().size(), 3);
    script.answer(BoxAnswer::Yes);
    child<QPushButton>(*window, "clearButton")->click();
    QVERIFY(recorded().isEmpty());
    QCOMPARE(list->model()->rowCount(), 0);
    QVERIFY(!child<QPushButton>(*window, "clearButton")->isEnabled());
  }

  // The list as shown, exported in the chosen format; the name gets its extension.
  void exportsWhatIsListed_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("CSV") << 1 << "journal" << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("RTF") << 2 << "journal.rtf" << QByteArray("{\\rtf");
  }
  void exportsWhatIsListed() {
    QFETCH(int, format);
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    writeThree();
    ModalScript script;
    m_fixture->open();
    QWidget* window = openJournal();
    child<QLineEdit>(*window, "noteFilter")->setText(QStringLiteral("问"));
    const QString target = m_fixture->path(name);
    QString offered;
    script.choose([&](QObject& dialog) {
      auto& files = static_cast<FileDialog&>(dialog);
      offered = files.filter;
      files.fileName = target;
      files.filterIndex = format;
      return true;
    });
    child<QPushButton>(*window, "exportButton")->click();
    QCOMPARE(offered, QStringLiteral("CSV 表格|*.csv|RTF 文档|*.rtf"));
    const QByteArray bytes = fileBytes(format == 1 ? target + ".csv" : target);
    QVERIFY(bytes.startsWith(start));
    QString text = QString::fromUtf8(bytes);
    if (format == 2) {
      QTextDocument document;
      readRtf(bytes, document);
      text = document.toPlainText();
    }
    QVERIFY(text.contains(QStringLiteral("问功名")) && text.contains(QStringLiteral("問行人")));
    QVERIFY(!text.contains(QStringLiteral("观音灵签")));
    QCOMPARE(child<QLabel>(*window, "journalStatus")->text(), QStringLiteral("已导出2条记录。"));
  }

  // A journal that cannot be read is moved aside and the user told where; the reading shows and
  // goes into a new journal.
  void aDamagedJournalIsMovedAside() {
    const auto clock = clockAt(1740830400);
    writeFileBytes(journalFile(), QByteArray(2000, 'x'));
    ModalScript script;
    m_fixture->open();
    scriptDraw(script, 1);
    draw();
    QCOMPARE(paneText().left(3), QStringLiteral("001"));
    const QString aside = m_fixture->path(QStringLiteral("dat/journal-2025-03-01.sqlite"));
    QCOMPARE(
        script.boxes().last().text,
        QStringLiteral("求签记录文件无法读取，已原样移到一旁：\n%1\n另起了一个新的求签记录。").arg(aside));
    QCOMPARE(script.boxes().last().icon, BoxIcon::Warning);
    QCOMPARE(fileBytes(aside), QByteArray(2000, 'x'));
    QCOMPARE(recorded().size(), 1);
  }

  // A full or read-only disk: the reading shows, the user is told it was not recorded.
  // Damage inside the file, which the opening does not read, is found just after it: the file is
  // moved aside, the user told, and the window lists the new journal.
  void damageFoundJustAfterTheOpening() {
    const auto clock = clockAt(1740830400);
    {
      Journal journal(journalFile());
      for (int n = 0; n < 60; ++n) journal.add(journalEntry(n, 0, 1, "上上", QString(1000, u'签')));
    }
    {
      QFile bytes(journalFile());
      QVERIFY(bytes.open(QIODevice::ReadWrite));
      bytes.seek(5LL * 4096);
      bytes.write(QByteArray(4096, '\x5a'));
    }
    ModalScript script;
    m_fixture->open();
    QWidget* window = openJournal();
    QTRY_COMPARE(script.boxes().size(), 1);
    const QString aside = m_fixture->path(QStringLiteral("dat/journal-2025-03-01.sqlite"));
    QCOMPARE(
        script.boxes().front().text,
        QStringLiteral("求签记录文件无法读取，已原样移到一旁：\n%1\n另起了一个新的求签记录。").arg(aside));
    QVERIFY(QFile::exists(aside));
    QCOMPARE(child<QTreeView>(*window, "journalList")->model()->rowCount(), 0);
    QCOMPARE(child<QLabel>(*window, "entryCount")->text(), QStringLiteral("共0条"));
  }

  // A full disk, a read-only one, and a read-only folder where no journal can be made: the reading
  // shows, the user is told it was not recorded, and what was there stays.
  void aDiskThatRefusesTheEntry_data() {
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("before");  // entries there before the draw; -1: as many as fit
    QTest::addColumn<QString>("cause");
    QTest::newRow("full") << 12 << false << -1 << "磁盘已满，求签记录写不进去。";
    QTest::newRow("read-only") << 0 << true << 1 << "求签记录文件所在的磁盘或文件夹不能写入：@";
    QTest::newRow("read-only, no journal yet")
        << 0 << true << 0 << "求签记录文件所在的磁盘或文件夹不能写入：@";
  }
  void aDiskThatRefusesTheEntry() {
    QFETCH(int, pages);
    QFETCH(bool, readOnly);
    QFETCH(int, before);
    QFETCH(QString, cause);
    const auto clock = clockAt(1740830400);
    // The entries written before are the draw's own, so the draw's cannot fit where they stopped.
    const JournalEntry drawn = journalEntry(1740830400, 0, 1, QStringLiteral("上上"), QString());
    int written = 0;
    if (before > 0) Journal(journalFile()).add(drawn), written = 1;
    if (before < 0) {
      const ScopedOverride full(journalLimitsOverride(), JournalLimits{pages, false});
      Journal journal(journalFile());
      try {
        for (; written < 1000; ++written) journal.add(drawn);
      } catch (const JournalError&) {
      }
    }
    {
      const ScopedOverride limits(journalLimitsOverride(), JournalLimits{pages, readOnly});
      ModalScript script;
      m_fixture->open();
      scriptDraw(script, 1);
      draw();
      QCOMPARE(paneText().left(3), QStringLiteral("001"));
      QCOMPARE(script.boxes().last().text, QString(cause).replace(u'@', journalFile()) +
                                               QStringLiteral("\n这一签照常显示，只是没有记进求签记录。"));
      QCOMPARE(script.boxes().last().caption, QStringLiteral("求签记录"));
      m_fixture->close();
    }
    QVERIFY(before >= 0 || written > 0);
    QCOMPARE(recorded().size(), before < 0 ? written : before);
  }

  // A journal in a newer program's format is left alone, and the window says so.
  void aNewerJournalIsLeftAlone() {
    {
      Journal journal(journalFile());
      journal.add(journalEntry(1, 0, 1, "上上", QString()));
    }
    {
      QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
      database.setDatabaseName(journalFile());
      QVERIFY(database.open());
      QSqlQuery(database).exec(QStringLiteral("PRAGMA user_version = 9"));
      database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    ModalScript script;
    m_fixture->open();
    m_fixture->trigger("journalAction");
    QCOMPARE(script.boxes().size(), 1);
    QVERIFY(script.boxes().front().text.startsWith(QStringLiteral("求签记录文件是较新版本的澄心问道写的")));
    QVERIFY(script.boxes().front().text.endsWith(QStringLiteral("现在打不开求签记录。")));
    QVERIFY(!m_fixture->window().findChild<QWidget*>(QStringLiteral("journalWindow")));
  }

  // Another program's reading shows when the window is next active.
  void readingsOfAnotherProgramShowUp() {
    writeThree();
    m_fixture->open();
    QWidget* window = openJournal();
    Journal(journalFile())
        .add(journalEntry(1740900000, 6, 0, QStringLiteral("上上"), QStringLiteral("elsewhere")));
    QCOMPARE(child<QTreeView>(*window, "journalList")->model()->rowCount(), 3);
    QEvent activated(QEvent::ActivationChange);
    QCoreApplication::sendEvent(window, &activated);
    QCOMPARE(column(*child<QTreeView>(*window, "journalList"), JournalColumn::Note).front(),
             QStringLiteral("elsewhere"));
  }

  // The chart counts what is listed and draws each bar in proportion.
  void theChart() {
    {
      Journal journal(journalFile());
      for (int n = 0; n < 4; ++n) journal.add(journalEntry(n, 0, 1, "上上", QString()));
      for (int n = 0; n < 2; ++n) journal.add(journalEntry(10 + n, 2, 1, "中签", QString()));
      journal.add(journalEntry(20, 4, 1, "", QString()));
    }
    m_fixture->open();
    QWidget* window = openJournal();
    auto* chart = child<JournalChart>(*window, "journalChart");
    QCOMPARE(chart->gradeRows(), (QList<JournalChart::Row>{{"上上", 4}, {"中签", 2}, {"未标等第", 1}}));
    QCOMPARE(chart->systemRows(), (QList<JournalChart::Row>{{"关帝灵签", 4},
                                                            {"黄大仙灵签", 0},
                                                            {"观音灵签", 2},
                                                            {"妈祖灵签", 0},
                                                            {"诸葛神签", 1},
                                                            {"金钱课", 0},
                                                            {"诸葛灵感神卦", 0}}));
    // Bars in the highlight's colour: the rows of 上上, 中签 and 未标等第 in the ratio 4 : 2 : 1.
    chart->resize(300, chart->sizeHint().height());
    const QImage picture = chart->grab().toImage();
    const QColor bar = chart->palette().color(QPalette::Highlight);
    QList<int> lengths;
    for (int y = 0; y < picture.height(); ++y) {
      int length = 0;
      for (int x = 0; x < picture.width(); ++x) length += picture.pixelColor(x, y) == bar ? 1 : 0;
      if (length > 0 && (lengths.isEmpty() || lengths.back() != length)) lengths.append(length);
    }
    QVERIFY2(lengths.size() >= 3, qPrintable(QString::number(lengths.size())));
    QVERIFY(lengths[0] > 20);
    QVERIFY(qAbs(lengths[0] - 2 * lengths[1]) <= 1);
    QVERIFY(qAbs(lengths[1] - 2 * lengths[2]) <= 1);

    auto* systems = child<QComboBox>(*window, "systemFilter");
    systems->setCurrentIndex(3);  // 观音灵签
    emit systems->activated(3);
    QCOMPARE(chart->gradeRows(), (QList<JournalChart::Row>{{"中签", 2}}));
  }

  // The search finds lines in either script and opens each where it belongs: a lot in the pane
  // with its line chosen (and not recorded), a 推背图 text in the viewer, a prophecy in its window.
  void theSearchOpensWhatItFound() {
    ModalScript script;
    m_fixture->open();
    m_fixture->trigger("searchAction");
    QWidget* window = child<QWidget>(m_fixture->window(), "searchWindow");
    auto* words = child<QLineEdit>(*window, "searchWords");
    auto* list = child<QTreeView>(*window, "searchResults");
    words->setText(QStringLiteral("後"));
    QStringList places;
    for (int row = 0; row < list->model()->rowCount(); ++row)
      places << list->model()->index(row, 0).data().toString();
    QCOMPARE(places, QStringList({"关帝灵签 第1签", "诸葛神签 第2签", "推背图 第5像", "乾坤万年歌"}));
    QCOMPARE(child<QLabel>(*window, "searchCount")->text(), QStringLiteral("找到4处。双击一行即可打开。"));

    emit list->activated(list->model()->index(1, 0));
    QCOMPARE(paneText(), QStringLiteral("第○○二签签诗：诗\n\n解签：后事"));
    QCOMPARE(m_fixture->pane()->textCursor().selectedText(), QStringLiteral("解签：后事"));
    QCOMPARE(m_fixture->systemTabs()->tabIndex(), 4);

    QString viewerText;
    script.drive([&](QWidget& viewer) {
      QCOMPARE(child<ImageControl>(viewer, "picture")->picture().width(), 105);
      viewerText = child<QPlainTextEdit>(viewer, "text")->textCursor().selectedText();
    });
    emit list->activated(list->model()->index(2, 0));
    QCOMPARE(viewerText, QStringLiteral("后来居上"));

    QString prophecyText;
    script.drive([&](QWidget& shown) {
      prophecyText = child<QPlainTextEdit>(shown, "text")->textCursor().selectedText();
    });
    emit list->activated(list->model()->index(3, 0));
    QCOMPARE(prophecyText, QStringLiteral("　　前後相随"));
    QVERIFY(!QFile::exists(journalFile()) || recorded().isEmpty());

    words->setText(QStringLiteral("  "));
    QCOMPARE(list->model()->rowCount(), 0);
    QCOMPARE(child<QLabel>(*window, "searchCount")->text(),
             QStringLiteral("输入字词，即在所有签文、推背图和预言文字中查找；简体繁体都可以。"));
  }

  // Both windows follow the script chosen while they are open, their lists included.
  void theWindowsFollowTheScript() {
    const ScopedOverride simplifiedAgain(currentScript, setCurrentScript, TextScript::Simplified);
    writeThree();
    m_fixture->open();
    QWidget* journal = openJournal();
    m_fixture->trigger("searchAction");
    QWidget* search = child<QWidget>(m_fixture->window(), "searchWindow");
    child<QLineEdit>(*search, "searchWords")->setText(QStringLiteral("春风"));
    m_fixture->trigger("hongKongAction");
    auto* list = child<QTreeView>(*journal, "journalList");
    QCOMPARE(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("靈籤"));
    QCOMPARE(column(*list, JournalColumn::System), QStringList({"觀音靈籤", "諸葛神籤", "關帝靈籤"}));
    QCOMPARE(column(*list, JournalColumn::Note), QStringList({"", "問行人", "问功名"}));  // notes as written
    QCOMPARE(journal->windowTitle(), QStringLiteral("求籤記錄"));
    QCOMPARE(child<QLabel>(*journal, "entryCount")->text(), QStringLiteral("共3條"));
    QCOMPARE(child<QPushButton>(*journal, "clearButton")->text(), QStringLiteral("清空記錄"));
    QCOMPARE(child<QTreeView>(*search, "searchResults")->model()->index(0, 0).data().toString(),
             QStringLiteral("關帝靈籤 第1籤"));
    QCOMPARE(child<QLabel>(*search, "searchCount")->text(), QStringLiteral("找到1處。按兩下一行即可打開。"));
  }

  // A skin colours the new windows like every other.
  void theWindowsFollowTheSkin() {
    QFile skin(m_fixture->path(QStringLiteral("skins/Plain.skn")));
    QVERIFY(QDir().mkpath(m_fixture->path(QStringLiteral("skins"))) && skin.open(QIODevice::WriteOnly));
    skin.write("QWidget { background-color: #204060; }");
    skin.close();
    writeThree();
    m_fixture->open();
    for (QAction* item : m_fixture->control<QMenu>("skinMenu")->actions()) {
      if (item->text() == QStringLiteral("Plain")) item->trigger();
    }
    QWidget* journal = openJournal();
    const QImage chart = child<JournalChart>(*journal, "journalChart")->grab().toImage();
    QCOMPARE(chart.pixelColor(1, chart.height() - 2), QColor(0x20, 0x40, 0x60));
  }

  // Each window comes back where it was, at the size it had; a first opening lies over the main
  // window.
  void theWindowsKeepTheirPlaces() {
    writeThree();
    m_fixture->open();
    QWidget* journal = openJournal();
    // The designed 800 x 460, narrowed where the screen has less room.
    const int room = QGuiApplication::primaryScreen()->availableVirtualGeometry().width() -
                     (journal->frameGeometry().width() - journal->width());
    QCOMPARE(journal->size(), QSize(std::min(800, room), 460));
    // Over the main window, and whole on the screen.
    const QPoint overMain =
        m_fixture->window().frameGeometry().center() - QPoint(journal->width() / 2, journal->height() / 2);
    QCOMPARE(journal->pos().y(), overMain.y());
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(journal->frameGeometry()));
    journal->move(70, 80);
    journal->resize(640, 400);
    m_fixture->trigger("searchAction");
    QWidget* search = child<QWidget>(m_fixture->window(), "searchWindow");
    search->move(90, 60);
    search->resize(500, 300);
    ModalScript script;
    script.drive([](QWidget& dialog) {
      dialog.move(120, 130);
      dialog.close();
    });
    m_fixture->trigger("lookUpAction");
    m_fixture->close();  // the main window closes the others first
    const QByteArray settings = m_fixture->folder().settings();
    QVERIFY(settings.contains("[journal]\r\nleft=70\r\ntop=80\r\nwidth=640\r\nheight=400\r\n"));
    QVERIFY(settings.contains("[search]\r\nleft=90\r\ntop=60\r\nwidth=500\r\nheight=300\r\n"));
    QVERIFY(settings.contains("[lookup]\r\nleft=120\r\ntop=130\r\n"));

    m_fixture->open();
    journal = openJournal();
    QCOMPARE(journal->pos(), QPoint(70, 80));
    QCOMPARE(journal->size(), QSize(640, 400));
    QPoint lookUpAt;
    script.drive([&](QWidget& dialog) { lookUpAt = dialog.pos(); });
    m_fixture->trigger("lookUpAction");
    QCOMPARE(lookUpAt, QPoint(120, 130));
  }
};

DIZOZ_TEST_MAIN(TestJournalWindow)
#include "test_journalwindow.moc"
