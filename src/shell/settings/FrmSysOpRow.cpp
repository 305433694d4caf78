#include "shell/settings/FrmSysOpRow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

// The program's picture of an icon kind (names in lower case), or none.
QPixmap KindPicture(const QString &Kind, QSize Size)
{
    const QString path = QStringLiteral(":/res/") + Kind.toLower();
    if (Kind.isEmpty() || !QFile::exists(path))
        return {};
    return QPixmap(path).scaled(Size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

TOpRowWidget::TOpRowWidget(const QString &Caption, const QString &Kind, bool ShowIcon, bool More, bool Large,
                           QWidget *Parent)
    : QWidget(Parent)
{
    const QSize iconSize = Large ? QSize(60, 80) : QSize(22, 29);
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(4, 0, 6, 0);
    h->setSpacing(4);
    I = new QLabel(this);
    I->setObjectName(QStringLiteral("I"));
    I->setFixedSize(iconSize);
    I->setPixmap(KindPicture(Kind, iconSize));
    I->setVisible(ShowIcon);
    T = new QLabel(Caption, this);
    T->setObjectName(QStringLiteral("T"));
    T->setWordWrap(Large);
    D = new QLabel(this);
    D->setObjectName(QStringLiteral("D"));
    D->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    D->setTextInteractionFlags(Qt::NoTextInteraction);
    Swatch = new QLabel(this);
    Swatch->setObjectName(QStringLiteral("Color"));
    Swatch->setFixedSize(32, 32);
    Swatch->hide();
    A = new QLabel(QStringLiteral("›"), this);
    A->setObjectName(QStringLiteral("A"));
    A->setFixedSize(30, 30);
    A->setAlignment(Qt::AlignCenter);
    A->setVisible(More);
    h->addWidget(I);
    h->addWidget(T, 1);
    h->addWidget(D);
    h->addWidget(Swatch);
    h->addWidget(A);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TOpRowWidget::SetDetail(const QString &Text, std::uint32_t Color)
{
    D->setText(Text);
    D->setStyleSheet(QStringLiteral("color:%1").arg(QColor::fromRgba(Color).name()));
    D->setVisible(!Text.isEmpty());
    Swatch->hide();
}

void TOpRowWidget::SetSwatch(std::uint32_t Color)
{
    D->hide();
    QPixmap bitmap(Swatch->size());
    bitmap.fill(Qt::transparent);
    QPainter p(&bitmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x7B, 0x7B, 0x7B));
    p.setBrush(QColor::fromRgba(Color));
    const qreal radius = 0.15 * qMin(bitmap.width(), bitmap.height());
    p.drawRoundedRect(QRectF(bitmap.rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.end();
    Swatch->setPixmap(bitmap);
    Swatch->show();
}

QString TOpRowWidget::Detail() const { return D->text(); }
