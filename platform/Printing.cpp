/*
 * Prints a document by laying out a copy of it for the printer and drawing that copy one page-high
 * slice at a time. A printer that cannot be opened, a refused page or a failed end of the job
 * raises an Exception.
 */
#include "platform/Printing.h"

#include "platform/Errors.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

int PrintDocument(const QTextDocument& document, QPrinter& printer, const QString& title) {
  printer.setDocName(title);
  printer.setFullPage(false);  // the painter's origin is the printable area's corner
  QPainter painter;
  if (!painter.begin(&printer)) throw Exception(QStringLiteral("the printer cannot be opened"));
  // The copy takes the printer's page size and margin, so the caller's document keeps its own
  // layout.
  const std::unique_ptr<QTextDocument> pages(document.clone());
  // Set before the pages are counted: text is then measured at the printer's resolution, on which
  // the page breaks depend.
  pages->documentLayout()->setPaintDevice(&printer);
  const QRectF area = printer.pageRect(QPrinter::DevicePixel);
  pages->setDocumentMargin(0);
  pages->setPageSize(area.size());
  const int count = pages->pageCount();
  for (int page = 0; page < count; ++page) {
    // begin() has already opened the first page, so a new one is asked for only from the second
    // on.
    if (page > 0 && !printer.newPage()) throw Exception(QStringLiteral("the printer refused a page"));
    painter.save();
    // The pages lie below one another in the layout. With an area 1000 high, page index 2 covers
    // 2000 to 3000 and is moved up by 2000; the clip keeps its neighbours out.
    painter.translate(0, -page * area.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, page * area.height(), area.width(), area.height());
    painter.setClipRect(context.clip);
    pages->documentLayout()->draw(&painter, context);
    painter.restore();
  }
  if (!painter.end()) throw Exception(QStringLiteral("the print job failed"));
  return count;
}
