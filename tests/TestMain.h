#pragma once
// A test main on the program's own Application, so that errors escaping handlers are caught and
// shown exactly as in the program.

#include "ui/platform/Application.h"
#include "ui/platform/Modal.h"

#include <QTest>

#define DIZOZ_TEST_MAIN(TestClass)                           \
  int main(int argc, char** argv) {                          \
    Application app(argc, argv);                             \
    setApplicationTitle(QStringLiteral("澄心问道v2.3")); \
    TestClass test;                                          \
    return QTest::qExec(&test, argc, argv);                  \
  }
