/*
 * Gives the main form's tests a controlled start and end. A global environment starts the shared
 * services once for the whole run, while SetUp and TearDown reset the user folder, module screens,
 * dialogs and site host around each test. Dialog texts and shown screens flow back through
 * callbacks into the fixture's messages, confirms and shown. A test that needs probe screens
 * registers them first; StartForm must then come before the helpers that use form.
 */
#include "MainFormFixture.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/html/VojPlatformDialogs.h"
#include "shell/main/VojModuleListView.h"
#include "shell/frames/VojFrameHost.h"
#include "shell/frames/VojFrameManager.h"
#include "shell/frames/VojFrameTimer.h"
#include "shell/frames/FrameReleaseWait.h"

#include "controls/style/VojImageDM.h"
#include "foundation/lang/VojLangStr.h"
#include "core/soft/VojSoft.h"
#include "foundation/text/VojDownload.h"
#include "foundation/widgets/VojKeyboard.h"
#include "foundation/platform/VojConnectivity.h"
#include "support/MainFormStart.h"
#include "support/ModulesEnvironment.h"

#include <QLabel>
#include <QToolButton>

namespace {

// The program's modules, the keyboard handler, the frame manager and the
// picture lists, as main() starts them.
class TMainFormEnvironment : public TModulesEnvironment
{
public:
    void SetUp() override
    {
        TModulesEnvironment::SetUp();
        InitKeyboard();
        InitFrameManager();
        InitImageDM();
    }
    void TearDown() override
    {
        // Reverse order of SetUp, so the base environment that was started first goes last.
        DoneImageDM();
        DoneFrameManager();
        DoneKeyboard();
        TModulesEnvironment::TearDown();
    }
};

// Registered during static initialisation, before the tests run. GoogleTest owns the object, so it
// must not be deleted here.
[[maybe_unused]] ::testing::Environment *const Env = ::testing::AddGlobalTestEnvironment(new TMainFormEnvironment);

} // namespace

TProbeScreen::TProbeScreen(QWidget *AOwner)
    : TVojFrame(QStringLiteral("ProbeScreen"), TFrameShowType::Margin, 320, 456, AOwner)
{
    CaptionLabel = new QLabel(DialogPanel);
}

void TProbeScreen::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    show();
    raise();
}

void MainFormTest::SetUp()
{
    ResetUserFolder();
    ClearModuleScreens();
    SetSiteHost(QString());
    TPlatformDialogs dialogs;
    dialogs.Message = [this](const QString &Text) { messages << Text; };
    // confirmAnswer is read at each call, so a test can change it after SetUp.
    dialogs.Confirm = [this](const QString &Text, bool) {
        confirms << Text;
        return confirmAnswer;
    };
    SetPlatformDialogs(dialogs);
}

void MainFormTest::TearDown()
{
    // The form goes first, while the callbacks it may still reach are in place; they capture this
    // fixture and must be removed before it dies.
    form.reset();
    // The condition never holds, so this runs the event loop for the full 50 ms.
    WaitFor([] { return false; }, 50);
    ClearModuleScreens();
    SetPlatformDialogs({});
    SetSiteHost(QString());
}

void MainFormTest::RegisterProbeScreens()
{
    // Both end kinds are included; the kinds between them must have consecutive values.
    for (int k = int(TModuleScreenKind::BirDB); k <= int(TModuleScreenKind::SysOp); ++k) {
        const auto kind = TModuleScreenKind(k);
        RegisterModuleScreen(
            kind, [](QWidget *Owner) -> TVojFrame * { return new TProbeScreen(Owner); },
            [this, kind](TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose) {
                shown.push_back({kind, Args});
                // The cast holds because the factory registered with this callback creates only
                // TProbeScreen.
                static_cast<TProbeScreen *>(Frame)->ShowFrame(Args.Caption, std::move(DoClose));
            });
    }
}

TMainForm *MainFormTest::StartForm(const std::function<void(TMainForm &)> &Prepare, QSize Size)
{
    form = std::make_unique<TMainForm>();
    // Set after construction has loaded the settings, and before Prepare, which can still override
    // it.
    CoreSoft->SysOp->LangID = LangTW; // the words the tests read
    if (Prepare)
        Prepare(*form);
    EXPECT_TRUE(ShowMainForm(*form, Size));
    EXPECT_GT(form->SoftListView->count(), 0);
    return form.get();
}

bool MainFormTest::WaitFor(const std::function<bool()> &Done, int Ms)
{
    return WaitUntil(Done, Ms);
}

void MainFormTest::WaitForRelease()
{
    WaitForFrameRelease();
}

TMenuFrame *MainFormTest::OpenMainMenu()
{
    form->MenuButton->click();
    return form->MenuFrame.Frame();
}

void MainFormTest::Choose(int Index, bool OnButton)
{
    // Drops earlier records, so shown then holds only what this choice opens.
    shown.clear();
    if (OnButton)
        form->MenuFrame->MenuListViewButtonClick(Index);
    form->MenuFrame->MenuListViewItemClickEx(Index, OnButton);
}

void MainFormTest::PressKey(int Key)
{
    QChar keyChar;
    int key = Key;
    MainFrameHost()->KeyUp(key, keyChar, Qt::NoModifier);
}

// Skips a header even if its tag equals Module: with a header tagged 1 at row 0 and an entry
// tagged 1 at row 1, the result is 1.
int MainFormTest::RowOf(int Module) const
{
    for (int i = 0; i < form->SoftListView->count(); ++i)
        if (form->SoftListView->Tag(i) == Module && !form->SoftListView->IsHeader(i))
            return i;
    return -1;
}
