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
  setFont(FormFont());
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
  SetClientSize(879, 600);
  FormCreate();
}

TFrmMain::~TFrmMain() = default;

void TFrmMain::createTabStrip(QWidget* client) {
  TabQian = new TabControl(client);
  TabQian->setObjectName(QStringLiteral("TabQian"));
  TabQian->setFixedWidth(450);
  TabQian->OnChange = [this] { TabQianChange(); };
  ImgQian = new ImageControl(TabQian);
  ImgQian->setGeometry(26, 66, 399, 407);
  BtoCe = new QPushButton(QStringLiteral("诚心求测"), TabQian);
  BtoCe->setGeometry(344, 477, 83, 36);
  ConnectHandler(BtoCe, &QPushButton::clicked, this, [this] { BtoCeClick(); });
}

void TFrmMain::createPane(QWidget* client) {
  pane_ = std::make_unique<ReadingPane>(client);
  RedtOut = pane_->Editor();
  RedtOut->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(RedtOut, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopRdt->popup(RedtOut->viewport()->mapToGlobal(at)); });

  auto* layout = new QHBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(TabQian);
  layout->addWidget(RedtOut, 1);
  setTabOrder(TabQian, RedtOut);
}

void TFrmMain::createMainMenu() {
  MainMenu1 = menuBar();
  menuYuYan = MainMenu1->addMenu(QStringLiteral("民间预言"));
  menu_y_tuibei = addItem(menuYuYan, QStringLiteral("李淳风－推背图"));
  ConnectHandler(menu_y_tuibei, &QAction::triggered, this, [this] { menu_y_tuibeiClick(); });
  menuYuYan->addSeparator();
  N2 = addProphecyItem(Prophecy::QianKun, &TFrmMain::N2Click);
  N3 = addProphecyItem(Prophecy::Chang, &TFrmMain::N3Click);
  N4 = addProphecyItem(Prophecy::ShaoBing, &TFrmMain::N4Click);
  N5 = addProphecyItem(Prophecy::MeiHua, &TFrmMain::N5Click);
  N6 = addProphecyItem(Prophecy::TouTian, &TFrmMain::N6Click);
  N7 = addProphecyItem(Prophecy::MaQianKe, &TFrmMain::N7Click);
  N9 = addProphecyItem(Prophecy::ZaZhan, &TFrmMain::N9Click);
  menuYuYan->addSeparator();
  N10 = menuYuYan->addMenu(QStringLiteral("文本设置"));
  N11 = addItem(N10, QStringLiteral("默认值"));
  N12 = addItem(N10, QStringLiteral("字体"));
  N13 = addItem(N10, QStringLiteral("背景色"));
  ConnectHandler(N11, &QAction::triggered, this, [this] { N11Click(); });
  ConnectHandler(N12, &QAction::triggered, this, [this] { N12Click(); });
  ConnectHandler(N13, &QAction::triggered, this, [this] { N13Click(); });

  menuOption = MainMenu1->addMenu(QStringLiteral("选项(&O)"));
  Opt_Skin = menuOption->addMenu(QStringLiteral("界面风格"));
  createScriptItems();

  menuHelp = MainMenu1->addMenu(QStringLiteral("帮助"));
  menu_h_help = addItem(menuHelp, QStringLiteral("软件帮助"));
  ConnectHandler(menu_h_help, &QAction::triggered, this, [this] { menu_h_helpClick(); });
}

// Each choice is written in its own script, whatever the program shows.
void TFrmMain::createScriptItems() {
  menuOption->addSeparator();
  auto* group = new QActionGroup(this);
  const std::pair<TextScript, QString> choices[] = {{TextScript::Simplified, QStringLiteral("简体中文")},
                                                    {TextScript::HongKong, QStringLiteral("繁體中文（香港）")},
                                                    {TextScript::Taiwan, QStringLiteral("繁體中文（台灣）")}};
  for (const auto& choice : choices) {
    const TextScript script = choice.first;
    QAction* item = addItem(menuOption, choice.second);
    item->setCheckable(true);
    item->setChecked(script == TextScript::Simplified);
    KeepScript(item);
    group->addAction(item);
    ConnectHandler(item, &QAction::triggered, this, [this, script] { ScriptItemClick(script); });
    scriptItems_.append(item);
  }
}

