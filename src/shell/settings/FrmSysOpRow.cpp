#include "shell/settings/FrmSysOpRow.h"

#include "shell/frames/VojElidedLabel.h"

#include "controls/style/VojImageDM.h"

#include <QFile>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

// The sign drawn for each icon kind of the pages (lower-case names).
const QHash<QString, QString> &KindSigns()
{
    static const QHash<QString, QString> signs{
        {QStringLiteral("tg"), QStringLiteral("干")},
        {QStringLiteral("refresh"), QStringLiteral("↻")},
        {QStringLiteral("star"), QStringLiteral("星")},
        {QStringLiteral("time"), QStringLiteral("時")},
        {QStringLiteral("doc"), QStringLiteral("文")},
        {QStringLiteral("word"), QStringLiteral("字")},
        {QStringLiteral("datetime"), QStringLiteral("曆")},
        {QStringLiteral("array2"), QStringLiteral("序")},
        {QStringLiteral("array"), QStringLiteral("序")},
        {QStringLiteral("week"), QStringLiteral("週")},
        {QStringLiteral("taiwan"), QStringLiteral("民")},
        {QStringLiteral("lock"), QStringLiteral("鎖")},
        {QStringLiteral("link"), QStringLiteral("⇗")},
        {QStringLiteral("lang"), QStringLiteral("語")},
        {QStringLiteral("earth"), QStringLiteral("地")},
        {QStringLiteral("babe"), QStringLiteral("名")},
        // The purple-white and burial pages, should their modules have no picture.
        {QStringLiteral("s61"), QStringLiteral("紫")},
        {QStringLiteral("s60"), QStringLiteral("葬")},
    };
    return signs;
}

// A kind's sign in a round badge, drawn at the icon's size.
QPixmap SignPicture(const QString &Sign, QSize Size)
{
    const int side = qMin(Size.width(), Size.height());
    QPixmap picture(Size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF badge((Size.width() - side) / 2.0 + 1, (Size.height() - side) / 2.0 + 1, side - 2, side - 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8B, 0x45, 0x13));
    painter.drawEllipse(badge);
    QFont font = painter.font();
    font.setPixelSize(qMax(8, side * 11 / 20));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, Sign);
    return picture;
}

// The module whose picture a module icon kind ("s" and two digits) shows.
// The kinds are the icons' own names, not module numbers; -1 for other kinds.
int KindModule(const QString &Kind)
{
    static const QHash<QString, int> modules{
        {QStringLiteral("s01"), 1},  {QStringLiteral("s06"), 2},  {QStringLiteral("s07"), 3},
        {QStringLiteral("s08"), 4},  {QStringLiteral("s16"), 5},  {QStringLiteral("s17"), 6},
        {QStringLiteral("s21"), 8},  {QStringLiteral("s22"), 9},  {QStringLiteral("s23"), 10},
        {QStringLiteral("s25"), 11}, {QStringLiteral("s26"), 12}, {QStringLiteral("s31"), 15},
        {QStringLiteral("s32"), 16}, {QStringLiteral("s60"), 20}, {QStringLiteral("s61"), 21},
    };
    return modules.value(Kind, -1);
}

// The picture of an icon kind: the program's file for it when there is
// one, the row's badge when it has one, the module's picture for a module
// icon, else the kind's drawn sign; none for a kind without any.
QPixmap KindPicture(const QString &Kind, QSize Size, const QString &Badge)
{
    const QString kind = Kind.toLower();
    const QString path = QStringLiteral(":/res/") + kind;
    if (Kind.isEmpty())
        return {};
    if (QFile::exists(path))
        return QPixmap(path).scaled(Size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!Badge.isEmpty())
        return SignPicture(Badge, Size);
    if (const int module = KindModule(kind); module >= 0 && ImageDM) {
        const QImage image = ImageDM->SoftImageList.Bitmap(module);
        if (!image.isNull())
            return QPixmap::fromImage(image).scaled(Size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    const auto sign = KindSigns().constFind(kind);
    if (sign != KindSigns().cend())
        return SignPicture(*sign, Size);
    return {};
}

} // namespace

TOpRowWidget::TOpRowWidget(const QString &Caption, const QString &Kind, bool ShowIcon, bool More, bool Large,
                           QWidget *Parent, const QString &Badge)
    : QWidget(Parent)
{
    const QSize iconSize = Large ? QSize(60, 80) : QSize(22, 29);
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(4, 0, 6, 0);
    h->setSpacing(4);
    I = new QLabel(this);
    I->setObjectName(QStringLiteral("I"));
    I->setFixedSize(iconSize);
    I->setPixmap(KindPicture(Kind, iconSize, Badge));
    I->setVisible(ShowIcon);
    // A caption the value leaves too little room ends in "…".
    T = new TElidedLabel(Caption, this);
    // ... so the value shows whole: the caption gives way first.
    T->setMinimumWidth(48);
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

QString TOpRowWidget::Detail() const
{
    return D->text();
}
