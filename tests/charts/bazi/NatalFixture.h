#pragma once
// The core object with its natal engine charting the fixture person, born
// 1984-02-04 23:30 in Taipei (甲子 丙寅 戊辰 甲子), male, with a square mark,
// and helpers that read what a routine drew on the recording canvas.
#include "support/TestEnv.h"
#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"
#include "calendar/zone/VojTimeZoneModule.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/platform/VojFolders.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

struct NatalFixture : ::testing::Test
{
    std::unique_ptr<TVojSoft> soft;
    TVojFate *fate = nullptr;
    TMyData *person = nullptr;

    void SetUp() override
    {
        testenv::ResetUserFolder();
        DefaultTimeZone->Init();
        soft = std::make_unique<TVojSoft>(0, false);
        soft->VojMark = QImage(40, 40, QImage::Format_ARGB32);
        soft->VojMark.fill(Qt::darkRed);
        fate = soft->VojFate.get();
        person = fate->MyData.get();
        person->NameSrc = QStringLiteral("王小明");
        person->Sex = 1;
        Recast(1984, 2, 4, 23, 30);
    }
    void Recast(int Year, int Month, int Day, int Hour, int Minute)
    {
        person->FateDate().AccDate(1, Year, Month, Day, Hour, Minute, 0, 0);
        soft->AccFate();
    }

    // The first text op that reads Text (a failure when there is none).
    static TCanvasOp TextOp(const TRecordingCanvas &Canvas, const QString &Text)
    {
        for (const TCanvasOp &op : Canvas.OpsOf(TCanvasOpKind::Text))
            if (op.Text == Text)
                return op;
        ADD_FAILURE() << "no text " << Text.toStdString();
        return TCanvasOp();
    }
    // Vertical texts are drawn a character at a time: search the joined texts.
    static bool Shows(const TRecordingCanvas &Canvas, const QString &Text)
    {
        return Canvas.Texts().join(QString()).contains(Text);
    }
    // The texts whose centres lie in the cell block (X, Y, W, H) of a Cols x
    // Rows grid over R, joined in drawing order.
    static QString TextIn(const TRecordingCanvas &Canvas, const QRectF &R, int Cols, int Rows, double X, double Y,
                          double W, double H)
    {
        const double w = R.width() / Cols, h = R.height() / Rows;
        const QRectF block(R.left() + X * w, R.top() + Y * h, W * w, H * h);
        QString joined;
        for (const TCanvasOp &op : Canvas.OpsOf(TCanvasOpKind::Text))
            if (block.contains(op.Rect.center()))
                joined += op.Text;
        return joined;
    }
    // The cell block a centred text was drawn for (its rectangle grows by the
    // same margin on every side), in cells of a Cols x Rows grid over R.
    static QRectF BlockOf(const TCanvasOp &Op, const QRectF &R, int Cols, int Rows, double BlockHeight)
    {
        const double w = R.width() / Cols, h = R.height() / Rows;
        const double g = (Op.Rect.height() - BlockHeight * h) / 2;
        const QRectF b = Op.Rect.adjusted(g, g, -g, -g).translated(-R.topLeft());
        return QRectF(b.x() / w, b.y() / h, b.width() / w, b.height() / h);
    }
    // The grid cell (column, row) an op's rectangle centre lies in.
    static QPointF CellOf(const TCanvasOp &Op, const QRectF &R, int Cols, int Rows)
    {
        const QPointF c = Op.Rect.center() - R.topLeft();
        return QPointF(c.x() / (R.width() / Cols), c.y() / (R.height() / Rows));
    }
};
