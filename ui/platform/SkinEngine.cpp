/*
 * Reads a skin file, passes its URLs through resolveSkinUrls with the file's folder, and keeps the
 * sheet only if a probe widget takes it without a parse warning. The kept sheet is set on the
 * QApplication while the engine is active. The check swaps the process-wide message handler and
 * uses file-level variables, so two checks must not overlap.
 */
#include "ui/platform/SkinEngine.h"

#include "core/shell/SkinCatalogue.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace {

// Qt tells of a style sheet it cannot parse only in a warning, when a widget is polished with it.
bool g_unparsed = false;
QtMessageHandler g_previousHandler = nullptr;

void noteParseFailure(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Parse warnings are swallowed here; other messages still reach the handler installed before.
  if (message.startsWith(QStringLiteral("Could not parse"))) {
    g_unparsed = true;
    return;
  }
  if (g_previousHandler) g_previousHandler(type, context, message);
}

}  // namespace

SkinLoad SkinEngine::setSkinFile(const QString& path) {
  switch (checkSkinFile(path)) {
    case SkinFileState::Usable: break;
    case SkinFileState::Missing:
    case SkinFileState::Unreadable: return SkinLoad::Missing;
    case SkinFileState::TooLarge: return SkinLoad::TooLarge;
  }
  const QString found = findFileIgnoringCase(path);
  QFile file(found);
  if (!file.open(QIODevice::ReadOnly)) return SkinLoad::Missing;
  const QString sheet = resolveSkinUrls(QString::fromUtf8(file.readAll()), QFileInfo(found).absolutePath());
  if (!parses(sheet)) return SkinLoad::Unparsable;
  m_skinFile = path;
  m_styleSheet = sheet;
  if (m_active) apply();
  return SkinLoad::Loaded;
}

void SkinEngine::setActive(bool active) {
  if (active == m_active) return;
  m_active = active;
  apply();
}

bool SkinEngine::parses(const QString& styleSheet) {
  g_unparsed = false;
  g_previousHandler = qInstallMessageHandler(noteParseFailure);
  {
    // Polishing makes Qt parse the sheet, so the probe is never shown. It is gone before the
    // earlier handler returns.
    QWidget probe;
    probe.setStyleSheet(styleSheet);
    probe.ensurePolished();
  }
  qInstallMessageHandler(g_previousHandler);
  return !g_unparsed;
}

void SkinEngine::apply() const {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    app->setStyleSheet(m_active ? m_styleSheet : QString());
  }
}
