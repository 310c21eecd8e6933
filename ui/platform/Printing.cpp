#include "ui/platform/Printing.h"

#include "core/platform/Errors.h"

#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// How far a line may reach over a page break by rounding and still count as on the next page.
constexpr qreal kRounding = 2.0;

// One line of the laid-out document: where it is drawn from and where its top lies.
struct PrintLine {
  QTextLine line;
  QPointF blockOrigin;
  qreal top;
};

// Every line in order, when the document is a plain flow of paragraphs; empty when it holds a
// table or a list, which only the document layout draws whole.
QList<PrintLine> plainLines(QTextDocument& document) {
  if (!document.rootFrame()->childFrames().isEmpty()) return {};
  QList<PrintLine> lines;
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.textList()) return {};
    const QPointF origin = layout->blockBoundingRect(block).topLeft();
    const QTextLayout* text = block.layout();
    for (int i = 0; i < text->lineCount(); ++i) {
      const QTextLine line = text->lineAt(i);
      lines.append({line, origin, origin.y() + line.y()});
    }
  }
  return lines;
}

// Lays out and draws a plain flow of paragraphs line by line: a page ends before the first line
// that would not fit whole, and that line starts the next page. The document layout's own pages
// let some lines run across a break, and it draws every line of each paragraph that touches a page,
// which puts lines into the text of two pages and makes a long paragraph cost its whole length on
// every page.
int printLines(const QList<PrintLine>& lines, QPrinter& printer, QPainter& painter, qreal pageHeight,
               const PrintProgress& progress) {
  int pages = 1;
  qreal pageTop = 0;
  for (const PrintLine& printed : lines) {
    const qreal bottom = printed.top + printed.line.height();
    if (bottom - pageTop > pageHeight + kRounding && printed.top > pageTop) {
      if (!progress(pages)) return pages;
      if (!printer.newPage()) throw Exception(QStringLiteral("the printer refused a page"));
      ++pages;
      pageTop = printed.top;
    }
    painter.save();
    painter.translate(0, -pageTop);
    printed.line.draw(&painter, printed.blockOrigin);
    painter.restore();
  }
  return pages;
}

// Tables and lists are drawn by the document layout, page by page of its own.
int printPages(const QTextDocument& pages, QPrinter& printer, QPainter& painter, const QRectF& area,
               const PrintProgress& progress) {
  const int count = pages.pageCount();
  for (int page = 0; page < count; ++page) {
    if (page > 0 && !progress(page)) return page;
    if (page > 0 && !printer.newPage()) throw Exception(QStringLiteral("the printer refused a page"));
    painter.save();
    painter.translate(0, -page * area.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, page * area.height(), area.width(), area.height());
    painter.setClipRect(context.clip);
    pages.documentLayout()->draw(&painter, context);
    painter.restore();
  }
  return count;
}

}  // namespace

int printDocument(const QTextDocument& document, QPrinter& printer, const QString& title,
                  const PrintProgress& progress) {
  printer.setDocName(title);
  printer.setFullPage(false);  // the painter's origin is the printable area's corner
  QPainter painter;
  if (!painter.begin(&printer)) throw Exception(QStringLiteral("the printer cannot be opened"));
  const std::unique_ptr<QTextDocument> pages(document.clone());
  pages->documentLayout()->setPaintDevice(&printer);
  const QRectF area = printer.pageRect(QPrinter::DevicePixel);
  pages->setDocumentMargin(0);
  pages->setPageSize(area.size());
  bool stopped = false;
  const PrintProgress goOn = [&](int printedPages) {
    stopped = progress && !progress(printedPages);
    return !stopped;
  };
  const QList<PrintLine> lines = plainLines(*pages);
  const int count = lines.isEmpty() ? printPages(*pages, printer, painter, area, goOn)
                                    : printLines(lines, printer, painter, area.height(), goOn);
  if (stopped) {
    printer.abort();
    painter.end();
    return count;
  }
  if (!painter.end()) throw Exception(QStringLiteral("the print job failed"));
  if (progress) progress(count);
  return count;
}
