/*
 * Gathers the main window's controls, menu entries, dialogs, skin data and reading pane into one
 * struct of public members. One pass of the constructor copies the pointers and binds the two
 * references, and nothing is looked up again afterwards. The probe owns none of what it points to,
 * so it must not be used after the window is gone.
 */
#pragma once
// A look inside the main window for the tests and the picture tools, which drive it as a user
// would and check what it shows: its controls, its common dialogs, its skin engine and its pane.

#include "ui/shell/MainWindow.h"

// The const members and references fix a probe to one window: it can be copied but not assigned,
// so another window needs a probe of its own.
struct TFrmMainProbe {
  // The window must be fully built first: the pane is dereferenced here, and a pointer the window
  // sets later would not show up in this probe.
  explicit TFrmMainProbe(TFrmMain& window)
      : tabQian(window.m_tabQian),
        imgQian(window.m_imgQian),
        btoCe(window.m_btoCe),
        redtOut(window.m_redtOut),
        mainMenu1(window.m_mainMenu1),
        menuYuYan(window.m_menuYuYan),
        menuYTuibei(window.m_menuYTuibei),
        n2(window.m_n2),
        n3(window.m_n3),
        n4(window.m_n4),
        n5(window.m_n5),
        n6(window.m_n6),
        n7(window.m_n7),
        n9(window.m_n9),
        n10(window.m_n10),
        n11(window.m_n11),
        n12(window.m_n12),
        n13(window.m_n13),
        menuOption(window.m_menuOption),
        optSkin(window.m_optSkin),
        menuHelp(window.m_menuHelp),
        menuHHelp(window.m_menuHHelp),
        popRdt(window.m_popRdt),
        menuItem5(window.m_menuItem5),
        menuItem7(window.m_menuItem7),
        menuItem8(window.m_menuItem8),
        menuItem9(window.m_menuItem9),
        menuItem10(window.m_menuItem10),
        menuItem11(window.m_menuItem11),
        rlySetFont(window.m_rlySetFont),
        rlyimport(window.m_rlyimport),
        rlysaveAs(window.m_rlysaveAs),
        rlyprint(window.m_rlyprint),
        dlgsave(window.m_dlgsave),
        dlgimport(window.m_dlgimport),
        dlgprint(window.m_dlgprint),
        dlgfont(window.m_dlgfont),
        dlgcolor(window.m_dlgcolor),
        skinData(window.m_skinData),
        pane(*window.m_pane) {}

  // Const applies to the pointer, not to the control, so a caller can still click, type and change
  // state through it.
  TabControl* const tabQian;
  ImageControl* const imgQian;
  QPushButton* const btoCe;
  QTextEdit* const redtOut;
  QMenuBar* const mainMenu1;
  QMenu* const menuYuYan;
  QAction* const menuYTuibei;
  QAction* const n2;
  QAction* const n3;
  QAction* const n4;
  QAction* const n5;
  QAction* const n6;
  QAction* const n7;
  QAction* const n9;
  QMenu* const n10;
  QAction* const n11;
  QAction* const n12;
  QAction* const n13;
  QMenu* const menuOption;
  QMenu* const optSkin;
  QMenu* const menuHelp;
  QAction* const menuHHelp;
  QMenu* const popRdt;
  QAction* const menuItem5;
  QAction* const menuItem7;
  QAction* const menuItem8;
  QAction* const menuItem9;
  QAction* const menuItem10;
  QAction* const menuItem11;
  QAction* const rlySetFont;
  QAction* const rlyimport;
  QAction* const rlysaveAs;
  QAction* const rlyprint;
  FileDialog* const dlgsave;
  FileDialog* const dlgimport;
  PrintDialog* const dlgprint;
  FontDialog* const dlgfont;
  ColorDialog* const dlgcolor;
  ::SkinData& skinData;
  ReadingPane& pane;
};

// The constructor is explicit, so this is the short way to get a probe for a single expression.
inline TFrmMainProbe probe(TFrmMain& window) { return TFrmMainProbe(window); }
