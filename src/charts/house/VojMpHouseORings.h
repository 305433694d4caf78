#pragma once
// The ring sets of the house luopan: for each set the centre drawing, then
// the rings from the centre outwards, built from the house engine's
// results. Used by TVojMpHouseO only.
#include "charts/house/VojMpHouseO.h"

#include "foundation/graphics/VojTypes.h"

#include <QList>
#include <QStringList>
#include <functional>

class TVojHouse;
class TVojHouseOp;

class THouseRings
{
public:
    THouseRings(TVojCompass &Compass, const TVojSoft &Soft, bool FocusShow);
    void Build(THouseOViewType Set);

    // A label per sector and its colour.
    struct TLabels
    {
        QStringList Texts;
        QList<TAlphaColor> Colors;
        void Add(const QString &Text, TAlphaColor Color)
        {
            Texts << Text;
            Colors << Color;
        }
    };
    struct TRingStyle
    {
        double Size = 0, Font = 30;
        TShowPosition Pos = TShowPosition::Center;
        TShowVH VH = TShowVH::Horz;
        double Border = 0;
    };

    // Labels of the eight palaces (N .. NW) from Label(d) = (text, colour).
    template <class F>
    static TLabels EightLabels(F Label)
    {
        TLabels labels;
        for (int d = 0; d < 8; ++d) {
            const auto [text, color] = Label(d);
            labels.Add(text, color);
        }
        return labels;
    }
    // Sectors marked silver with red text, or tinted.
    struct TMarks
    {
        explicit TMarks(int Count) : Marked(Count, false), Tint(Count, 0) {}
        QList<bool> Marked;
        QList<TAlphaColor> Tint;
        QStringList Backs() const;
    };

private:
    using TCentreDraw = std::function<void(TCanvas &, const QRectF &)>;

    TCompassLayer *Ring(TCompassLayer *Into, const QString &Head, const TLabels &Labels, const TRingStyle &Style,
                        const QStringList &Backs = {});
    TCompassLayer *Definition(TCompassLayer *Into, const QString &Text, TAlphaColor Color, const TRingStyle &Style);
    void Frame(TCentreDraw Draw, bool Pos8, double CentreSize, double Rotation = 0);
    void Centre(TCentreDraw Draw, double CentreSize, double Rotation);
    void CaptionRing(double Size, double Font);
    TCompassLayer *Pos8Ring(TCompassLayer *Into, const TRingStyle &Style);
    void DegreeRing(int Option);
    TCentreDraw TextCentre(int Rows, const QList<QPair<QString, TAlphaColor>> &Lines) const;
    TCompassLayer *MarkedRing(TCompassLayer *Into, const QString &Text, TAlphaColor Color, const TRingStyle &Style,
                              const TMarks &Marks);
    // The middle-needle (inner) or seam-needle 24 mountains.
    static QString NeedleText(bool Inner);

    void BuildBJ();
    void BuildBJSmall();
    void BuildGB(bool Full);
    void BuildSK(bool Full);
    void BuildFlowTexts(TCompassLayer *Into, bool SK);
    void BuildCityGate();
    void BuildPLC();
    void BuildStar9(bool Inner);
    void BuildCK();
    void BuildPlain(int Sectors);
    TMarks MountainMarks(int Y, int Nayin) const;
    void DivisionRings(const QString &Start, int Nayin, double Scale);
    void BuildInter60(THouseOViewType Set);
    TCentreDraw CMDJCentre() const;
    void BuildCMDJ();

    TVojCompass &FCompass;
    const TVojSoft &FSoft;
    const TVojHouse &FHouse;
    const TVojHouseOp &FOp;
    bool FFocusShow;
};
