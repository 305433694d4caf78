#pragma once
// A large picture drawn turned (rotated or sheared) onto a picture in
// memory, in bands of rows on the shared thread pool: Qt's own parallel
// fill of one turned picture waits for many small pieces one after another,
// while bands of whole rows keep every thread busy. A clip of whole rows
// leaves the spans of each row whole, but Qt's smoothed fetch starts anew
// wherever it cuts a row's run of spans, and where it cuts depends on how
// its fills are split: a few pixels per picture come out slightly
// different (by a few levels of 255) from one call of drawImage.
#include <QImage>
#include <QPainter>
#include <QRectF>

// Draws Source of Image into Target as Painter.drawImage would, in bands,
// within the engine's own clip (a widget's repainted region); false
// (nothing drawn) when Painter does not paint a picture in memory with Qt's
// raster engine, has a clip or a composition other than source-over, is not
// turned, the turned picture is small, or runs on a thread of the pool.
bool DrawTurnedImageInBands(QPainter &Painter, const QRectF &Target, const QImage &Image, const QRectF &Source);
