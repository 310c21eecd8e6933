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
std::optional<QByteArray> value(const QByteArray& text, const QByteArray& section, const QByteArray& key);
QByteArray withValue(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                     const QByteArray& value);
// Decimal with an optional sign, or hexadecimal after "0x", "0X" or "$"; anything else, or a
// value outside 32 bits, gives fallback.
int parseInteger(const QByteArray& value, int fallback);
}  // namespace ini

class IniFile final {
 public:
  explicit IniFile(QString fileName) : m_fileName(std::move(fileName)) {}

  const QString& fileName() const { return m_fileName; }

  QString readString(const QString& section, const QString& key, const QString& fallback) const;
  int readInteger(const QString& section, const QString& key, int fallback) const;
  bool readBool(const QString& section, const QString& key, bool fallback) const;

  // Each throws SettingsWriteError when the file system refuses the write.
  void writeString(const QString& section, const QString& key, const QString& value);
  void writeInteger(const QString& section, const QString& key, int value);
  void writeBool(const QString& section, const QString& key, bool value);

  // A key's new value as the file holds it.
  struct Value {
    QString section;
    QString key;
    QByteArray text;
  };
  static QByteArray stringText(const QString& value);
  static QByteArray integerText(int value);
  static QByteArray boolText(bool value);
  // Writes the values in order with one read and one replacement of the file: the same bytes as
  // writing them one after the other.
  void writeValues(const QList<Value>& values);

 private:
  std::optional<QByteArray> read(const QString& section, const QString& key) const;
  void removeStaleCopies() const;

  QString m_fileName;
};