void TFrmMain::ScriptItemClick(TextScript script) {
  showInScript(script);
  SettingsWrite write;
  write.Put(settings::kScript, static_cast<int>(script));
  write.Commit(*IniFile);
}

// The window's words, the Song face and Qt's own dialogs follow the script; what the pane holds
// stays as it is, the next reading comes in the new script.
void TFrmMain::showInScript(TextScript script) {
  SetCurrentScript(script);
  for (qsizetype i = 0; i < scriptItems_.size(); ++i) scriptItems_[i]->setChecked(static_cast<int>(script) == i);
  InstallChineseFonts(script);
  Application::InstallQtTranslations(script);
  // The same font asked for again would come from the toolkit's cache, resolved by the old
  // substitutions: the script's faces are named after it, so it is resolved anew.
  QFont paneFont = pane_->Font();
  paneFont.setFamilies(QStringList{paneFont.family()} + QFont::substitutes(paneFont.family()));
  ShowWindowInScript(this);
  pane_->SetFont(paneFont);
}

QAction* TFrmMain::addProphecyItem(Prophecy prophecy, void (TFrmMain::*handler)()) {
  QAction* item = addItem(menuYuYan, ProphecyTextOf(prophecy).caption);
  ConnectHandler(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  return item;
}

void TFrmMain::createPaneMenu() {
  PopRdt = new QMenu(this);
  MenuItem5 = addItem(PopRdt, QStringLiteral("撤销"));
  PopRdt->addSeparator();
  MenuItem7 = addItem(PopRdt, QStringLiteral("复制"));
  MenuItem8 = addItem(PopRdt, QStringLiteral("粘贴"));
  MenuItem9 = addItem(PopRdt, QStringLiteral("剪切"));
  MenuItem10 = addItem(PopRdt, QStringLiteral("删除"));
  MenuItem11 = addItem(PopRdt, QStringLiteral("全选"));
  PopRdt->addSeparator();
  RlySetFont = addGlyphItem(PopRdt, QStringLiteral("设置选中文字"), QStringLiteral("setfont"));
  PopRdt->addSeparator();
  Rlyimport = addGlyphItem(PopRdt, QStringLiteral("导入文件"), QStringLiteral("import"));
  RlysaveAs = addGlyphItem(PopRdt, QStringLiteral("另存为"), QStringLiteral("saveas"));
  Rlyprint = addGlyphItem(PopRdt, QStringLiteral("打印"), QStringLiteral("print"));
  ConnectHandler(MenuItem5, &QAction::triggered, this, [this] { MenuItem5Click(); });
  ConnectHandler(MenuItem7, &QAction::triggered, this, [this] { MenuItem7Click(); });
  ConnectHandler(MenuItem8, &QAction::triggered, this, [this] { MenuItem8Click(); });
  ConnectHandler(MenuItem9, &QAction::triggered, this, [this] { MenuItem9Click(); });
  ConnectHandler(MenuItem10, &QAction::triggered, this, [this] { MenuItem10Click(); });
  ConnectHandler(MenuItem11, &QAction::triggered, this, [this] { MenuItem11Click(); });
  ConnectHandler(RlySetFont, &QAction::triggered, this, [this] { RlySetFontClick(); });
  ConnectHandler(Rlyimport, &QAction::triggered, this, [this] { RlyimportClick(); });
  ConnectHandler(RlysaveAs, &QAction::triggered, this, [this] { RlysaveAsClick(); });
  ConnectHandler(Rlyprint, &QAction::triggered, this, [this] { RlyprintClick(); });
}

// Owned by the window for its whole life.
void TFrmMain::createDialogs() {
  dlgsave = new FileDialog(FileDialog::Kind::Save, this);
  dlgimport = new FileDialog(FileDialog::Kind::Open, this);
  dlgprint = new PrintDialog(this);
  dlgfont = new FontDialog(this);
  QFont designFont(QStringLiteral("MS Sans Serif"));
  designFont.setPixelSize(11);
  dlgfont->Font = designFont;
  dlgcolor = new ColorDialog(this);
}

// The client area lies below the menu bar, whether or not the window has been laid out yet.
int TFrmMain::ClientWidth() const { return width(); }

int TFrmMain::ClientHeight() const { return height() - MainMenu1->sizeHint().height(); }

void TFrmMain::SetClientSize(int width, int height) {
  resize(width, height + MainMenu1->sizeHint().height());
}

void TFrmMain::FormCreate() { AppPath = AppPathFromExecutable(ExecutablePath()); }

void TFrmMain::FormShow() {
  JpgQian = std::make_unique<JpegPicture>();
  for (const QianSystem& system : QianSystems) TabQian->AddTab(system.Caption());
  const UserFolders user = UserFoldersFromEnvironment();
  IniFile = std::make_unique<::IniFile>(SettingsFilePath(AppPath, QFileInfo(AppPath).isWritable(), user));
  skinFolders_ = SkinFolders(AppPath, user);
  BuildSkinMenu(Opt_Skin);
  RestoreSkin();
  restoreGeometry();
  restorePane();
  showInScript(TextScriptFromSetting(ReadSetting(*IniFile, settings::kScript)));
  // A stored tab below 0 selects the first; one past the last is refused and the first stays.
  TabQian->SetTabIndex(std::max(0, ReadSetting(*IniFile, settings::kSelectedTab)));
  LoadQianPicture();
}

// Stored values the screens can show come back exactly; others are brought within reach.
void TFrmMain::restoreGeometry() {
  move(ReadSetting(*IniFile, settings::kLeft), y());
  move(x(), ReadSetting(*IniFile, settings::kTop));
  SetClientSize(ReadSetting(*IniFile, settings::kWidth), ClientHeight());
  SetClientSize(ClientWidth(), ReadSetting(*IniFile, settings::kHeight));
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens.append(screen->availableGeometry());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize extra(frameGeometry().width() - width(), frameGeometry().height() - height() +
                                                              MainMenu1->sizeHint().height());
    const QSize fitted =
        FitClientSize({ClientWidth(), ClientHeight()}, screen->availableVirtualGeometry().size(), extra);
    if (fitted != QSize(ClientWidth(), ClientHeight())) SetClientSize(fitted.width(), fitted.height());
  }
  move(KeepTitleBarOnScreen(pos(), frameGeometry().width(), screens));
  framePosition_ = pos();
  // A state outside 0..2 is no window state: the window stays normal.
  switch (ReadSetting(*IniFile, settings::kState)) {
    case 1: setWindowState(Qt::WindowMinimized); break;
    case 2: setWindowState(Qt::WindowMaximized); break;
    default: break;
  }
}

