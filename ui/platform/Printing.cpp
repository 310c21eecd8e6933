#include "ui/platform/Printing.h"

#include "core/platform/Errors.h"
#include "core/platform/WholeFile.h"
#include "ui/platform/InlineImages.h"
#include "ui/platform/TextFlowLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPageRanges>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cups/cups.h>

#include <memory>

namespace {

// How far a line may reach over a page's foot by rounding and still stand on that page.
constexpr qreal kRounding = 2.0;
// Qt's device-independent pixels per inch.
constexpr qreal kDefaultDpi = 96;
// A paragraph longer than this is laid out a piece at a time.
constexpr qsizetype kLongParagraph = 65536;
// Where Qt's CUPS print engine keeps the job options its print dialog sets (QCUPSSupport's
// PPK_CupsOptions): a list of names and values.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The print copy's layout lays out nothing itself: it only gives the copy's fonts the printer's
// resolution and its pictures a painter. The paragraphs are laid out line by line below.
class PaperLayout final : public QAbstractTextDocumentLayout {
 public:
  explicit PaperLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {
    registerInlineImages(*this);
  }
  void draw(QPainter*, const PaintContext&) override {}
  int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
  int pageCount() const override { return 1; }
  QSizeF documentSize() const override { return {}; }
  QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
  QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

 protected:
  void documentChanged(int, int, int) override {}
};

// The job's own PDF file, with the target printer's pages: beside the PDF file the printer
// writes, or in a folder of its own for the print system.
class Spool final {
 public:
  Spool(QPrinter& target, const QString& title) : m_target(target), m_title(title) {
    const bool toFile = target.outputFormat() == QPrinter::PdfFormat && !target.outputFileName().isEmpty();
    if (toFile) {
      m_file = std::make_unique<PendingFile>(target.outputFileName());
      if (!m_file->isValid()) throw Exception(QStringLiteral("the output file cannot be created"));
      m_path = m_file->path();
    } else {
      m_folder = std::make_unique<QTemporaryDir>();
      if (!m_folder->isValid()) throw Exception(QStringLiteral("no room for the print job"));
      m_path = m_folder->filePath(QStringLiteral("job.pdf"));
    }
    m_paper.setOutputFormat(QPrinter::PdfFormat);
    m_paper.setOutputFileName(m_path);
    m_paper.setResolution(target.resolution());
    m_paper.setPageLayout(target.pageLayout());
    m_paper.setColorMode(target.colorMode());
    m_paper.setPdfVersion(target.pdfVersion());
    m_paper.setCreator(target.creator());
    m_paper.setDocName(title);
    m_paper.setFullPage(false);  // the painter's origin is the printable area's corner
  }

  QPrinter& paper() { return m_paper; }

  // Whether the PDF engine wrote the job to its end: it says nothing when the disk fills.
  bool isWhole() const {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16) return false;
    file.seek(std::max<qint64>(0, file.size() - 64));
    return file.readAll().contains("%%EOF");
  }

  void deliver() {
    if (m_file) {
      if (!m_file->commit()) throw Exception(QStringLiteral("the output file cannot be written"));
      return;
    }
    PrintSubmission& submit = printSubmissionOverride();
    if (submit) {
      submit(m_path, m_target, m_title);
    } else {
      submitToPrintSystem();
    }
  }

