#pragma once
// A grid of equal cells over a rectangle: every chart area is drawn as cell
// blocks at column x, row y, w cells wide and h cells high (fractions of
// cells allowed). Text routines choose the font size from the block, so a
// chart stays legible at any size. A value type, made per painting pass.
#include "foundation/graphics/VojCanvas.h"

class TTextGrid
{
public:
    QRectF Rect;      // the grid area after the margin
    int X = 1, Y = 1; // columns, rows
    double OneW = 0, OneH = 0;
    double Margin = 0; // cut from each side of the given rectangle
    TTextAlign VTextAlign = TTextAlign::Center;

    TTextGrid() = default;
    TTextGrid(const QRectF &Rect1, int GridX, int GridY, double MarginSize = 0, bool IsScale = false)
    {
        Create(Rect1, GridX, GridY, MarginSize, IsScale);
    }
    // MarginSize is a fraction of the shorter side when IsScale, otherwise
    // points (times ScreenScale). GridX and GridY must be at least 1.
    void Create(const QRectF &Rect1, int GridX, int GridY, double MarginSize, bool IsScale);

    QRectF ToRect(double x1, double y1, double w1, double h1) const;
    QPointF ToPoint(double x1, double y1) const;

    void DrawGrid(TCanvas &Canvas1) const;
    void DrawBorder(TCanvas &Canvas1, double BoxLineSize1, double Radius1) const;
    // x2, y2 are the block's width and height in cells.
    void DrawRect(TCanvas &Canvas1, double x1, double y1, double x2, double y2) const;
    void FillRect(TCanvas &Canvas1, double x1, double y1, double x2, double y2, TAlphaColor Color1,
                  double Radius1) const;
    // Here both pairs are points in cells.
    void DrawLine(TCanvas &Canvas1, double x1, double y1, double x2, double y2) const;

    // One line of text in the block. FontScale1 below 0 fits the text to the
    // block (below -2 its magnitude is a maximum size and the factor 0.9);
    // 0 or above sizes it by the cells. Answers the font size used (0 for an
    // empty text, which draws nothing).
    double DrawText(TCanvas &Canvas1, double x1, double y1, double w1, double h1, const QString &Str, double FontScale1,
                    TTextAlign TextAlign1 = TTextAlign::Center, double Opacity1 = 1) const;
    // A column of upright characters in the block shrunk by (1 - FontScale1) / 2.
    void DrawTextV(TCanvas &Canvas1, double x1, double y1, double w1, double h1, const QString &Str, double FontScale1,
                   double Opacity1 = 1) const;
    // Text on a rounded box of BackgroundColor1.
    void DrawBlockText(TCanvas &Canvas1, double x1, double y1, double w1, double h1, const QString &Str,
                       double FontScale1, TAlphaColor BackgroundColor1, TAlphaColor TextColor1,
                       double RadiusScale) const;
    void DrawBlockTextV(TCanvas &Canvas1, double x1, double y1, double w1, double h1, const QString &Str,
                        double FontScale1, TAlphaColor BackgroundColor1, TAlphaColor TextColor1,
                        double RadiusScale) const;
    // The figure of trigram Divin1 (0-7, in the order of the trigram list).
    void DrawDivin8Symbol(TCanvas &Canvas1, double x1, double y1, double w1, double h1, int Divin1,
                          double FontScale1) const;
    // Plain text through DrawText, marked-up text (with "<") through DrawHtmlText.
    void DrawTextHtml(TCanvas &Canvas1, double x1, double y1, double w1, double h1, const QString &Str,
                      double FontScale1, TTextAlign TextAlign1, TTextAlign VTextAlign1) const;

private:
    double FontSizeFor(TCanvas &Canvas1, const QRectF &R, double w1, double h1, const QString &Str,
                       double FontScale1) const;
    // The rounded box behind block text; leaves the fill in the text colour.
    void FillBlockBox(TCanvas &Canvas1, double x1, double y1, double w1, double h1, const QString &Str,
                      TAlphaColor BackgroundColor1, TAlphaColor TextColor1, double RadiusScale) const;
};

// Str as a column of upright characters in R (surrogate pairs kept whole).
void DrawVertText(TCanvas &Canvas, const QRectF &R, const QString &Str, double Opacity, TTextAlign VTextAlign);
// The three lines of trigram Divin in R, top line first, in the fill colour.
void DrawTrigram(TCanvas &Canvas, const QRectF &R, int Divin);