void TFrmMain::restorePane() {
  QFont font = pane_->Font();
  font.setFamily(ReadSetting(*IniFile, settings::kFontName));
  const int size = ReadSetting(*IniFile, settings::kFontSize);
  if (size > 0) font.setPointSize(size);
  pane_->SetFont(font);
  SetPaneBackground(ReadSetting(*IniFile, settings::kBackground));
}

int TFrmMain::PaneBackground() const { return pane_->Background(); }

void TFrmMain::SetPaneBackground(int colour) { pane_->SetBackground(colour); }

QColor TFrmMain::PaneFontColor() const { return pane_->FontColor(); }

void TFrmMain::SetPaneFontColor(const QColor& colour) { pane_->SetFontColor(colour); }

void TFrmMain::N11Click() {
  QFont font = pane_->Font();
  font.setFamily(kSongFace);
  font.setPointSize(12);
  pane_->SetFont(font);
  SetPaneBackground(0x00C0CCD0);
  ShowMessage(QStringLiteral("设置完成"));
}

void TFrmMain::N12Click() {
  dlgfont->Font = pane_->Font();
  dlgfont->Color = PaneFontColor();
  if (!dlgfont->Execute()) return;
  // Name, size and colour only: a style or script chosen in the dialog is not applied.
  QFont font = pane_->Font();
  font.setFamily(dlgfont->Font.family());
  font.setPointSizeF(dlgfont->Font.pointSizeF());
  pane_->SetFont(font);
  SetPaneFontColor(dlgfont->Color);
  ShowMessage(QStringLiteral("设置完成"));
}

