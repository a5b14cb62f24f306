#include "platform/Cursor.h"

namespace keyloom {

Qt::CursorShape ToQtCursor(TCursor cursor) {
    switch (cursor) {
        case crHandPoint:
            return Qt::PointingHandCursor;
        case crIBeam:
            return Qt::IBeamCursor;
        case crHourGlass:
            return Qt::WaitCursor;
        default:
            return Qt::ArrowCursor;
    }
}

}  // namespace keyloom
