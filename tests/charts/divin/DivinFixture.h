#pragma once
// The core object of the natal fixture with a six-line cast and a
// plum-blossom cast asked on 2026-12-17 09:45 in Taipei, and look-ups of
// what a block drew on the recording canvas.
#include "calendar/stems/VojFateRelations.h"
#include "charts/bazi/NatalFixture.h"
#include "charts/bazi/VojMpShowBase.h"
#include "engines/divin/VojDivin.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/TermTable.h"

#include <QCoreApplication>
#include <QDir>

struct DivinFixture : NatalFixture
{
    TVojDivin *divin = nullptr;
    TVojPlum *plum = nullptr;

    void SetUp() override
    {
        NatalFixture::SetUp();
        divin = soft->VojDivin.get();
        plum = soft->VojPlum.get();
        TMyDivin &cast = divin->MyDivin();
        cast.DivinDate().AccDate(1, 2026, 12, 17, 9, 45, 0, 0);
        cast.ItemText = QStringLiteral("問新工作");
        // Bottom line first: a moving yin first line, a moving yang fifth.
        cast.GetType = 0;
        cast.GetDivin6 = {2, 1, 0, 1, 3, 0};
        ASSERT_EQ(divin->AccDivin(), TDivinCast::Done);
        TMyPlum &pc = plum->MyPlum();
        pc.DivinDate().AccDate(1, 2026, 12, 17, 9, 45, 0, 0);
        pc.GetType = 0;
        pc.GetDivin3 = {5, 8, 3};
        ASSERT_EQ(plum->AccPlum(), TDivinCast::Done);
    }
    // Recasts the six-line engine with the line codes Lines (bottom first).
    void CastLines(const TDivin6Type &Lines)
    {
        divin->MyDivin().GetDivin6 = Lines;
        ASSERT_EQ(divin->AccDivin(), TDivinCast::Done);
    }

    // The text ops whose centres lie in the block (X, Y, W, H) of a Cols x
    // Rows grid over R.
    static QList<TCanvasOp> TextOpsIn(const TRecordingCanvas &Canvas, const QRectF &R, int Cols, int Rows, double X,
                                      double Y, double W, double H)
    {
        const double w = R.width() / Cols, h = R.height() / Rows;
        const QRectF block(R.left() + X * w, R.top() + Y * h, W * w, H * h);
        QList<TCanvasOp> found;
        for (const TCanvasOp &op : Canvas.OpsOf(TCanvasOpKind::Text))
            if (block.contains(op.Rect.center()))
                found.append(op);
        return found;
    }
    // The colour of the first text in the block; 0 when there is none.
    static TAlphaColor ColorIn(const TRecordingCanvas &Canvas, const QRectF &R, int Cols, int Rows, double X, double Y,
                               double W = 1, double H = 1)
    {
        const QList<TCanvasOp> ops = TextOpsIn(Canvas, R, Cols, Rows, X, Y, W, H);
        return ops.isEmpty() ? 0 : ops.first().Fill.Color;
    }
    static QString Bran(int B) { return Term::Bran.value(((B % 12) + 12) % 12); }
};
