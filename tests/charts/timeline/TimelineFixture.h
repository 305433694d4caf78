#pragma once
// The natal fixture person (born 1984-02-04 23:30 in Taipei, 甲子 丙寅 戊辰
// 甲子) for the timeline chart tests, with cell and text look-ups.
#include "charts/bazi/NatalFixture.h"
#include "core/settings/VojSysOp.h"
#include "foundation/lang/TermTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

struct TimelineFixture : NatalFixture
{
    TVojDate *date = nullptr;

    void SetUp() override
    {
        NatalFixture::SetUp();
        date = &person->FateDate();
    }

    // The texts drawn whose centres lie in cell (Col, Row) of a grid of
    // Cols x Rows over Rect, joined; empty when none.
    static QString TextAt(const TRecordingCanvas &Canvas, const QRectF &Rect, int Cols, int Rows, int Col, int Row)
    {
        const double w = Rect.width() / Cols, h = Rect.height() / Rows;
        QString found;
        for (const TCanvasOp &op : Canvas.OpsOf(TCanvasOpKind::Text)) {
            const QPointF c = op.Rect.center() - Rect.topLeft();
            if (int(c.x() / w) == Col && int(c.y() / h) == Row)
                found += op.Text;
        }
        return found;
    }
    static const TCanvasOp *FindText(const TRecordingCanvas &Canvas, const QString &Text)
    {
        for (const TCanvasOp &op : Canvas.Ops)
            if (op.Kind == TCanvasOpKind::Text && op.Text == Text)
                return &op;
        return nullptr;
    }
    static QString PillarText(int FG) { return Term::Stem.value(FG % 10) + Term::Bran.value(FG % 12); }
};
