#include "ui/platform/CommonDialogs.h"

#include "core/platform/Errors.h"
#include "ui/platform/Modal.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// The script's answer in place of the real dialog, or nothing when no script runs.
std::optional<bool> scriptedAnswer(QObject& dialog, const char* name) {
  ModalScript* script = ModalScript::Active();
  if (!script) return std::nullopt;
  ModalEvent event;
  event.kind = ModalEvent::Kind::Dialog;
  event.formClass = QString::fromLatin1(name);
  const ModalScript::DialogAnswer answer = script->TakeDialogAnswer(event);
  return answer ? answer(dialog) : false;
}

// "All.rtf|*.rtf|All.txt|*.txt" as Qt's name filters: "All.rtf (*.rtf)", "All.txt (*.txt)".
QStringList nameFilters(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(u';', u' '));
  }
  return filters;
}

}  // namespace

FileDialog::FileDialog(Kind kind, QWidget* owner) : QObject(owner), kind_(kind), owner_(owner) {}

bool FileDialog::Execute() {
  if (const auto answer = scriptedAnswer(*this, kind_ == Kind::Open ? "OpenDialog" : "SaveDialog")) {
    return *answer;
  }
  QFileDialog dialog(owner_);
  dialog.setAcceptMode(kind_ == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // A typed name need not exist, and an existing file is replaced without a question.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = nameFilters(Filter);
  dialog.setNameFilters(filters);
  if (FilterIndex >= 1 && FilterIndex <= filters.size()) dialog.selectNameFilter(filters[FilterIndex - 1]);
  dialog.setDefaultSuffix(DefaultExt);
  if (!FileName.isEmpty()) dialog.selectFile(FileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  FileName = dialog.selectedFiles().first();
  FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}

FontDialog::FontDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

bool FontDialog::Execute() {
  if (const auto answer = scriptedAnswer(*this, "FontDialog")) return *answer;
  // Qt's font chooser with a colour button below it: name, size, style, effects and colour.
  QDialog dialog(owner_);
  dialog.setWindowTitle(QStringLiteral("字体"));
  // A name such as 宋体 stands for a substitute face; the chooser shows that face, the one the
  // text is drawn in, and an unchanged choice gives the name back as it was.
  const QString shownFace = QFontInfo(Font).family();
  QFont offered = Font;
  offered.setFamily(shownFace);
  auto* chooser = new QFontDialog(offered, &dialog);
  chooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  chooser->setWindowFlags(Qt::Widget);
  QColor chosen = Color;
  auto* colour = new QPushButton(QStringLiteral("颜色…"), &dialog);
  // A swatch, which reads under any skin.
  const auto paintButton = [&] {
    QPixmap swatch(16, 16);
    swatch.fill(chosen);
    colour->setIcon(QIcon(swatch));
  };
  paintButton();
  QObject::connect(colour, &QPushButton::clicked, &dialog, [&] {
    const QColor picked = QColorDialog::getColor(chosen, &dialog);
    if (picked.isValid()) chosen = picked;
    paintButton();
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(chooser);
  layout->addWidget(colour, 0, Qt::AlignLeft);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  const QString family = Font.family();
  Font = chooser->currentFont();
  if (Font.family() == shownFace) Font.setFamily(family);
  Color = chosen;
  return true;
}

ColorDialog::ColorDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

bool ColorDialog::Execute() {
  if (const auto answer = scriptedAnswer(*this, "ColorDialog")) return *answer;
  const QColor picked = QColorDialog::getColor(Color, owner_);
  if (!picked.isValid()) return false;
  Color = picked;
  return true;
}

namespace {
std::function<bool()> g_printerCheck;
}  // namespace

// Laid out at the printer's own resolution, not the screen's.
PrintDialog::PrintDialog(QWidget* owner)
    : QObject(owner), owner_(owner), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

ScopedPrinterCheck::ScopedPrinterCheck(bool installed) : previous_(std::move(g_printerCheck)) {
  g_printerCheck = [installed] { return installed; };
}

ScopedPrinterCheck::~ScopedPrinterCheck() { g_printerCheck = std::move(previous_); }

PrintDialog::~PrintDialog() = default;

bool PrintDialog::Execute() {
  const bool installed = g_printerCheck ? g_printerCheck() : !QPrinterInfo::availablePrinters().isEmpty();
  if (!installed) throw Exception(QStringLiteral("no printer installed"));
  if (const auto answer = scriptedAnswer(*this, "PrintDialog")) return *answer;
  QPrintDialog dialog(printer_.get(), owner_);
  // Printer, its properties and copies; no page range, no selection, no printing to a file.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialog.exec() == QDialog::Accepted;
}
