#pragma once

// Keyloom's one window: the input pane, the side pages, the mascot and the
// clock, with the commands of its menu.  It is the view of the Convert and
// the Suggest command.

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <string>

#include "app/Clock.h"
#include "app/MascotAnimation.h"
#include "app/MascotPicture.h"
#include "app/RandomSource.h"
#include "app/Version.h"
#include "engine/ConvertCommand.h"
#include "engine/SuggestCommand.h"

class QAction;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QTimer;

namespace keyloom {

class TActionMenuBar;
class TDictionary;
class TInputPane;
class TResultBox;
class TSidePane;
class TStatusBar;

class TForm1 : public QMainWindow, public TConvertView, public TSuggestView {
    Q_OBJECT

  public:
    // programDir: where dict.dat is looked for; random: the mascot's source;
    // clock: the status clock's time of day.
    explicit TForm1(std::string programDir = ProgramDir,
                    std::unique_ptr<TRandomSource> random = MakeRandomSource(),
                    TClock clock = LocalTime);
    ~TForm1() override;

    // Controls the window's operations use; the others are found by name.
    TActionMenuBar* ActionMainMenuBar1 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel5 = nullptr;
    QWidget* Panel7 = nullptr;
    QLabel* Image1 = nullptr;
    QWidget* PanelGeneral = nullptr;
    QWidget* PanelAbout = nullptr;
    QWidget* PanelHint1 = nullptr;
    QLabel* LabelTitle = nullptr;
    QLabel* Im = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    QLineEdit* EditPhone = nullptr;
    QPushButton* Button1 = nullptr;
    TResultBox* MemoResult = nullptr;
    // Beside the design: runs Main > Suggest.
    QPushButton* ButtonSuggest = nullptr;
    QTimer* Timer1 = nullptr;

    QAction* Convert = nullptr;
    QAction* Suggest = nullptr;
    QAction* SuggestTopic = nullptr;
    QAction* SaveResults = nullptr;
    QAction* ItemCopy = nullptr;
    QAction* ItemExit = nullptr;
    QAction* UsingKeyloom = nullptr;
    QAction* KeyloomontheWeb = nullptr;
    QAction* BrimvaleontheWeb = nullptr;
    QAction* About = nullptr;

    // The mascot's state; FormCreate gives the start values.
    TMascotAnimation Mascot;
    std::unique_ptr<TDictionary> Dictionary;

    // The side page now shown.
    QWidget* CurrentPanel() const;
    // The contents of the side pages not shown at first, built once the
    // window has first painted, or when one is first shown.
    void BuildHiddenPages();
    bool HiddenPagesBuilt() const;

    // Commands.
    void ShowPanel(QWidget* panel);
    void ShowGeneral();
    void ShowAbout();
    void ShowHelp();
    void OpenProductPage();
    void OpenSupportPage();
    void OpenMakerPage();
    void PlayStartSound();

    // The mascot and the clock.
    void AdvanceAnimation();
    void PaintMascot();
    const QPixmap& MascotBuffer() const { return mascotPicture_.Buffer(); }
    QString ClockText() const;
    // The options the last Suggest ran with.
    const TSuggestOptions& LastSuggestOptions() const { return lastSuggestOptions_; }

    // TConvertView, and TSuggestView where the two have the same operation.
    std::string GetPhoneText() override;
    void SetPhoneText(const std::string& text) override;
    void ClearResult() override;
    void AddResultLine(const std::string& line) override;
    void AddResultLines(const TResultList& lines) override;
    void AddSuggestions(const std::vector<TSuggestion>& suggestions) override;
    void ShowPanel(TSidePanel panel) override;
    void PlaySuccessSound() override;
    void PlayFailureSound() override;

    // Event handlers.
    void Button1Click();
    void SuggestExecute();
    void SuggestTopicExecute();
    void SaveResultsExecute();
    void Copy1Click();
    void ItemExitExecute();
    void UsingKeyloom1Click();
    void KeyloomontheWeb1Click();
    void BrimvaleontheWeb1Click();
    void About1Click();
    void HotLabel1Click();
    void HotLabel3Click();
    void HotLabel4Click();
    void HotLabel5Click();
    void HotLabelAbout3Click();
    void HotLabel9Click();
    void HotLabel15Click();
    void FormCreate();
    void FormShow();
    void FormPaint();
    void FormDestroy();
    void Timer1Timer();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CreateControls();
    void CreateInputPane(QWidget* pane);
    void CreateSidePages(QWidget* client);
    void CreateStatusBar();
    void CreateActions();
    void CreateMenus();
    void RunSuggestWith(const TSuggestOptions& options);

    std::string programDir_;
    std::unique_ptr<TRandomSource> random_;
    TClock clock_;
    std::unique_ptr<TInputPane> inputPane_;
    std::unique_ptr<TSidePane> sidePane_;
    TMascotPicture mascotPicture_;
    QPainter* canvas_ = nullptr;  // the window's canvas while it paints
    bool firstPaintDone_ = false;
    QString topics_;  // the last topic words, for the session
    TSuggestOptions lastSuggestOptions_;
};

// The program's main window, set by the start-up.
extern TForm1* Form1;

}  // namespace keyloom
