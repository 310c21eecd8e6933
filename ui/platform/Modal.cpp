#include "ui/platform/Modal.h"

#include "core/platform/Script.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QScreen>
#include <QUrl>

namespace {

ModalScript* g_script = nullptr;
constexpr int kTitleBarButtons = 120;  // room for the window manager's icon and buttons
QString g_title;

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

int defaultAnswer(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::Ok: return IDOK;
    case BoxButtons::OkCancel: return IDCANCEL;
    case BoxButtons::YesNo: return IDNO;
  }
  return IDOK;
}

int runRealBox(QWidget* owner, const QString& text, const QString& caption, BoxButtons buttons,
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
    const int captionWidth = box.fontMetrics().horizontalAdvance(caption) + kTitleBarButtons;
    grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  if (!owner) {
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      box.move(screen->availableGeometry().center() - box.rect().center());
    }
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return buttons == BoxButtons::Ok ? IDOK : IDCANCEL;
  }
}

}  // namespace

void SetApplicationTitle(const QString& title) { g_title = title; }

QString ApplicationTitle() { return g_title; }

int MessageBox(QWidget* owner, const QString& shownText, const QString& shownCaption, BoxButtons buttons,
               BoxIcon icon) {
  const QString text = Shown(shownText);
  const QString caption = Shown(shownCaption);
  ModalEvent event{ModalEvent::Kind::Box, text, caption, buttons, icon, owner,
                   owner ? QString::fromLatin1(owner->metaObject()->className()) : QString(), {}};
  if (ModalScript* script = ModalScript::Active()) return script->TakeBoxAnswer(event);
  return runRealBox(owner, text, caption, buttons, icon);
}

void ShowMessage(const QString& shownText) {
  const QString text = Shown(shownText);
  ModalEvent event{ModalEvent::Kind::Message, text, ApplicationTitle(), BoxButtons::Ok,
                   BoxIcon::None, nullptr, {}, {}};
  if (ModalScript* script = ModalScript::Active()) {
    script->TakeBoxAnswer(event);
    return;
  }
  runRealBox(nullptr, text, Shown(ApplicationTitle()), BoxButtons::Ok, BoxIcon::None);
}

namespace {

// The desktop's viewer for a type of file, as xdg-mime names it; true where it cannot be asked.
bool desktopHasViewer(const QString& path) {
  const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
  const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (query.isEmpty()) return true;
  QProcess process;
  process.start(query, {QStringLiteral("query"), QStringLiteral("default"), mime});
  if (!process.waitForFinished(5000)) return true;
  return !process.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool OpenDocument(const QString& path) {
  if (ModalScript* script = ModalScript::Active()) {
    script->Record({ModalEvent::Kind::Document, path, {}, BoxButtons::Ok, BoxIcon::None, nullptr, {}, {}});
    return script->Opens(path);
  }
  return desktopHasViewer(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

ModalScript::ModalScript() : previous_(g_script) { g_script = this; }

ModalScript::~ModalScript() { g_script = previous_; }

ModalScript* ModalScript::Active() { return g_script; }

void ModalScript::Answer(int answer) { queue_.emplace_back(answer); }

void ModalScript::Drive(FormAction action) { queue_.emplace_back(std::move(action)); }

void ModalScript::Choose(DialogAnswer answer) { queue_.emplace_back(std::move(answer)); }

ModalScript::DialogAnswer ModalScript::TakeDialogAnswer(const ModalEvent& event) {
  return takeQueued<DialogAnswer>(event);
}

QList<ModalEvent> ModalScript::Boxes() const {
  QList<ModalEvent> boxes;
  for (const ModalEvent& event : shown_) {
    if (event.kind == ModalEvent::Kind::Box || event.kind == ModalEvent::Kind::Message) {
      boxes.append(event);
    }
  }
  return boxes;
}

int ModalScript::TakeBoxAnswer(const ModalEvent& event) {
  Record(event);
  if (event.buttons == BoxButtons::Ok) return IDOK;  // nothing to choose, nothing to queue
  if (!queue_.empty() && std::holds_alternative<int>(queue_.front())) {
    const int answer = std::get<int>(queue_.front());
    queue_.pop_front();
    return answer;
  }
  ++unanswered_;
  return defaultAnswer(event.buttons);
}

ModalScript::FormAction ModalScript::TakeFormAction(const ModalEvent& event) {
  return takeQueued<FormAction>(event);
}

template <typename Answer>
Answer ModalScript::takeQueued(const ModalEvent& event) {
  Record(event);
  if (!queue_.empty() && std::holds_alternative<Answer>(queue_.front())) {
    Answer answer = std::get<Answer>(std::move(queue_.front()));
    queue_.pop_front();
    return answer;
  }
  ++unanswered_;
  return {};
}
