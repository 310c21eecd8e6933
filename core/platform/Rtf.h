#pragma once
// Reading and writing the reading pane as RTF. The files are the program's own and those of
// LibreOffice Writer, WordPad and Word; Chinese text is GBK (code page 936).

#include <QByteArray>

class QTextDocument;

// RTF is a file whose first bytes are "{\rtf"; anything else is read as GBK plain text.
bool looksLikeRtf(const QByteArray& bytes);

// The whole document as RTF: a font table, a colour table and one \par per paragraph. Text that
// carries no format of its own is written in the document's default font.
QByteArray writeRtf(const QTextDocument& document);

// Replaces the document's content with the RTF's; never throws on bad input (a truncated or
// malformed file gives what could be read).
void readRtf(const QByteArray& rtf, QTextDocument& document);
