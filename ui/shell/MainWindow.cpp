#include "ui/shell/MainWindow.h"

#include "core/content/ContentStore.h"
#include "core/divination/QianSystems.h"
#include "core/divination/Reading.h"
#include "ui/divination/LotDrawDialog.h"
#include "core/platform/AppPath.h"
#include "ui/platform/BusyCursor.h"
#include "core/platform/Colors.h"
#include "ui/platform/CommonDialogs.h"
#include "ui/platform/Controls.h"
#include "core/platform/Fonts.h"
#include "ui/platform/Handlers.h"
#include "core/platform/IniFile.h"
#include "core/platform/JpegPicture.h"
#include "ui/platform/Modal.h"
#include "ui/platform/Application.h"
#include "core/platform/Script.h"
#include "ui/platform/ShownScript.h"
#include "ui/prophecy/ProphecyTextWindow.h"
#include "ui/prophecy/TuiBeiViewer.h"
#include "core/shell/Placement.h"
#include "core/shell/ProgramFiles.h"
#include "ui/shell/ReadingPane.h"
#include "core/shell/Settings.h"

#include <QActionGroup>
#include <QCloseEvent>

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextEdit>

namespace {

QAction* addItem(QMenu* menu, const QString& caption) { return menu->addAction(caption); }

QAction* addGlyphItem(QMenu* menu, const QString& caption, const QString& glyph) {
  return menu->addAction(QIcon(QStringLiteral(":/icons/%1.png").arg(glyph)), caption);
}

}  // namespace

TFrmMain::TFrmMain(QWidget* owner) : QMainWindow(owner) {
  setWindowTitle(kProgramTitle);
  setWindowIcon(QIcon(QStringLiteral(":/icons/app.png")));
  setFont(formFont());
  setObjectName(QStringLiteral("FrmMain"));
  auto* client = new QWidget(this);
  // The window may be narrower than the tab strip; the strip is then cut off, not the size changed.
  client->setMinimumSize(1, 1);
  setCentralWidget(client);
  createTabStrip(client);
  createPane(client);
  createMainMenu();
  createPaneMenu();
  createDialogs();
  move(192, 107);
  setClientSize(879, 600);
  formCreate();
}

TFrmMain::~TFrmMain() = default;

void TFrmMain::createTabStrip(QWidget* client) {
  m_tabQian = new TabControl(client);
  m_tabQian->setObjectName(QStringLiteral("TabQian"));
  m_tabQian->setFixedWidth(450);
  m_tabQian->onChange = [this] { tabQianChange(); };
  m_imgQian = new ImageControl(m_tabQian);
  m_imgQian->setGeometry(26, 66, 399, 407);
  m_btoCe = new QPushButton(QStringLiteral("诚心求测"), m_tabQian);
  m_btoCe->setGeometry(344, 477, 83, 36);
  connectHandler(m_btoCe, &QPushButton::clicked, this, [this] { btoCeClick(); });
}

void TFrmMain::createPane(QWidget* client) {
  m_pane = std::make_unique<ReadingPane>(client);
  m_redtOut = m_pane->editor();
  m_redtOut->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_redtOut, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { m_popRdt->popup(m_redtOut->viewport()->mapToGlobal(at)); });

  auto* layout = new QHBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_tabQian);
  layout->addWidget(m_redtOut, 1);
  setTabOrder(m_tabQian, m_redtOut);
}

