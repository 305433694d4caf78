#pragma once
// The drawing routines several chart kinds share: arrows with a proper head,
// text rotated about a point, the twelve-palace board on a 4 x 4 grid with
// its frame, palace rectangles and relation lines, pictures built into the
// program and a stroke-width helper. Widths given in points are multiplied
// by ScreenScale. The canvas settings are left as the routine set them.
#include "foundation/graphics/VojCanvas.h"

#include <array>

// Head at To, optional shaft from From. A zero HeadLength or HeadWidth is
// derived from the stroke thickness. The head is filled with Fill when
// given (and not of kind None), otherwise outlined with Stroke.
void DrawArrow(TCanvas &Canvas, const QPointF &From, const QPointF &To, double HeadLength, double HeadWidth,
               bool ShowLine, double Opacity, const TBrush *Fill, const TStrokeBrush &Stroke);

// Str centred in R, R given in the text's own coordinates (usually centred
// on (0, 0)): scaled, then rotated by Angle degrees (clockwise on screen),
// then moved to P. Outline adds the halo pass while HaloText is on.
void DrawRotatedText(TCanvas &Canvas, const QPointF &P, const QRectF &R, double ScaleX, double ScaleY, double Angle,
                     const QString &Str, double Opacity, bool Outline);

// The board's outer border and the inner lines between its palaces (the
// centre block stays open). Answers the rectangle inside the outer border.
QRectF DrawGonFrame(TCanvas &Canvas, const QRectF &R, TAlphaColor OuterColor, TAlphaColor InnerColor, double OuterWidth,
                    double InnerWidth, double Radius);

// Entries 0-11: the palaces clockwise from the bottom-right corner; 12: the
// centre 2 x 2 block.
using TGonRects = std::array<QRectF, 13>;
void GetGonRect(const QRectF &R, TGonRects &Rects, double Margin, double Border);

// The relation lines of one palace (0-11): to the opposite palace and the
// triangle of the palaces four apart. Mode 1 anchors on the palaces' inner
// corners, other modes on their centres; Mode 0 draws nothing.
void DrawGonLinks(TCanvas &Canvas, const QRectF &R, int Palace, int Mode, TAlphaColor Color, double Width,
                  double Border, double Opacity);

// The picture built into the program under Name (Qt resource ":/res/Name").
// False with an empty picture for an unknown name, false with a
// transparent picture when it cannot be decoded.
bool LoadBitmapFromRes(QImage &Bitmap, const QString &Name);

// Thickness := old x Factor; answers the old thickness for the caller to restore.
double ScaleStroke(TStrokeBrush &Stroke, double Factor);
