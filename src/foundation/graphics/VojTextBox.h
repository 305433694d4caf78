#pragma once
// Many short texts at the nine anchor positions of one rectangle (a palace
// of the star charts), laid out character by character in lines or
// columns, with wrapping, centring, overflow from one position into another
// and collision avoidance between the top and the middle row. Each character
// is one TTextBase cell that can be hit-tested and found again by its tag.
//
// Per paint: Create, BeginUpdate, AddText..., EndUpdate (once per filling:
// it moves characters from where they are), ShowText; later PtInText or
// FindTag.
#include "foundation/graphics/VojCanvas.h"
#include "foundation/graphics/VojTypes.h"

#include <QList>
#include <QPoint>
#include <QSizeF>
#include <array>

// One laid-out character.
struct TTextBase
{
    QRectF Rect;         // its square cell; (0, 0, FontSize, FontSize) until laid out
    QString SrcText;     // the whole text it came from
    QString Text;        // the character (a surrogate pair stays together)
    int Tag = 0;         // the caller's identifier; 0 in a result: nothing found
    double FontSize = 0; // before TextFontRatio
    TAlphaColor FontColor = 0;
    TFontStyles FontStyle;
    TAlphaColor BackgroundColor = 0; // 0: none
    TAlphaColor BorderColor = 0;     // 0: none
    int Line = 0;                    // visual line (or column) of its position after layout

    static TTextBase Create(const QRectF &Rect1, int Tag1);
};

// One logical line of a position (one per AddText with a new line).
struct TTextLine
{
    QSizeF Size{0, 0}; // Horz: (length, height); Vert: (column width, length)
    bool Fix = false;
    double WordSpaces = 0; // gap between two characters
};

// Indexed by TShowPosition; entry None is never filled.
template <typename T>
using TPositionArray = std::array<T, 10>;

// Per position, the position that takes the columns that do not fit
// (vertical layouts of the top and middle rows); None drops them. The
// target must be laid out after its source. Set by the painter before
// EndUpdate; all None at start.
extern TPositionArray<TShowPosition> TextOverflowPos;

class TTextBox
{
public:
    TPositionArray<QList<QList<TTextBase>>> TextAry;
    TPositionArray<QList<TTextLine>> TextLine;
    TPositionArray<QPoint> PosCount; // X: characters in the current line, Y: lines
    TPositionArray<bool> HaveFixPos{};
    TPositionArray<QRectF> DesRect; // the area the columns of a position may use
    QRectF Rect;                    // after the margin; fixed bottom lines raise its bottom
    double SpaceScale = 0.66;
    double LineSpaces = 0;
    bool Wrap = true;
    TPositionArray<TShowVH> PosShowVH{};

    void Create(const QRectF &Rect1, TShowVH ShowVH1, double LineSpaces1, double MarginScale1, bool Wrap1,
                double SpaceScale1);
    // Empties every position.
    void BeginUpdate();
    void AddText(const QString &Str, TShowPosition ShowPosition1, double WordSpaces1, int Tag1, bool NewLine1,
                 bool Fix1, double FontSize1, TAlphaColor FontColor1, TFontStyles FontStyle1 = {},
                 TAlphaColor BackgroundColor1 = 0, TAlphaColor BorderColor1 = 0);
    // Lays out all positions.
    void EndUpdate();
    void ShowText(TCanvas &Canvas1, double Opacity1) const;
    // The first character (position, line, character order) whose cell holds
    // the point (right and bottom edges excluded); Tag 0 when none.
    TTextBase PtInText(const QPointF &Point1) const;
    TTextBase FindTag(int Tag1) const;

    void AccTextAry(TShowPosition p);
    // Moves lines y... of p to the position TextOverflowPos names for p.
    void MoveTextAry(TShowPosition p, int y);

private:
    TPositionArray<bool> laidOut{}; // during EndUpdate: positions already placed

    double Advance(const TTextBase &Base, TShowVH ShowVH) const;
    void LayoutHorzLeft(int p, bool BottomUp, QList<double> &Lengths, double &y);
    void LayoutHorzRight(int p, bool BottomUp, double &y);
    void LayoutVertTop(int p, bool RightToLeft, QList<double> &Lengths, double &x);
    void LayoutVertBottom(int p, bool RightToLeft, double &x);
    void Centre(int p, const QList<double> &Lengths, double Run);
    double LineBottom(int p) const;
    void PushBelow(int p, double y);
};
