/*
 * Rewrites the texts of a window, its child widgets and their actions from Simplified words stored
 * on each object as dynamic properties. The first pass stores what it finds, so those texts must
 * still be Simplified then. Later passes convert the stored words, not the ones on show, so
 * switching scripts back and forth loses nothing. A closing LanguageChange event lets widgets
 * renew words they build themselves.
 */
#include "ui/platform/ShownScript.h"

#include "core/platform/Script.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

namespace {

const char kSimplified[] = "dizoz_simplified";
const char kKeep[] = "dizoz_keep_script";

bool kept(const QObject* object) { return object->property(kKeep).toBool(); }

// The Simplified words of one of an object's texts, remembered the first time it is seen.
QString simplified(QObject* object, const char* which, const QString& now) {
  // The key names one text of the object, such as dizoz_simplified_tip, or dizoz_simplified_item2
  // for the third entry of a list. Entries are therefore remembered by index, not by their words.
  const QByteArray key = QByteArray(kSimplified) + '_' + which;
  const QVariant stored = object->property(key.constData());
  if (stored.isValid()) return stored.toString();
  object->setProperty(key.constData(), now);
  return now;
}

void showAction(QAction* action) {
  if (kept(action) || action->isSeparator()) return;
  action->setText(inCurrentScript(simplified(action, "text", action->text())));
  if (!action->toolTip().isEmpty() && action->toolTip() != action->text()) {
    action->setToolTip(inCurrentScript(simplified(action, "tip", action->toolTip())));
  }
  if (QMenu* menu = action->menu()) menu->setTitle(action->text());
}

void showWidget(QWidget* widget) {
  // The mark covers the widget's own actions too, but not its child widgets, which
  // showWindowInScript visits one by one.
  if (kept(widget)) return;
  if (widget->isWindow() && !widget->windowTitle().isEmpty()) {
    widget->setWindowTitle(inCurrentScript(simplified(widget, "title", widget->windowTitle())));
  }
  if (!widget->toolTip().isEmpty())
    widget->setToolTip(inCurrentScript(simplified(widget, "tip", widget->toolTip())));
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(inCurrentScript(simplified(button, "text", button->text())));
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(inCurrentScript(simplified(label, "text", label->text())));
  } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
    for (int i = 0; i < list->count(); ++i) {
      const QByteArray which = "item" + QByteArray::number(i);
      list->setItemText(i, inCurrentScript(simplified(list, which.constData(), list->itemText(i))));
    }
  } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
    for (int i = 0; i < tabs->count(); ++i) {
      const QByteArray which = "tab" + QByteArray::number(i);
      tabs->setTabText(i, inCurrentScript(simplified(tabs, which.constData(), tabs->tabText(i))));
    }
  }
  // Menus and menu bars hold their entries as widget actions, so menu items are converted here.
  for (QAction* action : widget->actions()) showAction(action);
}

}  // namespace

void showWindowInScript(QWidget* window) {
  showWidget(window);
  for (QWidget* child : window->findChildren<QWidget*>()) showWidget(child);
  // The words a widget makes itself (counts, lists from a model, pictures) it shows anew when told;
  // the event reaches every child.
  QEvent changed(QEvent::LanguageChange);
  QCoreApplication::sendEvent(window, &changed);
}

void keepScript(QObject* object) { object->setProperty(kKeep, true); }
