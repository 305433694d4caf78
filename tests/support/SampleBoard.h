#pragma once
// A twelve-palace star board of about 400 characters, drawn through the
// chart routines; shared by the picture test and the drawing benchmark.
#include "foundation/graphics/VojCanvas.h"
#include "foundation/graphics/VojChartDraw.h"
#include "foundation/graphics/VojTextBox.h"
#include "foundation/graphics/VojTextGrid.h"

#include <QStringList>

namespace sampleboard {

inline const QStringList &Palaces()
{
    static const QStringList list{"命宮", "兄弟", "夫妻", "子女", "財帛", "疾厄",
                                  "遷移", "交友", "官祿", "田宅", "福德", "父母"};
    return list;
}

inline const QStringList &Stars()
{
    static const QStringList list{"紫微", "天機", "太陽", "武曲", "天同", "廉貞", "天府",
                                  "太陰", "貪狼", "巨門", "天相", "天梁", "七殺", "破軍"};
    return list;
}

inline const QStringList &MinorStars()
{
    static const QStringList list{"文昌", "文曲", "左輔", "右弼", "天魁", "天鉞", "祿存",
                                  "擎羊", "陀羅", "火星", "鈴星", "地空", "地劫"};
    return list;
}

inline const QStringList &Pillars()
{
    static const QStringList list{"丙寅", "丁卯", "戊辰", "己巳", "庚午", "辛未",
                                  "壬申", "癸酉", "甲戌", "乙亥", "丙子", "丁丑"};
    return list;
}

// Fills one palace: major stars down the right, minor stars down the left,
// the palace name and its pillar stacked at the bottom, the age range at
// the bottom left.
inline void FillPalace(TTextBox &Box, int Palace, double FontSize)
{
    Box.BeginUpdate();
    for (int k = 0; k < 3; ++k) {
        const QString &star = Stars()[(Palace * 3 + k) % Stars().size()];
        Box.AddText(star, TShowPosition::RightTop, 0, 100 * Palace + k + 1, true, false, FontSize,
                    k == 0 ? 0xFFB00000 : 0xFF202020, k == 0 ? TFontStyles(TFontStyle::Bold) : TFontStyles());
    }
    for (int k = 0; k < 6; ++k)
        Box.AddText(MinorStars()[(Palace * 6 + k) % MinorStars().size()], TShowPosition::LeftTop, 0,
                    100 * Palace + 10 + k, true, false, FontSize * 0.8, 0xFF004080);
    Box.AddText(Palaces()[Palace], TShowPosition::Bottom, 0, 100 * Palace + 50, true, true, FontSize, 0xFFFFFFFF, {},
                0xFF806040);
    Box.AddText(Pillars()[Palace], TShowPosition::Bottom, 0, 100 * Palace + 51, true, true, FontSize, 0xFF000000);
    Box.AddText(QString::number(Palace * 10 + 3) + QStringLiteral("－") + QString::number(Palace * 10 + 12),
                TShowPosition::LeftBottom, 0, 100 * Palace + 60, true, false, FontSize * 0.6, 0xFF606060);
    Box.EndUpdate();
}

// Draws the board into Rect; answers the number of characters laid out.
inline int DrawBoard(TCanvas &Canvas, const QRectF &Rect, int LinkedPalace)
{
    Canvas.Fill().Color = 0xFFFFFCF4;
    Canvas.FillRect(Rect, 0, 0, 1);
    const QRectF inner = DrawGonFrame(Canvas, Rect, 0xFF805020, 0xFFC0A080, 3, 1.5, 10);
    TGonRects rects;
    GetGonRect(inner, rects, 0, 1.5);
    const double fontSize = rects[0].width() / 10;
    int characters = 0;
    for (int palace = 0; palace < 12; ++palace) {
        TTextBox box;
        box.Create(rects[palace], TShowVH::Vert, 0.1 * fontSize, 0.05, true, 0.66);
        FillPalace(box, palace, fontSize);
        box.ShowText(Canvas, 1);
        for (const auto &lines : box.TextAry)
            for (const auto &line : lines)
                characters += int(line.size());
    }
    const TTextGrid centre(rects[12], 4, 6, 0.05, true);
    Canvas.Fill().Color = 0xFF402010;
    centre.DrawText(Canvas, 0, 0, 4, 1, QStringLiteral("紫微斗數命盤"), -1);
    for (int row = 1; row < 6; ++row) {
        const QString line = QStringLiteral("<font color=#B00000>") + Stars()[row] + QStringLiteral("</font>化") +
                             QStringLiteral("<b>") + QStringList{"祿", "權", "科", "忌", "祿"}[row - 1] +
                             QStringLiteral("</b>　") + Pillars()[row] + Pillars()[row + 1] + QStringLiteral("年");
        Canvas.Font().Size = centre.OneH * 0.6;
        centre.DrawTextHtml(Canvas, 0, row, 4, 1, line, 1, TTextAlign::Center, TTextAlign::Center);
        characters += 10;
    }
    characters += 6;
    DrawGonLinks(Canvas, inner, LinkedPalace, 1, 0xC000A040, 2, 1.5, 0.8);
    return characters;
}

} // namespace sampleboard
