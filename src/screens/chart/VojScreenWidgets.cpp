#include "screens/chart/VojScreenWidgets.h"

#include "controls/style/VojControlHelpers.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QVariant>
#include <QWidget>

#include <utility>

void UseDrawableSigns(QAbstractButton *Button)
{
    // The button's own font, not the fallbacks: a colour emoji font draws
    // the signs in its own dark grey whatever the text colour, unreadable
    // on a dark style.
    const QRawFont own = QRawFont::fromFont(Button->font());
    QString text = Button->text();
    for (const auto &[sign, plain] : {std::pair{0x2795u, 0xFF0Bu}, std::pair{0x2796u, 0xFF0Du}})
        if (!own.supportsCharacter(sign))
            text.replace(QChar(char16_t(sign)), QChar(char16_t(plain)));
    Button->setText(text);
}

void SetSignText(QAbstractButton *Button, const QString &Text)
{
    Button->setProperty("SignText", Text);
    Button->setText(Text);
    UseDrawableSigns(Button);
}

void UseColourEmoji(QWidget *Field)
{
    // Without it the fallbacks give an emoji to the first font with any
    // glyph for it: the rare-character font's small monochrome drawing.
    static const QString emoji = QStringLiteral("Noto Color Emoji");
    if (!Field || !QFontDatabase::families().contains(emoji))
        return;
    QFont font = Field->font();
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    if (families.contains(emoji))
        return;
    families << emoji;
    font.setFamilies(families);
    Field->setFont(font);
}

void DropDownUnder(QComboBox *Combo, QWidget *Anchor)
{
    if (!Combo)
        return;
    if (Anchor && Combo->parentWidget()) {
        const QPoint at = Anchor->mapTo(Combo->parentWidget(), QPoint(0, Anchor->height()));
        Combo->setGeometry(at.x(), at.y() - Combo->height(), qMax(Anchor->width(), 120), Combo->height());
    }
    Combo->setFocus();
    // Rows grow with the font scale as in every list the program drops down;
    // the text already has the scaled interface font.
    DropDown(Combo, CoreSoft && CoreSoft->SysOp && CoreSoft->SysOp->FontScale > 0 ? CoreSoft->SysOp->FontScale : 1.0f);
}
