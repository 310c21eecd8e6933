#pragma once
// How journal entries read as text: in the journal window's list, and exported as CSV for a
// spreadsheet or as one RTF document. The program's own words come in the script given; the
// user's notes stay as they were written.

#include "core/platform/Script.h"
#include "core/shell/Journal.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

// The list's column captions, in the order of JournalColumn.
QString journalColumnCaption(JournalColumn column);
// The text of one cell of the list, in the script: the time in local time ("2025-03-01 20:00"),
// the system's name, the label, the grade (two as "中平／上吉"), the cups ("掷4次，圣杯3次", "不用掷杯", "—"
// where none were kept), "抽签" or "查签", and the note's first line as written.
QString journalCellText(const JournalEntry& entry, JournalColumn column, TextScript script);

// The entries as CSV: UTF-8 with a byte-order mark (spreadsheets take it for UTF-8), a header
// row, CR LF line ends, and fields quoted where they hold a comma, a quote or a line end.
QByteArray journalCsv(const QList<JournalEntry>& entries, TextScript script);

// The entries as one document, a heading and a paragraph group for each entry, newest first as
// given; exportedAt is the time it was made.
void fillJournalDocument(QTextDocument& document, const QList<JournalEntry>& entries, qint64 exportedAt,
                         TextScript script);
QByteArray journalRtf(const QList<JournalEntry>& entries, qint64 exportedAt, TextScript script);
