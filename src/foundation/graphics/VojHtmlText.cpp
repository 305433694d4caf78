/*
 * Draws one line of marked-up text by walking the parsed items twice: MeasureRuns finds the total
 * extent, then DrawRuns places each run on a common baseline. Both go through ForEachRun, which
 * lets ApplyMarkupTag change the canvas font and fill as tags come by, so the canvas itself
 * carries the markup state from run to run. That is why DrawHtmlText must reset both settings
 * between the passes.
 */
#include "foundation/graphics/VojHtmlText.h"

#include "foundation/graphics/VojColorText.h"
#include "foundation/text/VojHtmlParser.h"

#include "foundation/graphics/VojTypes.h"

#include <algorithm>
#include <cmath>

namespace {

// SavedFont.Size is taken as already scaled, so only a SIZE value is multiplied: SIZE 20 at scale
// 0.5 gives 10. The size starts from the saved one, not the current one, so a FONT tag with only a
// COLOR inside a larger FONT drops back to the base size.
void ApplyFontTag(TCanvas &Canvas, const TCanvasFont &SavedFont, const THtmlTag &Tag, double FontScale)
{
    double size = SavedFont.Size;
    for (const auto &param : Tag.Params) {
        if (param->FKey == u"FACE") {
            Canvas.Font().Family = param->FValue;
        } else if (param->FKey == u"SIZE") {
            double value = 12;
            if (!TryReadDecimal(param->FValue, value))
                value = 12;
            size = value * FontScale;
        } else if (param->FKey == u"COLOR") {
            // A colour the reader does not know keeps the current one: a
            // chart text must never stop a repaint.
            try {
                Canvas.Fill().Color = ColorFromText(param->FValue);
            } catch (const EColorConvertError &) {
            }
        }
    }
    Canvas.Font().Size = size;
}

void SetStyle(TCanvas &Canvas, TFontStyle Style, bool On)
{
    Canvas.Font().Style.setFlag(Style, On);
}

struct TRunExtent
{
    double W = 0, H = 0, D = 0; // total width, tallest run, deepest descent
};

// Walks the items in order, applying tags to the canvas and handing each
// text run, measured in the font in force, to Visit.
template <typename F>
void ForEachRun(TCanvas &Canvas, const TCanvasFont &SavedFont, const TBrush &SavedFill, const THtmlParser &Parser,
                double Scale, F Visit)
{
    const auto &items = Parser.Parse();
    for (int i = 0; i < int(items.size()); ++i) {
        if (ApplyMarkupTag(Canvas, SavedFont, SavedFill, Parser, i, Scale))
            continue;
        if (const auto *run = dynamic_cast<const THtmlText *>(items[i].get()))
            Visit(run->FLine, Canvas.TextSize(run->FLine), Canvas.Baseline());
    }
}

// Runs of 20 x 10 with baseline 8 and 30 x 16 with baseline 13 give W = 50, H = 16 and D = 3.
TRunExtent MeasureRuns(TCanvas &Canvas, const TCanvasFont &SavedFont, const TBrush &SavedFill,
                       const THtmlParser &Parser, double Scale)
{
    TRunExtent extent;
    ForEachRun(Canvas, SavedFont, SavedFill, Parser, Scale, [&](const QString &, QSizeF size, double baseline) {
        extent.W += size.width();
        extent.H = std::max(extent.H, size.height());
        extent.D = std::max(extent.D, size.height() - baseline);
    });
    return extent;
}

// Room is negative when the text is larger than the rectangle; centred text then sticks out on
// both sides, trailing text at the start.
double AlignOffset(TTextAlign Align, double Room)
{
    switch (Align) {
    case TTextAlign::Center: return Room / 2;
    case TTextAlign::Trailing: return Room;
    case TTextAlign::Leading: break;
    }
    return 0;
}

void DrawRuns(TCanvas &Canvas, const TCanvasFont &SavedFont, const TBrush &SavedFill, const THtmlParser &Parser,
              double Scale, const QRectF &R, const TRunExtent &Extent, TTextAlign TextAlign, TTextAlign VTextAlign,
              double Opacity)
{
    double x = Extent.W != 0 ? AlignOffset(TextAlign, R.width() - Extent.W) : 0;
    // Taking off D leaves room for the deepest descent below the shared baseline. With H = 16, D =
    // 3 and a height of 40, centring gives y = 9 and a baseline at 25, so a run 16 high with
    // baseline 13 spans 12 to 28.
    const double y = Extent.H != 0 ? AlignOffset(VTextAlign, R.height() - Extent.H) - Extent.D : 0;
    ForEachRun(Canvas, SavedFont, SavedFill, Parser, Scale, [&](const QString &text, QSizeF size, double baseline) {
        // Every run's baseline lies at R.Top + y + H.
        const QRectF box(R.left() + x, R.top() + y + Extent.H - baseline, size.width(), size.height());
        Canvas.FillText(box, text, TTextAlign::Center, TTextAlign::Center, Opacity);
        x += size.width();
    });
}

} // namespace

