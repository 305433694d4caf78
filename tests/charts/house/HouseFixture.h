#pragma once
// The core object with its house engine set to a seat angle, and helpers
// that find where a house routine drew a text.
#include "../bazi/NatalFixture.h"

#include "engines/house/VojHouse.h"

#include <cmath>

struct HouseFixture : NatalFixture
{
    TVojHouse *house = nullptr;
    TVojHouseOp *op = nullptr;

    void SetUp() override
    {
        NatalFixture::SetUp();
        house = soft->VojHouse.get();
        op = &house->VojHouseOp();
        op->YunNumSymbol = op->SeatNumSymbol = op->TowardNumSymbol = op->GBStarNumSymbol =
            QStringLiteral("１２３４５６７８９");
    }
    // The middle of mountain m (0 壬, 1 子 ...).
    static double MountainMiddle(int m) { return std::fmod(345.0 + 15.0 * m, 360.0); }
    void Seat(double Angle)
    {
        house->SetAngle(Angle);
        house->AccHouse();
    }
    // The fill colour of the last box drawn under the op's centre, 0 for none.
    static TAlphaColor BoxUnder(const TRecordingCanvas &Canvas, const TCanvasOp &Text)
    {
        TAlphaColor color = 0;
        for (const TCanvasOp &op : Canvas.OpsOf(TCanvasOpKind::FillRect))
            if (op.Rect.contains(Text.Rect.center()))
                color = op.Fill.Color;
        return color;
    }
};
