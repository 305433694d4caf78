#pragma once
// Renders a chart drawing through the QPainter canvas into
// "<Folder>/<Name>-x<scale>.png" at each screen scale asked for, on white,
// for a person to look at.
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/lang/VojConsts.h"

#include <QDir>
#include <QImage>
#include <QSize>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

inline void RenderChartPicture(const QString &Folder, const QString &Name, QSize Size,
                               std::initializer_list<int> Scales,
                               const std::function<void(TCanvas &, double)> &Draw)
{
    QDir().mkpath(Folder);
    for (int scale : Scales) {
        SetScreenScale(float(scale));
        QImage image(Size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            TPainterCanvas canvas(image);
            Draw(canvas, scale);
        }
        SetScreenScale(1);
        EXPECT_TRUE(image.save(Folder + QStringLiteral("/%1-x%2.png").arg(Name).arg(scale)));
    }
}
