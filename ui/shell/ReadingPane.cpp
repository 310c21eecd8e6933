#include "ui/shell/ReadingPane.h"

#include "core/platform/Colors.h"
#include "core/platform/Errors.h"
#include "core/platform/Fonts.h"
#include "core/platform/Gbk.h"
#include "ui/platform/Printing.h"
#include "core/platform/Rtf.h"
#include "core/platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

ReadingPane::ReadingPane(QWidget* parent) : editor_(new QTextEdit(parent)) {
  editor_->setObjectName(QStringLiteral("RedtOut"));
  editor_->setAcceptRichText(true);
  QFont font(kSongFace);
  font.setPointSize(9);
  editor_->setFont(font);
  QPalette palette = editor_->palette();
  // The selection stays in view while another window has the focus.
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  editor_->setPalette(palette);
  applyColours();
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ReadingPane::ShowReading(const QStringList& lines) {
  std::unique_ptr<QTextDocument> document = newDocument();
  document->setPlainText(lines.join(u'\n'));
  show(std::move(document));
}

void ReadingPane::Load(const QByteArray& bytes) {
  if (!LooksLikeRtf(bytes)) {
    ShowReading(TextFileLines(bytes));
    return;
  }
  std::unique_ptr<QTextDocument> document = newDocument();
  ReadRtf(bytes, *document);
  show(std::move(document));
}

bool ReadingPane::Import(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.isFile() || info.size() > kLargestImport) return false;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.read(kLargestImport + 1);
  if (file.error() != QFileDevice::NoError || bytes.size() > kLargestImport) return false;
  Load(bytes);
  return true;
}

std::unique_ptr<QTextDocument> ReadingPane::newDocument() const {
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(editor_->font());
  document->setUndoRedoEnabled(editor_->document()->isUndoRedoEnabled());
  return document;
}

void ReadingPane::show(std::unique_ptr<QTextDocument> document) {
  // The editor deletes only the document it made itself; those the pane made go here.
  QTextDocument* previous = editor_->document();
  const bool madeHere = previous->parent() == editor_;
  document->setParent(editor_);
  editor_->setDocument(document.release());
  if (madeHere) delete previous;
  editor_->moveCursor(QTextCursor::Start);
}

void ReadingPane::Save(const QString& fileName) const {
  const QByteArray bytes = PlainText ? ToGbk(editor_->toPlainText().replace(u'\n', QStringLiteral("\r\n")))
                                     : WriteRtf(*coloredDocument());
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) throw EFCreateError(fileName);
  if (file.write(bytes) != bytes.size() || !file.commit()) throw EWriteError(fileName);
}

void ReadingPane::Print(QPrinter& printer, const std::function<bool(int printedPages)>& progress) const {
  PrintDocument(*coloredDocument(), printer, QString(), progress);
}

QString ReadingPane::GbkProblem() const {
  const QString text = editor_->toPlainText();
  const qsizetype at = FirstWithoutGbk(text);
  if (at < 0) return {};
  const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
  const auto line = text.left(at).count(u'\n') + 1;
  return QStringLiteral("无法以 GBK 保存：第%1行的“%2”没有 GBK 编码。请改存为 RTF 格式。")
      .arg(line)
      .arg(text.mid(at, length));
}

QFont ReadingPane::Font() const { return editor_->font(); }

void ReadingPane::SetFont(const QFont& font) { editor_->setFont(font); }

void ReadingPane::SetBackground(int colour) {
  backgroundNumber_ = colour;
  background_ = ColorFromTColor(colour);
  applyColours();
}

void ReadingPane::SetFontColor(const QColor& colour) {
  fontColor_ = colour;
  applyColours();
}

void ReadingPane::KeepLookThrough(const std::function<void()>& change) {
  const QFont font = editor_->font();
  change();
  editor_->setFont(font);
  applyColours();
}

// The pane's colours go in a style sheet of its own as well as its palette: under an application
// style sheet (a skin) the palette alone does not reach the pane's viewport.
void ReadingPane::applyColours() {
  QPalette palette = editor_->palette();
  palette.setColor(QPalette::Base, background_);
  palette.setColor(QPalette::Text, fontColor_);
  editor_->setPalette(palette);
  editor_->setStyleSheet(QStringLiteral("QTextEdit#RedtOut { background-color: %1; color: %2; }")
                             .arg(background_.name(), fontColor_.name()));
}

// The pane's content with the pane font's colour given to text that has none of its own, so that
// a file or a printout shows what the pane shows.
std::unique_ptr<QTextDocument> ReadingPane::coloredDocument() const {
  std::unique_ptr<QTextDocument> copy(editor_->document()->clone());
  copy->setDefaultFont(editor_->font());
  // Runs are gathered first: colouring one may join it to its neighbour, which would leave an
  // iterator over the runs pointing at nothing.
  QList<std::pair<int, int>> uncoloured;  // position, length
  for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
    for (auto run = block.begin(); !run.atEnd(); ++run) {
      const QTextFragment fragment = run.fragment();
      if (!fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush)) {
        uncoloured.append({fragment.position(), fragment.length()});
      }
    }
  }
  QTextCharFormat colour;
  colour.setForeground(fontColor_);
  QTextCursor cursor(copy.get());
  cursor.beginEditBlock();
  for (const auto& [position, length] : uncoloured) {
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(colour);
  }
  cursor.endEditBlock();
  return copy;
}
