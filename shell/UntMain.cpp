/*
 * Builds and runs the main window: a tab strip with a picture and a button on the left, a text
 * pane on the right, and the menus. The constructor makes the widgets and dialogs and sets
 * AppPath; the first show event opens the settings file and restores skin, geometry, pane and tab
 * from it, and closing writes them back. The pane is filled by a reading or an imported file, and
 * its content leaves by saving or printing. Its colours are kept in members and applied again
 * after each skin change, because a skin restyles the widgets.
 */
#include "shell/UntMain.h"

#include "content/ContentStore.h"
#include "divination/QianSystems.h"
#include "divination/Reading.h"
#include "divination/UntSelQian.h"
#include "platform/AppPath.h"
#include "platform/Application.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/JpegPicture.h"
#include "platform/Errors.h"
#include "platform/Gbk.h"
#include "platform/Modal.h"
#include "platform/Printing.h"
#include "platform/Rtf.h"
#include "prophecy/UntText.h"
#include "prophecy/UntTuiBei.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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
  // Has to follow createMainMenu, since the window's height is worked out from the menu bar's size
  // hint.
  SetClientSize(879, 600);
  // These two outlive the dialogs that use them: each dialog gets the value on opening and hands
  // it back on closing.
  XiangIndex = 0;
  BeiSel = 0;
  FormCreate();
}

TFrmMain::~TFrmMain() = default;

void TFrmMain::createTabStrip(QWidget* client) {
  TabQian = new TabControl(client);
  TabQian->setObjectName(QStringLiteral("TabQian"));
  TabQian->setFixedWidth(450);
  TabQian->OnChange = [this] { TabQianChange(); };
  // The picture and the button are children of the strip itself at fixed places, so one of each
  // serves every tab; LoadQianPicture changes the picture when the tab changes.
  ImgQian = new ImageControl(TabQian);
  ImgQian->setGeometry(26, 66, 399, 407);
  BtoCe = new QPushButton(QStringLiteral("诚心求测"), TabQian);
  BtoCe->setGeometry(344, 477, 83, 36);
  ConnectHandler(BtoCe, &QPushButton::clicked, this, [this] { BtoCeClick(); });
}

void TFrmMain::createPane(QWidget* client) {
  RedtOut = new QTextEdit(client);
  RedtOut->setObjectName(QStringLiteral("RedtOut"));
  RedtOut->setAcceptRichText(true);
  QFont font(kSongFace);
  // Holds until the first show, when restorePane sets the stored size.
  font.setPointSize(9);
  RedtOut->setFont(font);
  QPalette palette = RedtOut->palette();
  // The selection stays in view while another window has the focus.
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  RedtOut->setPalette(palette);
  applyPaneColours();
  RedtOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RedtOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Turns off the pane's built-in context menu and emits the signal connected below instead.
  RedtOut->setContextMenuPolicy(Qt::CustomContextMenu);
  // A scroll area reports the point in its viewport's coordinates, so it is mapped from the
  // viewport. PopRdt is read only when the signal arrives, which lets createPaneMenu run after
  // this method.
  connect(RedtOut, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopRdt->popup(RedtOut->viewport()->mapToGlobal(at)); });

  auto* layout = new QHBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(TabQian);
  // The stretch gives the pane all the width that the strip's fixed 450 pixels leave.
  layout->addWidget(RedtOut, 1);
  setTabOrder(TabQian, RedtOut);
}

