#pragma once
// The name-analysis chart of the current birth record in four kinds: the
// personal name, the same with ten-star captions, the zodiac view and the
// company name. It keeps no analysis state: it reads the natal engine's name
// and company records through the core object at every paint. Its own state
// is the kind shown and which of its two tap areas (0 the header, 1 the
// body) is pressed. A tap that ends on the body advances the kind; a tap on
// either area fires OnSelClick with SelTag still naming it, then redraws.
// A name with characters of unknown strokes shows which, and no grids.
#include "charts/timeline/VojMpBgBlock.h"
#include "engines/fate/VojFateName.h"

#include <array>

class TVojMpName : public TVojTouchPaint, public TMpBgSoftRef
{
public:
    TVojMpName(QWidget *AOwner, TVojSoft *VojSoft2);
    ~TVojMpName() override;

    static constexpr int KindCount = 4;

    // Tap areas in control units, recomputed at every paint.
    std::array<QRectF, 2> SelRect{};
    int SelTag = -1;
    TNameMpType NameMpType = TNameMpType::Name;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void RepaintSelRectangle() override;
    void SelectAtPoint(float X, float Y) override;
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;

private:
    void DrawLeftColumn(TCanvas &Canvas, const QRectF &Rect);
    // In place of the grids: the characters the strokes are not known of.
    void DrawUnknown(TCanvas &Canvas, const QRectF &Body, const QString &Chars);
    void DrawNameBody(TCanvas &Canvas, const QRectF &Rect, bool TenStar);
    void DrawCompBody(TCanvas &Canvas, const QRectF &Rect);
};
