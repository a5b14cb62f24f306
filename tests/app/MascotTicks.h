#pragma once

// Scripted gestures of the mascot, tick by tick: the draws handed out and,
// for each tick, the state after it and the n of each number it drew.

#include <QList>
#include <QTest>

#include "app/MascotAnimation.h"

namespace keyloom::testing {

struct TTick {
    int state;
    int step;
    int frame;
    QList<int> asked;
};

// The columns "draws" and "ticks" with one row a script.
inline void AddMascotScripts() {
    constexpr int I = TMascotAnimation::asIdle;
    constexpr int P = TMascotAnimation::asPlaying;
    constexpr int W = TMascotAnimation::asPaused;

    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<TTick>>("ticks");

    // Row 0, started at tick t, resumed at r.
    QTest::newRow("row 0, r = t + 2")
        << QList<int>{1, 0, 1, 0}
        << QList<TTick>{{P, 1, 1, {20, 4}}, {P, 2, 0, {}}, {P, 3, 0, {10}}, {P, 4, 0, {}},
                        {P, 5, 1, {}},      {P, 6, 4, {}}, {I, 6, 4, {}},   {I, 6, 4, {20}}};
    QTest::newRow("row 0, r > t + 2")
        << QList<int>{1, 0, 0, 5, 1}
        << QList<TTick>{{P, 1, 1, {20, 4}}, {P, 2, 0, {}},   {W, 2, 0, {10}},
                        {W, 2, 0, {10}},    {P, 3, 0, {10}}, {P, 4, 0, {}},
                        {P, 5, 1, {}},      {P, 6, 4, {}},   {I, 6, 4, {}}};
    QTest::newRow("row 3, a blink")
        << QList<int>{1, 3} << QList<TTick>{{P, 1, 7, {20, 4}}, {P, 2, 4, {}}, {I, 2, 4, {}}};
    QTest::newRow("idle ticks that fail the start")
        << QList<int>{0, 19, 2} << QList<TTick>{{I, 0, 4, {20}}, {I, 0, 4, {20}}, {I, 0, 4, {20}}};
    // After a blink the next start draws again until another row comes.
    QTest::newRow("never the same row twice")
        << QList<int>{1, 3, 1, 3, 3, 2}
        << QList<TTick>{{P, 1, 7, {20, 4}}, {P, 2, 4, {}}, {I, 2, 4, {}}, {P, 1, 5, {20, 4, 4, 4}}};
}

}  // namespace keyloom::testing

Q_DECLARE_METATYPE(keyloom::testing::TTick)
