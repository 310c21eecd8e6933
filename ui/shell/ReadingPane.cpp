#include "ui/shell/ReadingPane.h"

#include "core/platform/Colors.h"
#include "core/platform/Errors.h"
#include "core/platform/Fonts.h"
#include "core/platform/Gbk.h"
#include "core/platform/Rtf.h"
#include "core/platform/TextFile.h"
#include "core/platform/WholeFile.h"
#include "ui/platform/Printing.h"
#include "ui/platform/TextFlowLayout.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

ReadingPane::ReadingPane(QWidget* parent) : QObject(parent), m_editor(new QTextEdit(parent)) {
  setObjectName(QStringLiteral("readingPane"));
  m_editor->setObjectName(QStringLiteral("RedtOut"));  // skins name it
  m_editor->setAcceptRichText(true);
  m_editor->document()->setDocumentLayout(new TextFlowLayout(m_editor->document()));
  QFont font(kSongFace);
  font.setPointSize(9);
  m_editor->setFont(font);
  QPalette palette = m_editor->palette();
  // The selection stays in view while another window has the focus.
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  m_editor->setPalette(palette);
  applyColours();
  m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ReadingPane::showReading(const QStringList& lines) {
  std::unique_ptr<QTextDocument> document = newDocument();
  document->setPlainText(lines.join(u'\n'));
  show(std::move(document));
}

void ReadingPane::load(const QByteArray& bytes) {
  std::unique_ptr<QTextDocument> document = newDocument();
  loadDocument(bytes, *document);
  show(std::move(document));
}

bool ReadingPane::importFile(const QString& fileName) {
  const std::optional<QByteArray> bytes = readDocumentFile(fileName);
  if (!bytes) return false;
  load(*bytes);
  return true;
}

std::unique_ptr<QTextDocument> ReadingPane::newDocument() const {
  auto document = std::make_unique<QTextDocument>();
  document->setDocumentLayout(new TextFlowLayout(document.get()));
  document->setDefaultFont(m_editor->font());
  document->setUndoRedoEnabled(m_editor->document()->isUndoRedoEnabled());
  return document;
}

void ReadingPane::show(std::unique_ptr<QTextDocument> document) {
  // The editor deletes only the document it made itself; those the pane made go here.
  QTextDocument* previous = m_editor->document();
  const bool madeHere = previous->parent() == m_editor;
  document->setParent(m_editor);
  m_editor->setDocument(document.release());
  if (madeHere) delete previous;
  m_editor->moveCursor(QTextCursor::Start);
}

void ReadingPane::save(const QString& fileName, SaveFormat format) const {
  const QByteArray bytes = format == SaveFormat::GbkText
                               ? toGbk(m_editor->toPlainText().replace(u'\n', QStringLiteral("\r\n")))
                               : writeRtf(*coloredDocument());
  saveWholeFile(fileName, bytes);
}

void ReadingPane::print(QPrinter& printer, const std::function<bool(int printedPages)>& progress) const {
  printDocument(*m_editor->document(), printer, QString(), progress, m_fontColor);
}

QString ReadingPane::gbkProblem() const {
  const QString text = m_editor->toPlainText();
  const qsizetype at = firstWithoutGbk(text);
  if (at < 0) return {};
  const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
  const auto line = text.left(at).count(u'\n') + 1;
  return QStringLiteral("无法以 GBK 保存：第%1行的“%2”没有 GBK 编码。请改存为 RTF 格式。")
      .arg(line)
      .arg(text.mid(at, length));
}

QFont ReadingPane::font() const { return m_editor->font(); }

void ReadingPane::setFont(const QFont& font) { m_editor->setFont(font); }

void ReadingPane::setBackground(int colour) {
  m_backgroundNumber = colour;
  m_background = colorFromTColor(colour);
  applyColours();
}

void ReadingPane::setFontColor(const QColor& colour) {
  m_fontColor = colour;
  applyColours();
}

void ReadingPane::keepLookThrough(const std::function<void()>& change) {
  const QFont font = m_editor->font();
  change();
  m_editor->setFont(font);
  applyColours();
}

// The pane's colours go in a style sheet of its own as well as its palette: under an application
// style sheet (a skin) the palette alone does not reach the pane's viewport.
void ReadingPane::applyColours() {
  QPalette palette = m_editor->palette();
  palette.setColor(QPalette::Base, m_background);
  palette.setColor(QPalette::Text, m_fontColor);
  m_editor->setPalette(palette);
  m_editor->setStyleSheet(QStringLiteral("QTextEdit#RedtOut { background-color: %1; color: %2; }")
                              .arg(m_background.name(), m_fontColor.name()));
}

// The pane's content with the pane font's colour given to text that has none of its own, so that
// a file or a printout shows what the pane shows.
std::unique_ptr<QTextDocument> ReadingPane::coloredDocument() const {
  std::unique_ptr<QTextDocument> copy(m_editor->document()->clone());
  copy->setDefaultFont(m_editor->font());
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
  colour.setForeground(m_fontColor);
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
