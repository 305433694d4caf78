#pragma once
// The hexagram picker: the 64 hexagrams as an 8 x 8 table, rows standing for
// the lower trigram and columns for the upper one, both in the order 乾 兌
// 離 震 巽 坎 艮 坤. A tap selects a cell; the dialogs fill the picker with
// SetDivin and read the upper trigram from column DivinIndex % 8 and the
// lower from row DivinIndex / 8.
//
// Trigram numbers are positions in "Divin8" (0 坤, 1 乾, 2 兌, 3 離, 4 震,
// 5 巽, 6 坎, 7 艮), hexagram numbers positions in "Divin64".
#include "controls/paint/VojTouchPaint.h"

#include <QStringList>
#include <cstdint>

class TVojDivinGrid : public TVojTouchPaint
{
    Q_OBJECT

public:
    explicit TVojDivinGrid(QWidget *AOwner = nullptr);

    // The cell of hexagram Divin when it is 0 or more; else, with both
    // trigrams given, the cell of lower DownDivin and upper UpDivin; else
    // the first cell. Redraws nothing: call ShowUpdate afterwards.
    void SetDivin(int UpDivin, int DownDivin, int Divin);

    // The table position of a trigram (0..7), and the trigram at a position.
    static int TrigramPosition(int Trigram);
    static int TrigramAt(int Position);
    // The hexagram shown in a cell (0..63), or -1 outside the table.
    static int CellHexagram(int Cell);
    // The cell showing a hexagram, or -1 for a number outside 0..63.
    static int HexagramCell(int Divin);

    // Cell size in bitmap pixels of the last paint: its width and height / 8.
    double w1 = 0;
    double h1 = 0;
    // The selected cell, row * 8 + column; any value outside 0..63 is none.
    std::int32_t DivinIndex = 0;

    // The table shows the same 64 names whatever is selected: its picture
    // is drawn again only when what it is drawn from changed (size, screen
    // scale, background, the hexagram names, the chart font settings).
    void ShowUpdate() override;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void RepaintSelRectangle() override;
    // A point outside the table selects nothing, so that a drag beyond the
    // control never picks a cell of a neighbouring row.
    void SelectAtPoint(float X, float Y) override;

private:
    // What the picture was drawn from.
    struct TDrawnFrom
    {
        QSize Size;
        float Scale = 0;
        TAlphaColor Background = 0;
        QStringList Names;
        QString Space, Family;
        bool UseFamily = false;
        double FontRatio = 0;
        bool operator==(const TDrawnFrom &) const = default;
    };
    TDrawnFrom FDrawnFrom;
    TDrawnFrom DrawnFromNow() const;

    void PaintGrid(TCanvas &Canvas, const QRectF &ARect) const;
    void PaintCell(TCanvas &Canvas, int Cell) const;
};