void TFrmMain::createMainMenu() {
  MainMenu1 = menuBar();
  menuYuYan = MainMenu1->addMenu(QStringLiteral("民间预言"));
  menu_y_tuibei = addItem(menuYuYan, QStringLiteral("李淳风－推背图"));
  N1 = menuYuYan->addSeparator();
  N2 = addItem(menuYuYan, QStringLiteral("乾坤万年歌"));
  N3 = addItem(menuYuYan, QStringLiteral("黄檗禅师诗"));
  N4 = addItem(menuYuYan, QStringLiteral("刘伯温－烧饼歌"));
  N5 = addItem(menuYuYan, QStringLiteral("邵康节－梅花诗"));
  N6 = addItem(menuYuYan, QStringLiteral("透天玄机"));
  N7 = addItem(menuYuYan, QStringLiteral("诸葛亮－马前课"));
  N9 = addItem(menuYuYan, QStringLiteral("古代杂占"));
  N8 = menuYuYan->addSeparator();
  N10 = menuYuYan->addMenu(QStringLiteral("文本设置"));
  N11 = addItem(N10, QStringLiteral("默认值"));
  N12 = addItem(N10, QStringLiteral("字体"));
  N13 = addItem(N10, QStringLiteral("背景色"));
  ConnectHandler(N11, &QAction::triggered, this, [this] { N11Click(); });
  ConnectHandler(N12, &QAction::triggered, this, [this] { N12Click(); });
  ConnectHandler(N13, &QAction::triggered, this, [this] { N13Click(); });
  ConnectHandler(menu_y_tuibei, &QAction::triggered, this, [this] { menu_y_tuibeiClick(); });
  ConnectHandler(N2, &QAction::triggered, this, [this] { N2Click(); });
  ConnectHandler(N3, &QAction::triggered, this, [this] { N3Click(); });
  ConnectHandler(N4, &QAction::triggered, this, [this] { N4Click(); });
  ConnectHandler(N5, &QAction::triggered, this, [this] { N5Click(); });
  ConnectHandler(N6, &QAction::triggered, this, [this] { N6Click(); });
  ConnectHandler(N7, &QAction::triggered, this, [this] { N7Click(); });
  ConnectHandler(N9, &QAction::triggered, this, [this] { N9Click(); });

  menuOption = MainMenu1->addMenu(QStringLiteral("选项(&O)"));
  // Stays empty until BuildSkinMenu fills it at the first show; AppPath, which leads to the skins,
  // is not set yet.
  Opt_Skin = menuOption->addMenu(QStringLiteral("界面风格"));

  menuHelp = MainMenu1->addMenu(QStringLiteral("帮助"));
  menu_h_help = addItem(menuHelp, QStringLiteral("软件帮助"));
  ConnectHandler(menu_h_help, &QAction::triggered, this, [this] { menu_h_helpClick(); });
}

