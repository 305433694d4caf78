#include "charts/house/VojMpHouseORings.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/house/VojMpShowHouse.h"
#include "controls/compass/VojCompassLayer.h"
#include "core/soft/VojSoft.h"
#include "engines/house/VojHouse.h"
#include "engines/house/VojHouseTables.h"
#include "foundation/graphics/VojColorText.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojTermEnglish.h"
#include "foundation/lang/VojLangWords.h"

namespace {

constexpr TAlphaColor Black = 0xFF000000, Red = 0xFFFF0000, Green = 0xFF008000, Blue = 0xFF0000FF, Grey = 0xFF808080,
                      Chocolate = 0xFFD2691E, DarkGreen = 0xFF006400, DarkBlue = 0xFF00008B, DarkOrange = 0xFFFF8C00,
                      Brown = 0xFFA52A2A, Purple = 0xFF800080, DarkRed = 0xFF8B0000, Sienna = 0xFFA0522D,
                      RoyalBlue = 0xFF4169E1, Maroon = 0xFF800000, Gainsboro = 0xFFDCDCDC;

// The eight-mansion star of each mountain for each house trigram.
constexpr int MountainStar[8][24] = {
    {2, 3, 3, 4, 6, 2, 5, 1, 7, 3, 0, 4, 6, 2, 4, 1, 7, 3, 1, 4, 0, 2, 5, 1},
    {4, 6, 6, 2, 3, 4, 1, 5, 0, 6, 7, 2, 3, 4, 2, 5, 0, 6, 5, 2, 7, 4, 1, 5},
    {0, 1, 1, 7, 5, 0, 6, 3, 4, 1, 2, 7, 5, 0, 7, 3, 4, 1, 3, 7, 2, 0, 6, 3},
    {1, 0, 0, 5, 7, 1, 4, 2, 6, 0, 3, 5, 7, 1, 5, 2, 6, 0, 2, 5, 3, 1, 4, 2},
    {3, 2, 2, 6, 4, 3, 7, 0, 5, 2, 1, 6, 4, 3, 6, 0, 5, 2, 0, 6, 1, 3, 7, 0},
    {5, 7, 7, 1, 0, 5, 2, 4, 3, 7, 6, 1, 0, 5, 1, 4, 3, 7, 4, 1, 6, 5, 2, 4},
    {6, 4, 4, 3, 2, 6, 0, 7, 1, 4, 5, 3, 2, 6, 3, 7, 1, 4, 7, 3, 5, 6, 0, 7},
    {7, 5, 5, 0, 1, 7, 3, 6, 2, 5, 4, 0, 1, 7, 0, 6, 2, 5, 6, 0, 4, 7, 3, 6},
};
// The stars of the dragon sequence by the seat's parity, and which of the
// nine stars are good.
constexpr int DragonStars[2][12] = {{8, 7, 1, 6, 7, 5, 0, 7, 3, 2, 7, 4}, {1, 7, 8, 4, 7, 2, 3, 7, 0, 5, 7, 6}};
constexpr bool GoodStar[9] = {true, true, true, false, false, false, true, false, true};

QString Script(const char16_t *Text)
{
    const QString text = QString::fromUtf16(Text);
    return GlobalLang ? GlobalLang->ConvertC2C(text, true) : text;
}

template <class T>
const T &PalaceData(const THouseBoard<T> &Board, int Dir)
{
    const HouseTable::TCell cell = HouseTable::DirectionCell[Dir];
    return Board[cell.x][cell.y];
}

QString StarSymbol(const QString &Symbols, int Star)
{
    return Star >= 1 && Star <= Symbols.size() ? Symbols.mid(Star - 1, 1) : QString();
}

using TLabels = THouseRings::TLabels;
using TRingStyle = THouseRings::TRingStyle;

} // namespace

THouseRings::THouseRings(TVojCompass &Compass, const TVojSoft &Soft, bool FocusShow)
    : FCompass(Compass), FSoft(Soft), FHouse(*Soft.VojHouse), FOp(Soft.VojHouse->VojHouseOp()), FFocusShow(FocusShow)
{
}

