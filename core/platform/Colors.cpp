#include "core/platform/Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// The few system colours a stored value may name, by their index in the low byte.
QColor systemColour(int index) {
  const QPalette palette = QGuiApplication::palette();
  switch (index) {
    case 8: return palette.color(QPalette::Text);        // window text
    case 15: return palette.color(QPalette::Button);     // button face
    case 13: return palette.color(QPalette::Highlight);  // highlight
    default: return palette.color(QPalette::Base);       // window
  }
}

}  // namespace

QColor colorFromTColor(int value) {
  if (value < 0) return systemColour(value & 0xFF);
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int tColorFromColor(const QColor& colour) {
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}
