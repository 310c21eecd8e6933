/*
 * Runs the main window: tabs for the lot systems with a draw button, a pane for the reading, and
 * the menus that lead to the other windows. Construction builds the controls only; the settings,
 * the journal keeper and the skins come with the first show, in readSettings, and the handlers
 * depend on them from then on. A lot drawn, looked up, found by search or reopened from the
 * journal reaches the pane through showLot, and the first two are also recorded. Skin, script and
 * sound are written to the settings when chosen; place, pane look and tab are written at closing,
 * after which the settings object is gone.
 */
#include "ui/shell/MainWindow.h"

#include "core/content/ContentStore.h"
#include "core/content/ShownPictures.h"
#include "core/content/TextSearch.h"
#include "core/divination/QianSystems.h"
#include "core/divination/Reading.h"
#include "core/platform/AppPath.h"
#include "core/platform/Colors.h"
#include "core/platform/Fonts.h"
#include "core/platform/IniFile.h"
#include "core/platform/JpegPicture.h"
#include "core/platform/ProgramVersion.h"
#include "core/shell/Journal.h"
#include "core/shell/Placement.h"
#include "core/shell/ProgramFiles.h"
#include "core/shell/Settings.h"
#include "core/shell/SkinCatalogue.h"
#include "ui/divination/LotDrawDialog.h"
#include "ui/divination/RitualSounds.h"
#include "ui/platform/Application.h"
#include "ui/platform/BusyCursor.h"
#include "ui/platform/CommonDialogs.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Handlers.h"
#include "ui/platform/Modal.h"
#include "ui/platform/SelectLine.h"
#include "ui/platform/ShownScript.h"
#include "ui/prophecy/ProphecyTextWindow.h"
#include "ui/prophecy/TuiBeiViewer.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/JournalKeeper.h"
#include "ui/shell/JournalWindow.h"
#include "ui/shell/LotLookupDialog.h"
#include "ui/shell/ReadingPane.h"
#include "ui/shell/SearchWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>

namespace {

QAction* addItem(QMenu* menu, const char* objectName, const QString& caption) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QString::fromLatin1(objectName));
  return item;
}

// The glyph is the bare name of a picture in the program's resources: "setfont" gives
// ":/icons/setfont.png".
QAction* addGlyphItem(QMenu* menu, const char* objectName, const QString& caption, const QString& glyph) {
  QAction* item = addItem(menu, objectName, caption);
  item->setIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(glyph)));
  return item;
}

QMenu* addMenu(QMenuBar* bar, const char* objectName, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(objectName));
  return menu;
}

// How often, and how long after the show, the window looks whether the window manager has framed it.
constexpr int kFramingCheckMilliseconds = 20;
constexpr int kFramingWaitMilliseconds = 5000;

// Why a skin file that is there was not used, naming it.
QString refusedSkinText(SkinLoad load, const QString& path) {
  const QString file = QDir::toNativeSeparators(findFileIgnoringCase(path));
  // Meant for the two refusals, too large and not a style sheet; any value other than TooLarge
  // gets the second text, so a missing file must not be reported through here.
  return load == SkinLoad::TooLarge ? QStringLiteral("皮肤文件 %1 太大（超过 1 MB），未能使用。").arg(file)
                                    : QStringLiteral("皮肤文件 %1 不是可用的样式表，未能使用。").arg(file);
}

}  // namespace

// The order of the calls matters: the pane's layout takes in the tabs, the pane's menu works on
// the pane's editor, and the size is set after the menus because setClientSize adds the menu bar's
// height. The settings are still unread here, so the place, the size and the check marks are
// starting values.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(kProgramTitle);
  setWindowIcon(QIcon(QStringLiteral(":/icons/app.png")));
  setFont(windowFont());
  setObjectName(QStringLiteral("FrmMain"));  // skins name it
  auto* client = new QWidget(this);
  // The window may be narrower than the tab strip; the strip is then cut off, not the size changed.
  client->setMinimumSize(1, 1);
  setCentralWidget(client);
  createSystemTabs(client);
  createReadingPane(client);
  createProphecyMenu();
  createLookupMenu();
  createOptionsMenu();
  createHelpMenu();
  createPaneMenu();
  createDialogs();
  move(192, 107);
  setClientSize(879, 600);
  m_programFolder = appPathFromExecutable(executablePath());
}

// The windows of 查阅 go first: they work on the journal, which goes with the members.
MainWindow::~MainWindow() {
  // As children they would otherwise be deleted by the base class, after this class's members,
  // among them the journal keeper they refer to, had been destroyed. A window that was never
  // opened is a null pointer here, which delete accepts.
  delete m_journalWindow.data();
  delete m_searchWindow.data();
}

// The picture and the draw button have fixed places within the 450 pixels of the strip. tabChosen
// reports the user's choice; code that sets the tab itself calls showSystemPicture afterwards.
void MainWindow::createSystemTabs(QWidget* client) {
  m_systemTabs = new TabControl(client);
  m_systemTabs->setObjectName(QStringLiteral("TabQian"));  // skins name it
  m_systemTabs->setFixedWidth(450);
  connectHandler(m_systemTabs, &TabControl::tabChosen, this, [this] { showSystemPicture(); });
  m_systemPicture = new ImageControl(m_systemTabs);
  m_systemPicture->setObjectName(QStringLiteral("systemPicture"));
  m_systemPicture->setGeometry(26, 66, 399, 407);
  m_drawButton = new QPushButton(QStringLiteral("诚心求测"), m_systemTabs);
  m_drawButton->setObjectName(QStringLiteral("drawButton"));
  m_drawButton->setGeometry(344, 477, 83, 36);
  connectHandler(m_drawButton, &QPushButton::clicked, this, [this] { onDrawClicked(); });
}

