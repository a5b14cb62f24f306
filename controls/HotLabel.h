#pragma once

// The side pane's link: a static text with the hand cursor that underlines
// while the pointer is over it and, on a press of the left button, opens
// its Url or raises OnClick.

#include <QString>

#include "platform/StaticText.h"

namespace keyloom {

class THotLabel : public TStaticText {
    Q_OBJECT

  public:
    explicit THotLabel(QWidget* owner = nullptr);
    ~THotLabel() override;

    // Raised on a left press when Url is empty; the base's click is not used.
    TNotifyEvent OnClick;

    QString Url() const { return url_; }
    void SetUrl(const QString& url) { url_ = url; }

    TColor HotColor() const { return hotColor_; }
    // While hovered, the caption repaints in the new colour at once.
    void SetHotColor(TColor color);

    bool IsHovered() const { return Hovered; }

    // Gives the caption the hot colour, once the stored properties are set.
    void Loaded() override;

    // What a left press does: opens Url, or raises OnClick.  Assistive
    // tools reach it as the link's press action.
    void Press();

  private:
    void WMLButtonDown(const TWMMouse& message) override;
    void WMLButtonUp(const TWMMouse& message) override;
    void WMMouseMove(const TWMMouse& message) override;
    void WMCaptureChanged(const TMessage& message) override;

    void Leave();

    QString url_;
    TColor hotColor_ = clHighlight;
    bool Hovered = false;
};

}  // namespace keyloom
