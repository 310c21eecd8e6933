// Renders every window of the program under one skin, for looking at skins.
//   skinshot SKIN.skn OUTDIR     (run with QT_QPA_PLATFORM=offscreen)
// The program loads the skin as it does at a start, and the windows open through its own
// buttons and menus. Writes one PNG per window, with its menus, drop-down list or tooltip drawn
// where they open, and states.png with the controls in their hover, pressed, focus and disabled
// states. Exits with 1 when the skin does not parse, when it changes the colours of the reading
// pane (they are the user's) or when a window cannot be shown or written.

#include "core/content/ContentStore.h"
#include "core/divination/QianSystems.h"
#include "core/divination/Reading.h"
#include "core/platform/AppPath.h"
#include "core/platform/Colors.h"
#include "core/platform/IniFile.h"
#include "core/platform/ProgramVersion.h"
#include "core/platform/ScopedOverride.h"
#include "core/shell/ProgramFiles.h"
#include "ui/divination/CupCastDialog.h"
#include "ui/divination/LotDrawDialog.h"
#include "ui/platform/Application.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Modal.h"
#include "ui/prophecy/TuiBeiViewer.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ReadingPane.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <functional>
#include <iostream>

namespace {

// A control of a window, found by its object name.
template <typename T>
T& child(const QObject& parent, const char* name) {
  T* found = parent.findChild<T*>(QString::fromLatin1(name));
  if (!found) qFatal("skinshot: no control named %s", name);
  return *found;
}

int gParseFailures = 0;
QtMessageHandler gDefaultHandler = nullptr;

// Qt reports a style sheet it cannot parse only as a warning: count it for the exit status.
void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("Could not parse"))) ++gParseFailures;
  gDefaultHandler(type, context, message);
}

// Lets the windows lay themselves out and paint.
void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// A popup window and where it opens, in the coordinates of the window it belongs to.
struct Popup {
  QWidget* widget;
  QPoint at;
};

// The window's picture with its popups painted over it. The offscreen screen is too small to
// place popups as a desktop would, so they are drawn where they would open; the canvas grows
// to hold a popup that reaches past the window.
QImage compose(QWidget& window, const QList<Popup>& popups = {}) {
  const QPixmap base = window.grab();
  QRect bounds(QPoint(0, 0), base.size());
  QList<QPixmap> pictures;
  for (const Popup& popup : popups) {
    pictures.append(popup.widget->grab());
    bounds |= QRect(popup.at, pictures.back().size());
  }
  QImage canvas(bounds.size(), QImage::Format_RGB32);
  canvas.fill(QColor(128, 128, 128));
  QPainter painter(&canvas);
  painter.translate(-bounds.topLeft());
  painter.drawPixmap(0, 0, base);
  for (int i = 0; i < popups.size(); ++i) painter.drawPixmap(popups[i].at, pictures[i]);
  return canvas;
}

QPoint below(QWidget& window, const QWidget& widget, const QRect& part) {
  return widget.mapTo(&window, part.bottomLeft() + QPoint(0, 1));
}

QPoint beside(const Popup& menu, const QMenu& owner, QAction* item) {
  return menu.at + owner.actionGeometry(item).topRight() + QPoint(-2, -3);
}

// Opens a menu of the main window's menu bar as a click does.
Popup dropDown(MainWindow& window, QMenu* menu) {
  QMenuBar& bar = *window.menuBar();
  bar.setActiveAction(menu->menuAction());
  return {menu, below(window, bar, bar.actionGeometry(menu->menuAction()))};
}

// The tooltip window Qt shows; it has no public class.
QWidget* shownToolTip() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
  }
  return nullptr;
}

void hover(QTabBar& bar, int index) {
  const QPointF at = bar.tabRect(index).center();
  QHoverEvent event(QEvent::HoverMove, at, bar.mapToGlobal(at), QPointF(-1, -1));
  QCoreApplication::sendEvent(&bar, &event);
}

// Shows the mouse-over look without a mouse.
void pretendUnderMouse(QWidget& widget) {
  widget.setAttribute(Qt::WA_UnderMouse, true);
  widget.update();
}

class Shots final {
 public:
  explicit Shots(const QString& folder) : m_folder(folder) {}

