#pragma once
// TFrmMain, the program's one main window.
//
// How the parts meet: the tab strip TabQian selects one of the seven divination systems of the
// catalogue (divination/QianSystems) and shows its picture from the content store
// (content/ContentStore). "诚心求测" runs the lot-drawing dialog for the selected system, and the
// lot's verse and interpretation go into the reading pane RedtOut, which the pane's popup menu
// PopRdt edits, restyles, saves and prints. The menu "民间预言" opens the prophecy viewers.
// Everything modal goes through platform/Modal, which tests script.

#include "platform/CommonDialogs.h"
#include "platform/IniFile.h"
#include "platform/SkinData.h"

#include <QColor>
#include <QMainWindow>

#include <functional>

#include <memory>

class ImageControl;
class MenuItem;
class JpegPicture;
class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QTextDocument;
class QTextEdit;
class TabControl;

inline const QString kProgramTitle = QStringLiteral("澄心问道v2.3");
// The program's own files, relative to AppPath.
inline const QString kHelpFile = QStringLiteral("dat/help.chm");
inline const QString kSettingsFile = QStringLiteral("dat/DizOz.ini");
inline const QString kSkinFolder = QStringLiteral("skins/");

class TFrmMain final : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFrmMain(QWidget* owner = nullptr);
  ~TFrmMain() override;

  // Controls.
  TabControl* TabQian;
  ImageControl* ImgQian;
  QPushButton* BtoCe;
  QTextEdit* RedtOut;
  QMenuBar* MainMenu1;
  QMenu* menuYuYan;
  QAction* menu_y_tuibei;
  QAction* N1;
  QAction* N2;
  QAction* N3;
  QAction* N4;
  QAction* N5;
  QAction* N6;
  QAction* N7;
  QAction* N9;
  QAction* N8;
  QMenu* N10;
  QAction* N11;
  QAction* N12;
  QAction* N13;
  QMenu* menuOption;
  QMenu* Opt_Skin;
  QMenu* menuHelp;
  QAction* menu_h_help;
  QMenu* PopRdt;
  QAction* MenuItem5;
  QAction* MenuItem6;
  QAction* MenuItem7;
  QAction* MenuItem8;
  QAction* MenuItem9;
  QAction* MenuItem10;
  QAction* MenuItem11;
  QAction* MenuItem12;
  QAction* RlySetFont;
  QAction* Rly;
  QAction* Rlyimport;
  QAction* RlysaveAs;
  QAction* Rlyprint;

  FileDialog* dlgsave;
  FileDialog* dlgimport;
  PrintDialog* dlgprint;
  FontDialog* dlgfont;
  ColorDialog* dlgcolor;
  ::SkinData SkinData;
  // The pane's plain-text switch: files are written as GBK text instead of RTF while it is on.
  bool PlainText = false;

  // State that no control holds.
  std::unique_ptr<::IniFile> IniFile;
  int XiangIndex;
  int BeiSel;
  std::unique_ptr<JpegPicture> JpgQian;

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
  QList<MenuItem*> SkinItems() const;
  // The pane's background as the settings store it (0x00BBGGRR).
  int PaneBackground() const;
  void SetPaneBackground(int colour);
  void BtoCeClick();
  void menu_y_tuibeiClick();
  void ShowYuYanText(const QString& name);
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
  // The pane font's colour: the colour of text that carries none of its own.
  QColor PaneFontColor() const;
  void SetPaneFontColor(const QColor& colour);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void createTabStrip(QWidget* client);
  void createPane(QWidget* client);
  void createMainMenu();
  void createPaneMenu();
  void createDialogs();
  std::unique_ptr<QTextDocument> paneDocument() const;
  void loadPane(const QByteArray& bytes);
  void savePane(const QString& fileName) const;
  void ShowReading(const QStringList& lines);
  void restoreGeometry();
  void restorePane();
  void writeSettings();
  void applyPaneColours();
  void changeSkin(const std::function<void()>& change);

  int paneBackgroundNumber_ = 0xFFFFFF;
  QColor paneBackground_ = Qt::white;
  QColor paneFontColor_ = Qt::blue;

  bool shown_ = false;
};
