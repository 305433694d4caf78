// Fixed-seed fuzzing of stored drawing pages: a mutated page either is
// refused with the drawing's own error, or loads a page that saves and
// loads back equal.
#include "core/records/VojDrawPage.h"
#include "support/FuzzMutator.h"

#include <gtest/gtest.h>

// Any exception other than EVojDrawFormatError leaves the lambda and fails the test, so a crash in
// the parser cannot pass as a refusal.
TEST(DrawPageFuzz, MutatedPagesAreRefusedOrRoundTrip)
{
    TVojDrawPage seed;
    seed.Width = 800;
    seed.Height = 600;
    seed.Color = 0x80FFFFFF;
    TVojDrawShape line;
    line.Points = {QPointF(1, 2), QPointF(30, 40)};
    TVojDrawShape text;
    text.Kind = TVojDrawShapeKind::Text;
    text.Bounds = QRectF(10, 10, 100, 20);
    text.Text = QStringLiteral("生門");
    text.Angle = 45;
    TVojDrawShape polygon;
    polygon.Kind = TVojDrawShapeKind::Polygon;
    polygon.Points = {QPointF(0, 0), QPointF(5, 0), QPointF(5, 5)};
    polygon.BrushColor = 0xFF00FF00;
    seed.Shapes = {line, text, polygon};
    const QByteArray bytes = seed.Save();
    // The unchanged page must round-trip first, or the rounds below would prove nothing.
    ASSERT_EQ(TVojDrawPage::Load(bytes), seed);

    // The fragments steer mutations towards JSON structure, out-of-range numbers, a wrong colour
    // and another version, which random bytes would seldom hit.
    fuzz::TMutator mutator(3903, {"{", "}", "[", "]", ",", ":", "\"kind\": \"text\"", "\"points\": [[",
                                  "\"version\": 2", "1e308", "-1e400", "NaN", "\"#GG000000\"", "null", "true"});
    fuzz::FuzzFor(1500, [&](int Round) {
        const QByteArray mutated = mutator.Mutate(bytes);
        TVojDrawPage page;
        try {
            page = TVojDrawPage::Load(mutated);
        } catch (const EVojDrawFormatError &e) {
            EXPECT_FALSE(e.Message().isEmpty()) << "round " << Round;
            return;
        }
        QByteArray saved;
        // Whatever Load accepts, Save must accept too.
        ASSERT_NO_THROW(saved = page.Save()) << "round " << Round << ": " << mutated.toStdString();
        // Pages are compared and not bytes, as a mutated text may be written differently and still
        // mean the same page.
        EXPECT_EQ(TVojDrawPage::Load(saved), page) << "round " << Round << ": " << mutated.toStdString();
    });
}