  void save(const QString& name, const QImage& picture) {
    const QString path = m_folder.filePath(name + QStringLiteral(".png"));
    if (picture.save(path)) return;
    std::cerr << "skinshot: cannot write " << path.toStdString() << '\n';
    m_failed = true;
  }
  void missing(const QString& name) {
    std::cerr << "skinshot: " << name.toStdString() << " did not open\n";
    m_failed = true;
  }
  bool failed() const { return m_failed; }

 private:
  QDir m_folder;
  bool m_failed = false;
};

// The reading pane's colours are the user's: the skin must leave them as they are without it.
struct PaneColours {
  QColor base;
  QColor text;
  QColor highlight;
  QColor painted;
  bool operator==(const PaneColours&) const = default;
};

PaneColours paneColours(QTextEdit& pane) {
  settle();
  const QImage picture = pane.viewport()->grab().toImage();
  const QPalette& palette = pane.palette();
  return {palette.color(QPalette::Base), palette.color(QPalette::Text), palette.color(QPalette::Highlight),
          picture.pixelColor(picture.width() - 3, picture.height() - 3)};
}

// Measured on a background the user might pick, so that a skin that paints the pane white is
// caught as well. The colour is set without the skin: under a style sheet Qt does not pass a
// palette change on from the pane to its viewport.
bool skinKeepsPaneColours(MainWindow& window) {
  auto& pane = child<ReadingPane>(window, "readingPane");
  const int before = pane.background();
  const QString skin = qApp->styleSheet();
  qApp->setStyleSheet(QString());
  pane.setBackground(0xD8ECF8);
  const PaneColours plain = paneColours(child<QTextEdit>(window, "RedtOut"));
  qApp->setStyleSheet(skin);
  const PaneColours skinned = paneColours(child<QTextEdit>(window, "RedtOut"));
  qApp->setStyleSheet(QString());
  pane.setBackground(before);
  qApp->setStyleSheet(skin);
  return skinned == plain;
}

void shootMainWindow(Shots& shots, MainWindow& window) {
  const QByteArray reading = composeReading(kQianSystems[0], 0, content());
  child<QTextEdit>(window, "RedtOut").setPlainText(readingLines(reading).join(u'\n'));
  hover(*child<TabControl>(window, "TabQian").bar(), 2);
  settle();
  shots.save(QStringLiteral("main"), compose(window));

  QAction* textItem = child<QMenu>(window, "textSettingsMenu").menuAction();
  const Popup yuyan = dropDown(window, &child<QMenu>(window, "prophecyMenu"));
  child<QMenu>(window, "prophecyMenu").setActiveAction(textItem);
  child<QMenu>(window, "textSettingsMenu").setActiveAction(&child<QAction>(window, "paneFontAction"));
  settle();
  const Popup text{&child<QMenu>(window, "textSettingsMenu"),
                   beside(yuyan, child<QMenu>(window, "prophecyMenu"), textItem)};
  shots.save(QStringLiteral("main-menu"), compose(window, {yuyan, text}));
  child<QMenu>(window, "prophecyMenu").hide();

  QAction* skinItem = child<QMenu>(window, "skinMenu").menuAction();
  const Popup options = dropDown(window, &child<QMenu>(window, "optionsMenu"));
  child<QMenu>(window, "optionsMenu").setActiveAction(skinItem);
  settle();
  const Popup skins{&child<QMenu>(window, "skinMenu"),
                    beside(options, child<QMenu>(window, "optionsMenu"), skinItem)};
  shots.save(QStringLiteral("main-skins"), compose(window, {options, skins}));
  child<QMenu>(window, "optionsMenu").hide();
  window.menuBar()->setActiveAction(nullptr);

  const QPoint at = child<QTextEdit>(window, "RedtOut").mapTo(&window, QPoint(80, 120));
  child<QMenu>(window, "paneMenu").popup(window.mapToGlobal(at));
  child<QMenu>(window, "paneMenu").setActiveAction(&child<QAction>(window, "saveAsAction"));
  settle();
  shots.save(QStringLiteral("main-pane-menu"), compose(window, {{&child<QMenu>(window, "paneMenu"), at}}));
  child<QMenu>(window, "paneMenu").hide();
}

