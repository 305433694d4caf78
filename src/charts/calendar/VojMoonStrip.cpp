#include "charts/calendar/VojMoonStrip.h"

#include "foundation/graphics/VojCanvas.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

constexpr double SynodicMonth = 29.530589;
const QColor Dark(0x40, 0x40, 0x48), Lit(0xF4, 0xD0, 0x3F);

// The lit part of a disc of radius R at C for a phase angle (0 new, pi full):
// a half disc on the lit side and the half ellipse of the terminator.
QPainterPath LitPart(const QPointF &C, double R, double Phase)
{
    const bool Waxing = Phase <= std::numbers::pi;
    const double K = std::cos(Phase); // 1 new, -1 full
    QPainterPath P;
    const QRectF Disc(C.x() - R, C.y() - R, 2 * R, 2 * R);
    P.moveTo(C.x(), C.y() - R);
    // The bright limb: the right half while waxing, the left while waning.
    P.arcTo(Disc, 90, Waxing ? -180 : 180);
    const double E = std::abs(K) * R;
    const QRectF Term(C.x() - E, C.y() - R, 2 * E, 2 * R);
    // The terminator bulges towards the limb before the quarter, away after.
    const bool Crescent = K > 0;
    P.arcTo(Term, 270, (Waxing == Crescent) ? 180 : -180);
    P.closeSubpath();
    return P;
}

} // namespace

QImage MakeMoonStrip(int FrameSize)
{
    QImage Strip(FrameSize * 30, FrameSize, QImage::Format_ARGB32_Premultiplied);
    Strip.fill(Qt::transparent);
    QPainter P(&Strip);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(Qt::NoPen);
    const double R = FrameSize * 0.42;
    for (int Age = 0; Age < 30; ++Age) {
        const QPointF C(Age * FrameSize + FrameSize / 2.0, FrameSize / 2.0);
        P.setBrush(Dark);
        P.drawEllipse(C, R, R);
        const double Phase = 2 * std::numbers::pi * std::fmod((Age + 0.5) / SynodicMonth, 1.0);
        P.setBrush(Lit);
        P.drawPath(LitPart(C, R, Phase));
    }
    return Strip;
}

void TMoonFrames::Draw(TCanvas &Canvas, const QImage &Strip, int Age, const QRectF &Box)
{
    const int S = int(std::lround(Box.height()));
    if (S <= 0 || Strip.isNull())
        return;
    if (Key != Strip.cacheKey() || Side != S) {
        Scaled = Strip.scaled(Strip.width() * S / Strip.height(), S, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        Key = Strip.cacheKey();
        Side = S;
    }
    const QRectF Target(std::round(Box.left()), std::round(Box.top()), S, S);
    Canvas.DrawImage(Scaled, QRectF(S * Age, 0, S, S), Target, 1);
}