TCompassLayer *THouseRings::Ring(TCompassLayer *Into, const QString &Head, const TLabels &Labels,
                                 const TRingStyle &Style, const QStringList &Backs)
{
    QStringList colors;
    for (TAlphaColor c : Labels.Colors)
        colors << AlphaColorToText(c);
    const QString text = Head + u',' + Labels.Texts.join(u',');
    TCompassLayer *layer = FCompass.AddSampleStrAry(Into, Style.Size, QString(), Style.Font, {}, text,
                                                    colors.join(u','), Backs.join(u','), Style.Pos, Style.VH, 0,
                                                    Style.Border, Black, Black);
    if (layer && !Into) {
        layer->SetFocusShow(FFocusShow);
        layer->OutStroke().Color = Black; // the outermost ring closes the plate
    }
    return Into ? Into : layer;
}

TCompassLayer *THouseRings::Definition(TCompassLayer *Into, const QString &Text, TAlphaColor Color,
                                       const TRingStyle &Style)
{
    const qsizetype second = Text.indexOf(u',', Text.indexOf(u',') + 1);
    TLabels labels;
    labels.Texts = Text.mid(second + 1).split(u',');
    for (qsizetype i = 0; i < labels.Texts.size(); ++i)
        labels.Colors << Color;
    return Ring(Into, Text.left(second), labels, Style);
}

void THouseRings::Centre(TCentreDraw Draw, double CentreSize, double Rotation)
{
    FCompass.SetCenterSize(CentreSize);
    FCompass.SetCenterMode(TCenterMode::Custom);
    FCompass.OnCenterDraw = [Draw = std::move(Draw), Rotation](QObject *, TCanvas &Canvas, const QRectF &Rect) {
        if (!Draw)
            return;
        const QTransform old = Canvas.Matrix();
        if (Rotation != 0) {
            QTransform turn = old;
            turn.translate(Rect.center().x(), Rect.center().y());
            turn.rotate(Rotation);
            turn.translate(-Rect.center().x(), -Rect.center().y());
            Canvas.SetMatrix(turn);
        }
        Draw(Canvas, Rect);
        Canvas.SetMatrix(old);
    };
}

void THouseRings::CaptionRing(double Size, double Font)
{
    const QString title = FSoft.SysOp ? FSoft.SysOp->MpTitle : QString();
    const TAlphaColor color = FSoft.SysOp ? FSoft.SysOp->MpTitleColor : Black;
    TLabels labels;
    labels.Add(GlobalLang ? GlobalLang->ConvertC2C(title, true) : title, color);
    labels.Add(QString(), color);
    TCompassLayer *layer = FCompass.AddSampleStrAry(nullptr, Size, QString(), Font, {},
                                                    QStringLiteral("VOJ,270,") + labels.Texts.join(u','),
                                                    AlphaColorToText(color) + u',' + AlphaColorToText(color), QString(),
                                                    TShowPosition::Top, TShowVH::Horz, 0, 0, Black, Black);
    if (!layer)
        return;
    layer->SetFocusShow(FFocusShow);
    layer->InStroke().Color = 0;
    layer->LineStroke().Color = 0;
}

TCompassLayer *THouseRings::Pos8Ring(TCompassLayer *Into, const TRingStyle &Style)
{
    static constexpr TAlphaColor colors[8] = {Blue, Grey, Green, Grey, Red, Grey, Chocolate, Grey};
    return Ring(Into, QStringLiteral("Pos8,-22.5"),
                THouseRings::EightLabels([](int d) { return std::pair(TermAt(Term::Seat8Pos, d), colors[d]); }), Style);
}

void THouseRings::Frame(TCentreDraw Draw, bool Pos8, double CentreSize, double Rotation)
{
    Centre(std::move(Draw), CentreSize, Rotation);
    CaptionRing(30, 20);
    if (Pos8)
        Pos8Ring(nullptr, {30, 23, TShowPosition::Center, TShowVH::Horz, 0});
    Definition(nullptr, TVojCompass::Seat24Text(), Black, {32, 25, TShowPosition::Center, TShowVH::Vert, 0});
}

