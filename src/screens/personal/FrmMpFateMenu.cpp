// The personal chart screen's menus: the module menu (views and functions)
// and the candidate menu, and the actions behind their items.
#include "screens/personal/FrmMpFate.h"

#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/html/FrmMemo.h"
#include "shell/main/VojModuleNames.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/settings/VojOpPages.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "charts/star/VojMpGv.h"
#include "controls/paint/VojCustomPaint.h"
#include "core/db/VojDB.h"
#include "core/db/VojDBSoft.h"
#include "core/db/VojDBText.h"
#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "engines/fate/VojFateOp.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncFiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextStream>
#include <QToolButton>

#include <cmath>
#include <sqlite3.h>

namespace {
// The view items of the four-pillar menu, in view order.
const char *const BgViewWords[] = {"mmBgMp", "mmBgMpV", "mmBgMpHi", "mmBgMpFlow", "mmBgMpYear60", "mmBgMpSS12"};
// The view items of the star-palace menu, in view order.
const char *const GvViewWords[] = {"mmGvMp", "mmGvMpFlow", "mmGvMp3in1", "mmGvBg5"};
// The view items of the naming menu, in view order.
const char *const NameViewWords[] = {"mmNameMp", "mmNameMpTenStar", "mmNameMpBir12", "mmCompMp"};

// The record's columns of the memo kinds.
const char *const MemoColumns[3] = {"tMemo", "tUndergo", "tNote"};

// Kind 1 is Undergo, 2 is Note and any other value Memo. The order must agree with MemoColumns,
// since StoreMemo uses the same Kind for both: kind 2 writes Note into tNote.
QStringList &MemoText(TMyData &Data, int Kind)
{
    return Kind == 1 ? Data.Undergo : Kind == 2 ? Data.Note : Data.Memo;
}
} // namespace

void TMpFateFrame::ShowMpBirList()
{
    // The candidate button is offered only while the candidate file exists, so this has to be
    // called again after the file appears or is deleted.
    MpBirListSB->setVisible(QFile::exists(MpBirListPathFile));
}

void TMpFateFrame::DelMpBirList()
{
    if (QFile::exists(MpBirListPathFile))
        QFile::remove(MpBirListPathFile);
}

QList<double> TMpFateFrame::ReadMpBirList(QStringList &Lines) const
{
    // Lines and the returned moments stay parallel, one entry each per line kept, because
    // ShowCandidateMenu reads both with the same index. A file that cannot be opened leaves both
    // empty.
    Lines.clear();
    QList<double> moments;
    QFile file(MpBirListPathFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return moments;
    QTextStream in(&file);
    in.setAutoDetectUnicode(true);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // An empty line at the very end is no candidate and is dropped. An empty line further up
        // is kept and, being no number, stands for now.
        if (line.isEmpty() && in.atEnd())
            break;
        // The whole line is kept as the menu caption, while only the part before the first comma
        // is read as the moment: "2451545.5,noon" shows in full and gives 2451545.5.
        Lines << line;
        bool ok = false;
        // Files of the program always use "." whatever the locale.
        const double moment = QLocale::c().toDouble(line.section(QLatin1Char(','), 0, 0).trimmed(), &ok);
        // The finite test also turns texts such as "inf" or "nan", which convert without an error,
        // into the current moment.
        moments << (ok && std::isfinite(moment) ? moment : GetNowDayNumber());
    }
    return moments;
}