void MainWindow::createReadingPane(QWidget* client) {
  m_pane = new ReadingPane(client);
  QTextEdit* editor = m_pane->editor();
  // Turns off the editor's built-in menu and asks for a signal instead, so that the window's own
  // menu can be shown.
  editor->setContextMenuPolicy(Qt::CustomContextMenu);
  // The point comes in the viewport's coordinates, so it is the viewport that maps it to the
  // screen. The menu is created later than this connection, which is fine because the pointer is
  // read when the signal comes.
  connect(editor, &QWidget::customContextMenuRequested, this,
          [this, editor](const QPoint& at) { m_paneMenu->popup(editor->viewport()->mapToGlobal(at)); });

  auto* layout = new QHBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_systemTabs);
  // The strip keeps its fixed width, and all further width of the window goes to the pane.
  layout->addWidget(editor, 1);
  setTabOrder(m_systemTabs, editor);
}

void MainWindow::createProphecyMenu() {
  m_prophecyMenu = addMenu(menuBar(), "prophecyMenu", QStringLiteral("民间预言"));
  QAction* tuiBei = addItem(m_prophecyMenu, "tuiBeiAction", QStringLiteral("李淳风－推背图"));
  connectHandler(tuiBei, &QAction::triggered, this, [this] { showTuiBei(); });
  m_prophecyMenu->addSeparator();
  // The table pairs each text with its action's object name and fixes the order in the menu; the
  // captions come from the texts' own descriptions.
  const std::pair<Prophecy, const char*> prophecies[] = {
      {Prophecy::QianKun, "qianKunAction"},   {Prophecy::Chang, "changAction"},
      {Prophecy::ShaoBing, "shaoBingAction"}, {Prophecy::MeiHua, "meiHuaAction"},
      {Prophecy::TouTian, "touTianAction"},   {Prophecy::MaQianKe, "maQianKeAction"},
      {Prophecy::ZaZhan, "zaZhanAction"},
  };
  for (const auto& [prophecy, name] : prophecies) {
    QAction* item = addItem(m_prophecyMenu, name, prophecyTextOf(prophecy).caption);
    // The value is copied into the handler, so each item still knows its own text when it is
    // chosen long after the loop.
    connectHandler(item, &QAction::triggered, this, [this, prophecy = prophecy] { showProphecy(prophecy); });
  }
  m_prophecyMenu->addSeparator();
  QMenu* textSettings = m_prophecyMenu->addMenu(QStringLiteral("文本设置"));
  textSettings->setObjectName(QStringLiteral("textSettingsMenu"));
  QAction* defaults = addItem(textSettings, "defaultTextAction", QStringLiteral("默认值"));
  QAction* font = addItem(textSettings, "paneFontAction", QStringLiteral("字体"));
  QAction* background = addItem(textSettings, "paneBackgroundAction", QStringLiteral("背景色"));
  connectHandler(defaults, &QAction::triggered, this, [this] { restoreDefaultTextSettings(); });
  connectHandler(font, &QAction::triggered, this, [this] { choosePaneFont(); });
  connectHandler(background, &QAction::triggered, this, [this] { choosePaneBackground(); });
}

// Each script choice is written in its own script, whatever the program shows.
void MainWindow::createOptionsMenu() {
  m_optionsMenu = addMenu(menuBar(), "optionsMenu", QStringLiteral("选项(&O)"));
  m_skinMenu = m_optionsMenu->addMenu(QStringLiteral("界面风格"));
  m_skinMenu->setObjectName(QStringLiteral("skinMenu"));
  m_optionsMenu->addSeparator();
  auto* group = new QActionGroup(this);
  // The order must be that of the TextScript values: showInScript checks the item whose position
  // equals the script's number.
  const std::tuple<TextScript, const char*, QString> choices[] = {
      {TextScript::Simplified, "simplifiedAction", QStringLiteral("简体中文")},
      {TextScript::HongKong, "hongKongAction", QStringLiteral("繁體中文（香港）")},
      {TextScript::Taiwan, "taiwanAction", QStringLiteral("繁體中文（台灣）")}};
  for (const auto& [script, name, caption] : choices) {
    QAction* item = addItem(m_optionsMenu, name, caption);
    item->setCheckable(true);
    item->setChecked(script == TextScript::Simplified);
    // Exempt from conversion, since otherwise all three captions would turn into the script shown.
    keepScript(item);
    group->addAction(item);
    connectHandler(item, &QAction::triggered, this, [this, script = script] { chooseScript(script); });
    m_scriptActions.append(item);
  }
  m_optionsMenu->addSeparator();
  m_soundAction = addItem(m_optionsMenu, "soundAction", QStringLiteral("声音"));
  m_soundAction->setCheckable(true);
  // Checked until readSettings puts the stored choice in its place.
  m_soundAction->setChecked(true);
  connectHandler(m_soundAction, &QAction::triggered, this,
                 [this] { chooseSound(m_soundAction->isChecked()); });
}

void MainWindow::createHelpMenu() {
  QMenu* help = addMenu(menuBar(), "helpMenu", QStringLiteral("帮助"));
  QAction* item = addItem(help, "helpAction", QStringLiteral("软件帮助"));
  connectHandler(item, &QAction::triggered, this, [this] { showHelp(); });
}

