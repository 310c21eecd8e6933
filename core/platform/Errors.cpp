/*
 * Builds each failure's message once, at construction, for the base class to keep.
 */
#include "core/platform/Errors.h"

// m_utf8 is made from the member because the parameter has been moved from, so m_message must stay
// declared first. Keeping the bytes lets what() return a pointer that lives as long as the
// exception.
Exception::Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

ResourceNotFound::ResourceNotFound(const QString& name)
    : Exception(QStringLiteral("Resource %1 not found").arg(name)) {}

JpegError::JpegError(int code) : Exception(QStringLiteral("JPEG error #%1").arg(code)), m_code(code) {}

SettingsWriteError::SettingsWriteError(const QString& fileName)
    : Exception(QStringLiteral("Unable to write to %1").arg(fileName)) {}

FileCreateError::FileCreateError(const QString& fileName)
    : Exception(QStringLiteral("Cannot create file %1").arg(fileName)) {}

FileWriteError::FileWriteError(const QString& fileName)
    : Exception(QStringLiteral("Cannot write file %1").arg(fileName)) {}
