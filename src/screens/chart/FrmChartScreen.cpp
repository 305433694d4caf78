/*
 * Carries out the steps that chart screens share: menus, memos, pictures, questions and scripts.
 * Most steps come in pairs: one method fills and shows a sub-frame, and its close handler fetches
 * that frame, defers its release and acts on the result, often through a virtual method of the
 * derived screen. The question and memo frames carry their kind in the property "Tag" from showing
 * to closing. Scripts share one runner, and ProgCaption decides where a finished page goes.
 * BuildChartArea has to run before anything that uses the chart area or the script page.
 */
#include "screens/chart/FrmChartScreen.h"

#include "screens/chart/VojChartOutput.h"
#include "screens/chart/VojScreenToast.h"
#include "screens/chart/VojScreenWidgets.h"
#include "screens/chart/VojRetiredChart.h"

#include "script/interpreter/VojProg.h"
#include "screens/scripts/FrmProgList.h"
#include "screens/scripts/VojProgListData.h"
#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/VojSaveErrorText.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/html/FrmMemo.h"
#include "shell/html/VojFrameBars.h"
#include "shell/html/VojPagePanel.h"
#include "shell/html/VojShowPage.h"
#include "shell/main/VojInvertEffect.h"

#include "controls/paint/VojCustomPaint.h"
#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncFiles.h"
#include "foundation/xml/VojXMLError.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The captions of the memo kinds.
const char *const MemoWords[3] = {"Memo", "Undergo", "Note"};
} // namespace

TChartScreenFrame::TChartScreenFrame(const QString &Name, QWidget *AOwner)
    : TVojFrame(Name, TFrameShowType::Margin, 320, 455, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("←"));
    BackButton = CancelButton;
    VojProg1 = std::make_unique<TVojProg>(CoreSoft);
    VojProg1->OnProgEnd = [this](TVojProg *) { ProgEnd(); };
    FreeMpTimer = new QTimer(this);
    FreeMpTimer->setInterval(1000);
    // Single shot: each start of the timer frees a retired chart once, through FreeMpTimerTimer.
    FreeMpTimer->setSingleShot(true);
    connect(FreeMpTimer, &QTimer::timeout, this, &TChartScreenFrame::FreeMpTimerTimer);
    connect(CancelButton, &QToolButton::clicked, this, &TChartScreenFrame::CancelButtonClick);
}

TChartScreenFrame::~TChartScreenFrame()
{
    // Two charts can exist at this point, the current one and a retired one whose timer has not
    // fired yet. FreeMp is a QPointer and reads null once its chart is gone, so the chart is not
    // deleted twice.
    delete FreeMp.data();
    delete NowMp;
}

QPushButton *TChartScreenFrame::NewTopButton(const char *Name, const QString &Text, int W, int H)
{
    auto *button = new QPushButton(Text, TopToolBar);
    button->setObjectName(QString::fromLatin1(Name));
    button->setFixedSize(W, H);
    return button;
}

void TChartScreenFrame::BuildChartArea(QWidget *Parent)
{
    MpLayout = new QWidget(Parent);
    MpLayout->setObjectName(QStringLiteral("MpLayout"));
    auto *chart = new QVBoxLayout(MpLayout);
    chart->setContentsMargins(0, 0, 0, 0);
    MpInvertEffect = new TInvertEffect(MpLayout);
    MpInvertEffect->setEnabled(false);
    // The effect sits on the chart's own widget. The script page is a sibling, not a child, and so
    // is not inverted with it.
    MpLayout->setGraphicsEffect(MpInvertEffect);
    HtPanel1 = new QTextBrowser(Parent);
    UsePaperColours(HtPanel1);
    HtPanel1->setObjectName(QStringLiteral("HtPanel1"));
    HtPanel1->document()->setDefaultStyleSheet(QStringLiteral("body {padding: 10 10}"));
    // ChartPicture takes the page for the thing on show unless it is hidden explicitly, so it has
    // to start hidden.
    HtPanel1->hide();
}

QVBoxLayout *TChartScreenFrame::LayOutPanel(std::initializer_list<QWidget *> Body)
{
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    // Only the Body widgets get a stretch factor, so the tool bar keeps its own height while they
    // share the rest.
    for (QWidget *widget : Body)
        layout->addWidget(widget, 1);
    return layout;
}

void TChartScreenFrame::ClearMenuIDs()
{
    // Run this before filling a menu: an entry the new menu leaves out would otherwise keep its
    // old position and answer for a different item.
    UserMenuID = OpMenuID = MemoMenuID = SaveMpMenuID = PrintMenuID = BirHideMenuID = -999;
}

