#include "shell/frames/VojFrameShowData.h"

#include "controls/style/VojStyleFontScale.h"
#include "foundation/text/VojFuncMath.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

TFrameShowData TFrameShowData::Create(TFrameShowType FrameShowType1, float Width1, float Height1, float MarginScale1)
{
    TFrameShowData data;
    data.ShowType = FrameShowType1;
    data.Width = Width1;
    data.Height = Height1;
    data.SetMargin(MarginScale1);
    return data;
}

void TFrameShowData::SetMargin(float MarginScale1)
{
    MarginScale = MarginScale1;
    Margin = std::min(Width, Height) * MarginScale1;
}

double RatioMax1Growth(double F, double FontScale)
{
    if (F <= 1.2)
        return 1.0;
    double whole = 0;
    const double frac = std::modf(FontScale, &whole);
    return 1.0 + F * (frac + 0.1) * 10.0 * 0.18;
}

namespace {

QRectF RatioMax1Box(const QRectF &R, const TFrameShowData &Data)
{
    if (Data.Width <= 0 || Data.Height <= 0)
        return R;
    const double f = R.width() / Data.Width;
    const double g = RatioMax1Growth(f, StyleFontScale());
    const double w = Data.Width * g;
    const double h = Data.Height * g;
    QRectF box = GetRatioRect(R, float(w), float(h));
    if (box.width() > w)
        box = QRectF(R.left() + (R.width() - w) / 2, box.top(), w, box.height());
    if (box.height() > h)
        box = QRectF(box.left(), R.top() + (R.height() - h) / 2, box.width(), h);
    return box;
}

} // namespace

void ApplyFrameLayout(QWidget *Frame, QWidget *Panel, TFrameShowData &Data)
{
    if (!Frame || !Panel)
        return;
    switch (Data.ShowType) {
    case TFrameShowType::Margin:
        SetPanelAlign(Panel, FramePanelAlignClient, Data.Margin);
        PlaceDialogPanel(Panel);
        return;
    case TFrameShowType::Ratio:
    case TFrameShowType::RatioMax1: break;
    default: return;
    }
    const QRectF R(QPointF(0, 0), QSizeF(Frame->size()));
    const QRectF box = Data.ShowType == TFrameShowType::Ratio ? GetRatioRect(R, Data.Width, Data.Height)
                                                              : RatioMax1Box(R, Data);
    SetPanelAlign(Panel, FramePanelAlignCenter);
    Panel->resize(std::max(0, int(std::lround(box.width() - 2 * Data.Margin))),
                  std::max(0, int(std::lround(box.height() - 2 * Data.Margin))));
    PlaceDialogPanel(Panel);
}

void SetPanelAlign(QWidget *Panel, int Align, double Margin)
{
    Panel->setProperty("Align", Align);
    Panel->setProperty("Margin", Margin);
}

void PlaceDialogPanel(QWidget *Panel)
{
    const QWidget *frame = Panel ? Panel->parentWidget() : nullptr;
    if (!frame)
        return;
    const int m = int(std::lround(Panel->property("Margin").toDouble()));
    const QRect r = frame->rect();
    switch (Panel->property("Align").toInt()) {
    case FramePanelAlignClient: Panel->setGeometry(r.adjusted(m, m, -m, -m)); break;
    case FramePanelAlignTop: Panel->setGeometry(m, m, std::max(0, r.width() - 2 * m), Panel->height()); break;
    case FramePanelAlignCenter:
        Panel->move((r.width() - Panel->width()) / 2, (r.height() - Panel->height()) / 2);
        break;
    default: break;
    }
}