void TFrmMain::createPaneMenu() {
  PopRdt = new QMenu(this);
  MenuItem5 = addItem(PopRdt, QStringLiteral("撤销"));
  MenuItem6 = PopRdt->addSeparator();
  MenuItem7 = addItem(PopRdt, QStringLiteral("复制"));
  MenuItem8 = addItem(PopRdt, QStringLiteral("粘贴"));
  MenuItem9 = addItem(PopRdt, QStringLiteral("剪切"));
  MenuItem10 = addItem(PopRdt, QStringLiteral("删除"));
  MenuItem11 = addItem(PopRdt, QStringLiteral("全选"));
  MenuItem12 = PopRdt->addSeparator();
  RlySetFont = addGlyphItem(PopRdt, QStringLiteral("设置选中文字"), QStringLiteral("setfont"));
  Rly = PopRdt->addSeparator();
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

// The client area lies below the menu bar, whether or not the window has been laid out yet.
void TFrmMain::createDialogs() {
  // setParent makes the window the owner of each dialog, which is built once and used again. The
  // handlers for files, fonts and colours therefore set the fields they need before each Execute.
  dlgsave = new FileDialog(FileDialog::Kind::Save, this);
  dlgsave->setParent(this);
  dlgimport = new FileDialog(FileDialog::Kind::Open, this);
  dlgimport->setParent(this);
  dlgprint = new PrintDialog(this);
  dlgprint->setParent(this);
  dlgfont = new FontDialog(this);
  dlgfont->setParent(this);
  QFont designFont(QStringLiteral("MS Sans Serif"));
  designFont.setPixelSize(11);
  dlgfont->Font = designFont;
  dlgcolor = new ColorDialog(this);
  dlgcolor->setParent(this);
}

int TFrmMain::ClientWidth() const { return width(); }

// The size hint stands in for the menu bar's real height, which is not settled before the first
// layout. SetClientSize adds the same hint, so the two undo each other: with a hint of 22,
// SetClientSize(879, 600) makes the window 622 high and ClientHeight returns 600.
int TFrmMain::ClientHeight() const { return height() - MainMenu1->sizeHint().height(); }

void TFrmMain::SetClientSize(int width, int height) {
  resize(width, height + MainMenu1->sizeHint().height());
}

// Has to run before FormShow, which builds the paths of the settings file and the skins from
// AppPath.
void TFrmMain::FormCreate() { AppPath = AppPathFromExecutable(ExecutablePath()); }

// The order matters. The settings file is opened before the steps that read it, the skin menu is
// built before RestoreSkin ticks one of its items, and the tabs are added before the stored one is
// selected.
void TFrmMain::FormShow() {
  // LoadQianPicture dereferences this, so it has to exist before a tab change can call that
  // method.
  JpgQian = std::make_unique<JpegPicture>();
  // Tabs follow the order of QianSystems, so that a tab's index is also the index of its system;
  // LoadQianPicture and BtoCeClick rely on this.
  for (const QianSystem& system : QianSystems) TabQian->AddTab(system.Caption());
  // The member hides the class of the same name, hence the leading "::".
  IniFile = std::make_unique<::IniFile>(AppPath + kSettingsFile);
  BuildSkinMenu(Opt_Skin);
  RestoreSkin();
  restoreGeometry();
  restorePane();
  // A stored tab below 0 selects the first; one past the last is refused and the first stays.
  TabQian->SetTabIndex(std::max(0, IniFile->ReadInteger("qian", "sel", 0)));
  // Called outright, so that the first picture does not depend on SetTabIndex reporting a change.
  LoadQianPicture();
}

// Each step sets one value and passes the other back as it stands. The size is that of the client
// area, as writeSettings stores it. Position and size are set before the state, so that a
// minimised or maximised window has a normal geometry to return to.
void TFrmMain::restoreGeometry() {
  move(IniFile->ReadInteger("window", "left", 10), y());
  move(x(), IniFile->ReadInteger("window", "top", 10));
  SetClientSize(IniFile->ReadInteger("window", "width", 600), ClientHeight());
  SetClientSize(ClientWidth(), IniFile->ReadInteger("window", "height", 600));
  // A state outside 0..2 is no window state: the window stays normal.
  switch (IniFile->ReadInteger("window", "state", 0)) {
    case 1: setWindowState(Qt::WindowMinimized); break;
    case 2: setWindowState(Qt::WindowMaximized); break;
    default: break;
  }
}

void TFrmMain::restorePane() {
  QFont font = RedtOut->font();
  font.setFamily(IniFile->ReadString("text", "name", kSongFace));
  const int size = IniFile->ReadInteger("text", "size", 12);
  // setPointSize accepts only sizes above 0; with any other stored value the pane keeps the size
  // it has.
  if (size > 0) font.setPointSize(size);
  RedtOut->setFont(font);
  SetPaneBackground(IniFile->ReadInteger("text", "bkcolor", 0xFFFFFF));
}

// The colour number is kept as given, so a system colour is written back as the same number.
int TFrmMain::PaneBackground() const { return paneBackgroundNumber_; }

// Changes the number, the colour made from it and the widget together. Setting only one of them
// would let the settings file and the screen disagree.
void TFrmMain::SetPaneBackground(int colour) {
  paneBackgroundNumber_ = colour;
  paneBackground_ = ColorFromTColor(colour);
  applyPaneColours();
}

// The pane's colours go in a style sheet of its own as well as its palette: under an application
// style sheet (a skin) the palette alone does not reach the pane's viewport.
void TFrmMain::applyPaneColours() {
  QPalette palette = RedtOut->palette();
  palette.setColor(QPalette::Base, paneBackground_);
  palette.setColor(QPalette::Text, paneFontColor_);
  RedtOut->setPalette(palette);
  // The selector matches the object name given in createPane; if either changed alone, the rule
  // would no longer reach the pane. name() yields the form "#rrggbb".
  RedtOut->setStyleSheet(QStringLiteral("QTextEdit#RedtOut { background-color: %1; color: %2; }")
                             .arg(paneBackground_.name(), paneFontColor_.name()));
}

// A skin change restyles every widget; the pane keeps the font and colours the user chose.
void TFrmMain::changeSkin(const std::function<void()>& change) {
  // Taken before the change, because a skin's style sheet may alter what font() returns. The
  // colours need no such copy, since they are kept in members.
  const QFont font = RedtOut->font();
  change();
  RedtOut->setFont(font);
  applyPaneColours();
}

QColor TFrmMain::PaneFontColor() const { return paneFontColor_; }

void TFrmMain::SetPaneFontColor(const QColor& colour) {
  paneFontColor_ = colour;
  applyPaneColours();
}

// Resets face, size and background; the text colour stays as it is.
void TFrmMain::N11Click() {
  QFont font = RedtOut->font();
  font.setFamily(kSongFace);
  font.setPointSize(12);
  RedtOut->setFont(font);
  // The bytes run blue, green, red: C0, CC and D0 here, which the style sheet receives as
  // "#d0ccc0".
  SetPaneBackground(0x00C0CCD0);
  ShowMessage(QStringLiteral("设置完成"));
}

void TFrmMain::N12Click() {
  // The dialog opens with the pane's present font and colour, and cancelling leaves both
  // untouched.
  dlgfont->Font = RedtOut->font();
  dlgfont->Color = PaneFontColor();
  if (!dlgfont->Execute()) return;
  // Name, size and colour only: a style or script chosen in the dialog is not applied.
  QFont font = RedtOut->font();
  font.setFamily(dlgfont->Font.family());
  // The fractional form carries a size such as 10.5 over to the pane unrounded.
  font.setPointSizeF(dlgfont->Font.pointSizeF());
  RedtOut->setFont(font);
  SetPaneFontColor(dlgfont->Color);
  ShowMessage(QStringLiteral("设置完成"));
}

void TFrmMain::N13Click() {
  dlgcolor->Color = ColorFromTColor(PaneBackground());
  if (!dlgcolor->Execute()) return;
  // Only an accepted choice replaces the number; after a cancel a stored system colour is still
  // the same number.
  SetPaneBackground(TColorFromColor(dlgcolor->Color));
  ShowMessage(QStringLiteral("设置完成"));
}

void TFrmMain::MenuItem5Click() { RedtOut->undo(); }
void TFrmMain::MenuItem7Click() { RedtOut->copy(); }
void TFrmMain::MenuItem8Click() { RedtOut->paste(); }
void TFrmMain::MenuItem9Click() { RedtOut->cut(); }
// Unlike cut, this leaves the clipboard alone. textCursor() returns a copy, but the removal acts
// on the document and can be undone; without a selection nothing happens.
void TFrmMain::MenuItem10Click() { RedtOut->textCursor().removeSelectedText(); }
void TFrmMain::MenuItem11Click() { RedtOut->selectAll(); }

void TFrmMain::RlySetFontClick() {
  QTextCursor cursor = RedtOut->textCursor();
  if (cursor.selectionEnd() - cursor.selectionStart() <= 0) return;
  // This is the format of a single character at the cursor, so for a mixed selection the dialog
  // opens with just one of its formats.
  const QTextCharFormat selection = cursor.charFormat();
  // resolve fills in from the pane's font whatever the selection does not set itself, so the
  // dialog starts from what is seen.
  dlgfont->Font = selection.font().resolve(RedtOut->font());
  // Text without a colour of its own is drawn in the pane's colour; foreground() would give only a
  // default brush for it.
  dlgfont->Color = selection.hasProperty(QTextFormat::ForegroundBrush) ? selection.foreground().color()
                                                                      : PaneFontColor();
  if (!dlgfont->Execute()) return;
  QTextCharFormat chosen;
  // All font properties are set, so the whole selection ends up in one font. The merge leaves the
  // properties outside font and foreground, such as a background, as they were.
  chosen.setFont(dlgfont->Font, QTextCharFormat::FontPropertiesAll);
  chosen.setForeground(dlgfont->Color);
  cursor.mergeCharFormat(chosen);
}

void TFrmMain::RlyimportClick() {
  dlgimport->Filter = QStringLiteral("All.rtf|*.rtf|All.txt|*.txt");
  // Filters are counted from 1, so this preselects RTF.
  dlgimport->FilterIndex = 1;
  if (!dlgimport->Execute()) return;
  QFile file(dlgimport->FileName);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  // Both tests are needed: a file that could not be opened is not open, while a read that breaks
  // off shows only in error(). Either way the pane keeps its text.
  if (!file.isOpen() || file.error() != QFileDevice::NoError) {
    MessageBox(this, QStringLiteral("导入文件出错,请重试一次"), QStringLiteral("重试一次"), BoxButtons::Ok,
               BoxIcon::None);
    return;
  }
  loadPane(bytes);
}

// The file's content decides its form, not its name: RTF when it starts so, else GBK text.
void TFrmMain::loadPane(const QByteArray& bytes) {
  if (LooksLikeRtf(bytes)) {
    ReadRtf(bytes, *RedtOut->document());
    // Brings the beginning into view; ShowReading does the same for plain text.
    RedtOut->moveCursor(QTextCursor::Start);
  } else {
    ShowReading(ReadingLines(bytes));
  }
}

void TFrmMain::RlysaveAsClick() {
  dlgsave->Filter = QStringLiteral("Rtf格式|*.rtf|Txt格式|*.txt");
  dlgsave->DefaultExt = QString();
  if (!dlgsave->Execute()) return;
  QString extension = QStringLiteral(".rtf");
  // The second filter is the plain text one, so "notes" is then saved as "notes.txt"; otherwise
  // the ending is ".rtf".
  if (dlgsave->FilterIndex == 2) {
    extension = QStringLiteral(".txt");
    PlainText = true;
  }
  {
    // savePane takes the format from PlainText. The guard clears it even when savePane throws,
    // since a flag left set would make the next RTF save write plain text. An exception also skips
    // the message below and goes on to RunHandler.
    const auto switchOff = qScopeGuard([this] { PlainText = false; });
    savePane(dlgsave->FileName + extension);
  }
  ShowMessage(QStringLiteral("已保存！"));
}

// The pane's content with the pane font's colour given to text that has none of its own, so that
// a file or a printout shows what the pane shows.
std::unique_ptr<QTextDocument> TFrmMain::paneDocument() const {
  // The work is done on a clone, so neither the pane's text nor its undo history changes.
  std::unique_ptr<QTextDocument> copy(RedtOut->document()->clone());
  // Text that names no font of its own takes the document's default, which here becomes the pane's
  // font.
  copy->setDefaultFont(RedtOut->font());
  // Runs are gathered first: colouring one may join it to its neighbour, which would leave an
  // iterator over the runs pointing at nothing.
  QList<std::pair<int, int>> uncoloured;  // position, length
  for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
    for (auto run = block.begin(); !run.atEnd(); ++run) {
      const QTextFragment fragment = run.fragment();
      if (!fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush)) {
        uncoloured.append({fragment.position(), fragment.length()});
      }
    }
  }
  QTextCharFormat colour;
  colour.setForeground(PaneFontColor());
  QTextCursor cursor(copy.get());
  cursor.beginEditBlock();
  for (const auto& [position, length] : uncoloured) {
    // The gathered positions remain valid throughout, because merging a format moves no
    // characters. A run at 10 of length 5 is selected from 10 to 15.
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(colour);
  }
  cursor.endEditBlock();
  return copy;
}