// Runs open, which opens a modal window as the user would; look gets the window once it shows,
// and the window is then cancelled, so that open returns as after the user's cancel.
template <typename Dialog>
bool whileOpen(const std::function<void()>& open, const std::function<void(Dialog&)>& look) {
  bool shown = false;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    settle();
    look(*dialog);
    shown = true;
    // Through QDialog: forms keep their reject (the close box's way out) protected.
    static_cast<QDialog*>(dialog)->reject();
  });
  timer.start(0);
  open();
  return shown;
}

void shootModal(Shots& shots, const QString& name, const std::function<void()>& open) {
  const bool shown = whileOpen<QDialog>(open, [&](QDialog& dialog) { shots.save(name, compose(dialog)); });
  if (!shown) shots.missing(name);
}

void shootSelQian(Shots& shots, MainWindow& window) {
  const auto look = [&](LotDrawDialog& dialog) {
    shots.save(QStringLiteral("selqian"), compose(dialog));
    auto& lots = child<QComboBox>(dialog, "lotList");
    lots.showPopup();
    settle();
    shots.save(QStringLiteral("selqian-list"),
               compose(dialog, {{lots.view()->window(), below(dialog, lots, lots.rect())}}));
    lots.hidePopup();
  };
  if (!whileOpen<LotDrawDialog>([&] { child<QPushButton>(window, "drawButton").click(); }, look)) {
    shots.missing(QStringLiteral("selqian"));
  }
}

// Opened by hand: the program opens it only after a lot has been drawn.
void shootZhiBei(Shots& shots) {
  CupCastDialog dialog(3);
  dialog.show();
  child<QLabel>(dialog, "PanOut").setText(QStringLiteral("第1次掷得圣杯！"));
  settle();
  shots.save(QStringLiteral("zhibei"), compose(dialog));
}

// The ">>" under the mouse with its tooltip.
void shootTuiBei(Shots& shots, MainWindow& window) {
  const auto look = [&](TuiBeiViewer& viewer) {
    auto& next = child<QToolButton>(viewer, "nextButton");
    pretendUnderMouse(next);
    const QPoint tipAt = next.mapTo(&viewer, QPoint(next.width() / 2, next.height() + 4));
    QToolTip::showText(viewer.mapToGlobal(tipAt), next.toolTip(), &next);
    settle();
    QList<Popup> popups;
    if (QWidget* tip = shownToolTip()) popups.append({tip, tipAt});
    shots.save(QStringLiteral("tuibei"), compose(viewer, popups));
    QToolTip::hideText();
  };
  if (!whileOpen<TuiBeiViewer>([&] { child<QAction>(window, "tuiBeiAction").trigger(); }, look)) {
    shots.missing(QStringLiteral("tuibei"));
  }
}

void shootDialogs(Shots& shots, MainWindow& window) {
  shootSelQian(shots, window);
  shootZhiBei(shots);
  shootTuiBei(shots, window);
  shootModal(shots, QStringLiteral("text"), [&] { child<QAction>(window, "qianKunAction").trigger(); });
  shootModal(shots, QStringLiteral("box-info"), [&] {
    messageBox(&window, QStringLiteral("抽到第8签!"), QStringLiteral("抽签"), BoxButtons::Ok,
               BoxIcon::Information);
  });
  shootModal(shots, QStringLiteral("box-error"),
             [] { Application::showException(QStringLiteral("无法写入文件 签文.rtf")); });
  shootModal(shots, QStringLiteral("box-plain"), [] { showMessage(QStringLiteral("设置完成")); });
  shootModal(shots, QStringLiteral("font"), [&] { child<QAction>(window, "paneFontAction").trigger(); });
  shootModal(shots, QStringLiteral("colour"),
             [&] { child<QAction>(window, "paneBackgroundAction").trigger(); });
  shootModal(shots, QStringLiteral("save"), [&] { child<QAction>(window, "saveAsAction").trigger(); });
}

