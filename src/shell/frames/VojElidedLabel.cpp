/*
 * Shortens the words only while painting, so text() stays whole and a wider label shows more
 * again.
 */
#include "shell/frames/VojElidedLabel.h"

#include <QPainter>
#include <QPaintEvent>

void TElidedLabel::paintEvent(QPaintEvent *Event)
{
    const QRect room = contentsRect();
    const QString full = text();
    // Wrapped, multi-line, rich or fitting text is left to QLabel.
    if (wordWrap() || full.contains(QLatin1Char('\n')) || Qt::mightBeRichText(full) ||
        fontMetrics().horizontalAdvance(full) <= room.width()) {
        QLabel::paintEvent(Event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, int(alignment()), fontMetrics().elidedText(full, Qt::ElideRight, room.width()));
}