void TFrmMain::createMainMenu() {
  m_mainMenu1 = menuBar();
  m_menuYuYan = m_mainMenu1->addMenu(QStringLiteral("民间预言"));
  m_menuYTuibei = addItem(m_menuYuYan, QStringLiteral("李淳风－推背图"));
  connectHandler(m_menuYTuibei, &QAction::triggered, this, [this] { menuYTuibeiClick(); });
  m_menuYuYan->addSeparator();
  m_n2 = addProphecyItem(Prophecy::QianKun, &TFrmMain::n2Click);
  m_n3 = addProphecyItem(Prophecy::Chang, &TFrmMain::n3Click);
  m_n4 = addProphecyItem(Prophecy::ShaoBing, &TFrmMain::n4Click);
  m_n5 = addProphecyItem(Prophecy::MeiHua, &TFrmMain::n5Click);
  m_n6 = addProphecyItem(Prophecy::TouTian, &TFrmMain::n6Click);
  m_n7 = addProphecyItem(Prophecy::MaQianKe, &TFrmMain::n7Click);
  m_n9 = addProphecyItem(Prophecy::ZaZhan, &TFrmMain::n9Click);
  m_menuYuYan->addSeparator();
  m_n10 = m_menuYuYan->addMenu(QStringLiteral("文本设置"));
  m_n11 = addItem(m_n10, QStringLiteral("默认值"));
  m_n12 = addItem(m_n10, QStringLiteral("字体"));
  m_n13 = addItem(m_n10, QStringLiteral("背景色"));
  connectHandler(m_n11, &QAction::triggered, this, [this] { n11Click(); });
  connectHandler(m_n12, &QAction::triggered, this, [this] { n12Click(); });
  connectHandler(m_n13, &QAction::triggered, this, [this] { n13Click(); });

  m_menuOption = m_mainMenu1->addMenu(QStringLiteral("选项(&O)"));
  m_optSkin = m_menuOption->addMenu(QStringLiteral("界面风格"));
  createScriptItems();

  m_menuHelp = m_mainMenu1->addMenu(QStringLiteral("帮助"));
  m_menuHHelp = addItem(m_menuHelp, QStringLiteral("软件帮助"));
  connectHandler(m_menuHHelp, &QAction::triggered, this, [this] { menuHHelpClick(); });
}

// Each choice is written in its own script, whatever the program shows.
void TFrmMain::createScriptItems() {
  m_menuOption->addSeparator();
  auto* group = new QActionGroup(this);
  const std::pair<TextScript, QString> choices[] = {{TextScript::Simplified, QStringLiteral("简体中文")},
                                                    {TextScript::HongKong, QStringLiteral("繁體中文（香港）")},
                                                    {TextScript::Taiwan, QStringLiteral("繁體中文（台灣）")}};
  for (const auto& choice : choices) {
    const TextScript script = choice.first;
    QAction* item = addItem(m_menuOption, choice.second);
    item->setCheckable(true);
    item->setChecked(script == TextScript::Simplified);
    keepScript(item);
    group->addAction(item);
    connectHandler(item, &QAction::triggered, this, [this, script] { scriptItemClick(script); });
    m_scriptItems.append(item);
  }
}

void TFrmMain::scriptItemClick(TextScript script) {
  showInScript(script);
  SettingsWrite write;
  write.put(settings::kScript, static_cast<int>(script));
  write.commit(*m_iniFile);
}

// The window's words, the Song face and Qt's own dialogs follow the script; what the pane holds
// stays as it is, the next reading comes in the new script.
void TFrmMain::showInScript(TextScript script) {
  setCurrentScript(script);
  for (qsizetype i = 0; i < m_scriptItems.size(); ++i) m_scriptItems[i]->setChecked(static_cast<int>(script) == i);
  installChineseFonts(script);
  Application::installQtTranslations(script);
  // The same font asked for again would come from the toolkit's cache, resolved by the old
  // substitutions: the script's faces are named after it, so it is resolved anew.
  QFont paneFont = m_pane->font();
  paneFont.setFamilies(QStringList{paneFont.family()} + QFont::substitutes(paneFont.family()));
  showWindowInScript(this);
  m_pane->setFont(paneFont);
}