// Undo, clipboard and selection commands go straight to the editor; the commands that open dialogs
// or files go through handlers of this window. The editor is captured once, so the pane must exist
// before this is called.
void MainWindow::createPaneMenu() {
  QTextEdit* editor = m_pane->editor();
  m_paneMenu = new QMenu(this);
  m_paneMenu->setObjectName(QStringLiteral("paneMenu"));
  QAction* undo = addItem(m_paneMenu, "undoAction", QStringLiteral("撤销"));
  m_paneMenu->addSeparator();
  QAction* copy = addItem(m_paneMenu, "copyAction", QStringLiteral("复制"));
  QAction* paste = addItem(m_paneMenu, "pasteAction", QStringLiteral("粘贴"));
  QAction* cut = addItem(m_paneMenu, "cutAction", QStringLiteral("剪切"));
  QAction* remove = addItem(m_paneMenu, "deleteAction", QStringLiteral("删除"));
  QAction* selectAll = addItem(m_paneMenu, "selectAllAction", QStringLiteral("全选"));
  m_paneMenu->addSeparator();
  QAction* selectionFont = addGlyphItem(m_paneMenu, "selectionFontAction", QStringLiteral("设置选中文字"),
                                        QStringLiteral("setfont"));
  m_paneMenu->addSeparator();
  QAction* import =
      addGlyphItem(m_paneMenu, "importAction", QStringLiteral("导入文件"), QStringLiteral("import"));
  QAction* saveAs =
      addGlyphItem(m_paneMenu, "saveAsAction", QStringLiteral("另存为"), QStringLiteral("saveas"));
  QAction* print = addGlyphItem(m_paneMenu, "printAction", QStringLiteral("打印"), QStringLiteral("print"));
  connect(undo, &QAction::triggered, editor, &QTextEdit::undo);
  connect(copy, &QAction::triggered, editor, &QTextEdit::copy);
  connect(paste, &QAction::triggered, editor, &QTextEdit::paste);
  connect(cut, &QAction::triggered, editor, &QTextEdit::cut);
  // The cursor is a copy, yet it edits the editor's own document, so the selected text does go.
  connect(remove, &QAction::triggered, editor, [editor] { editor->textCursor().removeSelectedText(); });
  connect(selectAll, &QAction::triggered, editor, &QTextEdit::selectAll);
  connectHandler(selectionFont, &QAction::triggered, this, [this] { chooseSelectionFont(); });
  connectHandler(import, &QAction::triggered, this, [this] { importFile(); });
  // Inside the handlers the plain names saveAs and print would mean the local actions, hence the
  // calls through this.
  connectHandler(saveAs, &QAction::triggered, this, [this] { this->saveAs(); });
  connectHandler(print, &QAction::triggered, this, [this] { this->print(); });
}

// Owned by the window for its whole life.
void MainWindow::createDialogs() {
  m_saveDialog = new FileDialog(FileDialog::Kind::Save, this);
  m_saveDialog->setObjectName(QStringLiteral("saveDialog"));
  m_importDialog = new FileDialog(FileDialog::Kind::Open, this);
  m_importDialog->setObjectName(QStringLiteral("importDialog"));
  m_printDialog = new PrintDialog(this);
  m_printDialog->setObjectName(QStringLiteral("printDialog"));
  m_fontDialog = new FontDialog(this);
  m_fontDialog->setObjectName(QStringLiteral("fontDialog"));
  // A starting font for the dialog. choosePaneFont and chooseSelectionFont both put in the font at
  // hand before they open it.
  QFont designFont(QStringLiteral("MS Sans Serif"));
  designFont.setPixelSize(11);
  m_fontDialog->font = designFont;
  m_colorDialog = new ColorDialog(this);
  m_colorDialog->setObjectName(QStringLiteral("colorDialog"));
}

// The client area lies below the menu bar, whether or not the window has been laid out yet.
int MainWindow::clientWidth() const { return width(); }

int MainWindow::clientHeight() const { return height() - menuBar()->sizeHint().height(); }

// The counterpart of clientHeight, using the same menu height: with a menu bar 22 pixels high, 600
// resizes the window to 622, and clientHeight gives 600 again.
void MainWindow::setClientSize(int width, int height) {
  resize(width, height + menuBar()->sizeHint().height());
}

// Creates what depends on the user's files and applies the stored settings, once, at the first
// show. The picture holder comes first because showInScript already draws the picture, and the
// tabs are added before the stored tab is selected. The pane's look is restored before the script,
// since showInScript resolves the pane's font anew from the family it finds there.
void MainWindow::readSettings() {
  m_systemJpeg = std::make_unique<JpegPicture>();
  for (const QianSystem& system : kQianSystems) m_systemTabs->addTab(system.caption());
  const UserFolders user = userFoldersFromEnvironment();
  // Asked once and used for both paths, so the settings and the journal are placed on the same
  // ground.
  const bool programFolderWritable = QFileInfo(m_programFolder).isWritable();
  m_settings = std::make_unique<IniFile>(settingsFilePath(m_programFolder, programFolderWritable, user));
  // The keeper holds a reference to the settings object, which therefore has to be created before
  // it and must outlast its use.
  m_journal = std::make_unique<JournalKeeper>(journalFilePath(m_programFolder, programFolderWritable, user),
                                              *m_settings);
  m_recordAction->setChecked(m_journal->recording());
  m_skinCatalogue = std::make_unique<SkinCatalogue>(skinFolders(m_programFolder, user));
  buildSkinMenu();
  restoreSkin();
  restorePlacement();
  restorePaneLook();
  showInScript(textScriptFromSetting(readSetting(*m_settings, settings::kScript)));
  // switchSound rather than chooseSound: a value just read need not be written back.
  switchSound(readSetting(*m_settings, settings::kSound));
  // A stored tab below 0 selects the first; one past the last is refused and the first stays.
  m_systemTabs->setTabIndex(std::max(0, readSetting(*m_settings, settings::kSelectedTab)));
  showSystemPicture();
}

