#include "controls/HotLabel.h"

#include "controls/HotLabelAccessible.h"
#include "platform/Capture.h"
#include "platform/Shell.h"

namespace keyloom {

THotLabel::THotLabel(QWidget* owner) : TStaticText(owner) {
    InstallHotLabelAccessible();
    Hovered = false;
    setCursor(crHandPoint);
    SetHotColor(clHighlight);
}

THotLabel::~THotLabel() = default;

void THotLabel::SetHotColor(TColor color) {
    hotColor_ = color;
    if (Hovered) {
        Font().SetColor(color);
        update();
    }
}

void THotLabel::Loaded() {
    TStaticText::Loaded();
    Font().SetColor(hotColor_);
}

void THotLabel::WMLButtonDown(const TWMMouse&) {
    // The link acts on the press; the base's mouse-down handling is skipped.
    Press();
}

void THotLabel::Press() {
    if (!url_.isEmpty()) {
        OpenUrl(url_);
    } else if (OnClick) {
        OnClick(this);
    }
}

void THotLabel::WMLButtonUp(const TWMMouse&) {
    // Swallowed: no click and no OnMouseUp on release.
}

void THotLabel::WMMouseMove(const TWMMouse& message) {
    // Left of or above the label the coordinates are negative, which only a
    // label holding the capture sees.
    const bool inside = rect().contains(message.Pos);
    if (inside) {
        if (!Hovered) {
            Hovered = true;
            SetCapture(this);
            Font().SetStyle(fsUnderline);
        }
    } else {
        // On every outside move, hovered or not.
        Leave();
    }
    TStaticText::WMMouseMove(message);
}

void THotLabel::WMCaptureChanged(const TMessage& message) {
    if (message.LParam == Handle()) {
        return;
    }
    if (Hovered) {
        Leave();
    }
}

void THotLabel::Leave() {
    Hovered = false;
    Font().SetStyle({});
    ReleaseCapture();
}

}  // namespace keyloom
