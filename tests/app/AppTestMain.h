#pragma once

// main() for a window test: the program's own application object, so its
// exception handler and title are those the window meets when it runs.

#include <QTest>

#include "platform/Application.h"

#define KEYLOOM_APP_TEST_MAIN(TestObject)                \
    int main(int argc, char** argv) {                    \
        keyloom::TApplication application(argc, argv);   \
        application.SetTitle(QStringLiteral("Keyloom")); \
        TestObject test;                                 \
        return QTest::qExec(&test, argc, argv);          \
    }
