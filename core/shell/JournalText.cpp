/*
 * Turns journal entries into text to show or export: single table cells, a CSV file, a laid-out
 * text document and RTF made from that document. The small helpers word one value each in Chinese;
 * the exported functions then pass the wording through toScript for the script asked for. The
 * user's note is left in the script it was typed in. journalColumnCaption also leaves its captions
 * unconverted, so its caller converts them. The document's entries are built from journalCellText,
 * so they word a value as the table does.
 */
#include "core/shell/JournalText.h"

#include "core/divination/Cups.h"
#include "core/divination/QianSystems.h"
#include "core/platform/Errors.h"
#include "core/platform/Fonts.h"
#include "core/platform/Rtf.h"

#include <QDateTime>
#include <QTextCursor>
#include <QTextDocument>

namespace {

QString timeText(qint64 at, const QString& format) {
  // The result is in the computer's local time zone, so the same entry reads differently after the
  // zone changes.
  return QDateTime::fromSecsSinceEpoch(at).toString(format);
}

QString systemText(int system) {
  // The range check comes before the array access, so an entry with an unknown system index still
  // gets a text.
  return system >= 0 && system < kQianSystemCount ? kQianSystems[system].caption() : QStringLiteral("?");
}

// No record of cups gives a dash, which differs from a record with needed at 0: that one shows the
// first choice's caption and leaves its counts out. With needed 3, casts 5 and holyCups 3 the text
// is "掷5次，圣杯3次".
QString cupsText(const std::optional<JournalCups>& cups) {
  if (!cups) return QStringLiteral("—");
  if (cups->needed == 0) return cupChoiceCaptions()[0];
  return QStringLiteral("掷%1次，圣杯%2次").arg(cups->casts).arg(cups->holyCups);
}

// Two grades, joined in the lot's text by a heavy "■", read better apart with a slash.
QString gradeText(const QString& grade) { return QString(grade).replace(u'■', u'／'); }

QString howText(bool lookedUp) { return lookedUp ? QStringLiteral("查签") : QStringLiteral("抽签"); }

// A field is quoted only when a comma, quote or line break in it would otherwise break the row.
// Quotes inside are doubled: a"b becomes "a""b".
QString csvField(const QString& field) {
  if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') && !field.contains(u'\r'))
    return field;
  return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Empty when no cups were kept, so that the column tells this apart from a count of 0.
QString number(const std::optional<JournalCups>& cups, int JournalCups::*field) {
  return cups ? QString::number((*cups).*field) : QString();
}

}  // namespace

QString journalColumnCaption(JournalColumn column) {
  switch (column) {
    case JournalColumn::When: return QStringLiteral("时间");
    case JournalColumn::System: return QStringLiteral("灵签");
    case JournalColumn::Lot: return QStringLiteral("签号");
    case JournalColumn::Grade: return QStringLiteral("等第");
    case JournalColumn::Cups: return QStringLiteral("掷杯");
    case JournalColumn::How: return QStringLiteral("方式");
    case JournalColumn::Note: return QStringLiteral("备注");
  }
  return {};
}

QString journalCellText(const JournalEntry& entry, JournalColumn column, TextScript script) {
  switch (column) {
    case JournalColumn::When: return timeText(entry.at, QStringLiteral("yyyy-MM-dd HH:mm"));
    case JournalColumn::System: return toScript(systemText(entry.system), script);
    case JournalColumn::Lot: return toScript(entry.label, script);
    case JournalColumn::Grade: return toScript(gradeText(entry.grade), script);
    case JournalColumn::Cups: return toScript(cupsText(entry.cups), script);
    case JournalColumn::How: return toScript(howText(entry.lookedUp), script);
    // A row has space for one line, so only the text before the first line break is shown; a note
    // that begins with a break gives an empty cell.
    case JournalColumn::Note: return entry.note.section(u'\n', 0, 0);
  }
  return {};
}

QByteArray journalCsv(const QList<JournalEntry>& entries, TextScript script) {
  QStringList rows;
  rows << toScript(QStringLiteral("时间,灵签,签号,签名,等第,掷杯,掷杯次数,圣杯次数,方式,备注"), script);
  for (const JournalEntry& entry : entries) {
    // A count beyond the list of captions falls back to its plain number.
    const QString choice =
        entry.cups ? cupChoiceCaptions().value(entry.cups->needed, QString::number(entry.cups->needed))
                   : QString();
    // The order must match the ten captions in the header row above.
    const QStringList fields = {
        timeText(entry.at, QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        toScript(systemText(entry.system), script),
        QString::number(entry.lotNumber),
        toScript(entry.label, script),
        toScript(gradeText(entry.grade), script),
        toScript(choice, script),
        number(entry.cups, &JournalCups::casts),
        number(entry.cups, &JournalCups::holyCups),
        toScript(howText(entry.lookedUp), script),
        entry.note,
    };
    QStringList quoted;
    for (const QString& field : fields) quoted << csvField(field);
    rows << quoted.join(u',');
  }
  // The byte order mark lets spreadsheet programs recognise UTF-8. Rows end in CRLF, the last one
  // too, while breaks inside a note stay as they are within its quotes.
  return "\xEF\xBB\xBF" + (rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// Replaces whatever the document held.
void fillJournalDocument(QTextDocument& document, const QList<JournalEntry>& entries, qint64 exportedAt,
                         TextScript script) {
  QFont base(kSongFace);
  base.setPointSize(12);
  document.setDefaultFont(base);
  document.clear();
  QTextCursor cursor(&document);
  QTextCharFormat title;
  title.setFontWeight(QFont::Bold);
  title.setFontPointSize(16);
  QTextCharFormat heading;
  heading.setFontWeight(QFont::Bold);
  const QTextCharFormat plain;
  const auto paragraph = [&cursor](const QString& text, const QTextCharFormat& format) {
    cursor.insertBlock();
    cursor.insertText(text, format);
  };
  // A cleared document still has one empty block, and the title goes there; paragraph() would
  // leave a blank line above it.
  cursor.insertText(toScript(QStringLiteral("求签记录"), script), title);
  paragraph(toScript(QStringLiteral("共%1条，%2导出")
                         .arg(entries.size())
                         .arg(timeText(exportedAt, QStringLiteral("yyyy-MM-dd HH:mm"))),
                     script),
            plain);
  for (const JournalEntry& entry : entries) {
    paragraph(QString(), plain);
    paragraph(journalCellText(entry, JournalColumn::When, script) + u'\u3000' +
                  journalCellText(entry, JournalColumn::System, script) + u'\u3000' +
                  journalCellText(entry, JournalColumn::Lot, script) +
                  (entry.grade.isEmpty() ? QString()
                                         : u'\u3000' + journalCellText(entry, JournalColumn::Grade, script)),
              heading);
    QString how = journalCellText(entry, JournalColumn::How, script);
    // Without cups the phrase is dropped here, where the table cell would show a dash.
    if (entry.cups)
      how += toScript(QStringLiteral("，"), script) + journalCellText(entry, JournalColumn::Cups, script);
    paragraph(how, plain);
    // Blank lines in a note are dropped, and an empty note adds no paragraph.
    for (const QString& line : entry.note.split(u'\n')) {
      if (!line.isEmpty()) paragraph(line, plain);
    }
  }
}

QByteArray journalRtf(const QList<JournalEntry>& entries, qint64 exportedAt, TextScript script) {
  QTextDocument document;
  fillJournalDocument(document, entries, exportedAt, script);
  return writeRtf(document);
}
