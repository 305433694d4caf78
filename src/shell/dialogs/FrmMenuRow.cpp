/*
 * Lays out one menu row by hand, without a Qt layout: Place sets the picture, text and button from
 * margins that depend on whether pictures show and whether the button is there. SetImageVisible
 * and resizeEvent both end in Place, and NeededWidth adds up the same margins, so a change to a
 * margin reaches both the drawing and the measured width.
 */
#include "shell/dialogs/FrmMenuRow.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

TMenuRow::TMenuRow(const QString &TextStr, const QString &ButtonText, bool Header, QWidget *Parent)
    : QWidget(Parent), header_(Header)
{
    Image = new QLabel(this);
    Image->setScaledContents(true);
    Image->hide();
    Text = new QLabel(TextStr, this);
    Text->setObjectName(QStringLiteral("Text"));
    if (Header) {
        QFont f = Text->font();
        f.setBold(true);
        Text->setFont(f);
    }
    Button = new QPushButton(ButtonText, this);
    Button->setObjectName(QStringLiteral("TextButton"));
    Button->setVisible(!ButtonText.isEmpty() && !Header);
    // Taps on the picture and text reach the list, which chooses the row.
    Image->setAttribute(Qt::WA_TransparentForMouseEvents);
    Text->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void TMenuRow::SetImageVisible(bool Visible)
{
    // Headers refuse pictures here, so a caller may switch all rows alike. A wanted picture stays
    // hidden until SetImage has given one.
    imageVisible_ = Visible && !header_;
    Image->setVisible(imageVisible_ && !Image->pixmap().isNull());
    Place();
}

void TMenuRow::SetImage(const QImage &Picture)
{
    // Place is not needed here: the left margin follows imageVisible_ alone, so a row with no
    // picture of its own still lines up with its neighbours.
    Image->setPixmap(QPixmap::fromImage(Picture));
    Image->setVisible(imageVisible_ && !Picture.isNull());
}

void TMenuRow::SetTextColor(const QColor &Color)
{
    // Inside a list the label takes the list's text role.
    QPalette pal = Text->palette();
    pal.setColor(QPalette::WindowText, Color);
    pal.setColor(QPalette::Text, Color);
    Text->setPalette(pal);
}

void TMenuRow::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    Place();
}

int TMenuRow::LeftMargin() const
{
    return (imageVisible_ ? 20 : 0) + (imageVisible_ ? 10 : 8);
}

int TMenuRow::ButtonWidth() const
{
    // 45 wide, or as wide as its word.
    return std::max(45, Button->fontMetrics().horizontalAdvance(Button->text()) + 12);
}

int TMenuRow::RightMargin() const
{
    // isVisibleTo answers correctly even while the menu itself is hidden, when isVisible would be
    // false. A button 45 wide takes 55: 5 to the edge and 5 to the text.
    return Button->isVisibleTo(this) ? ButtonWidth() + 10 : 5;
}

int TMenuRow::NeededWidth() const
{
    return LeftMargin() + Text->fontMetrics().horizontalAdvance(Text->text()) + RightMargin() + 2;
}

void TMenuRow::Place()
{
    const int h = height();
    Image->setGeometry(5, (h - 22) / 2, 22, 22);
    const int left = LeftMargin();
    const int right = RightMargin();
    Button->setGeometry(width() - ButtonWidth() - 5, (h - 32) / 2, ButtonWidth(), 32);
    Text->setGeometry(left, 0, std::max(0, width() - left - right), h);
}
