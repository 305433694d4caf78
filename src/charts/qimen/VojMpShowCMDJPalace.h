#pragma once
// The contents of one Qi Men palace cell and what rotates around the eight
// outer palaces. Plain routines that read the core object's Qi Men engine
// after its AccCMDJ; they change nothing but the engine's hidden-stem
// counter, which the palace reduces to its three plates.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>

class TVojSoft;

// Palace 0..8 (0 Li, 1 Kan, ... 5 the centre, ... 8 Gen) into Rect: season
// state, hidden stems, trigram or direction label with the void marks,
// flying stem and horse, the heaven and earth stems, star, nine-palace
// number, flying spirits and doors, the centre's chart-kind box and the
// bottom strip of patterns (or age span and stars of a life chart).
void DrawCMDJPalace(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Palace);
// The rotating elements of direction Dir 0..7 (clockwise from north) into
// the cell of its palace: the day spirits of a day chart, the rotating
// spirits and the rotating or outer flying doors.
void DrawCMDJOuterPalace(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Dir);