// Written beside the target and renamed over it only when whole, so a failed save destroys nothing.
void TFrmMain::savePane(const QString& fileName) const {
  // The bytes are complete before the file is opened, so an error while converting leaves the disk
  // untouched. Plain text gets CR LF line ends in place of the "\n" that toPlainText gives.
  const QByteArray bytes = PlainText
      ? ToGbk(RedtOut->toPlainText().replace(u'\n', QStringLiteral("\r\n")))
      : WriteRtf(*paneDocument());
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) throw EFCreateError(fileName);
  // A short write counts as a failure. When this throws, the QSaveFile is destroyed without a
  // commit and discards what was written.
  if (file.write(bytes) != bytes.size() || !file.commit()) throw EWriteError(fileName);
}

void TFrmMain::RlyprintClick() {
  if (MessageBox(this, QStringLiteral("准备开始打印吗?"), QStringLiteral("打印"), BoxButtons::YesNo,
                 BoxIcon::Information) != IDYES) {
    return;
  }
  // A std::exception from the dialog, the copying or the printing is answered here with one
  // message and does not reach the general error box. Cancelling the dialog ends without a
  // message.
  try {
    if (!dlgprint->Execute()) return;
    PrintDocument(*paneDocument(), dlgprint->Printer(), QString());
  } catch (const std::exception&) {
    MessageBox(this, QStringLiteral("打印错误，请检查打印设备！"), QStringLiteral("打印错误"), BoxButtons::Ok,
               BoxIcon::Error);
  }
}