// Stored values the screens can show come back exactly; others are brought within reach.
void MainWindow::restorePlacement() {
  // Each stored value is applied on top of what the window has for the other coordinate, so
  // position and size are put together one number at a time.
  move(readSetting(*m_settings, settings::kLeft), y());
  move(x(), readSetting(*m_settings, settings::kTop));
  setClientSize(readSetting(*m_settings, settings::kWidth), clientHeight());
  setClientSize(clientWidth(), readSetting(*m_settings, settings::kHeight));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // What the frame and the menu bar add around the client area. A frame 8 pixels wide at the
    // sides and below, a title of 30 and a menu of 22 give 16 across and 60 down. The fitting must
    // count these, or the frame would reach past the screens.
    const QSize extra(frameGeometry().width() - width(),
                      frameGeometry().height() - height() + menuBar()->sizeHint().height());
    const QSize fitted =
        fitClientSize({clientWidth(), clientHeight()}, screen->availableVirtualGeometry().size(), extra);
    if (fitted != QSize(clientWidth(), clientHeight())) setClientSize(fitted.width(), fitted.height());
  }
  // The real frame may not be known yet, so an assumed title bar height is used here; placeFrame
  // repeats the check with the measured one.
  move(keepTitleBarOnScreen(pos(), {frameGeometry().width(), kTitleBarHeight}, availableScreens()));
  // Remembers where the frame belongs. While this is set, placeFrame has work to do; the clock
  // stays invalid until the window is on the screen.
  m_framePosition = pos();
  m_framingClock.invalidate();
  m_framing.start(kFramingCheckMilliseconds, this);
  // A state outside 0..2 is no window state: the window stays normal.
  switch (readSetting(*m_settings, settings::kState)) {
    case 1: setWindowState(Qt::WindowMinimized); break;
    case 2: setWindowState(Qt::WindowMaximized); break;
    default: break;
  }
}

// Available geometry leaves out panels and docks, so a title bar kept within it can be reached
// with the mouse.
QList<QRect> MainWindow::availableScreens() {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens.append(screen->availableGeometry());
  return screens;
}

// The frame's position as the window system has it. The widget's own frame geometry may miss a
// frame the window manager added after the toolkit last looked, and so may its position.
QPoint MainWindow::framePosition() const {
  // Before the native window exists there are no margins, and the result is the client area's own
  // corner. With margins of 4 at the left and 30 at the top, a client area at (200, 150) gives a
  // frame at (196, 120).
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  return geometry().topLeft() - QPoint(frame.left(), frame.top());
}

// The window manager frames the window some time after it is shown, and says then how high the
// frame's top is; until then the toolkit may have placed the client area where the frame belongs.
// Once the frame is known it is put where it was stored, its real title bar on a screen. Looked at
// on every event and on a timer, as the window may get no event once the frame is there.
void MainWindow::placeFrame() {
  // An empty position means the job is done or was never set, so the calls made from every event
  // cost next to nothing.
  if (!m_framePosition || !isVisible() || !windowHandle()) return;
  // A window shown minimised or maximised is not where it was stored.
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
    m_framePosition.reset();
    m_framing.stop();
    return;
  }
  // The wait for a frame counts from when the window is on the screen.
  if (!m_framingClock.isValid()) {
    if (!windowHandle()->isExposed()) return;
    m_framingClock.start();
  }
  const QMargins frame = windowHandle()->frameMargins();
  // No margins may mean that the frame is still to come. The timer keeps asking every 20
  // milliseconds, and after 5 seconds the window is taken to have no frame and is left where it
  // is.
  if (frame.isNull() && m_framingClock.elapsed() < kFramingWaitMilliseconds) return;
  const QPoint stored = *m_framePosition;
  // Forgotten before the window is moved: the move brings events of its own, and event calls
  // placeFrame again for each. With the position still set, the window would be placed over and
  // over.
  m_framePosition.reset();
  m_framing.stop();
  if (frame.isNull()) return;  // no frame comes
  // The title bar's height is now the frame's real top margin, so the check may settle on another
  // place than the one in restorePlacement did.
  const QPoint wanted =
      keepTitleBarOnScreen(stored, {width() + frame.left() + frame.right(), frame.top()}, availableScreens());
  // The client area is asked for, not the frame: some window managers take a frame position as the
  // client area's.
  if (framePosition() != wanted) windowHandle()->setPosition(wanted + QPoint(frame.left(), frame.top()));
}

void MainWindow::restorePaneLook() {
  QFont font = m_pane->font();
  font.setFamily(readSetting(*m_settings, settings::kFontName));
  // A stored size outside the limits is brought to the nearer one, so a damaged or hand-edited
  // value cannot leave the pane unreadable.
  font.setPointSize(
      std::clamp(readSetting(*m_settings, settings::kFontSize), kSmallestPointSize, kLargestPointSize));
  m_pane->setFont(font);
  m_pane->setBackground(readSetting(*m_settings, settings::kBackground));
}

// One pass over the file: every key in its place, then one replacement.
void MainWindow::writeSettings() {
  SettingsWrite write;
  const Qt::WindowStates state = windowState();
  // A minimised, maximised or full-screen window does not have its normal geometry. The four
  // values are then left alone in the file, so the next start can still go back to the last normal
  // place and size.
  if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
    // The frame's corner is stored, not the client area's, because placeFrame puts the frame back
    // there. Storing the other would shift the window by the frame's margins from run to run.
    const QPoint frame = framePosition();
    write.put(settings::kLeft, frame.x());
    write.put(settings::kTop, frame.y());
    write.put(settings::kWidth, clientWidth());
    write.put(settings::kHeight, clientHeight());
  }
  // The same numbers restorePlacement reads: 1 minimised, 2 maximised, 0 otherwise. Minimised is
  // tested first, so a window that is both is stored as 1.
  write.put(settings::kState, state & Qt::WindowMinimized ? 1 : state & Qt::WindowMaximized ? 2 : 0);
  write.put(settings::kFontName, m_pane->font().family());
  write.put(settings::kFontSize, m_pane->font().pointSize());
  write.put(settings::kBackground, m_pane->background());
  write.put(settings::kSelectedTab, m_systemTabs->tabIndex());
  write.commit(*m_settings);
}

