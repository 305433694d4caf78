/*
 * Builds a floating two-row bar of twelve buttons from one table and wires them along two paths.
 * Today and the eight step buttons share TodaySBClick, which changes the borrowed date object and
 * then raises OnUpdate. The other three go straight to events of the owner and touch no date here.
 * The owner sets VojDate_ and the events after construction and must keep the date alive while the
 * bar can be clicked.
 */
#include "screens/chart/FrmDateAdj.h"

#include "screens/chart/VojScreenToast.h"
#include "screens/chart/VojScreenWidgets.h"

#include "calendar/date/VojDate.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangWords.h"

#include <QFontMetrics>
#include <QToolButton>

namespace {
constexpr unsigned DateAdjGreen = 0xFF008000, DateAdjRed = 0xFFFF0000, DateAdjPurple = 0xFF800080,
                   DateAdjBlue = 0xFF0000FF, DateAdjBrown = 0xFFA52A2A;
} // namespace

TDateAdjFrame::TDateAdjFrame(QWidget *Parent) : TVojFloatBar(QStringLiteral("DateAdjFrame"), 88, Parent)
{
    struct TButtonDesign
    {
        // A pointer to member, so that the loop below can store each new button in its own named
        // field.
        QToolButton *TDateAdjFrame::*Field;
        const char *Name;
        const char *Text;
        int X, Row, Width;
        unsigned Color;
    };
    // Row is multiplied by 43 while a button is 44 high, so the second row starts at 43 and shares
    // one pixel line with the first. The hour column does the same sideways: it starts at 209,
    // where the day column ends at 160 + 50 = 210.
    static const TButtonDesign designs[] = {
        {&TDateAdjFrame::TodaySB, "TodaySB", "今日", 0, 0, 60, DateAdjGreen},
        {&TDateAdjFrame::DecYearSB, "DecYearSB", "➖年", 60, 0, 50, DateAdjRed},
        {&TDateAdjFrame::DecMonthSB, "DecMonthSB", "➖月", 110, 0, 50, DateAdjPurple},
        {&TDateAdjFrame::DecDaySB, "DecDaySB", "➖日", 160, 0, 50, DateAdjGreen},
        {&TDateAdjFrame::DecHourSB, "DecHourSB", "➖時", 209, 0, 50, DateAdjBlue},
        {&TDateAdjFrame::SaveSB, "SaveSB", "回存", 259, 0, 75, DateAdjRed},
        {&TDateAdjFrame::InputDateSB, "InputDateSB", "輸入", 0, 1, 60, DateAdjBrown},
        {&TDateAdjFrame::IncYearSB, "IncYearSB", "➕年", 60, 1, 50, DateAdjRed},
        {&TDateAdjFrame::IncMonthSB, "IncMonthSB", "➕月", 110, 1, 50, DateAdjPurple},
        {&TDateAdjFrame::IncDaySB, "IncDaySB", "➕日", 160, 1, 50, DateAdjGreen},
        {&TDateAdjFrame::IncHourSB, "IncHourSB", "➕時", 209, 1, 50, DateAdjBlue},
        {&TDateAdjFrame::SrcBirSB, "SrcBirSB", "原生日", 259, 1, 75, DateAdjBrown},
    };
    for (const TButtonDesign &d : designs)
        this->*d.Field =
            AddButton(QString::fromLatin1(d.Name), QString::fromUtf8(d.Text), d.X, d.Row * 43, d.Width, 44, d.Color);
    for (QToolButton *b : {DecYearSB, DecMonthSB, DecDaySB, DecHourSB, IncYearSB, IncMonthSB, IncDaySB, IncHourSB}) {
        QFont font = b->font();
        font.setPixelSize(19);
        b->setFont(font);
    }
    for (QToolButton *b :
         {TodaySB, DecYearSB, DecMonthSB, DecDaySB, DecHourSB, IncYearSB, IncMonthSB, IncDaySB, IncHourSB})
        connect(b, &QToolButton::clicked, this, [this, b] { TodaySBClick(b); });
    // The event is captured as a pointer to member and looked up at the click, not now: the events
    // are still empty during construction, and the owner may set or replace them later. An empty
    // event makes the click do nothing.
    const auto fire = [this](QToolButton *Button, TNotifyEvent TDateAdjFrame::*Event) {
        connect(Button, &QToolButton::clicked, this, [this, Button, Event] {
            if (this->*Event)
                (this->*Event)(Button);
        });
    };
    fire(InputDateSB, &TDateAdjFrame::OnInputDate);
    fire(SrcBirSB, &TDateAdjFrame::OnSrcBir);
    fire(SaveSB, &TDateAdjFrame::OnSave);
    if (GlobalLang)
        GlobalLang->Translate(this);
    // Where no installed font draws the heavy plus and minus signs, the
    // full-width ones of the CJK fonts stand in for them.
    for (QToolButton *b : {DecYearSB, DecMonthSB, DecDaySB, DecHourSB, IncYearSB, IncMonthSB, IncDaySB, IncHourSB})
        UseDrawableSigns(b);
}

TDateAdjFrame::~TDateAdjFrame()
{
    // Only the reference is dropped; the date belongs to the owner.
    VojDate_ = nullptr;
}

void TDateAdjFrame::TodaySBClick(QToolButton *Sender)
{
    if (!VojDate_)
        return;
    if (Sender == TodaySB) {
        VojDate_->Today();
        PersonalToast(Translate(QStringLiteral("TodayOk")), 0xFF006400);
    } else if (Sender == DecYearSB) {
        VojDate_->DecYear();
    } else if (Sender == IncYearSB) {
        VojDate_->IncYear();
    } else if (Sender == DecMonthSB) {
        VojDate_->DecMonth();
    } else if (Sender == IncMonthSB) {
        VojDate_->IncMonth();
    } else if (Sender == DecDaySB) {
        VojDate_->DecDay();
    } else if (Sender == IncDaySB) {
        VojDate_->IncDay();
    } else if (Sender == DecHourSB) {
        // The step is two clock hours, the length of one double hour.
        VojDate_->DecHour(2);
    } else if (Sender == IncHourSB) {
        VojDate_->IncHour(2);
    }
    // Raised after the date has moved, so the owner reads the new moment. Sender tells which
    // button did it.
    if (OnUpdate)
        OnUpdate(Sender);
}
