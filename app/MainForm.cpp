// TForm1 in the order of its design: the layout, the actions and menus, the
// commands, the handlers, the lifecycle, then the mascot and the clock.  The
// side pane, the input pane and the mascot's gestures are classes of their
// own; the window wires them together.

#include "app/MainForm.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTimer>
#include <optional>

#include "app/ActionMenuBar.h"
#include "app/BusyCursor.h"
#include "app/DesignPalette.h"
#include "app/FormColors.h"
#include "app/FormDesign.h"
#include "app/HandlerGuard.h"
#include "app/InputPane.h"
#include "app/LongTimeFormat.h"
#include "app/Pictures.h"
#include "app/ResultBound.h"
#include "app/ResultBox.h"
#include "app/SaveDialog.h"
#include "app/SidePane.h"
#include "app/StatusBar.h"
#include "app/TopicDialog.h"
#include "app/WebPages.h"
#include "base/ReplaceFile.h"
#include "dictionary/Dictionary.h"
#include "engine/Keypad.h"
#include "platform/DesignFont.h"
#include "platform/Shell.h"
#include "platform/help/HtmlHelp.h"
#include "platform/sound/Sound.h"

namespace keyloom {

TForm1* Form1 = nullptr;

TForm1::TForm1(std::string programDir, std::unique_ptr<TRandomSource> random, TClock clock)
    : programDir_(std::move(programDir)), random_(std::move(random)), clock_(std::move(clock)) {
    CreateControls();
    // A failure of the creation handler is reported like any other; the
    // window then opens as usual, without the dictionary file.
    RunHandler([this] { FormCreate(); });
}

TForm1::~TForm1() {
    FormDestroy();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Restoring from the taskbar is spontaneous and is no new showing.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TForm1::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    QPainter canvas(this);
    const QScopedValueRollback<QPainter*> painting(canvas_, &canvas);
    FormPaint();
    // What the first paint does not show waits until it is on the screen:
    // the hidden pages, and the icon's largest size (the window manager
    // draws the small ones first).
    if (!firstPaintDone_) {
        firstPaintDone_ = true;
        QTimer::singleShot(0, this, [this] {
            setWindowIcon(ProgramIcon());
            BuildHiddenPages();
        });
    }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Button1 is the default button: Enter that no control took for itself
    // (the memo takes it as a line break) runs it, as in a dialog.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (enter && plain && Button1->isEnabled()) {
        Button1->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- Layout: the window's settings and its controls, placed as designed.

void TForm1::CreateControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Keyloom"));
    setWindowIcon(ProgramIcon(TIconSizes::Small));
    // Single border, close and minimise but no maximise, not resizable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(554, 393);
    move(263, 180);
    // Every colour of the window from the design, whatever the theme.
    setPalette(DesignPalette());
    setFont(DesignFont());

    auto* menuBar = new TActionMenuBar(this);
    menuBar->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    menuBar->setFont(DesignFont());
    menuBar->setFixedHeight(kMenuBarHeight);
    menuBar->SetHighlightColor(ToQColor(kMenuHighlightColor));
    menuBar->SetSelectedColor(ToQColor(clBtnFace));
    setMenuBar(menuBar);
    ActionMainMenuBar1 = menuBar;

    // Everything between the menu bar and the status bar.  It paints
    // nothing itself, so the window's own painting (the mascot) shows.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);

    Panel5 = NewPanel(client, "Panel5", ClientRect(0, 24, 554, 1), Qt::black);
    Panel1 = NewPanel(client, "Panel1", ClientRect(0, 25, 241, 349), Qt::white);
    Panel7 = NewPanel(client, "Panel7", ClientRect(241, 25, 1, 349), Qt::black);
    Image1 = NewPicture(client, "Image1", ClientRect(248, 26, 300, 241),
                        QStringLiteral(":/pictures/bubble.png"), true);
    CreateSidePages(client);
    Im = new QLabel(client);
    Im->setObjectName(QStringLiteral("Im"));
    Im->setGeometry(ClientRect(280, 247, 98, 127));
    Im->hide();
    Im->setAccessibleName(QStringLiteral("Keyloom mascot"));
    Im->setAccessibleDescription(QStringLiteral(
        "A bearded wizard in a pointed hat and a starry blue robe, now and then looking about"));
    CreateInputPane(Panel1);
    CreateStatusBar();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(150);
    connect(Timer1, &QTimer::timeout, this, Guarded(this, &TForm1::Timer1Timer));
    Timer1->start();

    CreateActions();
    CreateMenus();
}

void TForm1::CreateSidePages(QWidget* client) {
    sidePane_ = std::make_unique<TSidePane>(
        client, TSidePaneLinks{
                    .HotLabel1Click = Guarded(this, &TForm1::HotLabel1Click),
                    .HotLabel3Click = Guarded(this, &TForm1::HotLabel3Click),
                    .HotLabel4Click = Guarded(this, &TForm1::HotLabel4Click),
                    .HotLabel5Click = Guarded(this, &TForm1::HotLabel5Click),
                    .HotLabelAbout3Click = Guarded(this, &TForm1::HotLabelAbout3Click),
                    .HotLabel9Click = Guarded(this, &TForm1::HotLabel9Click),
                    .HotLabel15Click = Guarded(this, &TForm1::HotLabel15Click),
                });
    PanelGeneral = sidePane_->PanelGeneral;
    PanelAbout = sidePane_->PanelAbout;
    PanelHint1 = sidePane_->PanelHint1;
    LabelTitle = sidePane_->LabelTitle;
}

void TForm1::CreateInputPane(QWidget* pane) {
    inputPane_ = std::make_unique<TInputPane>(pane);
    EditPhone = inputPane_->EditPhone;
    Button1 = inputPane_->Button1;
    MemoResult = inputPane_->MemoResult;
    ButtonSuggest = inputPane_->ButtonSuggest;
    connect(Button1, &QPushButton::clicked, this, Guarded(this, &TForm1::Button1Click));
    connect(ButtonSuggest, &QPushButton::clicked, this, Guarded(this, &TForm1::SuggestExecute));
}

void TForm1::CreateStatusBar() {
    auto* statusBar = new TStatusBar(this, {100, 50});
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(statusBar);
    StatusBar1 = statusBar;
}

// ---- Actions: the commands, and the menu bar that shows them.  No action
// has a keyboard shortcut; the menus are reached by access keys.

namespace {

QAction* NewAction(TForm1* form, const char* name, const QString& caption, const QIcon& icon,
                   void (TForm1::*handler)()) {
    auto* action = new QAction(icon, caption, form);
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, form, Guarded(form, handler));
    return action;
}

}  // namespace

