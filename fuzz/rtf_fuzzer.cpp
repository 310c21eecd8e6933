// Feeds arbitrary bytes to the RTF reader: it must neither crash nor hang on any of them.

#include "core/platform/Rtf.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Reading into a document needs no GUI: an application object for Qt's globals suffices.
  static int argc = 1;
  static char name[] = "rtf_fuzzer";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);

  QTextDocument document;
  readRtf(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), document);
  // Walk the result, so that a broken document shows here rather than later in the pane.
  volatile qsizetype characters = document.characterCount();
  (void)characters;
  return 0;
}