 private:
  // The options Qt's CUPS engine would send with the job, and those its dialog set.
  void submitToPrintSystem() const {
    QList<std::pair<QByteArray, QByteArray>> options;
    options.emplace_back("media", m_target.pageLayout().pageSize().key().toUtf8());
    if (m_target.copyCount() > 1) {
      options.emplace_back("copies", QByteArray::number(m_target.copyCount()));
      if (m_target.collateCopies()) options.emplace_back("Collate", "True");
    }
    const bool portrait = m_target.pageLayout().orientation() == QPageLayout::Portrait;
    switch (m_target.duplex()) {
      case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
      case QPrinter::DuplexAuto:
        options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
      case QPrinter::DuplexLongSide: options.emplace_back("sides", "two-sided-long-edge"); break;
      case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
    }
    if (!portrait) options.emplace_back("landscape", "true");
    const QStringList chosen = m_target.printEngine()->property(kCupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
      options.emplace_back(chosen[i].toUtf8(), chosen[i + 1].toUtf8());
    int count = 0;
    cups_option_t* list = nullptr;
    for (const auto& [name, value] : options)
      count = cupsAddOption(name.constData(), value.constData(), count, &list);
    // The queue's name without the instance after its slash.
    const QByteArray queue = m_target.printerName().section(u'/', 0, 0).toLocal8Bit();
    const int job = cupsPrintFile(queue.constData(), QFile::encodeName(m_path).constData(),
                                  m_title.toUtf8().constData(), count, list);
    cupsFreeOptions(count, list);
    if (job == 0) throw Exception(QString::fromUtf8(cupsLastErrorString()));
  }

  QPrinter& m_target;
  QString m_title;
  std::unique_ptr<PendingFile> m_file;
  std::unique_ptr<QTemporaryDir> m_folder;
  QString m_path;
  QPrinter m_paper{QPrinter::HighResolution};
};

// Where the lines go: pages of the printable area one after another, of which those in the asked
// ranges are printed. Places are kept page by page, so no document is too long for them.
class Pages final {
 public:
  Pages(QPrinter& paper, QPageRanges ranges, const PrintProgress& progress)
      : m_paper(paper),
        m_ranges(std::move(ranges)),
        m_progress(progress),
        m_height(paper.pageRect(QPrinter::DevicePixel).height()) {}

  // Where on its page a line goes that stands advance below the next and reaches reach down: on
  // the next page when it would not fit whole below what is there. False when that page is not
  // printed, or the job has ended.
  bool place(qreal advance, qreal reach, qreal* y) {
    if (m_y > 0 && m_y + reach > m_height + kRounding) turnPage();
    *y = m_y;
    m_y += advance;
    m_drawnOnPage = m_drawnOnPage || printsPage();
    return printsPage() && !ended();
  }
  void addSpace(qreal space) {
    if (m_y > 0) m_y += space;
  }
  // Stopped, or past the last page asked for.
  bool ended() const { return m_stopped || (!m_ranges.isEmpty() && m_page > m_ranges.lastPage()); }
  bool stopped() const { return m_stopped; }
  int printed() const { return m_printed; }
  // The last page is printed; told like the others.
  void finish() {
    if (m_drawnOnPage && !m_stopped) {
      ++m_printed;
      if (m_progress) m_progress(m_printed);
    }
  }

 private:
  bool printsPage() const { return m_ranges.isEmpty() || m_ranges.contains(m_page); }

  void turnPage() {
    if (m_drawnOnPage) {
      ++m_printed;
      if (m_progress && !m_progress(m_printed)) m_stopped = true;
    }
    ++m_page;
    m_y = 0;
    m_drawnOnPage = false;
    if (!m_stopped && printsPage() && m_printed > 0 && !m_paper.newPage()) {
      throw Exception(QStringLiteral("the printer refused a page"));
    }
  }

  QPrinter& m_paper;
  QPageRanges m_ranges;
  const PrintProgress& m_progress;
  qreal m_height;
  qreal m_y = 0;
  int m_page = 1;
  int m_printed = 0;
  bool m_drawnOnPage = false;
  bool m_stopped = false;
};

// How a paragraph's lines are printed: broken one after another and drawn where their page has
// them. A line's place inside its paragraph stays at its top, for Qt keeps those places in fixed
// point, which a paragraph of thousands of pages is beyond.
class ParagraphPrinter final {
 public:
  ParagraphPrinter(qreal width, qreal scaling, QPainter& painter, Pages& pages)
      : m_width(width), m_scaling(scaling), m_painter(painter), m_pages(pages) {}

  void print(const QTextBlock& block) {
    if (!block.isVisible()) return;
    m_margins = paragraphMargins(block, m_scaling);
    m_format = block.blockFormat();
    m_rightToLeft = block.textDirection() == Qt::RightToLeft;
    m_pages.addSpace(std::max(m_margins.top, m_lastBottomMargin));
    const QTextOption option = paragraphOption(block, true);
    if (block.length() > kLongParagraph) {
      printInPieces(block, option);
    } else {
      QTextLayout* text = block.layout();
      text->setTextOption(option);
      text->beginLayout();
      for (QTextLine line = text->createLine(); line.isValid() && !m_pages.ended();
           line = text->createLine()) {
        printLine(line, line.lineNumber() == 0);
      }
      text->endLayout();
      text->clearLayout();  // what is printed needs no lines kept
    }
    m_lastBottomMargin = m_margins.bottom;
  }