void TForm1::CreateActions() {
    Convert = NewAction(this, "Convert", QStringLiteral("Con&vert"), MenuIcon("convert"),
                        &TForm1::Button1Click);
    Suggest = NewAction(this, "Suggest", QStringLiteral("&Suggest"), MenuIcon("suggest"),
                        &TForm1::SuggestExecute);
    SuggestTopic = NewAction(this, "SuggestTopic", QStringLiteral("Suggest for a &Topic\u2026"),
                             QIcon(), &TForm1::SuggestTopicExecute);
    SaveResults = NewAction(this, "SaveResults", QStringLiteral("Save &Results\u2026"), QIcon(),
                            &TForm1::SaveResultsExecute);
    ItemCopy =
        NewAction(this, "ItemCopy", QStringLiteral("&Copy"), MenuIcon("copy"), &TForm1::Copy1Click);
    ItemExit =
        NewAction(this, "ItemExit", QStringLiteral("E&xit"), QIcon(), &TForm1::ItemExitExecute);
    UsingKeyloom = NewAction(this, "UsingKeyloom", QStringLiteral("&Using Keyloom"),
                             MenuIcon("help-book"), &TForm1::UsingKeyloom1Click);
    KeyloomontheWeb = NewAction(this, "KeyloomontheWeb", QStringLiteral("&Keyloom on the Web"),
                                QIcon(), &TForm1::KeyloomontheWeb1Click);
    BrimvaleontheWeb = NewAction(this, "BrimvaleontheWeb", QStringLiteral("&Brimvale on the Web"),
                                 QIcon(), &TForm1::BrimvaleontheWeb1Click);
    About = NewAction(this, "About", QStringLiteral("&About..."), MenuIcon("about"),
                      &TForm1::About1Click);
}

