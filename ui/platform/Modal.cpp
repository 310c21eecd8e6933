/*
 * Message boxes and documents to open go one of two ways: an active ModalScript records the event
 * and answers it without opening anything, otherwise a real box or viewer is started. The active
 * script is one pointer for the whole program; each script saves the previous one and puts it back
 * when destroyed, so nested scripts must end in reverse order of creation. Queued answers are
 * taken from the front, so they must be queued in the order the program will ask.
 */
#include "ui/platform/Modal.h"

#include "core/platform/Script.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QUrl>

namespace {

ModalScript* gScript = nullptr;
constexpr int kTitleBarButtons = 120;  // room for the window manager's icon and buttons
QString gTitle;

QMessageBox::Icon toQtIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// The fallback for a choice with no fitting answer queued is the declining button, Cancel or No.
BoxAnswer defaultAnswer(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::Ok: return BoxAnswer::Ok;
    case BoxButtons::OkCancel: return BoxAnswer::Cancel;
    case BoxButtons::YesNo: return BoxAnswer::No;
  }
  return BoxAnswer::Ok;
}

BoxAnswer runRealBox(QWidget* owner, const QString& text, const QString& caption, BoxButtons buttons,
                     BoxIcon icon) {
  QMessageBox box(toQtIcon(icon), caption, text, QMessageBox::NoButton, owner);
  switch (buttons) {
    case BoxButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case BoxButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case BoxButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
  }
  // Wide enough for its caption: a short text would leave the window manager too narrow a title
  // bar to show more than "…" of it.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    // A caption 200 pixels wide asks for 320. The spacer has no height and spans every column of a
    // new last row, so it widens the box without shifting its contents.
    const int captionWidth = box.fontMetrics().horizontalAdvance(caption) + kTitleBarButtons;
    grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  // Without an owner there is no window to place the box over, so it goes to the middle of the
  // primary screen. adjustSize() comes first because the centring needs the box's real size.
  if (!owner) {
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      box.move(screen->availableGeometry().center() - box.rect().center());
    }
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return BoxAnswer::Ok;
    case QMessageBox::Yes: return BoxAnswer::Yes;
    case QMessageBox::No: return BoxAnswer::No;
    // Cancel lands here, as does a result that is none of the three buttons. An OK-only box then
    // still answers Ok, while a Yes/No box answers Cancel.
    default: return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
  }
}

}  // namespace

void setApplicationTitle(const QString& title) { gTitle = title; }

QString applicationTitle() { return gTitle; }

BoxAnswer messageBox(QWidget* owner, const QString& shownText, const QString& shownCaption,
                     BoxButtons buttons, BoxIcon icon) {
  // Converted before the event is made, so a script records the same strings the real box would
  // show.
  const QString text = inCurrentScript(shownText);
  const QString caption = inCurrentScript(shownCaption);
  ModalEvent event{ModalEvent::Kind::Box,
                   text,
                   caption,
                   buttons,
                   icon,
                   owner,
                   owner ? QString::fromLatin1(owner->metaObject()->className()) : QString(),
                   {}};
  if (ModalScript* script = ModalScript::active()) return script->takeBoxAnswer(event);
  return runRealBox(owner, text, caption, buttons, icon);
}

void showMessage(const QString& shownText) {
  const QString text = inCurrentScript(shownText);
  ModalEvent event{
      ModalEvent::Kind::Message, text, applicationTitle(), BoxButtons::Ok, BoxIcon::None, nullptr, {}, {}};
  if (ModalScript* script = ModalScript::active()) {
    script->takeBoxAnswer(event);
    return;
  }
  runRealBox(nullptr, text, inCurrentScript(applicationTitle()), BoxButtons::Ok, BoxIcon::None);
}

namespace {

// The desktop's viewer for a type of file, as xdg-mime names it. Without xdg-utils there is none
// to ask: Qt would then hand any document to a web browser it finds.
bool desktopHasViewer(const QString& path) {
  const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
  const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (query.isEmpty()) return false;
  QProcess process;
  process.start(query, {QStringLiteral("query"), QStringLiteral("default"), mime});
  // Blocks for up to five seconds. A query that cannot start or finish in time counts as no
  // viewer.
  if (!process.waitForFinished(5000)) return false;
  // xdg-mime prints the default application's name, or nothing when the type has none. The exit
  // code is not looked at.
  return !process.readAllStandardOutput().trimmed().isEmpty();
}

// A CHM viewer on the PATH, started directly: without xdg-utils the desktop cannot hand it over.
bool startChmViewer(const QString& path) {
  if (!path.endsWith(QStringLiteral(".chm"), Qt::CaseInsensitive)) return false;
  for (const char* viewer : {"xchm", "kchmviewer", "uchmviewer"}) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(viewer));
    if (!program.isEmpty() && QProcess::startDetached(program, {path})) return true;
  }
  return false;
}

}  // namespace

bool openDocument(const QString& path) {
  if (ModalScript* script = ModalScript::active()) {
    // Recorded even when opens() then says no; the answer queue is not touched.
    script->record({ModalEvent::Kind::Document, path, {}, BoxButtons::Ok, BoxIcon::None, nullptr, {}, {}});
    return script->opens(path);
  }
  if (desktopHasViewer(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return true;
  return startChmViewer(path);
}

ModalScript::ModalScript() : m_previous(gScript) { gScript = this; }

ModalScript::~ModalScript() { gScript = m_previous; }

ModalScript* ModalScript::active() { return gScript; }

void ModalScript::answer(BoxAnswer answer) { m_queue.emplace_back(answer); }

void ModalScript::drive(DialogAction action) { m_queue.emplace_back(std::move(action)); }

void ModalScript::choose(CommonDialogAnswer answer) { m_queue.emplace_back(std::move(answer)); }

ModalScript::CommonDialogAnswer ModalScript::takeCommonDialogAnswer(const ModalEvent& event) {
  return takeQueued<CommonDialogAnswer>(event);
}

QList<ModalEvent> ModalScript::boxes() const {
  QList<ModalEvent> boxes;
  for (const ModalEvent& event : m_shown) {
    if (event.kind == ModalEvent::Kind::Box || event.kind == ModalEvent::Kind::Message) {
      boxes.append(event);
    }
  }
  return boxes;
}

BoxAnswer ModalScript::takeBoxAnswer(const ModalEvent& event) {
  record(event);
  // With No queued, an OK-only box followed by a Yes/No box gives Ok and then No: the first leaves
  // the queue alone.
  if (event.buttons == BoxButtons::Ok) return BoxAnswer::Ok;  // nothing to choose, nothing to queue
  // Only the front entry counts. If a form's action waits there, this box gets its default answer
  // and is counted as unanswered, and the action stays for the next form.
  if (!m_queue.empty() && std::holds_alternative<BoxAnswer>(m_queue.front())) {
    const BoxAnswer answer = std::get<BoxAnswer>(m_queue.front());
    m_queue.pop_front();
    return answer;
  }
  ++m_unanswered;
  return defaultAnswer(event.buttons);
}

ModalScript::DialogAction ModalScript::takeDialogAction(const ModalEvent& event) {
  return takeQueued<DialogAction>(event);
}

template <typename Answer>
Answer ModalScript::takeQueued(const ModalEvent& event) {
  record(event);
  if (!m_queue.empty() && std::holds_alternative<Answer>(m_queue.front())) {
    Answer answer = std::get<Answer>(std::move(m_queue.front()));
    m_queue.pop_front();
    return answer;
  }
  ++m_unanswered;
  // Both kinds asked for here are std::function, so the caller gets an empty one and must test it
  // before calling, as Dialog::showModal() does.
  return {};
}
