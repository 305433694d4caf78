#pragma once
// The contrast of text against its ground, as WCAG 2 measures it: the
// ratio of the two relative luminances; text needs 4.5:1, large text (24 px,
// or bold 18.7 px, and more) 3:1.
#include <QColor>
#include <QFont>

#include <algorithm>
#include <cmath>

namespace contrastwalk {

inline constexpr double MinimumRatio = 4.5;
inline constexpr double LargeTextRatio = 3.0;

inline bool IsLargeText(const QFont &Font)
{
    const double px = Font.pixelSize() > 0 ? Font.pixelSize() : Font.pointSizeF() * 96 / 72;
    return px >= 24 || (Font.bold() && px >= 18.66);
}

inline double Luminance(const QColor &C)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(C.redF()) + 0.7152 * channel(C.greenF()) + 0.0722 * channel(C.blueF());
}

inline double Ratio(const QColor &A, const QColor &B)
{
    const double a = Luminance(A), b = Luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Text drawn with a translucent colour shows as its blend with the ground.
inline QColor Over(const QColor &Text, const QColor &Ground)
{
    const double a = Text.alphaF();
    return QColor::fromRgbF(float(Text.redF() * a + Ground.redF() * (1 - a)),
                            float(Text.greenF() * a + Ground.greenF() * (1 - a)),
                            float(Text.blueF() * a + Ground.blueF() * (1 - a)));
}

// The ratio of a chart's 32-bit ARGB ink on its ground.
inline double InkRatio(unsigned Ink, unsigned Ground)
{
    return Ratio(QColor::fromRgba(Ink), QColor::fromRgba(Ground));
}

} // namespace contrastwalk
