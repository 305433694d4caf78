// Birth-data entry: the four-pillars date search on a worker thread.
#include "screens/personal/FrmBir.h"

#include "screens/personal/VojFGToDate.h"
#include "screens/chart/VojScreenLanguage.h"
#include "screens/chart/VojLunarDateTexts.h"
#include "screens/chart/VojSearchTexts.h"

#include "calendar/date/VojDate.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojWorkPools.h"

#include "controls/toast/VojToast.h"

#include <QComboBox>
#include <QListWidget>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace {
constexpr int MomentRole = Qt::UserRole + 1; // the item's "DateTime"

// The integer of a text; Default when it is not one.
int TextToIntDef(const QString &Text, int Default)
{
    bool ok = false;
    const int value = Text.trimmed().toInt(&ok);
    return ok ? value : Default;
}

// A hit's two lines: the lunar date with its hour over the solar date, with
// the unit words of Chinese; in English the interface's words and the
// settings' order and separator.
std::pair<QString, QString> SearchResultLines(const TVojDate &Date)
{
    if (InterfaceInEnglish())
        return {LunarDateRowText(Date),
                CoreSoft && CoreSoft->SysOp ? CoreSoft->SysOp->ShowDate(Date, 1, false, false) : QString()};
    QString text, detail;
    if (CoreSoft && CoreSoft->SysOp) {
        text = CoreSoft->SysOp->ShowDate(Date, 0, true, false);
        detail = CoreSoft->SysOp->ShowDate(Date, 1, true, false);
    }
    text += QLatin1Char(' ') + Term::Bran.value(Date.P4[PillarHour].DG()) + Term::DateLabel.value(3);
    return {text, detail};
}
} // namespace

bool TBirFrame::SearchRunning() const
{
    return SearchWatcher && SearchWatcher->isRunning();
}

void TBirFrame::FGToDateButtonClick()
{
    if (SearchRunning())
        return;
    FGToDateListView->clear();
    const int start = TextToIntDef(YearStartCB->currentText(), 1900);
    const int end = TextToIntDef(YearEndCB->currentText(), 2100);
    if (CoreSoft && CoreSoft->SysOp) {
        CoreSoft->SysOp->FindYearStart = start;
        CoreSoft->SysOp->FindYearEnd = end;
    }
    FindStop = false;
    FindStopButton->show();
    FGToDateButton->hide();
    ProgressBar1->setRange(start, std::max(start, end));
    ProgressBar1->setValue(start);
    ProgressBar1->show();

    // The worker gets copies made here: the record's date and pillars stay
    // the dialog's, and the dialog may change them while the search runs.
    const TMyData &data = *VojFateTemp->MyData;
    const std::array<int, 4> target = {data.MyP4[0].FG(), data.MyP4[1].FG(), data.MyP4[2].FG(), data.MyP4[3].FG()};
    auto search = std::make_shared<TFGToDateSearch>(data.FateDate(), target);
    search->Stop = &FindStop;
    // Every change of a control is made on the main thread.
    search->OnFound = [this](double Moment) {
        QMetaObject::invokeMethod(
            this, [this, Moment] { AddSearchResult(Moment); }, Qt::QueuedConnection);
    };
    search->OnYear = [this](int Year) {
        QMetaObject::invokeMethod(
            ProgressBar1, [this, Year] { ProgressBar1->setValue(Year); }, Qt::QueuedConnection);
    };
    if (!SearchWatcher) {
        SearchWatcher = new QFutureWatcher<int>(this);
        connect(SearchWatcher, &QFutureWatcher<int>::finished, this, [this] { FinishSearch(SearchWatcher->result()); });
    }
    SearchWatcher->setFuture(QtConcurrent::run(SearchPool(), [search, start, end] {
        search->Run(start, end);
        return search->LastYear();
    }));
}

void TBirFrame::AddSearchResult(double Moment)
{
    TVojDate date(VojFateTemp->MyData->FateDate(), false);
    date.SetInputDateTime(Moment);
    const auto [text, detail] = SearchResultLines(date);
    auto *item = new QListWidgetItem(text + QLatin1Char('\n') + detail, FGToDateListView);
    item->setData(MomentRole, Moment);
}

void TBirFrame::FindStopButtonClick()
{
    FindStop = true;
}

void TBirFrame::FinishSearch(int LastYear)
{
    // Results the worker queued before it ended are in the list by now: they
    // were posted before the finished signal.
    NowEdit = true;
    MyBgDuCB->setCurrentIndex(-1);
    NowEdit = false;
    VojFateTemp->MyData->MyBgDU = -1;
    RefreshCaptions();
    ProgressBar1->hide();
    FindStopButton->hide();
    FGToDateButton->show();
    const int count = FGToDateListView->count();
    // A stopped run says up to which year the dates were searched.
    const QString stopped = FindStop && LastYear < ProgressBar1->maximum()
                                ? QLatin1Char('\n') + SearchStoppedText(QString::number(LastYear))
                                : QString();
    if (count > 0) {
        FGToDateListView->show();
        FGToDateListView->raise();
        ShowToastClear(Translate(QStringLiteral("FGToDate")).replace(QStringLiteral("%d"), QString::number(count)) +
                           stopped,
                       0xD9000000);
    } else {
        FGToDateListView->hide();
        ShowToastClear(Translate(QStringLiteral("NoFGToDate")) + stopped, 0xD9000000);
    }
}

void TBirFrame::FGToDateListViewItemClick(QListWidgetItem *Item)
{
    if (!Item)
        return;
    TMyData &data = *VojFateTemp->MyData;
    data.UseFG = false;
    data.FateDate().SetInputDateTime(Item->data(MomentRole).toDouble());
}
