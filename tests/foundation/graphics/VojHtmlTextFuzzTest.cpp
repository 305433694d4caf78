// Fuzzing of marked-up text drawing: mutated texts with tags, colours,
// sizes and control characters are drawn through QPainter into a picture
// and through the recording canvas; nothing crashes, and no control
// character other than the line feed reaches a drawn run.
#include "foundation/graphics/VojHtmlText.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "support/FuzzMutator.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

const QStringList kTokens = {
    "<u>",
    "</u>",
    "<b>",
    "</b>",
    "<i>",
    "</i>",
    "<s>",
    "</s>",
    "<font color=#FF0000>",
    "<font size=30>",
    "<font size=0.5>",
    "<font size=-3>",
    "<font size=1e9>",
    "<font face='x'>",
    "</font>",
    "<br>",
    "\f",
    "&nbsp;",
    "&lt;",
    "<",
    ">",
    "\n",
    "\t",
};

const QStringList kSeeds = {
    QString::fromUtf16(u"<font color=#FF0000>甲</font>乙"),
    QString::fromUtf16(u"<u>丙</u><b>丁</b><i>戊</i>"),
    QString::fromUtf16(u"<font size=20 color=Blue>天魁</font>文昌<u>\f甲</u>"),
    QString::fromUtf16(u"命宮 <b><font color=#80008000>紫微</font></b>\n天府"),
};

} // namespace

TEST(HtmlTextFuzz, MutatedMarkupDrawsWithoutControlCharacters)
{
    fuzz::TMutator mutator(606, kTokens);
    QImage image(160, 48, QImage::Format_ARGB32_Premultiplied);
    for (int round = 0; round < 1000; ++round) {
        const QString text = mutator.Mutate(kSeeds.at(mutator.Below(int(kSeeds.size()))));
        const double scale = 0.5 + mutator.Below(4) * 0.5;
        const auto hAlign = TTextAlign(mutator.Below(3));
        const auto vAlign = TTextAlign(mutator.Below(3));
        image.fill(Qt::white);
        {
            TPainterCanvas painter(image);
            painter.Font().Size = 14;
            painter.Fill().Color = 0xFF000000;
            DrawHtmlText(painter, QRectF(0, 0, 160, 48), text, hAlign, vAlign, scale, 1);
        }
        TRecordingCanvas canvas;
        canvas.Font().Size = 14;
        DrawHtmlText(canvas, QRectF(0, 0, 160, 48), text, hAlign, vAlign, scale, 1);
        for (const auto &run : canvas.OpsOf(TCanvasOpKind::Text)) {
            for (const QChar c : run.Text)
                ASSERT_TRUE(c == u'\n' || c.category() != QChar::Other_Control)
                    << "round " << round << ": " << text.toStdString();
        }
    }
}
