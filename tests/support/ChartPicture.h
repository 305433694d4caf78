#pragma once
// Renders a chart drawing through the QPainter canvas at each screen scale
// asked for, on white, and saves it as "<Name>-x<scale>" for a person to
// look at (only where the pictures folder is set). Returns the same drawing
// at scale 1 on the (measuring) recording canvas, for the test to assert
// what it shows.
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/graphics/VojScreenScale.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

#include <QImage>
#include <QSize>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

inline picturecheck::TMeasuredCanvas RenderChartPicture(const QString &Name, QSize Size,
                                                        std::initializer_list<int> Scales,
                                                        const std::function<void(TCanvas &, double)> &Draw)
{
    for (int scale : Scales) {
        SetScreenScale(float(scale));
        QImage image(Size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            TPainterCanvas canvas(image);
            Draw(canvas, scale);
        }
        SetScreenScale(1);
        testpics::Save(image, QStringLiteral("%1-x%2").arg(Name).arg(scale));
    }
    picturecheck::TMeasuredCanvas recorded;
    Draw(recorded, 1);
    return recorded;
}