void TFrmMain::FormClose() {
  if (!IniFile) return;  // closed before it was ever shown: no settings were read
  // Has to come before the resets, as it writes through IniFile. Afterwards IniFile is null, so a
  // further close event returns at the first line.
  writeSettings();
  JpgQian.reset();
  IniFile.reset();
}

void TFrmMain::writeSettings() {
  const Qt::WindowStates state = windowState();
  // In the other states x(), y() and the size describe the minimised, maximised or full screen
  // window. Skipping them keeps the last normal geometry in the file.
  if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
    IniFile->WriteInteger("window", "left", x());
    IniFile->WriteInteger("window", "top", y());
    IniFile->WriteInteger("window", "width", ClientWidth());
    IniFile->WriteInteger("window", "height", ClientHeight());
  }
  // A maximised window that is then minimised carries both flags and is stored as 1. Full screen
  // alone gives 0.
  IniFile->WriteInteger("window", "state",
                        state & Qt::WindowMinimized ? 1 : state & Qt::WindowMaximized ? 2 : 0);
  IniFile->WriteString("text", "name", RedtOut->font().family());
  IniFile->WriteInteger("text", "size", RedtOut->font().pointSize());
  IniFile->WriteInteger("text", "bkcolor", PaneBackground());
  IniFile->WriteInteger("qian", "sel", TabQian->TabIndex());
}