// Loads the card of the current tab, in the current script, into the one picture object kept for
// it. That object exists from readSettings until the window closes, and this must not be called
// outside that time.
void MainWindow::showSystemPicture() {
  loadShownPicture(content(), systemPictureItem(m_systemTabs->tabIndex()), currentScript(), *m_systemJpeg);
  m_systemPicture->setPicture(*m_systemJpeg);
}

// Runs the ritual for the current tab and, if it was completed, shows the reading and records it.
void MainWindow::onDrawClicked() {
  const int system = m_systemTabs->tabIndex();
  auto dialog = std::make_unique<LotDrawDialog>(system, m_cupChoice);
  const ModalResult result = dialog->showModal();
  // Kept even when the dialog was cancelled, so the next draw starts from the same choice of cups.
  m_cupChoice = dialog->cupChoice();
  const int lotIndex = dialog->lotIndex();
  const CupTally tally = dialog->cupTally();
  // The results have been copied out, and the dialog is destroyed before the reading is composed
  // rather than when the handler ends.
  dialog.reset();
  if (result != ModalResult::Ok) return;
  // Shown before it is recorded, so the user has the reading even if the journal then reports
  // trouble.
  showLot(system, lotIndex);
  JournalEntry entry = readingEntry(system, lotIndex, content());
  entry.cups = JournalCups{m_cupChoice, tally.casts, tally.holyCups};
  m_journal->record(entry, this);
}

// The common way to the pane for every lot. The tab follows when the lot belongs to another
// system, and its picture is drawn again only then. A line of 0 or more selects that line of the
// reading; a negative one selects nothing.
void MainWindow::showLot(int system, int lotIndex, int line) {
  if (m_systemTabs->tabIndex() != system) {
    m_systemTabs->setTabIndex(system);
    showSystemPicture();
  }
  const QByteArray reading = composeReading(kQianSystems[system], lotIndex, content());
  QStringList lines = readingLines(reading);
  // The lines are converted one at a time, so their number and order stay as composed and a line
  // number found by a search still points to the right one.
  for (QString& text : lines) text = textInCurrentScript(text);
  m_pane->showReading(lines);
  if (line >= 0) selectLine(*m_pane->editor(), line);
}

// The viewer opens at the picture remembered in m_tuiBeiIndex, and the one it was left at is
// remembered for the next time. A caller that wants a certain picture sets the index first, as
// showFoundPlace does.
void MainWindow::showTuiBei(int line) {
  auto viewer = std::make_unique<TuiBeiViewer>(m_tuiBeiIndex, line);
  viewer->showModal();
  m_tuiBeiIndex = viewer->imageIndex();
}

void MainWindow::showProphecy(Prophecy prophecy, int line) {
  ProphecyTextWindow window(textInCurrentScript(prophecyLines(content(), prophecyTextOf(prophecy).item)),
                            line);
  window.showModal();
}

// Resets family, size and background; the font colour is left alone. The values reach the settings
// file with the others when the window closes.
void MainWindow::restoreDefaultTextSettings() {
  QFont font = m_pane->font();
  font.setFamily(kSongFace);
  font.setPointSize(12);
  m_pane->setFont(font);
  m_pane->setBackground(0x00C0CCD0);
  showMessage(QStringLiteral("设置完成"));
}

void MainWindow::choosePaneFont() {
  m_fontDialog->font = m_pane->font();
  m_fontDialog->color = m_pane->fontColor();
  if (!m_fontDialog->execute()) return;
  // Name, size and colour only: a style or script chosen in the dialog is not applied.
  QFont font = m_pane->font();
  font.setFamily(m_fontDialog->font.family());
  font.setPointSizeF(m_fontDialog->font.pointSizeF());
  m_pane->setFont(font);
  m_pane->setFontColor(m_fontDialog->color);
  showMessage(QStringLiteral("设置完成"));
}

void MainWindow::choosePaneBackground() {
  // The pane keeps its background as a TColor, the form the settings file holds, so the colour is
  // converted on the way into the dialog and back again. Cancelling changes nothing.
  m_colorDialog->color = colorFromTColor(m_pane->background());
  if (!m_colorDialog->execute()) return;
  m_pane->setBackground(tColorFromColor(m_colorDialog->color));
  showMessage(QStringLiteral("设置完成"));
}

void MainWindow::buildSkinMenu() {
  const QStringList files = m_skinCatalogue->fileNames();
  if (files.isEmpty()) {
    // Without skins the item is a plain one that does nothing, not an empty submenu.
    m_skinMenu->menuAction()->setMenu(static_cast<QMenu*>(nullptr));
    return;
  }
  for (const QString& file : files) {
    auto* item = new MenuItem(skinNameOfFile(file), m_skinMenu);
    keepScript(item);  // a file's name
    item->setCheckable(true);
    connectHandler(item, &QAction::triggered, this, [this, item] { chooseSkin(item); });
    m_skinMenu->addAction(item);
  }
  // A line, without the "-" some styles would draw as text.
  m_skinMenu->addSeparator();
  // Added after the skins on purpose: restoreSkin takes the last item for the system look.
  m_systemLookItem = new MenuItem(QStringLiteral("系统默认"), m_skinMenu);
  m_systemLookItem->setCheckable(true);
  connectHandler(m_systemLookItem, &QAction::triggered, this, [this] { chooseSkin(m_systemLookItem); });
  m_skinMenu->addAction(m_systemLookItem);
}

