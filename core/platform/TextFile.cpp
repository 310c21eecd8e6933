/*
 * Turns the bytes of a document into text for a QTextDocument. readDocumentFile fetches the bytes
 * under a size limit. loadDocument then chooses RTF or plain text from the bytes alone, and plain
 * text is decoded whole before textFileLines cuts it into lines.
 */
#include "core/platform/TextFile.h"

#include "core/platform/Gbk.h"
#include "core/platform/Rtf.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextDocument>

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

bool isAscii(const QByteArray& bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) > 127) return false;
  }
  return true;
}

// The whole text, or a null text when the bytes are not valid UTF-8.
QString fromUtf8Strictly(const QByteArray& bytes) {
  // Stateless makes a sequence cut off at the end an error instead of keeping it for a next call.
  // The decoding runs when the result becomes a QString, so hasError is asked only after that.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder(bytes);
  return decoder.hasError() ? QString() : text;
}

QString decode(const QByteArray& bytes) {
  // A marked file stays UTF-8 even when invalid sequences follow; GBK is not tried for it.
  if (bytes.startsWith(kUtf8Mark)) return QString::fromUtf8(bytes.mid(kUtf8Mark.size()));
  if (!isAscii(bytes)) {
    QString text = fromUtf8Strictly(bytes);
    if (!text.isNull()) return text;
  }
  return fromGbk(bytes);
}

}  // namespace

QStringList textFileLines(const QByteArray& bytes) {
  QString text = decode(bytes);
  text.replace(QChar(u'\0'), QChar(QChar::ReplacementCharacter));
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    lines.append(text.mid(start, i - start));
    // CR LF counts as one end: a CR LF b LF gives the lines a and b, and start then equals the
    // size, so no third line follows.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.append(text.mid(start));
  return lines;
}

std::optional<QByteArray> readDocumentFile(const QString& fileName) {
  const QFileInfo info(fileName);
  // Asked before opening, since opening a pipe could wait for a writer.
  if (!info.isFile() || info.size() > kLargestDocumentFile) return std::nullopt;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // One byte more than allowed, so a file that grew since it was looked at is refused too.
  QByteArray bytes = file.read(kLargestDocumentFile + 1);
  if (file.error() != QFileDevice::NoError || bytes.size() > kLargestDocumentFile) return std::nullopt;
  return bytes;
}

void loadDocument(const QByteArray& bytes, QTextDocument& document) {
  if (looksLikeRtf(bytes)) {
    readRtf(bytes, document);
  } else {
    document.setPlainText(textFileLines(bytes).join(u'\n'));
  }
}
