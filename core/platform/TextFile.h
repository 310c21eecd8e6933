#pragma once
// Text files from elsewhere: most are UTF-8 on Linux, the program's own are GBK.

#include <QByteArray>
#include <QStringList>

#include <optional>

class QTextDocument;

// The largest document the reading pane takes: far more than any reading, and as much as it can
// lay out at all.
inline constexpr qint64 kLargestDocumentFile = 256LL * 1024 * 1024;

// The bytes of a regular file of at most kLargestDocumentFile bytes; nothing for anything else (a
// folder, a pipe, a device, a larger file, a file that cannot be read).
std::optional<QByteArray> readDocumentFile(const QString& fileName);

// The lines of a text file. It is read as UTF-8 when it starts with the UTF-8 byte-order mark, or
// when it holds bytes above 127 and is valid UTF-8 throughout (GBK text practically never is);
// else as GBK. CR LF, a lone CR and a lone LF each end a line; a line end after the last line
// starts no line. A NUL is shown as U+FFFD and the text goes on after it.
QStringList textFileLines(const QByteArray& bytes);

// Fills document with a document file's content, which decides its form, not its name: RTF when
// it starts so, else text (see textFileLines).
void loadDocument(const QByteArray& bytes, QTextDocument& document);