void THouseRings::DegreeRing(int Option)
{
    if (Option != 0)
        FCompass.AddSampleDegree(32, TShowIO::ShowOut, true);
}

THouseRings::TCentreDraw THouseRings::TextCentre(int Rows, const QList<QPair<QString, TAlphaColor>> &Lines) const
{
    return [Rows, Lines](TCanvas &Canvas, const QRectF &Rect) {
        const TTextGrid grid(Rect, 1, Rows, 0.05, true);
        const int first = (Rows - int(Lines.size())) / 2;
        for (int i = 0; i < Lines.size(); ++i)
            DrawGridText(grid, Canvas, Lines[i].second, Lines[i].first, 0, first + i, 1, 1, -1);
    };
}

QString THouseRings::NeedleText(bool Inner)
{
    return Script(
        Inner ? u"中針二十四山(人盤),-30.0,壬,子,癸,丑,艮,寅,甲,卯,乙,辰,巽,巳,丙,午,丁,未,坤,申,庚,酉,辛,戌,乾,亥"
              : u"縫針二十四山(天盤),-15.0,壬,子,癸,丑,艮,寅,甲,卯,乙,辰,巽,巳,丙,午,丁,未,坤,申,庚,酉,辛,戌,乾,亥");
}

void THouseRings::BuildBJ()
{
    const TVojSoft &soft = FSoft;
    Frame([&soft](TCanvas &C, const QRectF &R) { DrawHouseBJCenter(soft, C, R, 0); }, false, 70);
    const auto &bj = FHouse.BJData;
    TCompassLayer *band = Ring(nullptr, QStringLiteral("BJ,-22.5"), THouseRings::EightLabels([&](int d) {
                                   return std::pair(TermAt(Term::BJBig, bj[d].Star), bj[d].Star <= 3 ? Red : DarkGreen);
                               }),
                               {100, 35, TShowPosition::Center, TShowVH::Vert, 5});
    Ring(band, QStringLiteral("Pos8,-22.5"),
         THouseRings::EightLabels([](int d) { return std::pair(TermAt(Term::Seat8Pos, d), DarkBlue); }),
         {0, 23, TShowPosition::RightTop, TShowVH::Vert, 0});
    Ring(band, QStringLiteral("Five,-22.5"),
         THouseRings::EightLabels([&](int d) { return std::pair(TermAt(Term::Five, bj[d].Five), DarkOrange); }),
         {0, 23, TShowPosition::LeftBottom, TShowVH::Horz, 0});
    Ring(band, QStringLiteral("BJBigStar,-22.5"),
         THouseRings::EightLabels([&](int d) { return std::pair(TermAt(Term::BJBigStar, bj[d].Star), Brown); }),
         {0, 23, TShowPosition::LeftTop, TShowVH::Vert, 0});
    DegreeRing(FOp.ShowBJODeg);
}

void THouseRings::BuildBJSmall()
{
    Frame(TextCentre(5, {{QString(), Purple}}), true, 70);
    const int t = HouseTable::MountainNajia[FHouse.Seat >= 0 && FHouse.Seat < 24 ? FHouse.Seat : 0];
    TLabels labels;
    for (int m = 0; m < 24; ++m) {
        const int star = MountainStar[t][m];
        labels.Add(TermAt(FOp.ShowBJSmallType == 1 ? Term::BJBig : Term::BJBigStar, star), star <= 3 ? Red : DarkGreen);
    }
    Ring(nullptr, QStringLiteral("BJSmall,-22.5"), labels, {70, 30, TShowPosition::Center, TShowVH::Vert, 0});
    DegreeRing(FOp.ShowBJSmallDeg);
}

