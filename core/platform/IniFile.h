#pragma once
// The settings file: INI text in GBK, read and written one key at a time with nothing cached.
//
// Section and key names match without regard to ASCII case; names and values are trimmed of ASCII
// white space; a value in a matching pair of quotes loses them; ";" starts a comment line; the
// first of two equal sections or keys wins; a UTF-8 byte-order mark at the start is skipped and a
// NUL ends a value. A write changes only the line of its key (or adds "key=value" and the file's
// own line end after the section's last key, or a new section at the end), keeps every other
// byte, the mark included, and replaces the file atomically.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The pure text operations, on the file's bytes.
namespace ini {
std::optional<QByteArray> Value(const QByteArray& text, const QByteArray& section, const QByteArray& key);
QByteArray WithValue(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                     const QByteArray& value);
// Decimal with an optional sign, or hexadecimal after "0x", "0X" or "$"; anything else, or a
// value outside 32 bits, gives fallback.
int ParseInteger(const QByteArray& value, int fallback);
}  // namespace ini

class IniFile final {
 public:
  explicit IniFile(QString fileName) : fileName_(std::move(fileName)) {}

  const QString& FileName() const { return fileName_; }

  QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
  int ReadInteger(const QString& section, const QString& key, int fallback) const;
  bool ReadBool(const QString& section, const QString& key, bool fallback) const;

  // Each throws EIniFileException when the file system refuses the write.
  void WriteString(const QString& section, const QString& key, const QString& value);
  void WriteInteger(const QString& section, const QString& key, int value);
  void WriteBool(const QString& section, const QString& key, bool value);

  // A key's new value as the file holds it.
  struct Value {
    QString section;
    QString key;
    QByteArray text;
  };
  static QByteArray StringText(const QString& value);
  static QByteArray IntegerText(int value);
  static QByteArray BoolText(bool value);
  // Writes the values in order with one read and one replacement of the file: the same bytes as
  // writing them one after the other.
  void WriteValues(const QList<Value>& values);

 private:
  std::optional<QByteArray> read(const QString& section, const QString& key) const;
  void removeStaleCopies() const;

  QString fileName_;
};