QAction* TFrmMain::addProphecyItem(Prophecy prophecy, void (TFrmMain::*handler)()) {
  QAction* item = addItem(m_menuYuYan, prophecyTextOf(prophecy).caption);
  connectHandler(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  return item;
}

void TFrmMain::createPaneMenu() {
  m_popRdt = new QMenu(this);
  m_menuItem5 = addItem(m_popRdt, QStringLiteral("撤销"));
  m_popRdt->addSeparator();
  m_menuItem7 = addItem(m_popRdt, QStringLiteral("复制"));
  m_menuItem8 = addItem(m_popRdt, QStringLiteral("粘贴"));
  m_menuItem9 = addItem(m_popRdt, QStringLiteral("剪切"));
  m_menuItem10 = addItem(m_popRdt, QStringLiteral("删除"));
  m_menuItem11 = addItem(m_popRdt, QStringLiteral("全选"));
  m_popRdt->addSeparator();
  m_rlySetFont = addGlyphItem(m_popRdt, QStringLiteral("设置选中文字"), QStringLiteral("setfont"));
  m_popRdt->addSeparator();
  m_rlyimport = addGlyphItem(m_popRdt, QStringLiteral("导入文件"), QStringLiteral("import"));
  m_rlysaveAs = addGlyphItem(m_popRdt, QStringLiteral("另存为"), QStringLiteral("saveas"));
  m_rlyprint = addGlyphItem(m_popRdt, QStringLiteral("打印"), QStringLiteral("print"));
  connectHandler(m_menuItem5, &QAction::triggered, this, [this] { menuItem5Click(); });
  connectHandler(m_menuItem7, &QAction::triggered, this, [this] { menuItem7Click(); });
  connectHandler(m_menuItem8, &QAction::triggered, this, [this] { menuItem8Click(); });
  connectHandler(m_menuItem9, &QAction::triggered, this, [this] { menuItem9Click(); });
  connectHandler(m_menuItem10, &QAction::triggered, this, [this] { menuItem10Click(); });
  connectHandler(m_menuItem11, &QAction::triggered, this, [this] { menuItem11Click(); });
  connectHandler(m_rlySetFont, &QAction::triggered, this, [this] { rlySetFontClick(); });
  connectHandler(m_rlyimport, &QAction::triggered, this, [this] { rlyimportClick(); });
  connectHandler(m_rlysaveAs, &QAction::triggered, this, [this] { rlysaveAsClick(); });
  connectHandler(m_rlyprint, &QAction::triggered, this, [this] { rlyprintClick(); });
}

// Owned by the window for its whole life.
void TFrmMain::createDialogs() {
  m_dlgsave = new FileDialog(FileDialog::Kind::Save, this);
  m_dlgimport = new FileDialog(FileDialog::Kind::Open, this);
  m_dlgprint = new PrintDialog(this);
  m_dlgfont = new FontDialog(this);
  QFont designFont(QStringLiteral("MS Sans Serif"));
  designFont.setPixelSize(11);
  m_dlgfont->font = designFont;
  m_dlgcolor = new ColorDialog(this);
}

// The client area lies below the menu bar, whether or not the window has been laid out yet.
int TFrmMain::clientWidth() const { return width(); }

int TFrmMain::clientHeight() const { return height() - m_mainMenu1->sizeHint().height(); }

void TFrmMain::setClientSize(int width, int height) {
  resize(width, height + m_mainMenu1->sizeHint().height());
}

void TFrmMain::formCreate() { appPath = appPathFromExecutable(executablePath()); }

void TFrmMain::formShow() {
  m_jpgQian = std::make_unique<JpegPicture>();
  for (const QianSystem& system : qianSystems) m_tabQian->addTab(system.caption());
  const UserFolders user = userFoldersFromEnvironment();
  m_iniFile = std::make_unique<::IniFile>(settingsFilePath(appPath, QFileInfo(appPath).isWritable(), user));
  m_skinFolders = skinFolders(appPath, user);
  buildSkinMenu(m_optSkin);
  restoreSkin();
  restoreGeometry();
  restorePane();
  showInScript(textScriptFromSetting(readSetting(*m_iniFile, settings::kScript)));
  // A stored tab below 0 selects the first; one past the last is refused and the first stays.
  m_tabQian->setTabIndex(std::max(0, readSetting(*m_iniFile, settings::kSelectedTab)));
  loadQianPicture();
}

// Stored values the screens can show come back exactly; others are brought within reach.
void TFrmMain::restoreGeometry() {
  move(readSetting(*m_iniFile, settings::kLeft), y());
  move(x(), readSetting(*m_iniFile, settings::kTop));
  setClientSize(readSetting(*m_iniFile, settings::kWidth), clientHeight());
  setClientSize(clientWidth(), readSetting(*m_iniFile, settings::kHeight));
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens.append(screen->availableGeometry());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize extra(frameGeometry().width() - width(), frameGeometry().height() - height() +
                                                              m_mainMenu1->sizeHint().height());
    const QSize fitted =
        fitClientSize({clientWidth(), clientHeight()}, screen->availableVirtualGeometry().size(), extra);
    if (fitted != QSize(clientWidth(), clientHeight())) setClientSize(fitted.width(), fitted.height());
  }
  move(keepTitleBarOnScreen(pos(), frameGeometry().width(), screens));
  m_framePosition = pos();
  // A state outside 0..2 is no window state: the window stays normal.
  switch (readSetting(*m_iniFile, settings::kState)) {
    case 1: setWindowState(Qt::WindowMinimized); break;
    case 2: setWindowState(Qt::WindowMaximized); break;
    default: break;
  }
}

