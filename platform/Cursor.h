#pragma once

// The controls' cursor numbers and their Qt shapes.

#include <Qt>

namespace keyloom {

using TCursor = int;

constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crIBeam = -4;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crHandPoint = -21;

Qt::CursorShape ToQtCursor(TCursor cursor);

}  // namespace keyloom