void TChartScreenFrame::AddUserEntry()
{
    // As in the other methods that add entries, the menu frame must already exist, since it is
    // used without a null test. MenuAll has to be read right after AddMenu, before a further entry
    // changes it.
    TMenuFrame *menu = MenuFrame.Frame();
    menu->AddMenu(Translate(QStringLiteral("mmUser")), Translate(QStringLiteral("MenuOp")));
    UserMenuID = menu->MenuAll;
}

void TChartScreenFrame::AddOptionsEntry(const QString &Caption)
{
    TMenuFrame *menu = MenuFrame.Frame();
    menu->AddMenu(Caption, Translate(QStringLiteral("MenuOpMulti")));
    OpMenuID = menu->MenuAll;
}

void TChartScreenFrame::AddMemoEntry()
{
    TMenuFrame *menu = MenuFrame.Frame();
    menu->AddMenu(Translate(QStringLiteral("Memo")));
    MemoMenuID = menu->MenuAll;
}

void TChartScreenFrame::AddPictureEntries()
{
    TMenuFrame *menu = MenuFrame.Frame();
    menu->AddMenu(Translate(QStringLiteral("SaveMp")));
    SaveMpMenuID = menu->MenuAll;
    menu->AddMenu(Translate(QStringLiteral("Print")));
    PrintMenuID = menu->MenuAll;
}

void TChartScreenFrame::AddBirHideEntry()
{
    TMenuFrame *menu = MenuFrame.Frame();
    // The caption names what the entry will do, not the present state: while the data is hidden it
    // reads "BirShow".
    menu->AddMenu(Translate(CoreSoft->SysOp->BirHide ? QStringLiteral("BirShow") : QStringLiteral("BirHide")));
    BirHideMenuID = menu->MenuAll;
}

void TChartScreenFrame::ToggleBirHide()
{
    TSysOp &op = *CoreSoft->SysOp;
    // Switches between 0 and 1: (0 + 1) % 2 = 1 and (1 + 1) % 2 = 0. The message below is chosen
    // by the new value.
    op.BirHide = (op.BirHide + 1) % 2;
    if (op.BirHide)
        PersonalToast(Translate(QStringLiteral("BirHideMsg")), 0xFFFF0000);
    else
        PersonalToast(Translate(QStringLiteral("BirShowMsg")), 0xFF008000);
}

void TChartScreenFrame::ShowMenuAt(QWidget *Sender, float Width)
{
    MenuFrame.Frame()->ShowFrame([this](QObject *) { MenuFrameClose(); }, ChartMenuAnchor(Sender),
                                 Width * ChartMenuScale(*CoreSoft), CoreSoft->SysOp->FullScreen != 0,
                                 CoreSoft->SysOp->StyleFile);
}

void TChartScreenFrame::MenuFrameClose()
{
    TMenuFrame *menu = MenuFrame.Frame();
    if (!menu || !CoreSoft)
        return;
    // The choice is copied out before the menu is given up, so MenuChosen works on plain values
    // and may open other frames without depending on this one.
    const int index = menu->MenuIndex;
    const int tag = menu->Tag;
    const bool buttonDown = menu->MenuButtonDown;
    MenuFrame.DeferRelease(this);
    MenuChosen(tag, index, buttonDown);
}

quint32 TChartScreenFrame::OptionListColour() const
{
    return ModuleTable[std::size_t(CoreSoft->NowVojSoft)].Color;
}

void TChartScreenFrame::ListViewFrameShow()
{
    ShowOptionSections(*ListViewFrame.Ensure(), *CoreSoft, OptionListColour(),
                       [this](QObject *) { ListViewFrameClose(); });
}

void TChartScreenFrame::ListViewFrameClose()
{
    TListViewFrame *frame = ListViewFrame.Frame();
    // The frame is still read below, so this relies on the release coming later and not at once.
    ListViewFrame.DeferRelease(this);
    if (!frame || frame->ModalResult != mrOk || frame->ListViewType != 1 || !CoreSoft)
        return;
    QString error;
    const QString message = ApplyOptionSection(*CoreSoft, frame->SelItemIndex(), error);
    // An empty message is the sign of failure, and the reason is then in error. The chart is left
    // as it was in that case.
    if (message.isEmpty()) {
        MessageBoxFrameShow(error, 140);
        return;
    }
    OptionsChanged();
    // The chart has followed the new section by now. The message is shown only if no option page
    // opens, either because the button was not asked for or because the screen has no such page.
    if (frame->MenuButtonDown && ShowOptionPage())
        return;
    PersonalToast(message, 0xFFFF0000);
}

