#pragma once
// The common dialogs the main window owns for its whole life. Each keeps its values between
// openings (file name, type, font, colour, printer) and is opened with Execute(), which returns
// true for OK. A test's ModalScript answers them in place of the real dialogs.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

class FileDialog final : public QObject {
  Q_OBJECT

 public:
  enum class Kind { Open, Save };
  FileDialog(Kind kind, QWidget* owner);

  QString filter;       // "name|pattern|name|pattern"
  int filterIndex = 1;  // 1-based
  QString fileName;
  QString defaultExt;

  bool execute();

 private:
  Kind m_kind;
  QWidget* m_owner;
};

class FontDialog final : public QObject {
  Q_OBJECT

 public:
  explicit FontDialog(QWidget* owner);

  QFont font;
  QColor color;

  bool execute();

 private:
  QWidget* m_owner;
};

class ColorDialog final : public QObject {
  Q_OBJECT

 public:
  explicit ColorDialog(QWidget* owner);

  QColor color;

  bool execute();

 private:
  QWidget* m_owner;
};

class PrintDialog final : public QObject {
  Q_OBJECT

 public:
  explicit PrintDialog(QWidget* owner);
  ~PrintDialog() override;

  // The printer chosen, which the next print uses.
  QPrinter& printer() { return *m_printer; }

  // Throws when no printer is installed, before any dialog opens.
  bool execute();

 private:
  QWidget* m_owner;
  std::unique_ptr<QPrinter> m_printer;
};

// Whether a printer is installed, as PrintDialog::execute() asks it in place of the print
// system while it is set (tests put one there with a ScopedOverride).
std::function<bool()>& printerCheckOverride();
