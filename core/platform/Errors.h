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
class ResourceNotFound final : public Exception {
 public:
  explicit ResourceNotFound(const QString& name);
};

// A picture the JPEG decoder refuses; code is the decoder's message code.
class JpegError final : public Exception {
 public:
  explicit JpegError(int code);
  int code() const noexcept { return m_code; }

 private:
  int m_code;
};

// A settings write that the file system refused.
class SettingsWriteError final : public Exception {
 public:
  explicit SettingsWriteError(const QString& fileName);
};

// A document file that could not be created.
class FileCreateError final : public Exception {
 public:
  explicit FileCreateError(const QString& fileName);
};

// A document file that was created but could not be written whole (a full disk, say).
class FileWriteError final : public Exception {
 public:
  explicit FileWriteError(const QString& fileName);
};
