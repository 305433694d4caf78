#include "shell/html/VojPrintPreview.h"

#include <QPainter>

namespace {

constexpr int Gap = 16;
constexpr int ShadowOffset = 3;
const QColor Ground(0x88, 0x88, 0x88);
const QColor Border(0x77, 0x77, 0x77);
const QColor ShadowColor(0x55, 0x55, 0x55);

} // namespace

class TPrintPreviewPanel::TPageSheet : public QWidget
{
public:
    explicit TPageSheet(TPrintPreviewPanel *Owner) : QWidget(Owner), owner_(Owner) {}

    void Relayout()
    {
        int W = 0, H = Gap;
        for (const QImage &P : owner_->pages_) {
            W = std::max(W, P.width());
            H += P.height() + Gap;
        }
        resize(W + 2 * Gap, H);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter P(this);
        P.fillRect(rect(), Ground);
        for (int I = 0; I < owner_->pages_.size(); ++I) {
            const QRect R = owner_->PageRect(I);
            P.fillRect(R.translated(ShadowOffset, ShadowOffset), ShadowColor);
            P.fillRect(R, Qt::white); // a page picture leaves the paper transparent
            P.drawImage(R.topLeft(), owner_->pages_[I]);
            P.setPen(Border);
            P.drawRect(R.adjusted(0, 0, -1, -1));
            DrawPageNumber(P, R, I + 1);
        }
    }

private:
    static void DrawPageNumber(QPainter &P, const QRect &Page, int Number)
    {
        QFont F = P.font();
        F.setPixelSize(26);
        P.setFont(F);
        const QString Text = QString::number(Number);
        const QSize Size = P.fontMetrics().size(0, Text) + QSize(20, 10);
        const QRect Box(Page.right() - Page.width() * 2 / 100 - Size.width(), Page.top() + Page.height() * 15 / 1000,
                        Size.width(), Size.height());
        P.setOpacity(0.5);
        P.setPen(QColor(0xaa, 0xaa, 0xaa));
        P.setBrush(QColor(0xee, 0xee, 0xee));
        P.drawRoundedRect(Box, 5, 5);
        P.setPen(Qt::gray);
        P.drawText(Box, Qt::AlignCenter, Text);
        P.setOpacity(1);
    }

    TPrintPreviewPanel *owner_;
};

TPrintPreviewPanel::TPrintPreviewPanel(QWidget *Parent) : QScrollArea(Parent)
{
    setObjectName(QStringLiteral("PreviewPanel"));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    setStyleSheet(QStringLiteral("QScrollArea { background: #808080; }"));
    canvas_ = new TPageSheet(this);
    setWidget(canvas_);
}

void TPrintPreviewPanel::SetPages(QList<QImage> Pages)
{
    pages_ = std::move(Pages);
    canvas_->Relayout();
}

QRect TPrintPreviewPanel::PageRect(int Index) const
{
    int Y = Gap;
    for (int I = 0; I < Index && I < pages_.size(); ++I)
        Y += pages_[I].height() + Gap;
    if (Index < 0 || Index >= pages_.size())
        return {};
    const int W = canvas_->width();
    return QRect((W - pages_[Index].width()) / 2, Y, pages_[Index].width(), pages_[Index].height());
}
