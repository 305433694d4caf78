#pragma once
// The main form under test: the program's modules started once below a
// temporary home (see ModulesEnvironment), every test with an empty user
// folder, the desktop's dialogs answered by the test, and a probe screen
// that stands for the screens of the layers above the shell.
#include "shell/frames/VojFrame.h"
#include "shell/main/VojMainForm.h"
#include "shell/main/VojModuleScreens.h"
#include "support/MainFormStart.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class TMenuFrame;

// A full-screen frame standing for a screen registered by a higher layer:
// it shows its caption and closes with its Back button.
class TProbeScreen : public TVojFrame
{
    Q_OBJECT
public:
    explicit TProbeScreen(QWidget *AOwner);
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    void Leave() { CloseFrame(mrCancel); }
};

struct TShownScreen
{
    TModuleScreenKind Kind;
    TModuleScreenArgs Args;
};

class MainFormTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers the probe screen for every kind; each showing is recorded.
    void RegisterProbeScreens();
    // A new main form; Prepare runs between its creation and its first
    // showing (settings are loaded by then). Waits for the first-run sequence.
    TMainForm *StartForm(const std::function<void(TMainForm &)> &Prepare = {}, QSize Size = {400, 700});
    // Runs the event loop until Done holds or Ms passed; Done's last answer.
    static bool WaitFor(const std::function<bool()> &Done, int Ms = 5000);
    // Lets the frame timer release closed frames.
    static void WaitForRelease();
    // Releases Key on the main screen as the window system would.
    void PressKey(int Key);
    // The row of Module in the module list, -1 when it is not listed.
    int RowOf(int Module) const;
    // Whether Frame is shown over the main form.
    static bool Attached(const TVojFrame *Frame) { return FrameShowing(Frame); }
    // Opens the main menu with its button.
    TMenuFrame *OpenMainMenu();
    // Chooses entry Index of the shown menu (its button with OnButton).
    void Choose(int Index, bool OnButton = false);

    std::unique_ptr<TMainForm> form;
    std::vector<TShownScreen> shown;
    QStringList messages; // texts of the desktop's message dialog
    QStringList confirms; // texts of the desktop's confirmation dialog
    bool confirmAnswer = false;
};