void TFrmMain::N13Click() {
  dlgcolor->Color = ColorFromTColor(PaneBackground());
  if (!dlgcolor->Execute()) return;
  SetPaneBackground(TColorFromColor(dlgcolor->Color));
  ShowMessage(QStringLiteral("设置完成"));
}

void TFrmMain::MenuItem5Click() { RedtOut->undo(); }
void TFrmMain::MenuItem7Click() { RedtOut->copy(); }
void TFrmMain::MenuItem8Click() { RedtOut->paste(); }
void TFrmMain::MenuItem9Click() { RedtOut->cut(); }
void TFrmMain::MenuItem10Click() { RedtOut->textCursor().removeSelectedText(); }
void TFrmMain::MenuItem11Click() { RedtOut->selectAll(); }

void TFrmMain::RlySetFontClick() {
  QTextCursor cursor = RedtOut->textCursor();
  if (cursor.selectionEnd() - cursor.selectionStart() <= 0) return;
  const QTextCharFormat selection = cursor.charFormat();
  dlgfont->Font = selection.font().resolve(pane_->Font());
  dlgfont->Color = selection.hasProperty(QTextFormat::ForegroundBrush) ? selection.foreground().color()
                                                                      : PaneFontColor();
  if (!dlgfont->Execute()) return;
  QTextCharFormat chosen;
  chosen.setFont(dlgfont->Font, QTextCharFormat::FontPropertiesAll);
  chosen.setForeground(dlgfont->Color);
  cursor.mergeCharFormat(chosen);
}

void TFrmMain::RlyimportClick() {
  dlgimport->Filter = QStringLiteral("All.rtf|*.rtf|All.txt|*.txt");
  dlgimport->FilterIndex = 1;
  if (!dlgimport->Execute()) return;
  bool imported = false;
  {
    const BusyCursor busy;
    imported = pane_->Import(dlgimport->FileName);
  }
  if (!imported) {
    MessageBox(this, QStringLiteral("导入文件出错,请重试一次"), QStringLiteral("重试一次"), BoxButtons::Ok,
               BoxIcon::None);
  }
}

void TFrmMain::RlysaveAsClick() {
  dlgsave->Filter = QStringLiteral("Rtf格式|*.rtf|Txt格式|*.txt");
  dlgsave->DefaultExt = QString();
  if (!dlgsave->Execute()) return;
  QString extension = QStringLiteral(".rtf");
  if (dlgsave->FilterIndex == 2) {
    // A character GBK lacks is reported before anything is written, not lost as "?".
    if (const QString problem = pane_->GbkProblem(); !problem.isEmpty()) {
      MessageBox(this, problem, QStringLiteral("另存为"), BoxButtons::Ok, BoxIcon::Warning);
      return;
    }
    extension = QStringLiteral(".txt");
    pane_->PlainText = true;
  }
  {
    const auto switchOff = qScopeGuard([this] { pane_->PlainText = false; });
    const BusyCursor busy;
    pane_->Save(dlgsave->FileName + extension);
  }
  ShowMessage(QStringLiteral("已保存！"));
}