void THouseRings::BuildFlowTexts(TCompassLayer *Into, bool SK)
{
    // Year, month, hour and day on the left and right tops, or the reverse.
    static constexpr int units[2][4] = {{0, 1, 3, 2}, {3, 2, 0, 1}};
    const int order = FSoft.SysOp && FSoft.SysOp->ShowFlowOrder == 1 ? 1 : 0;
    for (int k = 0; k < 4; ++k) {
        const int unit = units[order][k];
        const TShowPosition pos = (k < 2) == (order == 0) ? TShowPosition::LeftTop : TShowPosition::RightTop;
        const TAlphaColor color = FSoft.SysOp ? FSoft.SysOp->GBColor[unit] : Black;
        Ring(Into, QStringLiteral("FlowGB,-22.5"), THouseRings::EightLabels([&](int d) {
                 const int star = SK ? PalaceData(FHouse.SKGon, d).GBDate[unit]
                                     : PalaceData(FHouse.GBGon, d).GBDate[unit];
                 return std::pair(TermAt(Term::DateLabel, unit) + TermAt(Term::Num0, star), color);
             }),
             {0, 23, pos, TShowVH::Vert, 0});
    }
}

void THouseRings::BuildGB(bool Full)
{
    const TVojSoft &soft = FSoft;
    Frame([&soft, Full](TCanvas &C, const QRectF &R) { DrawHouseGBPalace(soft, C, R, 8, Full); }, !Full, 90);
    TCompassLayer *band =
        Ring(nullptr, QStringLiteral("GB,-22.5"), THouseRings::EightLabels([&](int d) {
                 return std::pair(StarSymbol(FOp.GBStarNumSymbol, PalaceData(FHouse.GBGon, d).GBStar), Purple);
             }),
             {140, 50, TShowPosition::Center, TShowVH::Horz, 5});
    if (Full) {
        if (FOp.ShowGBPos8 != 0)
            Ring(band, QStringLiteral("Pos8,-22.5"),
                 THouseRings::EightLabels([](int d) { return std::pair(TermAt(Term::Seat8Pos, d), DarkBlue); }),
                 {0, 20, TShowPosition::RightBottom, TShowVH::Vert, 0});
        if (FOp.ShowGBGuanSha != 0)
            Ring(band, QStringLiteral("GuanSha,-22.5"), THouseRings::EightLabels([&](int d) {
                     return std::pair(TermAt(Term::GuanSha, PalaceData(FHouse.GBGon, d).GuanSha), DarkRed);
                 }),
                 {0, 25, TShowPosition::LeftBottom, TShowVH::Horz, 0});
        if (FOp.ShowGBFlowGB != 0)
            BuildFlowTexts(band, false);
    }
    DegreeRing(FOp.ShowGBODeg);
}

