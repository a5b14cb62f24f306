#pragma once

// main() of a Qt Test executable, with the program's own application object
// so that its exception handler and title are the ones the code meets.

#include <QTest>

#include "platform/Application.h"

#define KEYLOOM_TEST_MAIN(TestObject)                    \
    int main(int argc, char** argv) {                    \
        keyloom::TApplication application(argc, argv);   \
        application.SetTitle(QStringLiteral("Keyloom")); \
        TestObject test;                                 \
        QTEST_SET_MAIN_SOURCE_PATH                       \
        return QTest::qExec(&test, argc, argv);          \
    }
