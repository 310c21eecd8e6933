#pragma once
// The failures the program reports, each carrying the exact message the user sees.

#include <QByteArray>
#include <QString>

#include <exception>

class Exception : public std::exception {
 public:
  explicit Exception(QString message);
  const QString& message() const noexcept { return m_message; }
  const char* what() const noexcept override { return m_utf8.constData(); }

 private:
  QString m_message;
  QByteArray m_utf8;
};

// A named content item that does not exist.
class EResNotFound final : public Exception {
 public:
  explicit EResNotFound(const QString& name);
};

// A picture the JPEG decoder refuses; code is the decoder's message code.
class EJPEG final : public Exception {
 public:
  explicit EJPEG(int code);
  int code() const noexcept { return m_code; }

 private:
  int m_code;
};

// A settings write that the file system refused.
class EIniFileException final : public Exception {
 public:
  explicit EIniFileException(const QString& fileName);
};

// A document file that could not be created.
class EFCreateError final : public Exception {
 public:
  explicit EFCreateError(const QString& fileName);
};

// A document file that was created but could not be written whole (a full disk, say).
class EWriteError final : public Exception {
 public:
  explicit EWriteError(const QString& fileName);
};
