#pragma once
// The program's one main window.
//
// How the parts meet: the tab strip selects one of the seven divination systems of the catalogue
// (core/divination/QianSystems) and shows its picture from the content store. "诚心求测" runs the
// lot-drawing dialog for the selected system, and the lot's verse and interpretation go into the
// reading pane, which the pane's popup menu edits, restyles, saves and prints through its
// ReadingPane. The menu "民间预言" opens the prophecy viewers. The settings file's keys are in
// core/shell/Settings. Everything modal goes through ui/platform/Modal, which tests script.

#include "core/platform/Script.h"
#include "core/prophecy/Prophecies.h"
#include "ui/platform/SkinEngine.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class ColorDialog;
class FileDialog;
class FontDialog;
class HelpWindow;
class ImageControl;
class IniFile;
class JournalKeeper;
class JournalWindow;
class JpegPicture;
class MenuItem;
class PrintDialog;
class QAction;
class QMenu;
class QPushButton;
class ReadingPane;
class SearchWindow;
class SkinCatalogue;
class TabControl;
struct TextPlace;

class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Building the window.
  void createSystemTabs(QWidget* client);
  void createReadingPane(QWidget* client);
  void createProphecyMenu();
  void createLookupMenu();
  void createOptionsMenu();
  void createHelpMenu();
  void createPaneMenu();
  void createDialogs();

  // The client area, below the menu bar, as the settings store it.
  int clientWidth() const;
  int clientHeight() const;
  void setClientSize(int width, int height);

  // From the show to the close.
  void readSettings();
  void restorePlacement();
  static QList<QRect> availableScreens();
  QPoint framePosition() const;
  void placeFrame();
  void restorePaneLook();
  void writeSettings();

  // The systems and the reading.
  void showSystemPicture();
  void onDrawClicked();

  // The reading of a lot in the pane, its system's tab selected, its line (when given) selected.
  void showLot(int system, int lotIndex, int line = -1);

  // 民间预言; line, when given, is selected in the text.
  void showTuiBei(int line = -1);
  void showProphecy(Prophecy prophecy, int line = -1);
  void restoreDefaultTextSettings();
  void choosePaneFont();
  void choosePaneBackground();

  // 选项: the skins, and the scripts (beyond the others: 简体中文, 繁體中文（香港）, 繁體中文（台灣）).
  void buildSkinMenu();
  QList<MenuItem*> skinItems() const;
  void restoreSkin();
  void chooseSkin(MenuItem* item);
  void checkSkinInForce();
  void chooseScript(TextScript script);
  void showInScript(TextScript script);
  // 选项 › 声音 (beyond the others): the ritual's sounds on or off.
  void chooseSound(bool on);
  void switchSound(bool on);

  // 查阅: the journal, looking up a lot, searching the texts (beyond the others).
  void showJournal();
  void lookUpLot();
  void showSearch();
  void showFoundPlace(const TextPlace& place, int line);

  // 帮助: the help document in a viewer for it, else its pages in our own window.
  void showHelp();
  bool showHelpPages();

  // The pane's popup menu.
  void chooseSelectionFont();
  void importFile();
  void saveAs();
  void print();

  TabControl* m_systemTabs = nullptr;
  ImageControl* m_systemPicture = nullptr;
  QPushButton* m_drawButton = nullptr;
  ReadingPane* m_pane = nullptr;
  QMenu* m_prophecyMenu = nullptr;
  QMenu* m_optionsMenu = nullptr;
  QMenu* m_skinMenu = nullptr;
  MenuItem* m_systemLookItem = nullptr;  // 系统默认: no skin
  QList<QAction*> m_scriptActions;       // in the order of TextScript
  QAction* m_soundAction = nullptr;
  QMenu* m_paneMenu = nullptr;
  QAction* m_recordAction = nullptr;  // 记下每次求签

  FileDialog* m_saveDialog = nullptr;
  FileDialog* m_importDialog = nullptr;
  PrintDialog* m_printDialog = nullptr;
  FontDialog* m_fontDialog = nullptr;
  ColorDialog* m_colorDialog = nullptr;
  HelpWindow* m_helpWindow = nullptr;  // made when first needed
  SkinEngine m_skins;

  // The program folder, with one trailing separator: the running executable's folder.
  QString m_programFolder;
  // What no control holds: the 推背图 image to open on, and the cup choice of the last draw.
  int m_tuiBeiIndex = 0;
  int m_cupChoice = 0;

  // From the show to the close.
  std::unique_ptr<IniFile> m_settings;
  std::unique_ptr<JpegPicture> m_systemJpeg;
  std::unique_ptr<SkinCatalogue> m_skinCatalogue;
  std::unique_ptr<JournalKeeper> m_journal;
  QPointer<JournalWindow> m_journalWindow;
  QPointer<SearchWindow> m_searchWindow;

  bool m_shown = false;
  // The restored frame position, until the window manager has framed the window (see placeFrame).
  std::optional<QPoint> m_framePosition;
  QBasicTimer m_framing;
  QElapsedTimer m_framingClock;
};
