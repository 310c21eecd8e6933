#pragma once
// TFrmMain, the program's one main window.
//
// How the parts meet: the tab strip TabQian selects one of the seven divination systems of the
// catalogue (divination/QianSystems) and shows its picture from the content store
// (content/ContentStore). "诚心求测" runs the lot-drawing dialog for the selected system, and the
// lot's verse and interpretation go into the reading pane RedtOut, which the pane's popup menu
// PopRdt edits, restyles, saves and prints through its ReadingPane (shell/ReadingPane). The menu
// "民间预言" opens the prophecy viewers. The settings file's keys are in shell/Settings.
// Everything modal goes through platform/Modal, which tests script.

#include "core/platform/Script.h"
#include "ui/platform/SkinEngine.h"
#include "core/shell/ProgramFiles.h"
#include "core/prophecy/Prophecies.h"

#include <QColor>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class ColorDialog;
class FileDialog;
class FontDialog;
class ImageControl;
class IniFile;
class JpegPicture;
class MenuItem;
class PrintDialog;
class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QTextEdit;
class ReadingPane;
class TabControl;

inline const QString kProgramTitle = QStringLiteral("澄心问道v2.3");

class TFrmMain final : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFrmMain(QWidget* owner = nullptr);
  ~TFrmMain() override;

  // The program folder, with one trailing separator: the running executable's folder.
  QString appPath;

  // State that no control holds.
  int xiangIndex = 0;
  int beiSel = 0;

  // Client area (below the menu bar), as the settings store it.
  int clientWidth() const;
  int clientHeight() const;
  void setClientSize(int width, int height);

  // Event handlers.
  void formCreate();
  void formShow();
  void formClose();
  void tabQianChange();
  void loadQianPicture();
  void menuHHelpClick();
  void buildSkinMenu(QMenu* parent);
  void restoreSkin();
  void skinItemClick(MenuItem* sender);
  // 选项's script choices (beyond the Parts): 简体中文, 繁體中文（香港）, 繁體中文（台灣）.
  void scriptItemClick(TextScript script);
  QList<MenuItem*> skinItems() const;
  // The pane's background as the settings store it (0x00BBGGRR).
  int paneBackground() const;
  void setPaneBackground(int colour);
  // The pane font's colour: the colour of text that carries none of its own.
  QColor paneFontColor() const;
  void setPaneFontColor(const QColor& colour);
  void btoCeClick();
  void menuYTuibeiClick();
  void showYuYanText(Prophecy prophecy);
  void n2Click();
  void n3Click();
  void n4Click();
  void n5Click();
  void n6Click();
  void n7Click();
  void n9Click();
  void n11Click();
  void n12Click();
  void n13Click();
  void menuItem5Click();
  void menuItem7Click();
  void menuItem8Click();
  void menuItem9Click();
  void menuItem10Click();
  void menuItem11Click();
  void rlySetFontClick();
  void rlyimportClick();
  void rlysaveAsClick();
  void rlyprintClick();

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Tests and the picture tools look at the controls through it (shell/MainWindowProbe.h).
  friend struct TFrmMainProbe;

  void createTabStrip(QWidget* client);
  void createPane(QWidget* client);
  void createMainMenu();
  QAction* addProphecyItem(Prophecy prophecy, void (TFrmMain::*handler)());
  void createScriptItems();
  void showInScript(TextScript script);
  void createPaneMenu();
  void createDialogs();
  void restoreGeometry();
  void restorePane();
  void writeSettings();
  QString skinPath(const QString& name) const;

  // Controls.
  TabControl* m_tabQian = nullptr;
  ImageControl* m_imgQian = nullptr;
  QPushButton* m_btoCe = nullptr;
  std::unique_ptr<ReadingPane> m_pane;
  QTextEdit* m_redtOut = nullptr;  // the pane's editor
  QMenuBar* m_mainMenu1 = nullptr;
  QMenu* m_menuYuYan = nullptr;
  QAction* m_menuYTuibei = nullptr;
  QAction* m_n2 = nullptr;
  QAction* m_n3 = nullptr;
  QAction* m_n4 = nullptr;
  QAction* m_n5 = nullptr;
  QAction* m_n6 = nullptr;
  QAction* m_n7 = nullptr;
  QAction* m_n9 = nullptr;
  QMenu* m_n10 = nullptr;
  QAction* m_n11 = nullptr;
  QAction* m_n12 = nullptr;
  QAction* m_n13 = nullptr;
  QMenu* m_menuOption = nullptr;
  QMenu* m_optSkin = nullptr;
  QMenu* m_menuHelp = nullptr;
  QAction* m_menuHHelp = nullptr;
  QMenu* m_popRdt = nullptr;
  QAction* m_menuItem5 = nullptr;
  QAction* m_menuItem7 = nullptr;
  QAction* m_menuItem8 = nullptr;
  QAction* m_menuItem9 = nullptr;
  QAction* m_menuItem10 = nullptr;
  QAction* m_menuItem11 = nullptr;
  QAction* m_rlySetFont = nullptr;
  QAction* m_rlyimport = nullptr;
  QAction* m_rlysaveAs = nullptr;
  QAction* m_rlyprint = nullptr;

  FileDialog* m_dlgsave = nullptr;
  FileDialog* m_dlgimport = nullptr;
  PrintDialog* m_dlgprint = nullptr;
  FontDialog* m_dlgfont = nullptr;
  ColorDialog* m_dlgcolor = nullptr;
  ::SkinData m_skinData;

  // From the show to the close.
  std::unique_ptr<::IniFile> m_iniFile;
  std::unique_ptr<JpegPicture> m_jpgQian;
  QStringList m_skinFolders;  // the program's skins/, then the user's
  QList<QAction*> m_scriptItems;  // in the order of TextScript

  bool m_shown = false;
  // The restored frame position, until the window manager has framed the window: before that,
  // the toolkit places the client area there instead.
  std::optional<QPoint> m_framePosition;
};
