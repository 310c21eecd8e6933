#pragma once
// The reading pane's document work: what the pane shows (a reading, an imported file), its base
// font, font colour and background, and writing and printing what it shows. The main window owns
// one pane and hands the work of its pane handlers to it.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;
class QTextEdit;
class QWidget;

class ReadingPane final : public QObject {
  Q_OBJECT

 public:
  // Creates the pane, "readingPane", and its editor, "RedtOut", as children of parent.
  explicit ReadingPane(QWidget* parent);

  QTextEdit* editor() const { return m_editor; }

  // The pane's whole content gives way to the lines, as plain text without any format. What was
  // there before cannot be brought back with undo.
  void showReading(const QStringList& lines);
  // The file's content decides its form, not its name: RTF when it starts so, else text (see
  // textFileLines).
  void load(const QByteArray& bytes);
  // Loads a file that readDocumentFile takes; false, with the pane unchanged, for anything else.
  bool importFile(const QString& fileName);
  enum class SaveFormat { Rtf, GbkText };
  // Writes the pane in the format, whole or not at all (see writeWholeFile): a failed or killed
  // save destroys nothing and leaves nothing behind. Throws FileCreateError or FileWriteError.
  void save(const QString& fileName, SaveFormat format) const;
  // Throws Exception when the printer cannot be used; progress may stop the job between pages.
  void print(QPrinter& printer, const std::function<bool(int printedPages)>& progress = {}) const;
  // Why the pane cannot be written as GBK text (its first character without a GBK form, and that
  // character's line), or an empty text when it can.
  QString gbkProblem() const;

  QFont font() const;
  void setFont(const QFont& font);
  // The background as the settings store it (0x00BBGGRR); the number is kept as given, so a
  // system colour is written back as the same number.
  int background() const { return m_backgroundNumber; }
  void setBackground(int colour);
  // The colour of text that carries none of its own.
  QColor fontColor() const { return m_fontColor; }
  void setFontColor(const QColor& colour);

  // Runs a change that restyles every widget (a skin); the pane keeps its font and colours.
  void keepLookThrough(const std::function<void()>& change);

 private:
  // Documents are built off the pane and handed to it whole: laying out a shown document while it
  // is built or restyled costs many times more.
  std::unique_ptr<QTextDocument> newDocument() const;
  void show(std::unique_ptr<QTextDocument> document);
  std::unique_ptr<QTextDocument> coloredDocument() const;
  void applyColours();

  QTextEdit* m_editor;
  int m_backgroundNumber = 0xFFFFFF;
  QColor m_background = Qt::white;
  QColor m_fontColor = Qt::blue;
};