void TFrmMain::BuildSkinMenu(QMenu* Parent) {
  // Listed by name without regard to case, so the order does not depend on the file system.
  const QDir folder(AppPath + kSkinFolder);
  // A missing folder gives an empty list too, and so the same plain item as a folder without
  // skins.
  const QStringList names = folder.entryList({QStringLiteral("*.skn")}, QDir::Files | QDir::Hidden,
                                             QDir::Name | QDir::IgnoreCase);
  if (names.isEmpty()) {
    // Without skins the item is a plain one that does nothing, not an empty submenu.
    Parent->menuAction()->setMenu(static_cast<QMenu*>(nullptr));
    return;
  }
  for (const QString& name : names) {
    // "Mx1.skn" appears as "Mx1"; SkinItemClick adds the folder and the ending again to find the
    // file.
    auto* item = new MenuItem(name.section(u'.', 0, 0), Parent);
    item->setCheckable(true);
    ConnectHandler(item, &QAction::triggered, this, [this, item] { SkinItemClick(item); });
    Parent->addAction(item);
  }
  auto* separator = new MenuItem(QStringLiteral("-"), Parent);
  separator->setSeparator(true);
  Parent->addAction(separator);
  auto* system = new MenuItem(QStringLiteral("系统默认"), Parent);
  // Marks the one item that stands for no skin file. SkinItemClick tests this mark and not the
  // caption.
  system->Tag = 1;
  system->setCheckable(true);
  ConnectHandler(system, &QAction::triggered, this, [this, system] { SkinItemClick(system); });
  Parent->addAction(system);
}