void TFrmMain::restorePane() {
  QFont font = m_pane->font();
  font.setFamily(readSetting(*m_iniFile, settings::kFontName));
  const int size = readSetting(*m_iniFile, settings::kFontSize);
  if (size > 0) font.setPointSize(size);
  m_pane->setFont(font);
  setPaneBackground(readSetting(*m_iniFile, settings::kBackground));
}

int TFrmMain::paneBackground() const { return m_pane->background(); }

void TFrmMain::setPaneBackground(int colour) { m_pane->setBackground(colour); }

QColor TFrmMain::paneFontColor() const { return m_pane->fontColor(); }

void TFrmMain::setPaneFontColor(const QColor& colour) { m_pane->setFontColor(colour); }

void TFrmMain::n11Click() {
  QFont font = m_pane->font();
  font.setFamily(kSongFace);
  font.setPointSize(12);
  m_pane->setFont(font);
  setPaneBackground(0x00C0CCD0);
  showMessage(QStringLiteral("设置完成"));
}

void TFrmMain::n12Click() {
  m_dlgfont->font = m_pane->font();
  m_dlgfont->color = paneFontColor();
  if (!m_dlgfont->execute()) return;
  // Name, size and colour only: a style or script chosen in the dialog is not applied.
  QFont font = m_pane->font();
  font.setFamily(m_dlgfont->font.family());
  font.setPointSizeF(m_dlgfont->font.pointSizeF());
  m_pane->setFont(font);
  setPaneFontColor(m_dlgfont->color);
  showMessage(QStringLiteral("设置完成"));
}

void TFrmMain::n13Click() {
  m_dlgcolor->color = colorFromTColor(paneBackground());
  if (!m_dlgcolor->execute()) return;
  setPaneBackground(tColorFromColor(m_dlgcolor->color));
  showMessage(QStringLiteral("设置完成"));
}

void TFrmMain::menuItem5Click() { m_redtOut->undo(); }
void TFrmMain::menuItem7Click() { m_redtOut->copy(); }
void TFrmMain::menuItem8Click() { m_redtOut->paste(); }
void TFrmMain::menuItem9Click() { m_redtOut->cut(); }
void TFrmMain::menuItem10Click() { m_redtOut->textCursor().removeSelectedText(); }
void TFrmMain::menuItem11Click() { m_redtOut->selectAll(); }