void THouseRings::BuildSK(bool Full)
{
    const TVojSoft &soft = FSoft;
    Frame([&soft, Full](TCanvas &C, const QRectF &R) { DrawHouseSKPalace(soft, C, R, 8, Full); }, !Full, 90);
    const bool user = FHouse.UserSK >= 0;
    const TAlphaColor yun = user ? FOp.UserSKColor : FOp.YunColor;
    const TAlphaColor seat = user || FHouse.MyHouse().MySKSeat >= 0 ? FOp.UserSKColor : FOp.SeatColor;
    const TAlphaColor toward = user || FHouse.MyHouse().MySKToward >= 0 ? FOp.UserSKColor : FOp.TowardColor;
    const auto stars = [&](const QString &Symbols, int TSKData::*Star, TAlphaColor Color) {
        return THouseRings::EightLabels(
            [&](int d) { return std::pair(StarSymbol(Symbols, PalaceData(FHouse.SKGon, d).*Star), Color); });
    };
    TCompassLayer *band = Ring(nullptr, QStringLiteral("Yun,-22.5"), stars(FOp.YunNumSymbol, &TSKData::Yun, yun),
                               {140, Full ? 35.0 : 50.0, TShowPosition::Top, TShowVH::Horz, Full ? 5.0 : 12.0});
    Ring(nullptr, QStringLiteral("Seat,-22.5"), stars(FOp.SeatNumSymbol, &TSKData::Seat, seat),
         {0, Full ? 30.0 : 50.0, Full ? TShowPosition::RightCenter : TShowPosition::RightBottom, TShowVH::Horz,
          Full ? 45.0 : 12.0});
    Ring(nullptr, QStringLiteral("Toward,-22.5"), stars(FOp.TowardNumSymbol, &TSKData::Toward, toward),
         {0, Full ? 30.0 : 50.0, Full ? TShowPosition::LeftCenter : TShowPosition::LeftBottom, TShowVH::Horz,
          Full ? 45.0 : 12.0});
    if (Full) {
        const auto texts = [&](const QStringList &List, int TSKData::*Field, TAlphaColor Color) {
            return THouseRings::EightLabels(
                [&](int d) { return std::pair(TermAt(List, PalaceData(FHouse.SKGon, d).*Field), Color); });
        };
        if (FOp.ShowSKDivin64 != 0)
            Ring(band, QStringLiteral("Divin64,-22.5"), texts(Term::Divin64s, &TSKData::Divin64, Purple),
                 {0, 25, TShowPosition::Bottom, TShowVH::Vert, 0});
        if (FOp.ShowSKGuanSha != 0)
            Ring(band, QStringLiteral("GuanSha,-22.5"), texts(Term::GuanSha, &TSKData::GuanSha, DarkRed),
                 {0, 25, TShowPosition::LeftBottom, TShowVH::Horz, 0});
        if (FOp.ShowSKSeatLoHi != 0)
            Ring(band, QStringLiteral("SeatLoHi,-22.5"), texts(Term::Star9LoHi, &TSKData::SeatLoHi, Chocolate),
                 {0, 25, TShowPosition::RightCenter, TShowVH::Horz, 0});
        if (FOp.ShowSKTowardLoHi != 0)
            Ring(band, QStringLiteral("TowardLoHi,-22.5"), texts(Term::Star9LoHi, &TSKData::TowardLoHi, Chocolate),
                 {0, 25, TShowPosition::LeftCenter, TShowVH::Horz, 0});
        if (FOp.ShowSKPos8 != 0)
            Ring(band, QStringLiteral("Pos8,-22.5"),
                 THouseRings::EightLabels([](int d) { return std::pair(TermAt(Term::Seat8Pos, d), DarkBlue); }),
                 {0, 20, TShowPosition::RightBottom, TShowVH::Vert, 0});
        if (FOp.ShowSKFlowGB != 0)
            BuildFlowTexts(band, true);
    }
    DegreeRing(FOp.ShowSKODeg);
}

void THouseRings::BuildCityGate()
{
    const QString period =
        FillWordMarks(Translate(QStringLiteral("SKYun")), {TermInLanguage(StarSymbol(FOp.YunNumSymbol, FHouse.SKYun))});
    Frame(TextCentre(3, {{JoinWords(period, Translate(QStringLiteral("mmCityGate"))), Purple}}), true, 70);
    TLabels labels;
    for (int m = 0; m < 24; ++m) {
        if (m == FHouse.CityGateMas)
            labels.Add(TermAt(Term::CityGate, 0), Red);
        else if (m == FHouse.CityGateSub)
            labels.Add(TermAt(Term::CityGate, 1), Blue);
        else
            labels.Add(QString(), 0);
    }
    Ring(nullptr, QStringLiteral("CityGate,-22.5"), labels, {100, 35, TShowPosition::Top, TShowVH::Vert, 0});
    DegreeRing(FOp.ShowCityGateDeg);
}

void THouseRings::BuildPLC()
{
    Frame(TextCentre(5, {{Translate(QStringLiteral("mmPLC")), Purple}}), true, 70);
    const int s = FHouse.Seat >= 0 && FHouse.Seat < 24 ? FHouse.Seat : 0;
    const int q = s % 2, first = (((s + 1) % 24) / 2 + 11) % 12;
    TLabels labels;
    labels.Texts = QStringList(12, QString());
    labels.Colors = QList<TAlphaColor>(12, Black);
    for (int i = 0; i < 12; ++i) {
        const int star = DragonStars[q][i];
        labels.Texts[(first + i) % 12] = TermAt(Term::HouseStar9, star);
        labels.Colors[(first + i) % 12] = GoodStar[star] ? Green : Red;
    }
    Ring(nullptr, QStringLiteral("PLC,-37.5"), labels, {100, 40, TShowPosition::Center, TShowVH::Horz, 0});
    DegreeRing(FOp.ShowPLCDeg);
}

