#pragma once
// The wait cursor over every window of the program for as long as it lives: for work a user may
// otherwise take for a hang (a large import, a save, a print).

#include <QApplication>

class BusyCursor final {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};