QList<MenuItem*> MainWindow::skinItems() const {
  QList<MenuItem*> items;
  for (QAction* action : m_skinMenu->actions()) {
    // The separator is a plain QAction, so the cast drops it. Without skins the menu has no
    // entries and the list is empty.
    if (auto* item = qobject_cast<MenuItem*>(action)) items.append(item);
  }
  return items;
}

// Brings back the stored look at the start. The changes of style run inside keepLookThrough, so
// that the pane's own font and colours outlast them. Nothing is written: the stored choice stays
// even when its file is missing or refused.
void MainWindow::restoreSkin() {
  const QList<MenuItem*> items = skinItems();
  if (!readSetting(*m_settings, settings::kSkinned)) {
    m_pane->keepLookThrough([&] { m_skins.setActive(false); });
    // buildSkinMenu leaves either no items or at least one skin followed by the system look, so
    // two items are the least with something to check.
    if (items.size() >= 2) items.back()->setChecked(true);
    return;
  }
  const QString name = readSetting(*m_settings, settings::kSkinName);
  const QString path = m_skinCatalogue->path(name);
  for (MenuItem* item : items) item->setChecked(item->caption() == name);
  SkinLoad load = SkinLoad::Missing;
  m_pane->keepLookThrough([&] { load = m_skins.setSkinFile(path); });
  // A file that is there but cannot be used is reported, and the check marks move to what is
  // really shown. A missing file falls through without a message.
  if (load == SkinLoad::TooLarge || load == SkinLoad::Unparsable) {
    showMessage(refusedSkinText(load, path));
    checkSkinInForce();
    return;
  }
  // A file that has gone leaves the system look, and nothing checked.
  m_pane->keepLookThrough([&] { m_skins.setActive(true); });
}

// The check marks on what is in force: the skin shown, or else the system look.
void MainWindow::checkSkinInForce() {
  // Judged by what the skin object reports, not by what was asked for, so the marks are right
  // after a refused file as well.
  const bool skinned = m_skins.isActive() && !m_skins.skinFile().isEmpty();
  for (MenuItem* item : skinItems()) {
    item->setChecked(item == m_systemLookItem
                         ? !skinned
                         : skinned && m_skinCatalogue->path(item->caption()) == m_skins.skinFile());
  }
}

// Moves the check mark at once, then tries the skin. The settings are written only for the system
// look or a skin that loaded, so a missing or refused file never becomes the stored choice.
void MainWindow::chooseSkin(MenuItem* chosen) {
  for (MenuItem* item : skinItems()) item->setChecked(item == chosen);
  if (chosen == m_systemLookItem) {
    m_pane->keepLookThrough([&] { m_skins.setActive(false); });
    repaint();
    SettingsWrite write;
    // Only the switch is written; the name of the last skin stays in the file.
    write.put(settings::kSkinned, false);
    write.commit(*m_settings);
    return;
  }
  const QString path = m_skinCatalogue->path(chosen->caption());
  SkinLoad load = SkinLoad::Missing;
  m_pane->keepLookThrough([&] {
    load = m_skins.setSkinFile(path);
    // Activated in the same step as the loading, so the pane's look is kept across both changes,
    // and only when there is something to activate.
    if (load == SkinLoad::Loaded) m_skins.setActive(true);
  });
  switch (load) {
    case SkinLoad::Loaded: break;
    case SkinLoad::Missing:
      // The chosen item stays checked: the message asks for a restart.
      showMessage(QStringLiteral("对应的皮肤文件已经丢失，请关闭软件，再重新打开软件！"));
      return;
    case SkinLoad::TooLarge:
    case SkinLoad::Unparsable:
      showMessage(refusedSkinText(load, path));
      checkSkinInForce();
      return;
  }
  SettingsWrite write;
  // Name and switch go out in one commit, so the file does not name a new skin while still saying
  // that none is used.
  write.put(settings::kSkinName, chosen->caption());
  write.put(settings::kSkinned, true);
  write.commit(*m_settings);
}

void MainWindow::chooseScript(TextScript script) {
  // Shown first, then stored as the number of the enum value, which readSettings turns back
  // through textScriptFromSetting.
  showInScript(script);
  SettingsWrite write;
  write.put(settings::kScript, static_cast<int>(script));
  write.commit(*m_settings);
}

// The window's words, the Song face and Qt's own dialogs follow the script; what the pane holds
// stays as it is, the next reading comes in the new script.
void MainWindow::showInScript(TextScript script) {
  // The current script is set before anything else, because the conversions that follow read it.
  setCurrentScript(script);
  for (qsizetype i = 0; i < m_scriptActions.size(); ++i)
    m_scriptActions[i]->setChecked(static_cast<int>(script) == i);
  // The font substitutions must be those of the new script before the pane's font is resolved from
  // them below.
  installChineseFonts(script);
  Application::installQtTranslations(script);
  // The same font asked for again would come from the toolkit's cache, resolved by the old
  // substitutions: the script's faces are named after it, so it is resolved anew.
  QFont paneFont = m_pane->font();
  paneFont.setFamilies(QStringList{paneFont.family()} + QFont::substitutes(paneFont.family()));
  showWindowInScript(this);
  m_pane->setFont(paneFont);
  // The help window exists only once the pages have been opened in it; one opened later starts in
  // the current script's time anyway.
  if (m_helpWindow) m_helpWindow->showInScript();
  if (m_systemJpeg) showSystemPicture();  // the card's words follow the script
}

void MainWindow::chooseSound(bool on) {
  switchSound(on);
  SettingsWrite write;
  write.put(settings::kSound, on);
  write.commit(*m_settings);
}

