#pragma once
// Printing a document over the printer's whole printable area, page after page, as one job.

#include <functional>

class QPrinter;
class QString;
class QTextDocument;

// Told after each page how many are printed; false stops the job, which is then abandoned.
using PrintProgress = std::function<bool(int printedPages)>;

// Returns the number of pages printed; throws Exception when the printer cannot be used.
int printDocument(const QTextDocument& document, QPrinter& printer, const QString& title,
                  const PrintProgress& progress = {});