void THouseRings::BuildStar9(bool Inner)
{
    Frame(TextCentre(5,
                     {{Translate(Inner ? QStringLiteral("mmInSide9Star") : QStringLiteral("mmOutSide9Star")), Purple}}),
          true, 70);
    Definition(nullptr, NeedleText(Inner), Inner ? Sienna : RoyalBlue,
               {40, 30, TShowPosition::Center, TShowVH::Vert, 0});
    const auto &stars = Inner ? FHouse.InSide9Star : FHouse.OutSide9Star;
    TLabels labels;
    for (int m = 0; m < 24; ++m)
        labels.Add(TermAt(Term::HouseStar9, stars[m]), stars[m] < 9 && GoodStar[stars[m]] ? Blue : Red);
    Ring(nullptr, Inner ? QStringLiteral("InSide9Star,-30") : QStringLiteral("OutSide9Star,-15"), labels,
         {40, 30, TShowPosition::Center, TShowVH::Vert, 0});
    DegreeRing(Inner ? FOp.ShowInSide9StarDeg : FOp.ShowOutSide9StarDeg);
}

void THouseRings::BuildCK()
{
    const int layout = FHouse.CK();
    const QString key = FHouse.CKChange < 0 ? QStringLiteral("CKLayout") : QStringLiteral("CKChange");
    Centre(TextCentre(5, {{FillWordMarks(Translate(key), {TermInLanguage(TermAt(Term::Seat8, layout))}), Purple}}), 40,
           0);
    CaptionRing(30, 20);
    const bool english = FOp.ShowCKEng != 0;
    TCompassLayer *trigrams = english
                                  ? Definition(nullptr, QStringLiteral("八卦E,-22.5,Kan,Gen,Zhen,Xun,Li,Kun,Dui,Qian"),
                                               Sienna, {36, 13, TShowPosition::LeftCenter, TShowVH::Horz, 1})
                                  : Definition(nullptr, Script(u"八卦,-22.5,坎,艮,震,巽,離,坤,兌,乾"), Sienna,
                                               {32, 25, TShowPosition::RightCenter, TShowVH::Horz, 1});
    if (english)
        Definition(trigrams, QStringLiteral("八方E,-22.5,N,NE,E,SE,S,SW,W,NW"), Black,
                   {0, 17, TShowPosition::LeftCenter, TShowVH::Horz, 0});
    else
        Pos8Ring(trigrams, {0, 17, TShowPosition::LeftCenter, TShowVH::Horz, 0});
    if (english)
        Definition(nullptr,
                   QStringLiteral("正針二十四山(地盤),-22.5,Ren,Zi,Gui,Chou,Gen,Yin,Jia,Mao,Yi,Chen,Xun,Si,Bing,Wu,"
                                  "Ding,Wei,Kun,Shen,Geng,You,Xin,Xu,Qian,Hai"),
                   Black, {20, 11, TShowPosition::Center, TShowVH::Horz, 0});
    else
        Definition(nullptr, TVojCompass::Seat24Text(), Black, {32, 25, TShowPosition::Center, TShowVH::Vert, 0});

    // The roles of the layout in force by direction; several roles may
    // share one direction.
    const auto &roles = FHouse.CKChange >= 0 ? FHouse.CK8c : FHouse.CK8;
    static constexpr TAlphaColor rankColor[3] = {Red, Green, Blue};
    TLabels eight, eightEnglish;
    for (int d = 0; d < 8; ++d) {
        QStringList names, english;
        TAlphaColor color = Black;
        for (int r = 0; r < 8; ++r)
            if (roles[r] == d) {
                if (names.isEmpty() && r < 3)
                    color = rankColor[r];
                names << TermAt(Term::CK8, r);
                english << TermAt(Term::eCK8, r);
            }
        if (FOp.ShowTDJ != 0 && (layout == 5 || layout == 6) && roles[4] == d) {
            names << TermAt(Term::CK8, 8);
            english << TermAt(Term::eCK8, 8);
        }
        eight.Add(names.join(u' '), color);
        eightEnglish.Add(english.join(u' '), color);
    }
    // Several roles may share a direction: written across the wide sector.
    Ring(nullptr, QStringLiteral("CK8,-22.5"), eight, {40, 20, TShowPosition::Center, TShowVH::Horz, 0});
    if (english)
        Ring(nullptr, QStringLiteral("eCK8,-22.5"), eightEnglish, {20, 11, TShowPosition::Center, TShowVH::Horz, 0});

    const auto &places = FHouse.CKChange >= 0 ? FHouse.CK24c : FHouse.CK24;
    // Up to two places share a mountain: in English the second takes a
    // line of its own, so that each name keeps a size that reads.
    TLabels mountains, firstEnglish, secondEnglish;
    mountains.Texts = firstEnglish.Texts = secondEnglish.Texts = QStringList(24, QString());
    mountains.Colors = firstEnglish.Colors = secondEnglish.Colors = QList<TAlphaColor>(24, Black);
    for (int j = 0; j < 9; ++j) {
        const int m = places[j];
        if (m < 0 || m >= 24)
            continue;
        const TAlphaColor color = j <= 3 ? Maroon : Blue;
        mountains.Texts[m] += TermAt(Term::CK24, j);
        mountains.Colors[m] = color;
        TLabels &english = firstEnglish.Texts[m].isEmpty() ? firstEnglish : secondEnglish;
        english.Texts[m] = TermAt(Term::eCK24, j);
        english.Colors[m] = color;
    }
    // Up to two places of two characters share a mountain.
    Ring(nullptr, QStringLiteral("CK24,-22.5"), mountains, {80, 18, TShowPosition::Center, TShowVH::Vert, 0});
    if (english) {
        TCompassLayer *placeRing =
            Ring(nullptr, QStringLiteral("eCK24,-22.5"), firstEnglish, {44, 18, TShowPosition::Top, TShowVH::Horz, 0});
        Ring(placeRing, QStringLiteral("eCK24b,-22.5"), secondEnglish, {0, 18, TShowPosition::Top, TShowVH::Horz, 0});
    }
    DegreeRing(FOp.ShowCKDeg);
}

