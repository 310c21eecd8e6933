#pragma once
// A test main on the program's own Application, so that errors escaping handlers are caught and
// shown exactly as in the program.

#include "core/platform/ProgramVersion.h"
#include "ui/platform/Application.h"
#include "ui/platform/Modal.h"

#include <QTest>

#define DIZOZ_TEST_MAIN(TestClass)          \
  int main(int argc, char** argv) {         \
    Application app(argc, argv);            \
    setApplicationTitle(kProgramTitle);     \
    TestClass test;                         \
    return QTest::qExec(&test, argc, argv); \
  }