 private:
  void printLine(QTextLine& line, bool first) {
    line.setLeadingIncluded(true);
    line.setLineWidth(lineWidth(m_margins, m_width, first));
    line.setPosition(QPointF(lineLeft(m_margins, first, m_rightToLeft), 0));
    const LineSpacing spacing = lineSpacing(m_format, line, m_scaling);
    qreal y = 0;
    if (m_pages.place(spacing.advance, spacing.reach, &y))
      line.draw(&m_painter, QPointF(0, y - spacing.raise));
  }

  // A very long paragraph a piece at a time, so that what its layout keeps stays small: each
  // piece's last line may end only because the piece does, so the next piece begins with it.
  void printInPieces(const QTextBlock& block, const QTextOption& option) {
    const QString text = block.text();
    const QList<QTextLayout::FormatRange> formats = block.textFormats();
    const QFont font = block.document()->defaultFont();
    for (qsizetype start = 0; start < text.size() && !m_pages.ended();) {
      const qsizetype end = std::min(text.size(), start + kLongParagraph);
      QTextLayout piece(text.mid(start, end - start), font, m_painter.device());
      piece.setTextOption(option);
      piece.setFormats(formatsWithin(formats, start, end));
      piece.beginLayout();
      QTextLine waiting = piece.createLine();
      qsizetype next = end;
      while (waiting.isValid() && !m_pages.ended()) {
        QTextLine line = waiting;
        // Laid out before the next is made, so that it is known whether it is the last.
        line.setLineWidth(lineWidth(m_margins, m_width, start == 0 && line.lineNumber() == 0));
        waiting = piece.createLine();
        if (!waiting.isValid() && end < text.size() && line.lineNumber() > 0) {
          next = start + line.textStart();
          break;
        }
        printLine(line, start == 0 && line.lineNumber() == 0);
      }
      piece.endLayout();
      start = next;
    }
  }

  static QList<QTextLayout::FormatRange> formatsWithin(const QList<QTextLayout::FormatRange>& formats,
                                                       qsizetype start, qsizetype end) {
    QList<QTextLayout::FormatRange> within;
    for (const QTextLayout::FormatRange& range : formats) {
      const qsizetype from = std::max<qsizetype>(range.start, start);
      const qsizetype to = std::min<qsizetype>(range.start + range.length, end);
      if (from < to)
        within.append({static_cast<int>(from - start), static_cast<int>(to - from), range.format});
    }
    return within;
  }

  qreal m_width;
  qreal m_scaling;
  QPainter& m_painter;
  Pages& m_pages;
  ParagraphMargins m_margins;
  QTextBlockFormat m_format;
  bool m_rightToLeft = false;
  qreal m_lastBottomMargin = 0;
};

}  // namespace

PrintSubmission& printSubmissionOverride() {
  static PrintSubmission submission;
  return submission;
}

int printDocument(const QTextDocument& document, QPrinter& printer, const QString& title,
                  const PrintProgress& progress, const QColor& textColour) {
  Spool spool(printer, title);
  QPrinter& paper = spool.paper();
  const QPageRanges ranges =
      printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
  QPainter painter;
  if (!painter.begin(&paper)) throw Exception(QStringLiteral("the printer cannot be opened"));
  const std::unique_ptr<QTextDocument> copy(document.clone());
  auto* layout = new PaperLayout(copy.get());
  copy->setDocumentLayout(layout);
  layout->setPaintDevice(&paper);
  painter.setPen(textColour);
  const qreal scaling = paper.logicalDpiY() / kDefaultDpi;
  const qreal width = paper.pageRect(QPrinter::DevicePixel).width();
  Pages pages(paper, ranges, progress);
  ParagraphPrinter paragraphs(width, scaling, painter, pages);
  for (QTextBlock block = copy->begin(); block.isValid() && !pages.ended(); block = block.next()) {
    paragraphs.print(block);
  }
  if (pages.stopped()) {
    painter.end();
    return pages.printed();  // the spool goes with what it holds
  }
  pages.finish();
  if (!painter.end() || paper.printerState() == QPrinter::Error || !spool.isWhole()) {
    throw Exception(QStringLiteral("the print job failed"));
  }
  if (pages.printed() > 0) spool.deliver();
  return pages.printed();
}
