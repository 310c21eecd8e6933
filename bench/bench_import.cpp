// Figures for the user's wait after 导入文件: from accepting the file dialog to a window that
// answers input with the document shown, in the main window at the size of a first start (a
// 134-pixel pane beside the 450-pixel tab strip). Beside it, the detached read: the same file read
// into a document that no window shows. Every size should end, the shown time within twice the
// detached one, and the window should go on answering while the rest is laid out.

#include "BenchSupport.h"
#include "FirstStartWindow.h"
#include "core/platform/Gbk.h"
#include "core/platform/Rtf.h"
#include "core/platform/TextFile.h"
#include "ui/platform/Application.h"
#include "ui/platform/CommonDialogs.h"
#include "ui/platform/TextFlowLayout.h"
#include "ui/shell/ReadingPane.h"

#include <QAction>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

namespace {

constexpr qint64 kMegabyte = 1000000;

// About megabytes of RTF: paragraphs of text in runs of bold and plain.
QByteArray rtfOf(int megabytes) {
  const QString lines = fromGbk(gbkText(1));
  const auto build = [&](qsizetype characters) {
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (qsizetype done = 0; done < characters; done += 40000) {
      cursor.insertText(lines.left(20000), bold);
      cursor.insertText(lines.mid(20000, 20000), QTextCharFormat());
    }
    return writeRtf(document);
  };
  const double bytesPerCharacter = build(400000).size() / 400000.0;
  return build(static_cast<qsizetype>(megabytes * kMegabyte / bytesPerCharacter));
}

// Notes when the pane is first painted after the import and when a key press posted then is
// taken: the window has shown the document and answers.
class Watch final : public QObject {
 public:
  Watch(QTextEdit& pane, const QElapsedTimer& clock) : m_pane(pane), m_clock(clock) {
    pane.viewport()->installEventFilter(this);
    pane.installEventFilter(this);
  }
  qint64 shown() const { return m_shown; }
  qint64 answered() const { return m_answered; }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && object == m_pane.viewport() && m_shown < 0) {
      m_shown = m_clock.nsecsElapsed();
      QCoreApplication::postEvent(&m_pane, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
    }
    if (event->type() == QEvent::KeyPress && object == &m_pane && m_answered < 0) {
      m_answered = m_clock.nsecsElapsed();
    }
    return false;
  }

 private:
  QTextEdit& m_pane;
  const QElapsedTimer& m_clock;
  qint64 m_shown = -1;
  qint64 m_answered = -1;
};

struct Figures {
  double detached = 0;
  double answered = 0;
  double longestPause = 0;
  double laidOut = 0;
};

Figures measure(MainWindow& window, const QString& file) {
  Figures figures;
  figures.detached = milliseconds([&] {
    QTextDocument document;
    loadDocument(readDocumentFile(file).value_or(QByteArray()), document);
  });
  auto* pane = window.findChild<QTextEdit*>(QStringLiteral("RedtOut"));
  // An empty pane first, laid out, so that every file starts from the same place.
  window.findChild<ReadingPane*>(QStringLiteral("readingPane"))->showReading({});
  QCoreApplication::processEvents();
  ModalScript script;
  script.choose([&](QObject& dialog) {
    static_cast<FileDialog&>(dialog).fileName = file;
    return true;
  });
  QElapsedTimer clock;
  const Watch watch(*pane, clock);
  clock.start();  // the file dialog is accepted
  window.findChild<QAction*>(QStringLiteral("importAction"))->trigger();
  while (watch.answered() < 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  figures.answered = watch.answered() / 1e6;
  // The rest is laid out between events: how long the window may keep a key press waiting.
  const auto* layout = qobject_cast<const TextFlowLayout*>(pane->document()->documentLayout());
  QElapsedTimer sinceTick;
  sinceTick.start();
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    figures.longestPause = std::max(figures.longestPause, sinceTick.nsecsElapsed() / 1e6);
    sinceTick.start();
  });
  tick.start(5);
  while (layout && !layout->isComplete()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  figures.laidOut = clock.nsecsElapsed() / 1e6;
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application app(argc, argv);
  FirstStartWindow firstStart;

  struct File {
    const char* kind;
    int megabytes;
  };
  const File files[] = {{"text", 1}, {"text", 10}, {"text", 50}, {"text", 100}, {"RTF", 5}, {"RTF", 50}};
  std::printf("导入文件 in the window of a first start: from accepting the file dialog to a window that\n");
  std::printf(
      "answers with the document shown, beside the same file read into a document no window shows\n\n");
  std::printf("  %-4s %4s  %12s  %10s  %6s  %22s  %14s\n", "file", "MB", "detached ms", "shown ms", "ratio",
              "longest pause after ms", "laid out at ms");
  for (const File& file : files) {
    const QString name = firstStart.path(QStringLiteral("import.%1").arg(QString::fromLatin1(file.kind)));
    writeFile(name, QByteArray(file.kind) == "RTF" ? rtfOf(file.megabytes) : gbkText(file.megabytes));
    const Figures figures = measure(firstStart.window(), name);
    std::printf("  %-4s %4d  %12.0f  %10.0f  %5.2fx  %22.0f  %14.0f\n", file.kind, file.megabytes,
                figures.detached, figures.answered, figures.answered / figures.detached, figures.longestPause,
                figures.laidOut);
    std::fflush(stdout);
  }
  return 0;
}