void TChartScreenFrame::ShowScriptList(const QStringList &Paths, const QStringList &Excluded, bool SelMode1)
{
    ProgListFrame.Ensure(this)->ShowFrame(
        Translate(QStringLiteral("ProgList")), [this](QObject *) { ProgListFrameClose(); }, Paths, Excluded,
        CoreSoft->SysOp->LastProg[std::size_t(CoreSoft->NowVojSoft)], SelMode1);
    // The panel stays hidden while the list is open; ProgListFrameClose shows it again.
    DialogPanel->hide();
}

void TChartScreenFrame::ProgListFrameClose()
{
    TProgListFrame *list = ProgListFrame.Frame();
    // Comes before any test, so the screen reappears even when there is no list or no choice to
    // act on.
    DialogPanel->show();
    ProgListFrame.DeferRelease(this);
    if (list && CoreSoft)
        ScriptListClosed(*list);
}

bool TChartScreenFrame::CommonMenuAction(int Index)
{
    // Absent entries hold -999, so a negative Index must not reach the comparisons, where it could
    // match one of them.
    if (Index < 0)
        return false;
    if (Index == SaveMpMenuID) {
        QString error;
        // A failure without a reason, such as a cancelled save panel or no picture at all, passes
        // silently.
        if (!SaveMpBitmap(true, &error) && !error.isEmpty())
            MessageBoxFrameShow(SaveErrorText(error), 140);
    } else if (Index == PrintMenuID)
        MessageDlgFrameShow(PrintQuestion);
    else
        return false;
    return true;
}

bool TChartScreenFrame::OptionsOrMemoMenuAction(int Index, bool ButtonDown, QWidget *MemoAnchor)
{
    if (Index < 0)
        return false;
    // The order matters: this tests for the held button first, and the next branch takes every
    // other choice of the same entry.
    if (Index == OpMenuID && ButtonDown)
        ListViewFrameShow();
    else if (Index == OpMenuID)
        ShowOptionPage();
    else if (Index == MemoMenuID)
        DropMemoList(MemoAnchor);
    else
        return false;
    return true;
}

void TChartScreenFrame::DropMemoList(QWidget *Anchor)
{
    // MemoCBChange ignores changes while NowEdit is set, so clearing the mark opens nothing. With
    // no kind current, choosing the same kind twice in a row is again a change of index. MemoCB
    // must exist here.
    NowEdit = true;
    MemoCB->setCurrentIndex(-1);
    NowEdit = false;
    DropDownUnder(MemoCB, Anchor);
}

void TChartScreenFrame::MemoCBChange(int Index)
{
    if (!NowEdit && Index >= 0)
        MemoFrameShow(Index);
}

void TChartScreenFrame::MemoFrameShow(int InputType1)
{
    if (!CoreSoft || InputType1 < 0 || InputType1 > 2)
        return;
    const QStringList *lines = MemoLines(InputType1);
    if (!lines)
        return;
    TMemoFrame *frame = MemoFrame.Ensure();
    // MemoFrameClose reads the kind back from this property to find the text it has to replace.
    frame->setProperty("Tag", InputType1);
    frame->ShowFrame(
        Translate(QString::fromLatin1(MemoWords[InputType1])), [this](QObject *) { MemoFrameClose(); },
        CoreSoft->SysOp->IsHtmlEdit(), lines->join(QLatin1Char('\n')), CoreSoft->SysOp->HtmlViewScale);
}

void TChartScreenFrame::MemoFrameClose()
{
    TMemoFrame *frame = MemoFrame.Frame();
    MemoFrame.DeferRelease(this);
    if (!frame || frame->ModalResult != mrOk || !CoreSoft)
        return;
    const int kind = frame->property("Tag").toInt();
    // The lines are looked up anew by kind instead of keeping a pointer from the time the frame
    // was opened, as the record may have changed meanwhile.
    QStringList *lines = kind >= 0 && kind <= 2 ? MemoLines(kind) : nullptr;
    if (!lines)
        return;
    *lines = frame->ResultText().split(QLatin1Char('\n'));
    // The record in memory already has the new text here, and a failed store does not take it
    // back. A memo emptied by the user becomes a list of one empty line, because split keeps empty
    // parts.
    if (!StoreMemo(kind))
        MessageBoxFrameShow(Translate(QStringLiteral("DBSaveError")), 140);
}

QImage TChartScreenFrame::ChartPicture()
{
    // isHidden tells whether the page itself was hidden. Unlike a test for visibility, it still
    // picks the page while a parent such as DialogPanel is hidden.
    const bool page = !HtPanel1->isHidden();
    return CoreSoft ? ::ChartPicture(*CoreSoft, page ? static_cast<QWidget *>(HtPanel1) : NowMp, page) : QImage();
}