void TFrmMain::rlySetFontClick() {
  QTextCursor cursor = m_redtOut->textCursor();
  if (cursor.selectionEnd() - cursor.selectionStart() <= 0) return;
  const QTextCharFormat selection = cursor.charFormat();
  m_dlgfont->font = selection.font().resolve(m_pane->font());
  m_dlgfont->color = selection.hasProperty(QTextFormat::ForegroundBrush) ? selection.foreground().color()
                                                                      : paneFontColor();
  if (!m_dlgfont->execute()) return;
  QTextCharFormat chosen;
  chosen.setFont(m_dlgfont->font, QTextCharFormat::FontPropertiesAll);
  chosen.setForeground(m_dlgfont->color);
  cursor.mergeCharFormat(chosen);
}

void TFrmMain::rlyimportClick() {
  m_dlgimport->filter = QStringLiteral("All.rtf|*.rtf|All.txt|*.txt");
  m_dlgimport->filterIndex = 1;
  if (!m_dlgimport->execute()) return;
  bool imported = false;
  {
    const BusyCursor busy;
    imported = m_pane->import(m_dlgimport->fileName);
  }
  if (!imported) {
    messageBox(this, QStringLiteral("导入文件出错,请重试一次"), QStringLiteral("重试一次"), BoxButtons::Ok,
               BoxIcon::None);
  }
}

void TFrmMain::rlysaveAsClick() {
  m_dlgsave->filter = QStringLiteral("Rtf格式|*.rtf|Txt格式|*.txt");
  m_dlgsave->defaultExt = QString();
  if (!m_dlgsave->execute()) return;
  QString extension = QStringLiteral(".rtf");
  if (m_dlgsave->filterIndex == 2) {
    // A character GBK lacks is reported before anything is written, not lost as "?".
    if (const QString problem = m_pane->gbkProblem(); !problem.isEmpty()) {
      messageBox(this, problem, QStringLiteral("另存为"), BoxButtons::Ok, BoxIcon::Warning);
      return;
    }
    extension = QStringLiteral(".txt");
    m_pane->plainText = true;
  }
  {
    const auto switchOff = qScopeGuard([this] { m_pane->plainText = false; });
    const BusyCursor busy;
    m_pane->save(m_dlgsave->fileName + extension);
  }
  showMessage(QStringLiteral("已保存！"));
}

void TFrmMain::rlyprintClick() {
  if (messageBox(this, QStringLiteral("准备开始打印吗?"), QStringLiteral("打印"), BoxButtons::YesNo,
                 BoxIcon::Information) != IDYES) {
    return;
  }
  try {
    if (!m_dlgprint->execute()) return;
    // The longest of the pane's jobs: its progress shows, and it can be stopped between pages.
    const BusyCursor busy;
    QProgressDialog progress(QStringLiteral("正在打印…"), QStringLiteral("取消"), 0, 0, this);
    progress.setWindowTitle(QStringLiteral("打印"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    m_pane->print(m_dlgprint->printer(), [&progress](int printedPages) {
      progress.setLabelText(QStringLiteral("正在打印…已印 %1 页").arg(printedPages));
      QCoreApplication::processEvents();
      return !progress.wasCanceled();
    });
  } catch (const std::exception&) {
    messageBox(this, QStringLiteral("打印错误，请检查打印设备！"), QStringLiteral("打印错误"), BoxButtons::Ok,
               BoxIcon::Error);
  }
}

void TFrmMain::formClose() {
  if (!m_iniFile) return;  // closed before it was ever shown: no settings were read
  writeSettings();
  m_jpgQian.reset();
  m_iniFile.reset();
}

// One pass over the file: every key in its place, then one replacement.
void TFrmMain::writeSettings() {
  SettingsWrite write;
  const Qt::WindowStates state = windowState();
  if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
    write.put(settings::kLeft, x());
    write.put(settings::kTop, y());
    write.put(settings::kWidth, clientWidth());
    write.put(settings::kHeight, clientHeight());
  }
  write.put(settings::kState, state & Qt::WindowMinimized ? 1 : state & Qt::WindowMaximized ? 2 : 0);
  write.put(settings::kFontName, m_pane->font().family());
  write.put(settings::kFontSize, m_pane->font().pointSize());
  write.put(settings::kBackground, paneBackground());
  write.put(settings::kSelectedTab, m_tabQian->tabIndex());
  write.commit(*m_iniFile);
}

void TFrmMain::buildSkinMenu(QMenu* parent) {
  // Listed by name without regard to case, so the order does not depend on the file system; a
  // user's skin of the same name as one of the program's is the program's.
  QStringList names;
  for (const QString& folder : m_skinFolders) {
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.skn")}, QDir::Files | QDir::Hidden)) {
      if (!names.contains(name, Qt::CaseInsensitive)) names.append(name);
    }
  }
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  if (names.isEmpty()) {
    // Without skins the item is a plain one that does nothing, not an empty submenu.
    parent->menuAction()->setMenu(static_cast<QMenu*>(nullptr));
    return;
  }
  for (const QString& name : names) {
    auto* item = new MenuItem(name.section(u'.', 0, 0), parent);
    keepScript(item);  // a file's name
    item->setCheckable(true);
    connectHandler(item, &QAction::triggered, this, [this, item] { skinItemClick(item); });
    parent->addAction(item);
  }
  // A line, without the "-" some styles would draw as text.
  parent->addSeparator();
  auto* system = new MenuItem(QStringLiteral("系统默认"), parent);
  system->tag = 1;
  system->setCheckable(true);
  connectHandler(system, &QAction::triggered, this, [this, system] { skinItemClick(system); });
  parent->addAction(system);
}

