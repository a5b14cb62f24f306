#include "app/SidePane.h"

#include <QLabel>

#include "app/FormColors.h"
#include "app/FormDesign.h"
#include "controls/HotLabel.h"
#include "platform/DesignFont.h"

namespace keyloom {
namespace {

const QString kGreenArrow = QStringLiteral(":/icons/arrow-green.png");
const QString kBlueQuestion = QStringLiteral(":/icons/question-blue.png");
const QString kTelephone = QStringLiteral(":/pictures/telephone.png");
constexpr bool kBold = true;

QWidget* NewPage(QWidget* client, const char* name) {
    // The same place for all three; only the current one is visible.
    QWidget* page =
        NewPanel(client, name, ClientRect(256, 35, 281, 205), ToQColor(kSidePanelColor));
    page->hide();
    return page;
}

void NewIcon(QWidget* page, const char* name, QPoint at, const QString& picture) {
    NewPicture(page, name, QRect(at, QSize(16, 16)), picture);
}

// A link: black, hand cursor, sized to its caption, acting through OnClick.
void NewLink(QWidget* page, const char* name, QPoint at, const QString& caption,
             std::function<void()> onClick) {
    auto* link = new THotLabel(page);
    link->setObjectName(QString::fromLatin1(name));
    link->setFont(DesignFont());
    link->Font().SetColor(clBlack);
    link->SetHotColor(clBlack);
    link->setText(caption);
    link->OnClick = [onClick = std::move(onClick)](QObject*) { onClick(); };
    link->Loaded();
    link->move(at);
    link->adjustSize();
}

}  // namespace

TSidePane::TSidePane(QWidget* client, TSidePaneLinks links) : links_(std::move(links)) {
    PanelGeneral = NewPage(client, "PanelGeneral");
    NewLabel(PanelGeneral, "Label3", {8, 8}, QStringLiteral("Welcome to Keyloom!"), kBold);
    NewIcon(PanelGeneral, "Image2", {32, 40}, kGreenArrow);
    NewLink(PanelGeneral, "HotLabel1", {56, 40}, QStringLiteral("Learn how to use Keyloom"),
            links_.HotLabel1Click);
    NewIcon(PanelGeneral, "Image4", {32, 88}, kGreenArrow);
    NewLink(PanelGeneral, "HotLabel3", {56, 88}, QStringLiteral("Visit Keyloom web site"),
            links_.HotLabel3Click);
    NewIcon(PanelGeneral, "Image5", {32, 120}, kBlueQuestion);
    NewLink(PanelGeneral, "HotLabel4", {56, 121}, QStringLiteral("Technical Support"),
            links_.HotLabel4Click);
    NewIcon(PanelGeneral, "Image6", {32, 144}, kBlueQuestion);
    NewLink(PanelGeneral, "HotLabel5", {56, 145}, QStringLiteral("About Keyloom"),
            links_.HotLabel5Click);
    PanelGeneral->show();

    // The window's creation sets the title.
    PanelAbout = NewPage(client, "PanelAbout");
    LabelTitle = NewLabel(PanelAbout, "LabelTitle", {8, 8}, QString(), kBold);
    PanelHint1 = NewPage(client, "PanelHint1");

    current_ = PanelGeneral;
}

// Children made while their page is hidden show with it.
void TSidePane::BuildHiddenPages() {
    if (hiddenPagesBuilt_) {
        return;
    }
    hiddenPagesBuilt_ = true;
    NewPicture(PanelAbout, "Image7", QRect(8, 24, 48, 48), kTelephone);
    NewIcon(PanelAbout, "ImageAbout3", {80, 80}, kGreenArrow);
    NewLink(PanelAbout, "HotLabelAbout3", {104, 80}, QStringLiteral("Visit Keyloom web site"),
            links_.HotLabelAbout3Click);
    NewIcon(PanelAbout, "Image10", {80, 104}, kBlueQuestion);
    NewLink(PanelAbout, "HotLabel9", {104, 105}, QStringLiteral("Technical Support"),
            links_.HotLabel9Click);
    NewSeparator(PanelAbout, "Panel3", {8, 136});
    NewIcon(PanelAbout, "Image16", {24, 160}, kGreenArrow);
    NewLink(PanelAbout, "HotLabel14", {48, 160}, QStringLiteral("Back"), links_.HotLabel15Click);

    NewLabel(PanelHint1, "Label4", {8, 8}, QStringLiteral("Hint"), kBold);
    QLabel* hint = NewLabel(
        PanelHint1, "Label10", {16, 32},
        QStringLiteral("No alpha-numeric number is found, however you can try again by splitting "
                       "your phone number, i.e. rewrite phone number 123-489764  as 1-234-89764, "
                       "then try again."));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hint->setFixedSize(249, 89);
    NewSeparator(PanelHint1, "Panel6", {8, 136});
    NewIcon(PanelHint1, "Image14", {24, 160}, kGreenArrow);
    NewLink(PanelHint1, "HotLabel11", {48, 160}, QStringLiteral("Back"), links_.HotLabel15Click);
}

void TSidePane::Show(QWidget* page) {
    if (page == current_) {
        return;
    }
    BuildHiddenPages();
    page->setVisible(true);
    current_->setVisible(false);
    current_ = page;
}

QWidget* TSidePane::PageOf(TSidePanel panel) const {
    switch (panel) {
        case TSidePanel::PanelAbout:
            return PanelAbout;
        case TSidePanel::PanelHint1:
            return PanelHint1;
        case TSidePanel::PanelGeneral:
            break;
    }
    return PanelGeneral;
}

}  // namespace keyloom