void TForm1::CreateMenus() {
    QMenu* main = ActionMainMenuBar1->AddMenu(QStringLiteral("&Main"));
    main->setObjectName(QStringLiteral("MenuMain"));
    main->addAction(Convert);
    main->addAction(ItemCopy);
    main->addAction(Suggest);
    main->addAction(SuggestTopic);
    main->addAction(SaveResults);
    main->addSeparator();
    main->addAction(ItemExit);

    QMenu* help = ActionMainMenuBar1->AddMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    help->addAction(UsingKeyloom);
    help->addSeparator();
    help->addAction(KeyloomontheWeb);
    help->addAction(BrimvaleontheWeb);
    help->addSeparator();
    help->addAction(About);
}

// ---- Commands.

QWidget* TForm1::CurrentPanel() const {
    return sidePane_->Current();
}

void TForm1::BuildHiddenPages() {
    sidePane_->BuildHiddenPages();
}

bool TForm1::HiddenPagesBuilt() const {
    return sidePane_->HiddenPagesBuilt();
}

void TForm1::ShowPanel(QWidget* panel) {
    sidePane_->Show(panel);
}

void TForm1::ShowGeneral() {
    ShowPanel(PanelGeneral);
}

void TForm1::ShowAbout() {
    ShowPanel(PanelAbout);
}

void TForm1::ShowHelp() {
    DisplayHelpContents(QString::fromStdString(programDir_ + HelpFile));
}

void TForm1::OpenProductPage() {
    OpenUrl(ProductPageUrl());
}

void TForm1::OpenSupportPage() {
    OpenUrl(SupportPageUrl());
}

void TForm1::OpenMakerPage() {
    OpenUrl(MakerPageUrl());
}

// The three cues, played from the program's sound resources without waiting.
void TForm1::PlayStartSound() {
    PlaySoundResource(101);
}

void TForm1::PlaySuccessSound() {
    PlaySoundResource(102);
}

void TForm1::PlayFailureSound() {
    PlaySoundResource(103);
}

void TForm1::Copy1Click() {
    // Always the phone number, wherever the focus is.  An empty edit copies
    // nothing and the clipboard keeps what it held.
    EditPhone->selectAll();
    EditPhone->copy();
    EditPhone->setCursorPosition(0);
}

void TForm1::ItemExitExecute() {
    close();
}

void TForm1::Button1Click() {
    const TBusyCursor busy;
    // As many results as memory holds; the width of the typed text bounds
    // the width of every result.
    const std::size_t width = NormalizeInput(GetPhoneText()).size();
    RunConvert(*this, *Dictionary, ResultBoxMaxResults(width));
}

void TForm1::SuggestExecute() {
    RunSuggestWith({});
}

void TForm1::SuggestTopicExecute() {
    const std::optional<QString> answer = AskTopics(this, topics_);
    if (!answer) {
        return;
    }
    topics_ = *answer;
    TSuggestOptions options;
    for (const QString& word : TopicWords(topics_)) {
        options.topics.push_back(word.toStdString());
    }
    RunSuggestWith(options);
}

