#include "app/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace keyloom {

TBusyCursor::TBusyCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

TBusyCursor::~TBusyCursor() {
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace keyloom