void TFrmMain::RlyprintClick() {
  if (MessageBox(this, QStringLiteral("准备开始打印吗?"), QStringLiteral("打印"), BoxButtons::YesNo,
                 BoxIcon::Information) != IDYES) {
    return;
  }
  try {
    if (!dlgprint->Execute()) return;
    // The longest of the pane's jobs: its progress shows, and it can be stopped between pages.
    const BusyCursor busy;
    QProgressDialog progress(QStringLiteral("正在打印…"), QStringLiteral("取消"), 0, 0, this);
    progress.setWindowTitle(QStringLiteral("打印"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    pane_->Print(dlgprint->Printer(), [&progress](int printedPages) {
      progress.setLabelText(QStringLiteral("正在打印…已印 %1 页").arg(printedPages));
      QCoreApplication::processEvents();
      return !progress.wasCanceled();
    });
  } catch (const std::exception&) {
    MessageBox(this, QStringLiteral("打印错误，请检查打印设备！"), QStringLiteral("打印错误"), BoxButtons::Ok,
               BoxIcon::Error);
  }
}

void TFrmMain::FormClose() {
  if (!IniFile) return;  // closed before it was ever shown: no settings were read
  writeSettings();
  JpgQian.reset();
  IniFile.reset();
}

// One pass over the file: every key in its place, then one replacement.
void TFrmMain::writeSettings() {
  SettingsWrite write;
  const Qt::WindowStates state = windowState();
  if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
    write.Put(settings::kLeft, x());
    write.Put(settings::kTop, y());
    write.Put(settings::kWidth, ClientWidth());
    write.Put(settings::kHeight, ClientHeight());
  }
  write.Put(settings::kState, state & Qt::WindowMinimized ? 1 : state & Qt::WindowMaximized ? 2 : 0);
  write.Put(settings::kFontName, pane_->Font().family());
  write.Put(settings::kFontSize, pane_->Font().pointSize());
  write.Put(settings::kBackground, PaneBackground());
  write.Put(settings::kSelectedTab, TabQian->TabIndex());
  write.Commit(*IniFile);
}

void TFrmMain::BuildSkinMenu(QMenu* Parent) {
  // Listed by name without regard to case, so the order does not depend on the file system; a
  // user's skin of the same name as one of the program's is the program's.
  QStringList names;
  for (const QString& folder : skinFolders_) {
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.skn")}, QDir::Files | QDir::Hidden)) {
      if (!names.contains(name, Qt::CaseInsensitive)) names.append(name);
    }
  }
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  if (names.isEmpty()) {
    // Without skins the item is a plain one that does nothing, not an empty submenu.
    Parent->menuAction()->setMenu(static_cast<QMenu*>(nullptr));
    return;
  }
  for (const QString& name : names) {
    auto* item = new MenuItem(name.section(u'.', 0, 0), Parent);
    KeepScript(item);  // a file's name
    item->setCheckable(true);
    ConnectHandler(item, &QAction::triggered, this, [this, item] { SkinItemClick(item); });
    Parent->addAction(item);
  }
  // A line, without the "-" some styles would draw as text.
  Parent->addSeparator();
  auto* system = new MenuItem(QStringLiteral("系统默认"), Parent);
  system->Tag = 1;
  system->setCheckable(true);
  ConnectHandler(system, &QAction::triggered, this, [this, system] { SkinItemClick(system); });
  Parent->addAction(system);
}

// The skin file of a skin's name: the first folder that holds it, else where the program keeps
// its own.
QString TFrmMain::skinPath(const QString& name) const {
  const QString file = name + QStringLiteral(".skn");
  for (const QString& folder : skinFolders_) {
    if (!FindFileIgnoringCase(folder + file).isEmpty()) return folder + file;
  }
  return AppPath + kSkinFolder + file;
}

QList<MenuItem*> TFrmMain::SkinItems() const {
  QList<MenuItem*> items;
  for (QAction* action : Opt_Skin->actions()) {
    if (auto* item = qobject_cast<MenuItem*>(action)) items.append(item);
  }
  return items;
}

namespace {

QString tooLargeSkinText(const QString& path) {
  return QStringLiteral("皮肤文件 %1 太大（超过 1 MB），未能使用。").arg(QDir::toNativeSeparators(FindFileIgnoringCase(path)));
}

}  // namespace

void TFrmMain::RestoreSkin() {
  const QList<MenuItem*> items = SkinItems();
  if (ReadSetting(*IniFile, settings::kSkinned)) {
    const QString name = ReadSetting(*IniFile, settings::kSkinName);
    const QString path = skinPath(name);
    for (MenuItem* item : items) item->setChecked(item->Caption() == name);
    if (CheckSkinFile(path) == SkinFileState::TooLarge) ShowMessage(tooLargeSkinText(path));
    pane_->KeepLookThrough([&] {
      SkinData.SetSkinFile(path);
      SkinData.SetActive(true);
    });
  } else {
    pane_->KeepLookThrough([&] { SkinData.SetActive(false); });
    if (items.size() >= 2) items.back()->setChecked(true);
  }
}

