#include "app/DesignPalette.h"

#include "app/FormColors.h"

namespace keyloom {

QPalette DesignPalette() {
    // The classic desktop's system colours, which the design's controls
    // were drawn in.
    const QColor face(236, 233, 216);
    const QColor text(Qt::black);
    const QColor highlight(49, 106, 197);
    QPalette colors(face);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colors.setColor(group, QPalette::Window, ToQColor(kFormColor));
        colors.setColor(group, QPalette::WindowText, text);
        colors.setColor(group, QPalette::Base, Qt::white);
        colors.setColor(group, QPalette::AlternateBase, face);
        colors.setColor(group, QPalette::Text, text);
        colors.setColor(group, QPalette::Button, face);
        colors.setColor(group, QPalette::ButtonText, text);
        colors.setColor(group, QPalette::BrightText, Qt::white);
        colors.setColor(group, QPalette::Highlight, highlight);
        colors.setColor(group, QPalette::HighlightedText, Qt::white);
        colors.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        colors.setColor(group, QPalette::ToolTipText, text);
        colors.setColor(group, QPalette::PlaceholderText, QColor(128, 128, 128));
        colors.setColor(group, QPalette::Link, QColor(0, 0, 255));
    }
    const QColor grey(172, 168, 153);
    colors.setColor(QPalette::Disabled, QPalette::Window, ToQColor(kFormColor));
    colors.setColor(QPalette::Disabled, QPalette::Base, face);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colors.setColor(QPalette::Disabled, role, grey);
    }
    colors.setColor(QPalette::Disabled, QPalette::Highlight, highlight);
    colors.setColor(QPalette::Disabled, QPalette::HighlightedText, Qt::white);
    return colors;
}

}  // namespace keyloom