void TForm1::SaveResultsExecute() {
    const std::optional<QString> path = AskSavePath(this);
    if (!path) {
        return;
    }
    // The box's lines, each ended by a line break, in UTF-8; written beside
    // the file and renamed over it, so a failed save leaves it as it was.
    QByteArray bytes = MemoResult->toPlainText().toUtf8();
    if (!bytes.isEmpty()) {
        bytes += '\n';
    }
    try {
        ReplaceFile(QFile::encodeName(*path).toStdString(),
                    std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const FileError& e) {
        // Which disk is full or which folder denied matters to the user.
        throw Exception(std::string(e.what()) + " " + e.Reason());
    }
}

void TForm1::RunSuggestWith(const TSuggestOptions& options) {
    const TBusyCursor busy;
    lastSuggestOptions_ = options;
    RunSuggest(*this, *Dictionary, options);
}

// The Convert and Suggest commands' view: the input pane, the side pane and
// the cues.

std::string TForm1::GetPhoneText() {
    return inputPane_->GetPhoneText();
}

void TForm1::SetPhoneText(const std::string& text) {
    inputPane_->SetPhoneText(text);
}

void TForm1::ClearResult() {
    inputPane_->ClearResult();
}

void TForm1::AddResultLine(const std::string& line) {
    inputPane_->AddResultLine(line);
}

void TForm1::AddResultLines(const TResultList& lines) {
    inputPane_->AddResultLines(lines);
}

void TForm1::AddSuggestions(const std::vector<TSuggestion>& suggestions) {
    inputPane_->AddSuggestions(suggestions);
}

void TForm1::ShowPanel(TSidePanel panel) {
    sidePane_->Show(panel);
}

// ---- Handlers: each forwards to one operation.

void TForm1::UsingKeyloom1Click() {
    ShowHelp();
}

void TForm1::KeyloomontheWeb1Click() {
    OpenProductPage();
}

void TForm1::BrimvaleontheWeb1Click() {
    OpenMakerPage();
}

void TForm1::About1Click() {
    ShowAbout();
}

void TForm1::HotLabel1Click() {
    ShowHelp();
}

void TForm1::HotLabel3Click() {
    OpenProductPage();
}

void TForm1::HotLabel4Click() {
    OpenSupportPage();
}

void TForm1::HotLabel5Click() {
    ShowAbout();
}

void TForm1::HotLabelAbout3Click() {
    OpenProductPage();
}

void TForm1::HotLabel9Click() {
    OpenSupportPage();
}

void TForm1::HotLabel15Click() {
    ShowGeneral();
}

// ---- Lifecycle: created, shown, painted, destroyed.

void TForm1::FormCreate() {
    PlayStartSound();
    random_->Seed(ClockSeed());
    Mascot = TMascotAnimation();
    // These three paint their own colour; the side pages stay see-through
    // and show the bubble behind them.
    Panel1->setAutoFillBackground(true);
    Panel5->setAutoFillBackground(true);
    Panel7->setAutoFillBackground(true);
    ActionMainMenuBar1->SetColor(ToQColor(kFormColor));
    LabelTitle->setText(QString::fromStdString(ProductTitle));
    LabelTitle->adjustSize();
    Dictionary = std::make_unique<TDictionary>();
    Dictionary->Open(programDir_ + "dict.dat");
}

void TForm1::FormShow() {
    PaintMascot();
}

void TForm1::FormPaint() {
    PaintMascot();
}

void TForm1::FormDestroy() {
    Dictionary.reset();
}

// ---- The mascot and the clock, one step per tick of Timer1.

void TForm1::Timer1Timer() {
    AdvanceAnimation();
    PaintMascot();
}

void TForm1::AdvanceAnimation() {
    Mascot.Advance(*random_);
}

void TForm1::PaintMascot() {
    const QPixmap& picture =
        mascotPicture_.Compose(Mascot.AnimFrame, Im->size(), palette().color(QPalette::Window));
    // Widgets draw only while they paint: inside FormPaint the copy is made
    // at once, otherwise the window is asked to repaint the mascot's place,
    // which brings it back here.  A hidden window ignores the request.
    const QRect place(Im->mapTo(this, QPoint(0, 0)), picture.size());
    if (canvas_) {
        canvas_->drawPixmap(place.topLeft(), picture);
    } else {
        update(place);
    }
    StatusBar1->SetPanelText(0, ClockText());
}

QString TForm1::ClockText() const {
    return LongTimeText(QLocale(), clock_());
}

}  // namespace keyloom
