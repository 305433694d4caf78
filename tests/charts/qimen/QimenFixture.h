#pragma once
// The core object with its Qi Men engine charting a cast moment in the
// default zone, the fixture person of the natal tests as the current
// person, and look-ups of what a routine drew on the recording canvas in
// cells of a grid over its rectangle.
#include "charts/bazi/NatalFixture.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/lang/TermTable.h"

#include <QCoreApplication>

struct QimenFixture : NatalFixture
{
    TVojCMDJ *e = nullptr;

    void SetUp() override
    {
        NatalFixture::SetUp();
        e = soft->VojCMDJ.get();
        // A plain hour board: rotating spirits and doors outside the palace,
        // no hidden stems, no flying marks, pattern counts.
        Cast(2026, 12, 17, 10, 30);
    }
    TVojCMDJOp &Op() const { return e->VojCMDJOp(); }
    int t() const { return int(e->VojMpCMDJType); }
    void Cast(int Year, int Month, int Day, int Hour, int Minute)
    {
        e->MyCMDJ().UseFG = false;
        e->MyCMDJ().CMDJDate().AccDate(1, Year, Month, Day, Hour, Minute, 0, 0);
        e->AccCMDJ();
    }

    // The ops of one kind drawn with the fill colour Color.
    static QList<TCanvasOp> OpsIn(const TRecordingCanvas &Canvas, TCanvasOpKind Kind, TAlphaColor Color)
    {
        QList<TCanvasOp> found;
        for (const TCanvasOp &op : Canvas.OpsOf(Kind))
            if (op.Fill.Color == Color)
                found.append(op);
        return found;
    }
    static QList<TCanvasOp> TextsIn(const TRecordingCanvas &Canvas, TAlphaColor Color)
    {
        return OpsIn(Canvas, TCanvasOpKind::Text, Color);
    }
    static QList<TCanvasOp> FillsIn(const TRecordingCanvas &Canvas, TAlphaColor Color)
    {
        return OpsIn(Canvas, TCanvasOpKind::FillRect, Color);
    }
    // The joined texts of one colour.
    static QString JoinedIn(const TRecordingCanvas &Canvas, TAlphaColor Color)
    {
        QString s;
        for (const TCanvasOp &op : TextsIn(Canvas, Color))
            s += op.Text;
        return s;
    }
};