void TFrmMain::SkinItemClick(MenuItem* Sender) {
  for (MenuItem* item : SkinItems()) item->setChecked(item == Sender);
  if (Sender->Tag == 1) {
    pane_->KeepLookThrough([&] { SkinData.SetActive(false); });
    repaint();
    SettingsWrite write;
    write.Put(settings::kSkinned, false);
    write.Commit(*IniFile);
    return;
  }
  const QString path = skinPath(Sender->Caption());
  switch (CheckSkinFile(path)) {
    case SkinFileState::Usable: break;
    case SkinFileState::Missing:
    case SkinFileState::Unreadable:
      ShowMessage(QStringLiteral("对应的皮肤文件已经丢失，请关闭软件，再重新打开软件！"));
      return;
    case SkinFileState::TooLarge: ShowMessage(tooLargeSkinText(path)); return;
  }
  pane_->KeepLookThrough([&] {
    SkinData.SetSkinFile(path);
    SkinData.SetActive(true);
  });
  SettingsWrite write;
  write.Put(settings::kSkinName, Sender->Caption());
  write.Put(settings::kSkinned, true);
  write.Commit(*IniFile);
}

void TFrmMain::TabQianChange() { LoadQianPicture(); }

void TFrmMain::LoadQianPicture() {
  Content().LoadItemPicture(SystemPictureItem(TabQian->TabIndex()), *JpgQian);
  ImgQian->SetPicture(*JpgQian);
}

void TFrmMain::menu_h_helpClick() {
  const QString path = AppPath + kHelpFile;
  if (!QFileInfo(path).isFile()) return;
  if (OpenDocument(path)) return;
  // Most Linux desktops have no viewer for CHM files; the same pages as HTML open in a browser.
  const QString pages = AppPath + kHelpPages;
  if (QFileInfo(pages).isFile() && OpenDocument(pages)) return;
  MessageBox(this, QStringLiteral("无法打开帮助：请安装 CHM 阅读器（Debian 软件包 xchm）或网页浏览器。"),
             QStringLiteral("软件帮助"), BoxButtons::Ok, BoxIcon::Information);
}

void TFrmMain::BtoCeClick() {
  const int k = TabQian->TabIndex();
  auto dialog = std::make_unique<TFrmSelQian>();
  dialog->QianKind = k;
  dialog->BeiSel = BeiSel;
  const int result = dialog->ShowModal();
  BeiSel = dialog->BeiSel;
  const int lotIndex = dialog->QianNo;
  dialog.reset();
  if (result != mrOk) return;
  const QByteArray reading = ComposeReading(QianSystems[k], lotIndex, Content());
  QStringList lines = ReadingLines(reading);
  for (QString& line : lines) line = Shown(line);
  pane_->ShowReading(lines);
}

void TFrmMain::menu_y_tuibeiClick() {
  auto viewer = std::make_unique<TFrmTuiBeiTu>();
  viewer->XiangIndex = XiangIndex;
  viewer->ShowModal();
  XiangIndex = viewer->XiangIndex;
}

void TFrmMain::ShowYuYanText(Prophecy prophecy) {
  const QString text = Shown(ProphecyLines(Content(), ProphecyTextOf(prophecy).item));
  auto window = std::make_unique<TFrmText>();
  window->Memo1->setPlainText(text);
  window->Memo1->moveCursor(QTextCursor::Start);
  window->ShowModal();
}

void TFrmMain::N2Click() { ShowYuYanText(Prophecy::QianKun); }
void TFrmMain::N3Click() { ShowYuYanText(Prophecy::Chang); }
void TFrmMain::N4Click() { ShowYuYanText(Prophecy::ShaoBing); }
void TFrmMain::N5Click() { ShowYuYanText(Prophecy::MeiHua); }
void TFrmMain::N6Click() { ShowYuYanText(Prophecy::TouTian); }
void TFrmMain::N7Click() { ShowYuYanText(Prophecy::MaQianKe); }
void TFrmMain::N9Click() { ShowYuYanText(Prophecy::ZaZhan); }

void TFrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  RunHandler([this] { FormShow(); });
}

// The window manager frames the window some time after it is shown, and the client area does not
// move when it does; the first event after that puts the frame where it was stored.
bool TFrmMain::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (framePosition_ && isVisible() && frameGeometry().topLeft() != geometry().topLeft()) {
    const QPoint wanted = *framePosition_;
    framePosition_.reset();
    if (pos() != wanted) move(wanted);
  }
  return handled;
}

void TFrmMain::closeEvent(QCloseEvent* event) {
  RunHandler([this] { FormClose(); });
  event->accept();
}
