#pragma once
// Printing a document over the printer's whole printable area, page after page, as one job.

class QPrinter;
class QString;
class QTextDocument;

// Returns the number of pages printed; throws Exception when the printer cannot be used.
int PrintDocument(const QTextDocument& document, QPrinter& printer, const QString& title);