bool TChartScreenFrame::SaveMpBitmap(bool UseSavePanel, QString *Error)
{
    const QImage picture = ChartPicture();
    // Without a picture the save is not tried and Error stays untouched.
    return !picture.isNull() && SaveBitmapPng(picture, UseSavePanel, PictureFileName(), Error);
}

void OpenOrKeepPicture(const QImage &Picture)
{
    QString written;
    if (OpenBitmapPng(Picture, &written))
        return;
    // No program opens pictures here: the picture goes to the pictures
    // folder, which outlives this run, and the user learns where.
    const QString kept = PicturesFolder() + QFileInfo(written).fileName();
    // A picture printed again within the same second takes the same name:
    // the newer one replaces it.
    if (!written.isEmpty() && QFileInfo::exists(kept))
        QFile::remove(kept);
    // The folder is made first because copy does not create it, and an older file had to be
    // removed above because copy does not overwrite. An empty written means there is no file to
    // copy.
    if (written.isEmpty() || !QDir().mkpath(PicturesFolder()) || !QFile::copy(written, kept)) {
        PersonalToast(Translate(QStringLiteral("NoWriteFile")).replace(QStringLiteral("%s"), kept));
        return;
    }
    PersonalToast(Translate(QStringLiteral("FileSavedAt")).replace(QStringLiteral("%s"), kept));
}

void TChartScreenFrame::PrintPicture(const QImage &Picture)
{
    OpenOrKeepPicture(Picture);
}

QSize TChartScreenFrame::PaperPictureSize(const QSize &Size, int PaperScale)
{
    // An unknown paper or a ratio that is not positive leaves the size unchanged.
    if (PaperScale < 0 || PaperScale >= int(PaperScaleRatio.size()) || PaperScaleRatio[PaperScale] <= 0)
        return Size;
    const float r = PaperScaleRatio[PaperScale];
    // The shorter side is kept. With a ratio of 1.5, 400 x 200 becomes 300 x 200 and 200 x 400
    // becomes 200 x 300. A square counts as upright: 200 x 200 becomes 200 x 300.
    if (Size.width() > Size.height())
        return QSize(int(std::lround(r * Size.height())), Size.height());
    return QSize(Size.width(), int(std::lround(r * Size.width())));
}

QString TChartScreenFrame::ResaveQuestion(int &Buttons) const
{
    Buttons = mbYes | mbNo;
    return Translate(QStringLiteral("Resave"));
}

void TChartScreenFrame::ResaveAnswered(int) {}

void TChartScreenFrame::MessageDlgFrameShow(int Tag1)
{
    TMessageDlgFrame *frame = MessageDlgFrame.Ensure();
    frame->setProperty("Tag", Tag1);
    // These buttons belong to the print question; ResaveQuestion replaces them through its
    // reference parameter.
    int buttons = mbOK | mbCancel;
    const QString text = Tag1 == ResaveQuestionTag ? ResaveQuestion(buttons) : Translate(QStringLiteral("PrintMpDlg"));
    frame->ShowFrame(
        text, [this](QObject *) { MessageDlgFrameClose(); }, buttons, 140, 0);
}

void TChartScreenFrame::MessageDlgFrameClose()
{
    TMessageDlgFrame *frame = MessageDlgFrame.Frame();
    MessageDlgFrame.DeferRelease(this);
    if (!frame || !CoreSoft)
        return;
    const int tag = frame->property("Tag").toInt();
    if (tag == PrintQuestion && frame->ModalResult == mrOk) {
        // The picture is taken at the answer, not when the question was asked, so it shows the
        // chart area as it is now.
        const QImage picture = ChartPicture();
        if (!picture.isNull())
            PrintPicture(picture);
    } else if (tag == ResaveQuestionTag) {
        // Passes on every answer, not just a consenting one, so the screen has to tell them apart.
        ResaveAnswered(frame->ModalResult);
    }
}

void TChartScreenFrame::NoOpen()
{
    MessageBoxFrameShow(Translate(QStringLiteral("NoOpen")), 140);
}

void TChartScreenFrame::MessageBoxFrameShow(const QString &Caption1, float Height1)
{
    MessageBoxFrame.Ensure()->ShowFrame(
        Caption1,
        [this](QObject *) {
            // The box is given up before the hook runs, so MessageBoxClosed can go on to further
            // steps of the screen.
            MessageBoxFrame.DeferRelease(this);
            MessageBoxClosed();
        },
        Height1);
}

