#include "ui/platform/SkinEngine.h"

#include "core/shell/SkinCatalogue.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

void SkinEngine::setSkinFile(const QString& path) {
  m_skinFile = path;
  if (checkSkinFile(path) != SkinFileState::Usable) return;
  const QString found = findFileIgnoringCase(path);
  QFile file(found);
  if (!file.open(QIODevice::ReadOnly)) return;
  m_styleSheet = resolveSkinUrls(QString::fromUtf8(file.readAll()), QFileInfo(found).absolutePath());
  if (m_active) apply();
}

void SkinEngine::setActive(bool active) {
  if (active == m_active) return;
  m_active = active;
  apply();
}

void SkinEngine::apply() const {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    app->setStyleSheet(m_active ? m_styleSheet : QString());
  }
}
