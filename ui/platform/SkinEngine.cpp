#include "ui/platform/SkinEngine.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

void SkinData::setSkinFile(const QString& path) {
  m_skinFile = path;
  if (checkSkinFile(path) != SkinFileState::Usable) return;
  const QString found = findFileIgnoringCase(path);
  QFile file(found);
  if (!file.open(QIODevice::ReadOnly)) return;
  m_styleSheet = resolveSkinUrls(QString::fromUtf8(file.readAll()), QFileInfo(found).absolutePath());
  if (m_active) apply();
}

void SkinData::setActive(bool active) {
  if (active == m_active) return;
  m_active = active;
  apply();
}

void SkinData::apply() const {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    app->setStyleSheet(m_active ? m_styleSheet : QString());
  }
}

QString resolveSkinUrls(const QString& styleSheet, const QString& folder) {
  static const QRegularExpression url(QString::fromLatin1("url\\(\\s*([\"']?)([^)\"']+)\\1\\s*\\)"));
  QString resolved;
  qsizetype last = 0;
  for (auto match = url.globalMatch(styleSheet); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    const QString target = found.captured(2).trimmed();
    resolved += styleSheet.mid(last, found.capturedStart() - last);
    const bool relative = QDir::isRelativePath(target) && !target.startsWith(u':');
    resolved += relative ? QStringLiteral("url(\"%1\")").arg(QDir(folder).filePath(target)) : found.captured(0);
    last = found.capturedEnd();
  }
  return resolved + styleSheet.mid(last);
}

SkinFileState checkSkinFile(const QString& path) {
  const QString found = findFileIgnoringCase(path);
  if (found.isEmpty()) return SkinFileState::Missing;
  QFile file(found);
  if (!file.open(QIODevice::ReadOnly)) return SkinFileState::Unreadable;
  return file.size() > kLargestSkinFile ? SkinFileState::TooLarge : SkinFileState::Usable;
}

QString findFileIgnoringCase(const QString& path) {
  const QFileInfo info(path);
  if (info.isFile()) return path;
  const QDir folder = info.absoluteDir();
  for (const QString& name : folder.entryList(QDir::Files)) {
    if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0) return folder.filePath(name);
  }
  return {};
}