// Returns the items in menu order: the skins, the separator, and last the system default. The list
// is empty when BuildSkinMenu found no skins.
QList<MenuItem*> TFrmMain::SkinItems() const {
  QList<MenuItem*> items;
  for (QAction* action : Opt_Skin->actions()) {
    if (auto* item = qobject_cast<MenuItem*>(action)) items.append(item);
  }
  return items;
}

void TFrmMain::RestoreSkin() {
  const QList<MenuItem*> items = SkinItems();
  if (IniFile->ReadBool("window", "skined", false)) {
    const QString name = IniFile->ReadString("window", "skinname", QStringLiteral("Mx1"));
    for (MenuItem* item : items) item->setChecked(item->Caption() == name);
    // changeSkin runs the lambda before it returns, so capturing the local name by reference is
    // sound.
    changeSkin([&] {
      SkinData.SetSkinFile(AppPath + kSkinFolder + name + QStringLiteral(".skn"));
      SkinData.SetActive(true);
    });
  } else {
    changeSkin([&] { SkinData.SetActive(false); });
    // The last item is the system default. The list is either empty or holds at least a skin, the
    // separator and this item, so the test keeps back() off an empty list.
    if (items.size() >= 2) items.back()->setChecked(true);
  }
}

void TFrmMain::SkinItemClick(MenuItem* Sender) {
  // A click toggles a checkable item by itself, so clicking the ticked one would clear it. Setting
  // every item here leaves exactly the clicked one ticked.
  for (MenuItem* item : SkinItems()) item->setChecked(item == Sender);
  if (Sender->Tag == 1) {
    changeSkin([&] { SkinData.SetActive(false); });
    repaint();
    // Only the switch is written; the stored skin name stays in the file.
    IniFile->WriteBool("window", "skined", false);
    return;
  }
  const QString path = AppPath + kSkinFolder + Sender->Caption() + QStringLiteral(".skn");
  // The menu was built at the first show, and the file may have gone since. Returning here leaves
  // the active skin and the stored settings as they were.
  if (FindFileIgnoringCase(path).isEmpty()) {
    ShowMessage(QStringLiteral("对应的皮肤文件已经丢失，请关闭软件，再重新打开软件！"));
    return;
  }
  changeSkin([&] {
    SkinData.SetSkinFile(path);
    SkinData.SetActive(true);
  });
  // Written after the change, so a skin that throws while it is being applied is not stored.
  IniFile->WriteString("window", "skinname", Sender->Caption());
  IniFile->WriteBool("window", "skined", true);
}

void TFrmMain::TabQianChange() { LoadQianPicture(); }

void TFrmMain::LoadQianPicture() {
  const int index = TabQian->TabIndex();
  // Indexes 0 to 4 take the picture item of their system. Any other one, such as -1, takes
  // "tongyong" without reading QianSystems.
  const QString item = index >= 0 && index <= 4 ? QString::fromLatin1(QianSystems[index].PictureItem)
                                                : QStringLiteral("tongyong");
  Content().LoadItemPicture(item, *JpgQian);
  ImgQian->SetPicture(*JpgQian);
}

