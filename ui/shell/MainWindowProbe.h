#pragma once
// A look inside the main window for the tests and the picture tools, which drive it as a user
// would and check what it shows: its controls, its common dialogs, its skin engine and its pane.

#include "ui/shell/MainWindow.h"

struct TFrmMainProbe {
  explicit TFrmMainProbe(TFrmMain& window)
      : TabQian(window.TabQian),
        ImgQian(window.ImgQian),
        BtoCe(window.BtoCe),
        RedtOut(window.RedtOut),
        MainMenu1(window.MainMenu1),
        menuYuYan(window.menuYuYan),
        menu_y_tuibei(window.menu_y_tuibei),
        N2(window.N2),
        N3(window.N3),
        N4(window.N4),
        N5(window.N5),
        N6(window.N6),
        N7(window.N7),
        N9(window.N9),
        N10(window.N10),
        N11(window.N11),
        N12(window.N12),
        N13(window.N13),
        menuOption(window.menuOption),
        Opt_Skin(window.Opt_Skin),
        menuHelp(window.menuHelp),
        menu_h_help(window.menu_h_help),
        PopRdt(window.PopRdt),
        MenuItem5(window.MenuItem5),
        MenuItem7(window.MenuItem7),
        MenuItem8(window.MenuItem8),
        MenuItem9(window.MenuItem9),
        MenuItem10(window.MenuItem10),
        MenuItem11(window.MenuItem11),
        RlySetFont(window.RlySetFont),
        Rlyimport(window.Rlyimport),
        RlysaveAs(window.RlysaveAs),
        Rlyprint(window.Rlyprint),
        dlgsave(window.dlgsave),
        dlgimport(window.dlgimport),
        dlgprint(window.dlgprint),
        dlgfont(window.dlgfont),
        dlgcolor(window.dlgcolor),
        SkinData(window.SkinData),
        Pane(*window.pane_) {}

  TabControl* const TabQian;
  ImageControl* const ImgQian;
  QPushButton* const BtoCe;
  QTextEdit* const RedtOut;
  QMenuBar* const MainMenu1;
  QMenu* const menuYuYan;
  QAction* const menu_y_tuibei;
  QAction* const N2;
  QAction* const N3;
  QAction* const N4;
  QAction* const N5;
  QAction* const N6;
  QAction* const N7;
  QAction* const N9;
  QMenu* const N10;
  QAction* const N11;
  QAction* const N12;
  QAction* const N13;
  QMenu* const menuOption;
  QMenu* const Opt_Skin;
  QMenu* const menuHelp;
  QAction* const menu_h_help;
  QMenu* const PopRdt;
  QAction* const MenuItem5;
  QAction* const MenuItem7;
  QAction* const MenuItem8;
  QAction* const MenuItem9;
  QAction* const MenuItem10;
  QAction* const MenuItem11;
  QAction* const RlySetFont;
  QAction* const Rlyimport;
  QAction* const RlysaveAs;
  QAction* const Rlyprint;
  FileDialog* const dlgsave;
  FileDialog* const dlgimport;
  PrintDialog* const dlgprint;
  FontDialog* const dlgfont;
  ColorDialog* const dlgcolor;
  ::SkinData& SkinData;
  ReadingPane& Pane;
};

inline TFrmMainProbe Probe(TFrmMain& window) { return TFrmMainProbe(window); }