void TMpFateFrame::MenuFrameShow(QObject *Sender)
{
    if (!CoreSoft)
        return;
    HideBars();
    TMenuFrame *menu = MenuFrame.Ensure();
    menu->ImageVisible(true);
    menu->MenuClear();
    // Emptied for every menu; only the candidate menu fills it again, and MenuChosen checks its
    // index against this list.
    MpBirListDateAry.clear();
    if (Sender == MpBirListSB) {
        ShowCandidateMenu(Sender);
        return;
    }
    ClearMenuIDs();
    // Positions left from another module's menu could match an unrelated item of this one. -999
    // marks an item as absent until AddFuncMenu stores its position.
    BgTGMenuID = BirAdjMenuID = CompEditMenuID = GvMpShowFullMenuID = GvMpZZMenuID = -999;
    const int module = CoreSoft->NowVojSoft;
    if (module == 1 || module == 3) {
        // The views must be added first and in enum order, because the position of an item is used
        // directly as its view number: position 3 of the four-pillar menu is mmBgMpFlow.
        const auto addViews = [menu](const auto &Words) {
            for (const char *word : Words)
                menu->AddMenu(Translate(QString::fromLatin1(word)));
        };
        if (module == 1)
            addViews(BgViewWords);
        else
            addViews(GvViewWords);
        // MenuChosen singles out tag 10, the candidate menu; the tags 11 to 13 all lead to
        // ModuleMenuAction, which goes by the module in force.
        menu->Tag = module == 1 ? 11 : 12;
    } else if (module == 6) {
        for (const char *word : NameViewWords)
            menu->AddMenu(Translate(QString::fromLatin1(word)));
        menu->Tag = 13;
    }
    AddFuncMenu(module);
    ShowMenuAt(qobject_cast<QWidget *>(Sender), 200);
    // Marks the view in use. This works because view number and item position are the same.
    menu->SetItemImageIndex(ModuleView(module), 0);
}

// Expects the menu already created and cleared by MenuFrameShow. Without any candidate line no
// menu opens.
void TMpFateFrame::ShowCandidateMenu(QObject *Sender)
{
    TMenuFrame *menu = MenuFrame.Frame();
    QStringList lines;
    MpBirListDateAry = ReadMpBirList(lines);
    if (lines.isEmpty())
        return;
    int marked = 0;
    const double now = CoreSoft->MyData().FateDate().DateTime();
    for (int i = 0; i < lines.size(); ++i) {
        menu->AddMenu(lines.at(i));
        // Moments read from text rarely equal the record's exactly, so a difference below 0.0001
        // counts as the same. With several matches the last is marked, with none the first line.
        if (std::abs(MpBirListDateAry.at(i) - now) < 0.0001)
            marked = i;
    }
    menu->Tag = 10;
    ShowMenuAt(qobject_cast<QWidget *>(Sender), 230);
    menu->SetItemImageIndex(marked, 0);
}

// Adds the entries below the views. MenuAll, read directly after AddMenu, serves as the position
// of the item just added, so nothing may be added between the two.
void TMpFateFrame::AddFuncMenu(int Module)
{
    TMenuFrame *menu = MenuFrame.Frame();
    AddUserEntry();
    // This position is not among those MenuFrameShow resets, so it is cleared here before the
    // finder entry is added or left out.
    GvFindMenuID = -999;
    if (Module == 3 && GvFindType == 0) {
        menu->AddMenu(Translate(QStringLiteral("mmGvFind")));
        GvFindMenuID = menu->MenuAll;
    }
    menu->AddMenu(QStringLiteral("-") + Translate(QStringLiteral("Func")));
    if (Module == 3) {
        menu->AddMenu(Translate(QStringLiteral("GvMpShowFull")));
        GvMpShowFullMenuID = menu->MenuAll;
        menu->AddMenu(Translate(QStringLiteral("GvMpZZ")));
        GvMpZZMenuID = menu->MenuAll;
    }
    if (Module == 6) {
        menu->AddMenu(Translate(QStringLiteral("CompEdit")));
        CompEditMenuID = menu->MenuAll;
    }
    AddOptionsEntry(CoreSoft->SysOp->WithMpOpSect(Translate(QStringLiteral("MenuOp"))));
    AddMemoEntry();
    if (Module == 1) {
        menu->AddMenu(Translate(QStringLiteral("BgTG")));
        BgTGMenuID = menu->MenuAll;
    }
    // The caption follows the same condition as ShowDateAdjFrame: a chart outside the record
    // database, or one with a find type other than 0, can only be saved as a new record, so its
    // entry says so.
    if (!CoreSoft->MyData().UseFG && GvFindType != 1) {
        menu->AddMenu(Translate(!CoreSoft->UseBirDB || GvFindType != 0 ? QStringLiteral("BirAdjSave")
                                                                       : QStringLiteral("BirAdj")));
        BirAdjMenuID = menu->MenuAll;
    }
    AddBirHideEntry();
    AddPictureEntries();
}