void TFrmMain::menu_h_helpClick() {
  const QString path = AppPath + kHelpFile;
  // Without a help file the menu item does nothing.
  if (!QFileInfo(path).isFile()) return;
  OpenDocument(path);
}

void TFrmMain::BtoCeClick() {
  const int k = TabQian->TabIndex();
  auto dialog = std::make_unique<TFrmSelQian>();
  dialog->QianKind = k;
  dialog->BeiSel = BeiSel;
  const int result = dialog->ShowModal();
  // Taken back whatever the result, so a cancelled dialog also passes its value on to the next
  // one.
  BeiSel = dialog->BeiSel;
  const int lotIndex = dialog->QianNo;
  // The dialog is destroyed before the reading is composed, so its values had to be copied out
  // above.
  dialog.reset();
  if (result != mrOk) return;
  const QByteArray reading = ComposeReading(QianSystems[k], lotIndex, Content());
  ShowReading(ReadingLines(reading));
}

void TFrmMain::menu_y_tuibeiClick() {
  auto viewer = std::make_unique<TFrmTuiBeiTu>();
  // Handed in and taken back, so that the next viewer starts with the index at which the last one
  // ended.
  viewer->XiangIndex = XiangIndex;
  viewer->ShowModal();
  XiangIndex = viewer->XiangIndex;
}

// Loads a content item as lines of bytes, decodes them from GBK one by one, and shows them in a
// modal window that is destroyed when this method returns.
void TFrmMain::ShowYuYanText(const QString& name) {
  QList<QByteArray> lines;
  Content().LoadItemLines(name, lines);
  auto window = std::make_unique<TFrmText>();
  QStringList text;
  for (const QByteArray& line : lines) text.append(FromGbk(line));
  window->Memo1->setPlainText(text.join(u'\n'));
  window->Memo1->moveCursor(QTextCursor::Start);
  window->ShowModal();
}

// These seven handlers differ only in the name of the content item.
void TFrmMain::N2Click() { ShowYuYanText(QStringLiteral("qiankun")); }
void TFrmMain::N3Click() { ShowYuYanText(QStringLiteral("chang")); }
void TFrmMain::N4Click() { ShowYuYanText(QStringLiteral("shaobing")); }
void TFrmMain::N5Click() { ShowYuYanText(QStringLiteral("meihua")); }
void TFrmMain::N6Click() { ShowYuYanText(QStringLiteral("toutian")); }
void TFrmMain::N7Click() { ShowYuYanText(QStringLiteral("maqianke")); }
void TFrmMain::N9Click() { ShowYuYanText(QStringLiteral("zazhan")); }

// The pane's whole content gives way to the lines, as plain text without any format.
void TFrmMain::ShowReading(const QStringList& lines) {
  RedtOut->setPlainText(lines.join(u'\n'));
  QTextCursor cursor(RedtOut->document());
  cursor.select(QTextCursor::Document);
  // setPlainText may carry on the character format in use before, such as a colour from an
  // imported document. Clearing it over the whole text lets the pane's own font and colour apply.
  cursor.setCharFormat(QTextCharFormat());
  // Drops the selection made for the formatting and puts the cursor at the top.
  cursor.setPosition(0);
  RedtOut->setTextCursor(cursor);
}

void TFrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window
  // returns. Only the program's first own show may run FormShow, which would otherwise add the
  // tabs and skin items again.
  if (shown_ || event->spontaneous()) return;
  // Set before FormShow runs, so that a show event raised during it, or an error in it, does not
  // start it a second time.
  shown_ = true;
  RunHandler([this] { FormShow(); });
}

void TFrmMain::closeEvent(QCloseEvent* event) {
  RunHandler([this] { FormClose(); });
  // The window closes even if writing the settings failed; RunHandler has shown the error by then.
  event->accept();
}