// Sets the menu item and the sounds together. Setting the check mark from code does not emit
// triggered, so this does not lead back into chooseSound and its write to the settings.
void MainWindow::switchSound(bool on) {
  m_soundAction->setChecked(on);
  ritualSounds().setEnabled(on);
}

// Tries the system's viewer for the help file, then the program's own window, and asks for a
// viewer only when both fail. If the help file itself is not there, nothing happens at all, not
// even for the pages.
void MainWindow::showHelp() {
  const QString path = m_programFolder + kHelpFile;
  if (!QFileInfo(path).isFile()) return;
  if (openDocument(path)) return;
  // Most Linux desktops have no viewer for CHM files; the same pages open in our own window.
  if (showHelpPages()) return;
  messageBox(this, QStringLiteral("无法打开帮助：请安装 CHM 阅读器（Debian 软件包 xchm）。"),
             QStringLiteral("软件帮助"), BoxButtons::Ok, BoxIcon::Information);
}

bool MainWindow::showHelpPages() {
  const QFileInfo firstPage(m_programFolder + kHelpPages);
  if (!firstPage.isFile() || !firstPage.isReadable()) return false;
  // Created once with the folder and the first page's name, then only brought to the front, so the
  // reader finds the page that was left open.
  if (!m_helpWindow) m_helpWindow = new HelpWindow(firstPage.path(), firstPage.fileName(), this);
  m_helpWindow->show();
  m_helpWindow->raise();
  m_helpWindow->activateWindow();
  return true;
}

// Applies a font and colour to the selected text alone, unlike choosePaneFont, which changes the
// whole pane.
void MainWindow::chooseSelectionFont() {
  QTextCursor cursor = m_pane->editor()->textCursor();
  if (cursor.selectionEnd() - cursor.selectionStart() <= 0) return;
  const QTextCharFormat selection = cursor.charFormat();
  // What the selection sets itself wins, and what it leaves open comes from the pane, so the
  // dialog opens on the font the user sees. The colour is handled the same way.
  m_fontDialog->font = selection.font().resolve(m_pane->font());
  m_fontDialog->color = selection.hasProperty(QTextFormat::ForegroundBrush) ? selection.foreground().color()
                                                                            : m_pane->fontColor();
  if (!m_fontDialog->execute()) return;
  // Starting from an empty format means that the merge changes font and colour and leaves other
  // properties of the text, such as its background, as they are.
  QTextCharFormat chosen;
  // All font properties are written, including those the dialog's font holds merely as defaults,
  // so a bold turned off in the dialog really goes from the text.
  chosen.setFont(m_fontDialog->font, QTextCharFormat::FontPropertiesAll);
  chosen.setForeground(m_fontDialog->color);
  cursor.mergeCharFormat(chosen);
}

void MainWindow::importFile() {
  m_importDialog->filter = QStringLiteral("All.rtf|*.rtf|All.txt|*.txt");
  m_importDialog->filterIndex = 1;
  if (!m_importDialog->execute()) return;
  bool imported = false;
  {
    // The block ends the busy cursor before the message box appears, so the user does not answer
    // it under an hourglass.
    const BusyCursor busy;
    imported = m_pane->importFile(m_importDialog->fileName);
  }
  if (!imported) {
    messageBox(this, QStringLiteral("导入文件出错,请重试一次"), QStringLiteral("重试一次"), BoxButtons::Ok,
               BoxIcon::None);
  }
}

void MainWindow::saveAs() {
  m_saveDialog->filter = QStringLiteral("Rtf格式|*.rtf|Txt格式|*.txt");
  m_saveDialog->defaultExt = QString();
  if (!m_saveDialog->execute()) return;
  // Filters are counted from 1, so 2 is the plain text one. Only that format is limited to GBK and
  // needs the check below.
  const bool asText = m_saveDialog->filterIndex == 2;
  // A character GBK lacks is reported before anything is written, not lost as "?".
  if (const QString problem = asText ? m_pane->gbkProblem() : QString(); !problem.isEmpty()) {
    messageBox(this, problem, QStringLiteral("另存为"), BoxButtons::Ok, BoxIcon::Warning);
    return;
  }
  {
    const BusyCursor busy;
    m_pane->save(m_saveDialog->fileName + (asText ? QStringLiteral(".txt") : QStringLiteral(".rtf")),
                 asText ? ReadingPane::SaveFormat::GbkText : ReadingPane::SaveFormat::Rtf);
  }
  showMessage(QStringLiteral("已保存！"));
}