// The skin file of a skin's name: the first folder that holds it, else where the program keeps
// its own.
QString TFrmMain::skinPath(const QString& name) const {
  const QString file = name + QStringLiteral(".skn");
  for (const QString& folder : m_skinFolders) {
    if (!findFileIgnoringCase(folder + file).isEmpty()) return folder + file;
  }
  return appPath + kSkinFolder + file;
}

QList<MenuItem*> TFrmMain::skinItems() const {
  QList<MenuItem*> items;
  for (QAction* action : m_optSkin->actions()) {
    if (auto* item = qobject_cast<MenuItem*>(action)) items.append(item);
  }
  return items;
}

namespace {

QString tooLargeSkinText(const QString& path) {
  return QStringLiteral("皮肤文件 %1 太大（超过 1 MB），未能使用。").arg(QDir::toNativeSeparators(findFileIgnoringCase(path)));
}

}  // namespace

void TFrmMain::restoreSkin() {
  const QList<MenuItem*> items = skinItems();
  if (readSetting(*m_iniFile, settings::kSkinned)) {
    const QString name = readSetting(*m_iniFile, settings::kSkinName);
    const QString path = skinPath(name);
    for (MenuItem* item : items) item->setChecked(item->caption() == name);
    if (checkSkinFile(path) == SkinFileState::TooLarge) showMessage(tooLargeSkinText(path));
    m_pane->keepLookThrough([&] {
      m_skinData.setSkinFile(path);
      m_skinData.setActive(true);
    });
  } else {
    m_pane->keepLookThrough([&] { m_skinData.setActive(false); });
    if (items.size() >= 2) items.back()->setChecked(true);
  }
}

void TFrmMain::skinItemClick(MenuItem* sender) {
  for (MenuItem* item : skinItems()) item->setChecked(item == sender);
  if (sender->tag == 1) {
    m_pane->keepLookThrough([&] { m_skinData.setActive(false); });
    repaint();
    SettingsWrite write;
    write.put(settings::kSkinned, false);
    write.commit(*m_iniFile);
    return;
  }
  const QString path = skinPath(sender->caption());
  switch (checkSkinFile(path)) {
    case SkinFileState::Usable: break;
    case SkinFileState::Missing:
    case SkinFileState::Unreadable:
      showMessage(QStringLiteral("对应的皮肤文件已经丢失，请关闭软件，再重新打开软件！"));
      return;
    case SkinFileState::TooLarge: showMessage(tooLargeSkinText(path)); return;
  }
  m_pane->keepLookThrough([&] {
    m_skinData.setSkinFile(path);
    m_skinData.setActive(true);
  });
  SettingsWrite write;
  write.put(settings::kSkinName, sender->caption());
  write.put(settings::kSkinned, true);
  write.commit(*m_iniFile);
}