// A sheet of the controls in the states the windows show only under the mouse or the keyboard.
class StatesSheet final : public QDialog {
 public:
  StatesSheet() {
    setWindowTitle(QStringLiteral("控件状态"));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(12, 12, 12, 12);
    rows->setSpacing(12);
    addRow(rows, QStringLiteral("按钮"), buttons());
    addRow(rows, QStringLiteral("工具按钮"), toolButtons());
    addRow(rows, QStringLiteral("下拉框"), combos());
    addRow(rows, QStringLiteral("输入框"), inputs());
    addRow(rows, QStringLiteral("选择"), choices());
    addRow(rows, QStringLiteral("滚动条"), scrollBars());
    m_menuAnchor = new QWidget(this);
    m_menuAnchor->setFixedSize(160, 190);
    addRow(rows, QStringLiteral("菜单"), {m_menuAnchor});
    m_menu = new QMenu(this);
  }

  // The menu opens in its row with its second item selected.
  QImage picture() {
    m_menu->addAction(QStringLiteral("普通的项"));
    QAction* selected = m_menu->addAction(QStringLiteral("选中的项"));
    m_menu->addAction(QStringLiteral("不可用的项"))->setEnabled(false);
    m_menu->addSeparator();
    QAction* checked = m_menu->addAction(QStringLiteral("勾选的项"));
    checked->setCheckable(true);
    checked->setChecked(true);
    m_menu->addAction(QStringLiteral("未勾选的项"))->setCheckable(true);
    m_menu->addMenu(new QMenu(QStringLiteral("子菜单"), m_menu));
    const QPoint at = m_menuAnchor->mapTo(this, QPoint(0, 0));
    m_menu->popup(mapToGlobal(at));
    m_menu->setActiveAction(selected);
    settle();
    return compose(*this, {{m_menu, at}});
  }

  void showFocus() {
    activateWindow();
    m_focusButton->setFocus();
  }

 private:
  QList<QWidget*> buttons() {
    const QStringList captions = {QStringLiteral("普通"), QStringLiteral("悬停"), QStringLiteral("按下"),
                                  QStringLiteral("焦点"), QStringLiteral("默认"), QStringLiteral("不可用")};
    QList<QPushButton*> row;
    for (const QString& caption : captions) {
      row.append(new QPushButton(caption, this));
      row.back()->setFixedSize(65, 25);
    }
    pretendUnderMouse(*row[1]);
    row[2]->setDown(true);
    m_focusButton = row[3];
    row[4]->setDefault(true);
    row[5]->setEnabled(false);
    return {row.begin(), row.end()};
  }

  QList<QWidget*> toolButtons() {
    QList<QToolButton*> row;
    for (const char* caption : {"<<", ">>", ">>"}) {
      row.append(new QToolButton(this));
      row.back()->setText(QString::fromLatin1(caption));
      row.back()->setAutoRaise(true);
      row.back()->setFixedSize(33, 22);
    }
    pretendUnderMouse(*row[1]);
    row[2]->setDown(true);
    return {row.begin(), row.end()};
  }

  QList<QWidget*> combos() {
    QList<QWidget*> row;
    for (int i = 0; i < 3; ++i) {
      auto* combo = new QComboBox(this);
      combo->addItems({QStringLiteral("不用掷杯"), QStringLiteral("一次掷杯")});
      combo->setFixedSize(73, 20);
      row.append(combo);
    }
    pretendUnderMouse(*row[1]);
    row[2]->setEnabled(false);
    return row;
  }

  QList<QWidget*> inputs() {
    auto* text = new QLineEdit(QStringLiteral("文字"), this);
    auto* disabled = new QLineEdit(QStringLiteral("不可用"), this);
    disabled->setEnabled(false);
    auto* number = new QSpinBox(this);
    number->setValue(12);
    QList<QWidget*> row = {text, disabled, number};
    for (QWidget* input : row) input->setFixedWidth(90);
    return row;
  }

  QList<QWidget*> choices() {
    auto* checked = new QCheckBox(QStringLiteral("勾选"), this);
    checked->setChecked(true);
    auto* unchecked = new QCheckBox(QStringLiteral("未勾选"), this);
    auto* disabled = new QCheckBox(QStringLiteral("不可用"), this);
    disabled->setEnabled(false);
    auto* chosen = new QRadioButton(QStringLiteral("选中"), this);
    chosen->setChecked(true);
    auto* other = new QRadioButton(QStringLiteral("未选中"), this);
    return {checked, unchecked, disabled, chosen, other};
  }

