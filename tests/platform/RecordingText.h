#pragma once

// A windowed static text that notes every message that reaches its base
// handling, for tests of the platform's message delivery.

#include <QString>
#include <QStringList>

#include "platform/StaticText.h"

namespace keyloom::testing {

inline QString MessageName(std::uint32_t message) {
    switch (message) {
        case WM_MOUSEMOVE:
            return QStringLiteral("move");
        case WM_LBUTTONDOWN:
            return QStringLiteral("ldown");
        case WM_LBUTTONUP:
            return QStringLiteral("lup");
        case WM_LBUTTONDBLCLK:
            return QStringLiteral("ldbl");
        case WM_RBUTTONDOWN:
            return QStringLiteral("rdown");
        case WM_RBUTTONUP:
            return QStringLiteral("rup");
        case WM_CAPTURECHANGED:
            return QStringLiteral("capturechanged");
        default:
            return QString::number(message, 16);
    }
}

class TRecordingText : public TStaticText {
  public:
    using TStaticText::TStaticText;

    // "name x,y" for mouse messages; "capturechanged <lParam>" for the other.
    QStringList messages;
    QList<std::intptr_t> keyStates;

  protected:
    void DefaultHandler(TMessage& message) override {
        if (message.Msg == WM_CAPTURECHANGED) {
            messages << QStringLiteral("capturechanged %1").arg(message.LParam);
        } else {
            messages << QStringLiteral("%1 %2,%3")
                            .arg(MessageName(message.Msg))
                            .arg(GetXLParam(message.LParam))
                            .arg(GetYLParam(message.LParam));
            keyStates << message.WParam;
        }
        TStaticText::DefaultHandler(message);
    }
};

}  // namespace keyloom::testing