void TFrmMain::tabQianChange() { loadQianPicture(); }

void TFrmMain::loadQianPicture() {
  content().loadItemPicture(systemPictureItem(m_tabQian->tabIndex()), *m_jpgQian);
  m_imgQian->setPicture(*m_jpgQian);
}

void TFrmMain::menuHHelpClick() {
  const QString path = appPath + kHelpFile;
  if (!QFileInfo(path).isFile()) return;
  if (openDocument(path)) return;
  // Most Linux desktops have no viewer for CHM files; the same pages as HTML open in a browser.
  const QString pages = appPath + kHelpPages;
  if (QFileInfo(pages).isFile() && openDocument(pages)) return;
  messageBox(this, QStringLiteral("无法打开帮助：请安装 CHM 阅读器（Debian 软件包 xchm）或网页浏览器。"),
             QStringLiteral("软件帮助"), BoxButtons::Ok, BoxIcon::Information);
}

void TFrmMain::btoCeClick() {
  const int k = m_tabQian->tabIndex();
  auto dialog = std::make_unique<TFrmSelQian>();
  dialog->qianKind = k;
  dialog->beiSel = beiSel;
  const int result = dialog->showModal();
  beiSel = dialog->beiSel;
  const int lotIndex = dialog->qianNo;
  dialog.reset();
  if (result != mrOk) return;
  const QByteArray reading = composeReading(qianSystems[k], lotIndex, content());
  QStringList lines = readingLines(reading);
  for (QString& line : lines) line = shown(line);
  m_pane->showReading(lines);
}

void TFrmMain::menuYTuibeiClick() {
  auto viewer = std::make_unique<TFrmTuiBeiTu>();
  viewer->xiangIndex = xiangIndex;
  viewer->showModal();
  xiangIndex = viewer->xiangIndex;
}

void TFrmMain::showYuYanText(Prophecy prophecy) {
  const QString text = shown(prophecyLines(content(), prophecyTextOf(prophecy).item));
  auto window = std::make_unique<TFrmText>();
  window->memo1->setPlainText(text);
  window->memo1->moveCursor(QTextCursor::Start);
  window->showModal();
}

void TFrmMain::n2Click() { showYuYanText(Prophecy::QianKun); }
void TFrmMain::n3Click() { showYuYanText(Prophecy::Chang); }
void TFrmMain::n4Click() { showYuYanText(Prophecy::ShaoBing); }
void TFrmMain::n5Click() { showYuYanText(Prophecy::MeiHua); }
void TFrmMain::n6Click() { showYuYanText(Prophecy::TouTian); }
void TFrmMain::n7Click() { showYuYanText(Prophecy::MaQianKe); }
void TFrmMain::n9Click() { showYuYanText(Prophecy::ZaZhan); }

void TFrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (m_shown || event->spontaneous()) return;
  m_shown = true;
  runHandler([this] { formShow(); });
}

// The window manager frames the window some time after it is shown, and the client area does not
// move when it does; the first event after that puts the frame where it was stored.
bool TFrmMain::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (m_framePosition && isVisible() && frameGeometry().topLeft() != geometry().topLeft()) {
    const QPoint wanted = *m_framePosition;
    m_framePosition.reset();
    if (pos() != wanted) move(wanted);
  }
  return handled;
}

void TFrmMain::closeEvent(QCloseEvent* event) {
  runHandler([this] { formClose(); });
  event->accept();
}