  QList<QWidget*> scrollBars() {
    auto* vertical = new QScrollBar(Qt::Vertical, this);
    vertical->setFixedHeight(110);
    auto* horizontal = new QScrollBar(Qt::Horizontal, this);
    horizontal->setFixedWidth(200);
    auto* disabled = new QScrollBar(Qt::Horizontal, this);
    disabled->setFixedWidth(120);
    disabled->setEnabled(false);
    for (QScrollBar* bar : {vertical, horizontal, disabled}) {
      bar->setRange(0, 100);
      bar->setPageStep(30);
      bar->setValue(40);
    }
    return {vertical, horizontal, disabled};
  }

  void addRow(QVBoxLayout* rows, const QString& caption, const QList<QWidget*>& widgets) {
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    auto* label = new QLabel(caption, this);
    label->setFixedWidth(60);
    row->addWidget(label, 0, Qt::AlignTop);
    for (QWidget* widget : widgets) row->addWidget(widget, 0, Qt::AlignTop);
    row->addStretch(1);
    rows->addLayout(row);
  }

  QMenu* m_menu = nullptr;
  QWidget* m_menuAnchor = nullptr;
  QWidget* m_focusButton = nullptr;
};

void shootStates(Shots& shots) {
  StatesSheet sheet;
  sheet.show();
  sheet.showFocus();
  settle();
  shots.save(QStringLiteral("states"), sheet.picture());
}

// A program folder whose settings choose the skin and whose skins/ is the skin's own folder,
// so that the window loads it as the program does and its url()s find their files.
bool makeProgramFolder(const QTemporaryDir& folder, const QFileInfo& skin) {
  if (!QDir(folder.path()).mkpath(QStringLiteral("dat"))) return false;
  if (!QFile::link(skin.absolutePath(), folder.filePath(kSkinFolder.chopped(1)))) return false;
  IniFile settings(folder.filePath(kSettingsFile));
  settings.writeBool(QStringLiteral("window"), QStringLiteral("skined"), true);
  settings.writeString(QStringLiteral("window"), QStringLiteral("skinname"), skin.completeBaseName());
  // Wide enough to show the reading pane beside the tab strip.
  settings.writeInteger(QStringLiteral("window"), QStringLiteral("width"), 879);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Application app(argc, argv);
  setApplicationTitle(kProgramTitle);
  if (argc != 3) {
    std::cerr << "usage: skinshot SKIN.skn OUTDIR\n";
    return 2;
  }
  const QFileInfo skin(QString::fromLocal8Bit(argv[1]));
  if (!skin.isFile() || skin.suffix().compare(QLatin1String("skn"), Qt::CaseInsensitive) != 0) {
    std::cerr << "skinshot: " << argv[1] << " is no skin file (*.skn)\n";
    return 2;
  }
  const QString outFolder = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
  QTemporaryDir folder;
  if (!QDir().mkpath(outFolder) || !makeProgramFolder(folder, skin)) {
    std::cerr << "skinshot: cannot make the folders\n";
    return 2;
  }
  const ScopedOverride executable(executablePathOverride(), folder.filePath(QStringLiteral("chengxin")));

  gDefaultHandler = qInstallMessageHandler(watchMessages);
  MainWindow window;
  window.show();
  settle();
  bool skinFaulty = false;
  if (qApp->styleSheet().isEmpty() || gParseFailures > 0) {
    std::cerr << "skinshot: the skin is empty or does not parse\n";
    skinFaulty = true;
  }

  // The file dialog opens on the current folder: the program folder is a tidy one to show.
  QDir::setCurrent(folder.path());
  Shots shots(outFolder);
  shootMainWindow(shots, window);
  shootDialogs(shots, window);
  shootStates(shots);
  // Last, since it switches the skin off and on, which resets what was set under the skin.
  if (!skinKeepsPaneColours(window)) {
    std::cerr << "skinshot: the skin changes the colours of the reading pane RedtOut\n";
    skinFaulty = true;
  }
  return skinFaulty || shots.failed() ? 1 : 0;
}