void TMpFateFrame::MenuChosen(int Tag, int Index, bool ButtonDown)
{
    if (Tag == 10) {
        // The bounds test also covers a negative index. The chosen moment goes into the current
        // record in memory; nothing is stored here.
        if (Index >= 0 && Index < MpBirListDateAry.size()) {
            CoreSoft->MyData().FateDate().SetInputDateTime(MpBirListDateAry.at(Index));
            ShowMp();
        }
        return;
    }
    ModuleMenuAction(CoreSoft->NowVojSoft, Index, ButtonDown);
}

void TMpFateFrame::ModuleMenuAction(int Module, int Index, bool ButtonDown)
{
    // The entries shared with other screens get the first look at the index; only what they leave
    // unhandled is compared with this menu's own positions.
    if (CommonMenuAction(Index) || OptionsOrMemoMenuAction(Index, ButtonDown, MemoCB))
        return;
    // Tested before the positions below, so that a negative index can never be taken for an absent
    // item, whose position is -999.
    if (Index < 0) {
        ShowMp();
    } else if (Index == GvFindMenuID) {
        GvFindFrameShow();
    } else if (Index == GvMpShowFullMenuID) {
        TVojFateOp &fateOp = *CoreSoft->VojFate->VojFateOp;
        // Odd values (1) turn to 0 and even ones (0, 2) to 1.
        fateOp.ShowFull = TFateByte(~fateOp.ShowFull & 1);
        ShowMp();
    } else if (Index == GvMpZZMenuID) {
        // The star settings open only over a star chart. Another chart, such as the one of the
        // user view, has no flow strip to refresh when they close.
        if (dynamic_cast<TVojMpGv *>(NowMp))
            MyGvFrameShow();
    } else if (Index == CompEditMenuID) {
        // The tap with ButtonDown has to be tested before the plain one, as both carry the same
        // index: the first chooses the program, the second switches to the user view and keeps
        // that choice.
        InputCompFrameShow();
    } else if (Index == UserMenuID && ButtonDown) {
        ProgListFrameShow(true);
    } else if (Index == UserMenuID) {
        SetModuleView(Module, UserView(Module));
        SaveScreenChoice();
        ShowMp();
    } else if (Index == BgTGMenuID) {
        ShowBgTGFrame(true);
    } else if (Index == BirAdjMenuID) {
        ShowDateAdjFrame(true);
    } else if (Index == BirHideMenuID) {
        ToggleBirHide();
        ShowMp();
    } else if (!ViewAvailable(Module, Index)) {
        // By now the index can only be meant as a view number. One without a chart leaves the
        // stored view as it was.
        NoOpen();
    } else {
        SetModuleView(Module, Index);
        SaveScreenChoice();
        ShowMp();
    }
}

QStringList *TMpFateFrame::MemoLines(int Kind)
{
    // Hands out the record's own list, so changes made through the pointer are in the record at
    // once; StoreMemo then writes them to the database.
    return &MemoText(CoreSoft->MyData(), Kind);
}

