// The record browser's menus beside the group menu: "+" (new records,
// import), the tick-mode menu (pair analysis, export) and the menu of a list
// item, opened by a tap on its picture (jump to the record's group, open it
// in another module).
#include "screens/records/FrmBirDB.h"

#include "screens/records/VojBirListModel.h"

#include "shell/main/VojModuleNames.h"
#include "shell/dialogs/FrmMenu.h"

#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <QListView>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// The modules the item menu offers, in this order, where their rows are open.
constexpr int ItemMenuModules[] = {1, 3, 6, 13, 14, 5, 15, 16, 22, 2, 12, 11, 8, 9, 10, 21, 20, 33, 34, 35, 36, 37, 38};
// Stands in LongTapSoft for the jump row, so it must differ from the module numbers in
// ItemMenuModules, which end at 38.
constexpr int GotoGroupEntry = 1000;

// Only the corner is mapped to window coordinates; the size is kept as given.
QRectF FormRect(const QWidget *Widget, const QRect &Rect)
{
    return QRectF(QRect(Widget->mapTo(Widget->window(), Rect.topLeft()), Rect.size()));
}

// A release on an item's picture opens the item menu instead of the record.
class TItemImageTap : public QObject
{
public:
    // The frame is the filter's parent and so deletes it. The picture width comes from a callback,
    // read at each release, so a changed BirIconSize counts at once.
    TItemImageTap(TBirDBFrame *Frame, std::function<int()> ImageWidth)
        : QObject(Frame), FFrame(Frame), FImageWidth(std::move(ImageWidth))
    {
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() != QEvent::MouseButtonRelease || FFrame->DBFuncType == TDBFuncType::Sel)
            return QObject::eventFilter(Watched, Event);
        const auto *mouse = static_cast<QMouseEvent *>(Event);
        const QPoint at = mouse->position().toPoint();
        const QModelIndex index = FFrame->BirListView->indexAt(at);
        // The picture spans the row's left edge up to the icon width: with a row at x 0 and a
        // width of 30, x 0 to 29 open the menu and x 30 goes on to the list.
        if (mouse->button() != Qt::LeftButton || !index.isValid() ||
            at.x() >= FFrame->BirListView->visualRect(index).left() + FImageWidth())
            return QObject::eventFilter(Watched, Event);
        // Must come before the menu opens: ShowActionMenu and later ActionMenuClose work on the
        // current index, not on the tapped point.
        FFrame->BirListView->setCurrentIndex(index);
        FFrame->ShowActionMenu(FFrame->BirListView);
        return true;
    }

private:
    TBirDBFrame *FFrame;
    std::function<int()> FImageWidth;
};

} // namespace

// The filter sits on the viewport because an item view gets its mouse events there, in the
// coordinates indexAt and visualRect use.
void TBirDBFrame::InstallItemMenuTap()
{
    BirListView->viewport()->installEventFilter(new TItemImageTap(this, [this] { return BirIconSize; }));
}

// Sender picks the rows, and Tag records the choice so that ActionMenuClose can read the row
// index: 3 for a list item, 2 for the tick-mode button, 1 for any other widget.
void TBirDBFrame::ShowActionMenu(QObject *Sender)
{
    if (!CoreSoft)
        return;
    TMenuFrame *menu = MenuFrame.Ensure(parentWidget());
    menu->MenuClear();
    const float scale = CoreSoft->SysOp->FontScale > 0 ? CoreSoft->SysOp->FontScale : 1;
    float width = 160 * scale;
    QRectF anchor;
    if (Sender == BirListView) {
        const QModelIndex index = BirListView->currentIndex();
        if (!index.isValid())
            return;
        menu->Tag = 3;
        width = 215 * scale;
        LongTapSoft.clear();
        // With the jump row the modules start at index 1, without it at 0, so the index is
        // resolved through LongTapSoft.
        if (CoreSoft->SysOp->LastBirGroup == 1) {
            menu->AddMenu(Translate(QStringLiteral("MenuGotoBir")));
            LongTapSoft.push_back(GotoGroupEntry);
        }
        for (const int m : ItemMenuModules) {
            // A closed module adds neither a row nor an entry, which keeps menu rows and
            // LongTapSoft in step.
            if (!ModuleTable[size_t(m)].Open)
                continue;
            menu->AddMenu(QStringLiteral("VOJ-%1 %2").arg(GetModuleCode(m), ModuleTitle(m)));
            LongTapSoft.push_back(m);
        }
        QRect rect = BirListView->visualRect(index);
        // Narrows the anchor to the row's left part: a row 40 high gives a rectangle 80 wide.
        rect.setWidth(2 * rect.height());
        anchor = FormRect(BirListView->viewport(), rect);
    } else {
        auto *button = qobject_cast<QWidget *>(Sender);
        if (!button)
            return;
        anchor = FormRect(button, button->rect());
        QStringList words;
        if (Sender == BirSelMenuButton) {
            menu->Tag = 2;
            words = {QStringLiteral("MenuBirMulti"), QStringLiteral("-Func"), QStringLiteral("MenuBirExport")};
        } else {
            menu->Tag = 1;
            words = {QStringLiteral("MenuBirAdd"), QStringLiteral("MenuBirUseFGAdd"), QStringLiteral("-Func"),
                     QStringLiteral("MenuBirImport")};
        }
        // The dash is no part of the translation key: "-Func" is looked up as "Func" and gets its
        // dash back. Such a row takes up an index too, so import is 3 and export is 2.
        for (const QString &word : words)
            menu->AddMenu(word.startsWith(QLatin1Char('-')) ? QStringLiteral("-") + Translate(word.mid(1))
                                                            : Translate(word));
    }
    menu->ShowFrame([this](QObject *S) { MenuFrameClose(S); }, anchor, width, CoreSoft->SysOp->FullScreen != 0,
                    CoreSoft->SysOp->StyleFile);
}

void TBirDBFrame::ActionMenuClose(int Tag, int Index)
{
    if (Tag == 1) {
        if (Index == 0 || Index == 1)
            BirFrameShow(Index == 0 ? 10 : 12);
        else if (Index == 3) // the backup screen asks for a site only for a cloud storage
            BackupFrameShow(TBackupType::Import);
        return;
    }
    if (Tag == 2) {
        CountTickedBirs();
        if (Index == 0) {
            if (BirSelCount < 2)
                MessageBoxShow(Translate(QStringLiteral("DBNoSel")));
            else
                StartPairAnalysis();
        } else if (Index == 2) {
            if (BirSelCount == 0)
                MessageBoxShow(Translate(QStringLiteral("DBNoSel")));
            else if (ExportTickedBirs())
                BackupFrameShow(TBackupType::Export);
        }
        return;
    }
    // Also ends a menu closed with a negative index.
    if (Tag != 3 || Index < 0 || Index >= int(LongTapSoft.size()) || !CoreSoft)
        return;
    const int entry = LongTapSoft[size_t(Index)];
    if (entry != GotoGroupEntry) {
        // A picker only hands the person back: the screen that asked keeps
        // its module, under which it stores its cast.
        if (!OnlySelBir)
            CoreSoft->NowVojSoft = entry;
        // Comes after NowVojSoft is set, since the record opens in the current module's screen.
        OpenSelectedBir(BirListView);
        return;
    }
    const QModelIndex index = BirListView->currentIndex();
    if (!index.isValid())
        return;
    // A copy, because SelectBirGroup reloads the list this row belongs to.
    const TBirItem item = BirListModel->Item(index.row());
    SelectBirGroup(item.Group);
    SelectBirByKey(item.Key);
}