bool ApplyMarkupTag(TCanvas &Canvas, const TCanvasFont &SavedFont, const TBrush &SavedFill, const THtmlParser &Parser,
                    int Index, double FontScale)
{
    const auto *tag = dynamic_cast<const THtmlTag *>(Parser.Parse().at(size_t(Index)).get());
    if (!tag)
        return false;
    const QString &name = tag->FName;
    if (name == u"FONT") {
        ApplyFontTag(Canvas, SavedFont, *tag, FontScale);
    } else if (name == u"/FONT") {
        // The whole font returns, style included, so a B opened earlier ends here too unless the
        // saved font is bold.
        Canvas.Font() = SavedFont;
        Canvas.Fill() = SavedFill;
    } else if (name == u"B" || name == u"/B") {
        SetStyle(Canvas, TFontStyle::Bold, name == u"B");
    } else if (name == u"I" || name == u"/I") {
        SetStyle(Canvas, TFontStyle::Italic, name == u"I");
    } else if (name == u"U" || name == u"/U") {
        SetStyle(Canvas, TFontStyle::Underline, name == u"U");
    }
    return true;
}

void DrawHtmlText(TCanvas &Canvas, const QRectF &R, const QString &Str, TTextAlign TextAlign, TTextAlign VTextAlign,
                  double FontScale, double Opacity)
{
    THtmlParser parser;
    parser.SetText(Str);
    parser.Execute();
    const double base = Canvas.Font().Size;
    TCanvasFont savedFont = Canvas.Font();
    TBrush savedFill = Canvas.Fill();
    double scale = FontScale;
    TRunExtent extent;
    if (FontScale < 0) {
        // Fitting measures at the unscaled size first, then scales the extent in proportion
        // instead of measuring again.
        extent = MeasureRuns(Canvas, savedFont, savedFill, parser, 1);
        if (extent.W <= 0 || extent.H <= 0 || R.height() <= 0) {
            Canvas.Font() = savedFont; // nothing to fit
            Canvas.Fill() = savedFill;
            return;
        }
        // The tighter direction decides: 200 x 20 in 100 x 40 gives k = 0.5, and FontScale -0.9
        // then makes the scale 0.45. SIZE values get the same scale in the drawing pass, so runs
        // keep their proportions.
        const double k = extent.W / extent.H > R.width() / R.height() ? R.width() / extent.W : R.height() / extent.H;
        scale = std::abs(FontScale) * k;
        savedFont.Size = base * scale;
        extent.W *= scale;
        extent.H *= scale;
        extent.D *= scale;
    } else {
        // The saved size carries the scale too, so that text after "/FONT" matches the text before
        // the tag.
        savedFont.Size = base * FontScale;
        Canvas.Font().Size = savedFont.Size;
        extent = MeasureRuns(Canvas, savedFont, savedFill, parser, scale);
    }
    // The drawing pass starts from the same settings as the measuring pass,
    // whatever tags the latter left open.
    Canvas.Font() = savedFont;
    Canvas.Fill() = savedFill;
    DrawRuns(Canvas, savedFont, savedFill, parser, scale, R, extent, TextAlign, VTextAlign, Opacity);
    Canvas.Font().Size = base;
}