void THouseRings::BuildPlain(int Sectors)
{
    FCompass.SetCenterSize(0);
    TCompassLayer *grid = FCompass.AddSampleGrid(180, Sectors, true, crSizeAll, QString(), -22.5);
    if (grid) {
        grid->LineStroke().Color = Gainsboro;
        grid->SetFocusShow(FFocusShow);
    }
    CaptionRing(0, 20);
    if (Sectors == 8)
        Definition(nullptr, Script(u"八卦,-22.5,坎,艮,震,巽,離,坤,兌,乾"), Black,
                   {32, 25, TShowPosition::Center, TShowVH::Vert, 0});
    else
        Definition(nullptr, TVojCompass::Seat24Text(), Black, {32, 25, TShowPosition::Center, TShowVH::Vert, 0});
    FCompass.AddSampleDegree(32, TShowIO::ShowOut, true);
}

void THouseRings::Build(THouseOViewType Set)
{
    switch (Set) {
    case THouseOViewType::BJ: return BuildBJ();
    case THouseOViewType::BJSmall: return BuildBJSmall();
    case THouseOViewType::GB:
    case THouseOViewType::GBFull: return BuildGB(Set == THouseOViewType::GBFull);
    case THouseOViewType::SK:
    case THouseOViewType::SKFull: return BuildSK(Set == THouseOViewType::SKFull);
    case THouseOViewType::CityGate: return BuildCityGate();
    case THouseOViewType::PLC: return BuildPLC();
    case THouseOViewType::InSide9Star:
    case THouseOViewType::OutSide9Star: return BuildStar9(Set == THouseOViewType::InSide9Star);
    case THouseOViewType::CK: return BuildCK();
    case THouseOViewType::Inter60D:
    case THouseOViewType::Inter60T:
    case THouseOViewType::Inter60TD: return BuildInter60(Set);
    case THouseOViewType::CMDJ: return BuildCMDJ();
    case THouseOViewType::Compass8: return BuildPlain(8);
    case THouseOViewType::Compass24: return BuildPlain(24);
    }
}