void TChartScreenFrame::CancelButtonClick()
{
    // Set before the screen may ask, so the result already stands while its question is open.
    ModalResult = mrCancel;
    if (AskBeforeClose())
        return;
    CloseFrame(mrCancel);
}

void TChartScreenFrame::TakeChartOut(TVojCustomPaint *Chart)
{
    MpLayout->layout()->removeWidget(Chart);
}

void TChartScreenFrame::DetachChart()
{
    if (!NowMp)
        return;
    // The chart leaves the layout before it is retired, which frees its place for a new chart
    // while the old one waits for the timer.
    TakeChartOut(NowMp);
    RetireChart(NowMp, FreeMp, FreeMpTimer);
}

void TChartScreenFrame::FreeMpTimerTimer()
{
    FreeRetiredChart(FreeMp);
}

void TChartScreenFrame::UpdateInvertEffect()
{
    // Needs both the settings and the effect made by BuildChartArea. Every colour mode other than
    // 1 shows the chart uninverted.
    MpInvertEffect->setEnabled(CoreSoft->SysOp->NowMpColorMode() == 1);
}

void TChartScreenFrame::HtmlViewFrameShow(const QString &Caption1, const QString &FileName, const QString &Content)
{
    ShowPageOver(HtmlViewFrame, this, this, DialogPanel, {Caption1, FileName, Content, true});
}

void TChartScreenFrame::ProgEnd()
{
    // An error report is plain text, so it is escaped first and gets its line breaks afterwards:
    // "a<b" and "c" on two lines become "a&lt;b<br>c". In the reverse order the breaks would be
    // escaped too. A script's own result is used as HTML unchanged.
    const QString page = VojProg1->ProgError.ID != 0 ? VojProg1->ProgError.Report().toHtmlEscaped().replace(
                                                           QLatin1Char('\n'), QStringLiteral("<br>"))
                                                     : VojProg1->DocResult;
    if (!ProgCaption.isEmpty())
        HtmlViewFrameShow(ProgCaption, ProgFileName, page);
    else
        HtPanel1->setHtml(page);
}

void TChartScreenFrame::RunUserScript()
{
    if (!CoreSoft || !MayStartScript(true))
        return;
    // An empty caption is what makes ProgEnd put the page into HtPanel1. It is cleared even if the
    // script then fails to load.
    ProgCaption.clear();
    ProgFileName = TempFolder() + QStringLiteral("UserMp.htm");
    VojProg1->VojSoft_ = CoreSoft;
    if (!LoadScript(CoreSoft->SysOp->UserMp[std::size_t(CoreSoft->NowVojSoft)]))
        return;
    // A script knows it runs as a chart view by this variable.
    VojProg1->ProgSetVar(QStringLiteral("Prog=[-999]"));
    // Runs after loading and before the start, so a screen can set variables in the program that
    // is about to run.
    PrepareUserScript();
    VojProg1->ProgRun(ProgFileName, true);
}

void TChartScreenFrame::RunTapScript(const QString &Caption, const QString &Folder, const QString &Name)
{
    if (!CoreSoft || !MayStartScript(false))
        return;
    // The runner is handed the current engine before loading, as for the user view.
    VojProg1->VojSoft_ = CoreSoft;
    // A script that does not load leaves the caption and page of the last
    // run as they were.
    if (!LoadScript(TapScriptFile(Folder, Name)))
        return;
    // A caption that is not empty sends the page over the screen. It is set only now because
    // ProgEnd reads it when the run ends.
    ProgCaption = Caption;
    ProgFileName = TempFolder() + Name + QStringLiteral(".htm");
    VojProg1->ProgRun(ProgFileName, true);
}

bool TChartScreenFrame::MayStartScript(bool UserView) const
{
    // While ProgStop is false nothing starts. Once it is true, a tap script may start even when
    // input is awaited, but the user view may not.
    return VojProg1->ProgStop && !(UserView && VojProg1->NowInput());
}

QString TChartScreenFrame::TapScriptFile(const QString &Folder, const QString &Name) const
{
    // Folder serves twice, to find the language's folder and as part of the path: Folder "A" and
    // Name "b" give that folder followed by "A/b.prg".
    return ProgLangFolder(CoreSoft->SysOp->LangID, Folder) + Folder + QLatin1Char('/') + Name + QStringLiteral(".prg");
}

bool TChartScreenFrame::LoadScript(const QString &FileName)
{
    try {
        // A file that is not valid XML throws, and callers get false just as for an ordinary
        // failed load. Exceptions of other types pass through.
        return VojProg1->LoadFromFile(FileName, false);
    } catch (const EVojXMLError &) {
        return false;
    }
}
