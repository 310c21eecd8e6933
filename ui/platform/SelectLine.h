#pragma once
// Selects one line (a block) of a text box's document and scrolls it into view; a line past the
// end selects nothing.

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// Edit: QTextEdit or QPlainTextEdit.
template <typename Edit>
void selectLine(Edit& edit, int line) {
  const QTextBlock block = edit.document()->findBlockByNumber(line);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  edit.setTextCursor(cursor);
  edit.ensureCursorVisible();
}
