#pragma once
// Printing a document over the printer's whole printable area, page after page, as one job.
//
// The job is laid down in a PDF file of its own first, made like the printer's pages, and goes to
// the printer's queue (or takes the place of the PDF file the printer writes) only when it is
// whole: a print that is stopped or fails sends nothing. Qt's own abort of a job does nothing on
// this platform; its print engine sends whatever it has when its painter ends.

#include <QColor>

#include <functional>

class QPrinter;
class QString;
class QTextDocument;

// Told after each printed page how many are printed; false stops the job, which is then thrown
// away.
using PrintProgress = std::function<bool(int printedPages)>;

// Prints the pages the printer's page ranges ask for (all when it asks for none), text without a
// colour of its own in textColour. Returns the number of pages printed, or laid down before a
// stop; throws Exception when the printer cannot be used or the job cannot be printed whole.
int printDocument(const QTextDocument& document, QPrinter& printer, const QString& title,
                  const PrintProgress& progress = {}, const QColor& textColour = Qt::black);

// Where a whole job goes when the printer is a printer, not a file: the print system's queue of
// the printer, with the options its dialog set. Tests record jobs here with a ScopedOverride.
using PrintSubmission =
    std::function<void(const QString& spoolFile, const QPrinter& printer, const QString& title)>;
PrintSubmission& printSubmissionOverride();
