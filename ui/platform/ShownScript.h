#pragma once
// Shows a window's own words in the current script: its title, buttons, labels, lists, tabs and
// menus. The Simplified words are kept on each object, so a window can be shown again in another
// script. Objects marked with KeepScript (the script choices themselves, file names) stay as they
// are. Every widget of the window is then sent a LanguageChange event, so that the words it makes
// itself follow.

class QObject;
class QWidget;

void showWindowInScript(QWidget* window);
void keepScript(QObject* object);
