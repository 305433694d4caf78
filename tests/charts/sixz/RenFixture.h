#pragma once
// The natal fixture person asking a gold-formula and a six-ren question on
// 2026-12-17 09:45 (a 巳 hour), with look-ups of what a routine drew.
#include "charts/bazi/NatalFixture.h"
#include "charts/bazi/VojMpShowBase.h"
#include "core/settings/VojSysOp.h"
#include "foundation/lang/TermTable.h"

#include <QCoreApplication>
#include <QDir>

struct RenFixture : NatalFixture
{
    TVojGold *gold = nullptr;
    TVojSixz *sixz = nullptr;

    void SetUp() override
    {
        NatalFixture::SetUp();
        gold = soft->VojGold.get();
        sixz = soft->VojSixz.get();
        gold->MyGold().DF = 4;
        CastAt(2026, 12, 17, 9, 45);
    }
    void CastAt(int Year, int Month, int Day, int Hour, int Minute)
    {
        gold->MyGold().GoldDate().AccDate(1, Year, Month, Day, Hour, Minute, 0, 0);
        gold->AccGold();
        sixz->MySixz().SixzDate().AccDate(1, Year, Month, Day, Hour, Minute, 0, 0);
        sixz->AccSixz();
    }

    // How many ops of a kind have Color: the fill for texts and fills, else the stroke.
    static int CountColored(const TRecordingCanvas &Canvas, TCanvasOpKind Kind, TAlphaColor Color)
    {
        int n = 0;
        for (const TCanvasOp &op : Canvas.OpsOf(Kind))
            n += (Kind == TCanvasOpKind::Text || Kind == TCanvasOpKind::FillRect ? op.Fill.Color : op.Stroke.Color) ==
                 Color;
        return n;
    }
    // The colour of the texts whose centres lie in the cell block (0 when
    // none, 1 when they differ).
    static TAlphaColor ColorIn(const TRecordingCanvas &Canvas, const QRectF &R, int Cols, int Rows, double X, double Y,
                               double W, double H)
    {
        const double w = R.width() / Cols, h = R.height() / Rows;
        const QRectF block(R.left() + X * w, R.top() + Y * h, W * w, H * h);
        TAlphaColor found = 0;
        for (const TCanvasOp &op : Canvas.OpsOf(TCanvasOpKind::Text))
            if (block.contains(op.Rect.center()))
                found = found == 0 || found == op.Fill.Color ? op.Fill.Color : 1;
        return found;
    }
};
