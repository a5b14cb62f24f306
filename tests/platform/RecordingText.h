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
    QList<Qt::MouseButtons> buttons;
    QList<Qt::KeyboardModifiers> modifiers;

  protected:
    void WMCaptureChanged(const TMessage& message) override {
        messages << QStringLiteral("capturechanged %1").arg(message.LParam);
        TStaticText::WMCaptureChanged(message);
    }
    void DefaultHandler(const TWMMouse& message) override {
        messages << QStringLiteral("%1 %2,%3")
                        .arg(MessageName(message.Msg))
                        .arg(message.Pos.x())
                        .arg(message.Pos.y());
        buttons << message.Buttons;
        modifiers << message.Modifiers;
        TStaticText::DefaultHandler(message);
    }
};

}  // namespace keyloom::testing