// Asks, lets the user choose a printer and prints page by page. Choosing the printer lies within
// the try as well, so an exception from either step ends in the same message.
void MainWindow::print() {
  if (messageBox(this, QStringLiteral("准备开始打印吗?"), QStringLiteral("打印"), BoxButtons::YesNo,
                 BoxIcon::Information) != BoxAnswer::Yes) {
    return;
  }
  try {
    if (!m_printDialog->execute()) return;
    // The longest of the pane's jobs: its progress shows, and it can be stopped between pages.
    const BusyCursor busy;
    // Minimum and maximum are both 0, which shows a bar without an end: the number of pages is not
    // given beforehand, only the pages already printed.
    QProgressDialog progress(QStringLiteral("正在打印…"), QStringLiteral("取消"), 0, 0, this);
    progress.setWindowTitle(QStringLiteral("打印"));
    progress.setWindowModality(Qt::WindowModal);
    // A job done within half a second shows no progress window.
    progress.setMinimumDuration(500);
    m_pane->print(m_printDialog->printer(), [&progress](int printedPages) {
      progress.setLabelText(QStringLiteral("正在打印…已印 %1 页").arg(printedPages));
      // Printing keeps this handler from returning to the event loop, so the events are handled
      // here; without this the label would not be redrawn and a click on cancel would never
      // arrive.
      QCoreApplication::processEvents();
      // False tells the pane to stop before the next page.
      return !progress.wasCanceled();
    });
  } catch (const std::exception&) {
    messageBox(this, QStringLiteral("打印错误，请检查打印设备！"), QStringLiteral("打印错误"), BoxButtons::Ok,
               BoxIcon::Error);
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A spontaneous event comes from the window system, as when the window is brought back from
  // being minimised, and must not read the settings.
  if (m_shown || event->spontaneous()) return;
  // Set before the reading, which may show message boxes and change the window's state; a further
  // show event from those must not start it again.
  m_shown = true;
  runHandler([this] { readSettings(); });
}

bool MainWindow::event(QEvent* event) {
  // The base class goes first, so placeFrame sees the window as the event left it.
  const bool handled = QMainWindow::event(event);
  placeFrame();
  return handled;
}

void MainWindow::timerEvent(QTimerEvent* event) {
  // Only the framing timer is dealt with here; other timers of the window belong to the base
  // class.
  if (event->timerId() == m_framing.timerId()) {
    placeFrame();
    return;
  }
  QMainWindow::timerEvent(event);
}

// Shuts down in the order the objects depend on each other. The journal and search windows are
// closed while the settings still exist, as closing them stores their places; then this window's
// values are written, and the settings go last. A second close finds no settings and does nothing
// more.
void MainWindow::closeEvent(QCloseEvent* event) {
  runHandler([this] {
    if (!m_settings) return;  // closed before it was ever shown: no settings were read
    // The windows of 查阅 keep their places first.
    if (m_journalWindow) m_journalWindow->close();
    if (m_searchWindow) m_searchWindow->close();
    writeSettings();
    m_systemJpeg.reset();
    m_settings.reset();
  });
  event->accept();
}

// --- 查阅: the journal of readings, looking up a lot, searching the texts

void MainWindow::createLookupMenu() {
  QMenu* menu = addMenu(menuBar(), "lookupMenu", QStringLiteral("查阅"));
  QAction* journal = addItem(menu, "journalAction", QStringLiteral("求签记录"));
  journal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  QAction* lookUp = addItem(menu, "lookUpAction", QStringLiteral("查签"));
  QAction* search = addItem(menu, "searchAction", QStringLiteral("全文搜索"));
  search->setShortcut(QKeySequence::Find);
  menu->addSeparator();
  m_recordAction = addItem(menu, "recordAction", QStringLiteral("记下每次求签"));
  m_recordAction->setCheckable(true);
  // Checked until readSettings asks the keeper, which does not exist yet at this point.
  m_recordAction->setChecked(true);
  connectHandler(journal, &QAction::triggered, this, [this] { showJournal(); });
  connectHandler(lookUp, &QAction::triggered, this, [this] { lookUpLot(); });
  connectHandler(search, &QAction::triggered, this, [this] { showSearch(); });
  connectHandler(m_recordAction, &QAction::triggered, this,
                 [this] { m_journal->setRecording(m_recordAction->isChecked()); });
}

void MainWindow::showJournal() {
  if (!m_journalWindow) {
    // The file is opened at the first request. A null result means the keeper has already told the
    // user why, so nothing more is said here, and the next request tries again.
    Journal* journal = m_journal->journal(this);
    if (!journal) return;
    // The window holds references to the keeper, the journal and the settings, which is why the
    // destructor deletes it ahead of the members.
    m_journalWindow = new JournalWindow(*m_journal, *journal, *m_settings, this);
    connect(m_journalWindow, &JournalWindow::readingAsked, this,
            [this](int system, int lotIndex) { runHandler([=, this] { showLot(system, lotIndex); }); });
  }
  m_journalWindow->show();
  m_journalWindow->raise();
  m_journalWindow->activateWindow();
}

// Recorded as looked up: the lot was drawn elsewhere.
void MainWindow::lookUpLot() {
  LotLookupDialog dialog(m_systemTabs->tabIndex(), *m_settings, this);
  if (dialog.showModal() != ModalResult::Ok) return;
  showLot(dialog.systemIndex(), dialog.lotIndex());
  // The cups are left as readingEntry gives them, since none were cast here; lookedUp sets the
  // entry apart from a draw.
  JournalEntry entry = readingEntry(dialog.systemIndex(), dialog.lotIndex(), content());
  entry.lookedUp = true;
  m_journal->record(entry, this);
}

void MainWindow::showSearch() {
  if (!m_searchWindow) {
    m_searchWindow = new SearchWindow(*m_settings, this);
    connect(m_searchWindow, &SearchWindow::placeAsked, this, [this](const TextPlace& place, int line) {
      // Capturing by reference is enough: the handler runs to its end while the signal's arguments
      // are still alive.
      runHandler([&, this] { showFoundPlace(place, line); });
    });
  }
  m_searchWindow->show();
  m_searchWindow->raise();
  m_searchWindow->activateWindow();
}

// A found lot is shown, not recorded: it was not drawn.
void MainWindow::showFoundPlace(const TextPlace& place, int line) {
  // Sends a search hit to the window that shows its kind of text, with the line to select.
  switch (place.kind) {
    case TextPlace::Kind::Lot:
      showLot(place.system, place.index, line);
      // The search window usually lies in front, so the main window is brought forward to show the
      // reading. The other two kinds open windows of their own.
      activateWindow();
      break;
    case TextPlace::Kind::TuiBei:
      // The viewer takes its picture from this member, so it is set before the call; afterwards it
      // holds whichever picture the user left the viewer at.
      m_tuiBeiIndex = place.index;
      showTuiBei(line);
      break;
    // For a prophecy the index is the number of the enum value, not a position in the menu.
    case TextPlace::Kind::Prophecy: showProphecy(static_cast<Prophecy>(place.index), line); break;
  }
}
