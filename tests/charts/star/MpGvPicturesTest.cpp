// Pictures of the star chart in each view and arrangement, with an enlarged
// palace and with the palace-stem marks: each names the person, fills the
// twelve palaces and keeps every text inside its block.
#include "StarFixture.h"

#include "charts/star/VojMpGv.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojScreenScale.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

#include <functional>

namespace {

struct StarPictures : StarFixture
{
    // The chart at Size, set up by Setup, saved as charts-star-<Name>-x<scale>.png.
    void Render(const QString &Name, QSize Size, const std::function<void(TVojMpGv &)> &Setup,
                std::initializer_list<int> Scales = {1})
    {
        for (int scale : Scales) {
            SetScreenScale(float(scale));
            TVojMpGv chart(nullptr, soft.get());
            chart.resize(Size);
            Setup(chart);
            chart.ShowUpdate();
            SetScreenScale(1);
            ASSERT_FALSE(chart.ShowBitmap.isNull()) << Name.toStdString();
            EXPECT_EQ(chart.ShowBitmap.size(), Size * scale);
            testpics::Save(chart.ShowBitmap, QStringLiteral("charts-star-%1-x%2").arg(Name).arg(scale));
            // The drawing recorded at scale 1 lays out as the picture does.
            if (scale == 1) {
                const QList<picturecheck::TDrawnText> drawn = picturecheck::ExpectWhole(chart, Name);
                // The centre names the person, unless a palace is enlarged there.
                if (chart.CenterGon == TVojMpGv::CenterPanels) {
                    EXPECT_TRUE(picturecheck::Shows(drawn, QStringLiteral("王小明"))) << Name.toStdString();
                }
            }
            // Every palace holds its stars: a fair share of it is inked
            // over its own background.
            for (int palace = 0; palace < 12; ++palace) {
                const QRectF at = chart.ShowGonRect[palace];
                const QRect r(QPointF(at.topLeft() * scale).toPoint(), QSizeF(at.size() * scale).toSize());
                const QRgb back = chart.ShowBitmap.pixel(r.topLeft() + QPoint(3, 3));
                EXPECT_GT(picturecheck::Inked(chart.ShowBitmap, back, r.adjusted(3, 3, -3, -3)), 0.05)
                    << Name.toStdString() << ": palace " << palace;
            }
        }
    }
};

TEST_F(StarPictures, NatalPortraitAndLandscape)
{
    Render(QStringLiteral("natal"), QSize(760, 900), [](TVojMpGv &) {}, {1, 2});
    Render(QStringLiteral("natal-wide"), QSize(1280, 800), [](TVojMpGv &) {});
    // The size the chart screen gives it on a phone, at its pixel density.
    Render(QStringLiteral("phone"), QSize(360, 590), [](TVojMpGv &) {}, {2});
}

TEST_F(StarPictures, EnlargedPalace)
{
    Render(QStringLiteral("enlarged"), QSize(760, 900), [&](TVojMpGv &c) { c.CenterGon = fate->Main[0]; });
}

TEST_F(StarPictures, FlowView)
{
    op->GvMpTypeSrc = TGvMpType::Year;
    op->C4ShowSrc = {true, false, false, false, true, false, false, false};
    op->FlowStarShowSrc = {false, false, false, false, true, false, false, false};
    Render(QStringLiteral("flow"), QSize(760, 900), [](TVojMpGv &c) {
        c.GvMpFlow = true;
        c.SetFlowShow();
    });
}

TEST_F(StarPictures, ThreeInOneAndFivePillarViews)
{
    Render(QStringLiteral("3in1"), QSize(760, 900), [](TVojMpGv &c) { c.GvMp3in1 = true; });
    Render(QStringLiteral("3in1-wide"), QSize(1280, 800), [](TVojMpGv &c) { c.GvMp3in1 = true; });
    Render(QStringLiteral("bg5"), QSize(760, 900), [](TVojMpGv &c) { c.GvBg5 = true; });
    Render(QStringLiteral("bg5-wide"), QSize(1280, 800), [](TVojMpGv &c) { c.GvBg5 = true; });
}

TEST_F(StarPictures, PalaceStemMarks)
{
    op->GvMpC4TypeSrc = TGvMpC4Type::OutIn;
    Render(QStringLiteral("outin"), QSize(760, 900), [](TVojMpGv &c) { c.SetMainShow(); });
    op->GvMpC4TypeSrc = TGvMpC4Type::SelfGonInLine;
    Render(QStringLiteral("lines"), QSize(760, 900), [](TVojMpGv &c) { c.SetMainShow(); });
}

} // namespace
