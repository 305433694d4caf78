#pragma once
// The person of the timeline chart tests: born 1984-02-04 23:30 in Taipei
// (甲子 丙寅 戊辰 甲子), charted by the core object's natal engine.
#include "calendar/date/VojDate.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojConsts.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

struct TimelineFixture : ::testing::Test
{
    std::unique_ptr<TVojSoft> soft;
    TVojFate *fate = nullptr;
    TVojDate *date = nullptr;

    void SetUp() override
    {
        QDir(UserFolder()).removeRecursively();
        QDir().mkpath(UserFolder());
        soft = std::make_unique<TVojSoft>(0, false);
        fate = soft->VojFate.get();
        date = &fate->MyData->FateDate();
        date->AccDate(1, 1984, 2, 4, 23, 30, 0, 0);
        soft->AccFate();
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
    static bool Shows(const TRecordingCanvas &Canvas, const QString &Text)
    {
        return Canvas.Texts().join(QString()).contains(Text);
    }
    static QString PillarText(int FG) { return Term::Stem.value(FG % 10) + Term::Bran.value(FG % 12); }
    static QString PictureFolder()
    {
        const QString folder = QStringLiteral("/work/pictures");
        QDir().mkpath(folder);
        return folder;
    }
};