// Writes one memo column of the current record's row. Kind indexes MemoColumns and must be 0, 1 or
// 2.
bool TMpFateFrame::StoreMemo(int Kind)
{
    const TMyData &data = CoreSoft->MyData();
    // A chart not stored yet has no row: the text waits in the record, which
    // takes it into the row it is saved as.
    if (data.Key <= 0)
        return true;
    // The text travels as a bound parameter: quotes and semicolons are stored
    // as typed. A statement that changes no row (the row is gone) is a failure.
    const QString column = QString::fromLatin1(MemoColumns[Kind]);
    TSQLiteConnection *connection = CoreSoft->VojDB ? CoreSoft->VojDB->VojBirDB() : nullptr;
    if (!connection || !connection->Connected())
        return false;
    try {
        TSQLiteQueryPtr query;
        // Only the column name is joined into the statement, and it comes from the fixed table
        // above.
        RunSQL(connection, query,
               QStringLiteral("UPDATE Bir SET ") + column + QStringLiteral("=:") + column +
                   QStringLiteral(" WHERE iKey=:iKey"),
               {{column, StringsToText(MemoText(CoreSoft->MyData(), Kind))}, {QStringLiteral("iKey"), data.Key}});
        // SQLite reports the rows changed by the latest statement on this connection, so the count
        // has to be read before another one runs there.
        return sqlite3_changes(connection->Handle()) > 0;
    } catch (const EVojDBError &) {
        return false;
    }
}

void TMpFateFrame::OptionsChanged()
{
    ShowMp();
}

bool TMpFateFrame::ShowOptionPage()
{
    SysOpFrameShow();
    return true;
}

void TMpFateFrame::SysOpFrameShow()
{
    if (!CoreSoft)
        return;
    // The module number picks the option page and also indexes ModuleTable for the colour, so it
    // has to lie within that table.
    const int module = CoreSoft->NowVojSoft;
    const QString page = module == 1 ? BgOpStr() : module == 3 ? GvOpStr() : module == 6 ? NameOpStr() : QString();
    SysOpFrame.Ensure()->ShowFrame(
        ModuleCaption(module, Translate(QStringLiteral("Option")), CoreSoft->SysOp->LangID),
        [this](QObject *) { SysOpFrameClose(); }, module, page, ModuleTable[std::size_t(module)].Color, false);
    DialogPanel->hide();
}

void TMpFateFrame::SysOpFrameClose()
{
    TSysOpFrame *frame = SysOpFrame.Frame();
    // The panel returns before any test, so that a cancelled page does not leave it hidden.
    DialogPanel->show();
    SysOpFrame.DeferRelease(this);
    if (!frame || frame->ModalResult != mrOk || !CoreSoft)
        return;
    // New options take effect only through a recalculation before the chart is rebuilt. The naming
    // module also needs its name and company analysis redone.
    CoreSoft->AccFate();
    if (CoreSoft->NowVojSoft == 6)
        CoreSoft->AccNameComp();
    ShowMp();
}

QString TMpFateFrame::PictureFileName() const
{
    // Person, chart and birth date, so that saved charts sort and read by
    // themselves; characters a file name cannot hold become "_".
    QStringList parts;
    // Without a core or fate object no part is added and the result is an empty name, without the
    // extension.
    if (CoreSoft && CoreSoft->VojFate) {
        const TMyData &data = *CoreSoft->VojFate->MyData;
        const QToolButton *module = ModuleButton(CoreSoft->NowVojSoft);
        // The date is padded so that names sort by it: 7 March 1985 becomes 19850307. With the
        // name "Li Ming" and a button "Star" the file is Li_Ming_Star_19850307.png.
        parts << data.NameShow << (module ? module->text() : QString())
              << QStringLiteral("%1%2%3")
                     .arg(data.FateDate().Year(), 4, 10, QLatin1Char('0'))
                     .arg(data.FateDate().Month(), 2, 10, QLatin1Char('0'))
                     .arg(data.FateDate().Day(), 2, 10, QLatin1Char('0'));
    }
    // Empty parts go before joining, or a person without a name would give a leading underscore.
    parts.removeAll(QString());
    QString name = parts.join(QLatin1Char('_'));
    // A whole run of unsuitable characters or blanks becomes a single underscore: "A: B" turns
    // into "A_B".
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\s]+"));
    name.replace(unsafe, QStringLiteral("_"));
    return name.isEmpty() ? QString() : name + QStringLiteral(".png");
}
