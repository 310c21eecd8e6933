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
  QString AppPath;

  // State that no control holds.
  int XiangIndex = 0;
  int BeiSel = 0;

  // Client area (below the menu bar), as the settings store it.
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);

  // Event handlers.
  void FormCreate();
  void FormShow();
  void FormClose();
  void TabQianChange();
  void LoadQianPicture();
  void menu_h_helpClick();
  void BuildSkinMenu(QMenu* Parent);
  void RestoreSkin();
  void SkinItemClick(MenuItem* Sender);
  // 选项's script choices (beyond the Parts): 简体中文, 繁體中文（香港）, 繁體中文（台灣）.
  void ScriptItemClick(TextScript script);
  QList<MenuItem*> SkinItems() const;
  // The pane's background as the settings store it (0x00BBGGRR).
  int PaneBackground() const;
  void SetPaneBackground(int colour);
  // The pane font's colour: the colour of text that carries none of its own.
  QColor PaneFontColor() const;
  void SetPaneFontColor(const QColor& colour);
  void BtoCeClick();
  void menu_y_tuibeiClick();
  void ShowYuYanText(Prophecy prophecy);
  void N2Click();
  void N3Click();
  void N4Click();
  void N5Click();
  void N6Click();
  void N7Click();
  void N9Click();
  void N11Click();
  void N12Click();
  void N13Click();
  void MenuItem5Click();
  void MenuItem7Click();
  void MenuItem8Click();
  void MenuItem9Click();
  void MenuItem10Click();
  void MenuItem11Click();
  void RlySetFontClick();
  void RlyimportClick();
  void RlysaveAsClick();
  void RlyprintClick();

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
  TabControl* TabQian = nullptr;
  ImageControl* ImgQian = nullptr;
  QPushButton* BtoCe = nullptr;
  std::unique_ptr<ReadingPane> pane_;
  QTextEdit* RedtOut = nullptr;  // the pane's editor
  QMenuBar* MainMenu1 = nullptr;
  QMenu* menuYuYan = nullptr;
  QAction* menu_y_tuibei = nullptr;
  QAction* N2 = nullptr;
  QAction* N3 = nullptr;
  QAction* N4 = nullptr;
  QAction* N5 = nullptr;
  QAction* N6 = nullptr;
  QAction* N7 = nullptr;
  QAction* N9 = nullptr;
  QMenu* N10 = nullptr;
  QAction* N11 = nullptr;
  QAction* N12 = nullptr;
  QAction* N13 = nullptr;
  QMenu* menuOption = nullptr;
  QMenu* Opt_Skin = nullptr;
  QMenu* menuHelp = nullptr;
  QAction* menu_h_help = nullptr;
  QMenu* PopRdt = nullptr;
  QAction* MenuItem5 = nullptr;
  QAction* MenuItem7 = nullptr;
  QAction* MenuItem8 = nullptr;
  QAction* MenuItem9 = nullptr;
  QAction* MenuItem10 = nullptr;
  QAction* MenuItem11 = nullptr;
  QAction* RlySetFont = nullptr;
  QAction* Rlyimport = nullptr;
  QAction* RlysaveAs = nullptr;
  QAction* Rlyprint = nullptr;

  FileDialog* dlgsave = nullptr;
  FileDialog* dlgimport = nullptr;
  PrintDialog* dlgprint = nullptr;
  FontDialog* dlgfont = nullptr;
  ColorDialog* dlgcolor = nullptr;
  ::SkinData SkinData;

  // From the show to the close.
  std::unique_ptr<::IniFile> IniFile;
  std::unique_ptr<JpegPicture> JpgQian;
  QStringList skinFolders_;  // the program's skins/, then the user's
  QList<QAction*> scriptItems_;  // in the order of TextScript

  bool shown_ = false;
  // The restored frame position, until the window manager has framed the window: before that,
  // the toolkit places the client area there instead.
  std::optional<QPoint> framePosition_;
};
