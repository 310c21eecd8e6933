#include "ui/platform/CommonDialogs.h"

#include "core/platform/Errors.h"
#include "core/platform/Script.h"
#include "ui/platform/Modal.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// The script's answer in place of the real dialog, or nothing when no script runs.
std::optional<bool> scriptedAnswer(QObject& dialog, const char* name) {
  ModalScript* script = ModalScript::active();
  if (!script) return std::nullopt;
  ModalEvent event;
  event.kind = ModalEvent::Kind::CommonDialog;
  event.dialogClass = QString::fromLatin1(name);
  const ModalScript::CommonDialogAnswer answer = script->takeCommonDialogAnswer(event);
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

FileDialog::FileDialog(Kind kind, QWidget* owner) : QObject(owner), m_kind(kind), m_owner(owner) {}

bool FileDialog::execute() {
  if (const auto answer = scriptedAnswer(*this, m_kind == Kind::Open ? "OpenDialog" : "SaveDialog")) {
    return *answer;
  }
  QFileDialog dialog(m_owner);
  dialog.setAcceptMode(m_kind == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // A typed name need not exist, and an existing file is replaced without a question.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = nameFilters(filter);
  dialog.setNameFilters(filters);
  if (filterIndex >= 1 && filterIndex <= filters.size()) dialog.selectNameFilter(filters[filterIndex - 1]);
  dialog.setDefaultSuffix(defaultExt);
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = dialog.selectedFiles().first();
  filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}

FontDialog::FontDialog(QWidget* owner) : QObject(owner), m_owner(owner) {}

bool FontDialog::execute() {
  if (const auto answer = scriptedAnswer(*this, "FontDialog")) return *answer;
  // Qt's font chooser with a colour button below it: name, size, style, effects and colour.
  QDialog dialog(m_owner);
  dialog.setWindowTitle(inCurrentScript(QStringLiteral("字体")));
  // A name such as 宋体 stands for a substitute face; the chooser shows that face, the one the
  // text is drawn in, and an unchanged choice gives the name back as it was. Its style is named
  // as the face names it: the chooser looks for the translated "Normal" among the face's styles,
  // finds nothing in Chinese and would take the first (Bold, for Noto Serif CJK HK).
  const QFontInfo shown(font);
  const QString shownFace = shown.family();
  QFont offered = font;
  offered.setFamily(shownFace);
  offered.setStyleName(shown.styleName());
  auto* chooser = new QFontDialog(offered, &dialog);
  chooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  chooser->setWindowFlags(Qt::Widget);
  QColor chosen = color;
  auto* colour = new QPushButton(inCurrentScript(QStringLiteral("颜色…")), &dialog);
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
  const QString family = font.family();
  font = chooser->currentFont();
  if (font.family() == shownFace) font.setFamily(family);
  if (font.styleName() == shown.styleName()) font.setStyleName(QString());
  color = chosen;
  return true;
}

ColorDialog::ColorDialog(QWidget* owner) : QObject(owner), m_owner(owner) {}

bool ColorDialog::execute() {
  if (const auto answer = scriptedAnswer(*this, "ColorDialog")) return *answer;
  const QColor picked = QColorDialog::getColor(color, m_owner);
  if (!picked.isValid()) return false;
  color = picked;
  return true;
}

// Laid out at the printer's own resolution, not the screen's.
PrintDialog::PrintDialog(QWidget* owner)
    : QObject(owner), m_owner(owner), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

std::function<bool()>& printerCheckOverride() {
  static std::function<bool()> check;
  return check;
}

PrintDialog::~PrintDialog() = default;

bool PrintDialog::execute() {
  const auto& check = printerCheckOverride();
  const bool installed = check ? check() : !QPrinterInfo::availablePrinters().isEmpty();
  if (!installed) throw Exception(QStringLiteral("no printer installed"));
  if (const auto answer = scriptedAnswer(*this, "PrintDialog")) return *answer;
  QPrintDialog dialog(m_printer.get(), m_owner);
  // Printer, its properties, copies and the pages to print; no selection, no printing to a file.
  // The range is ours to honour: left to the print system, a PDF printer would print every page.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialog.exec() == QDialog::Accepted;
}
