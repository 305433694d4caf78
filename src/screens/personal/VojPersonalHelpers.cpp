#include "screens/personal/VojPersonalHelpers.h"

#include "shell/dialogs/VojFrameToast.h"
#include "shell/frames/VojInterfaceStyle.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowBase.h"
#include "controls/paint/VojCustomPaint.h"
#include "controls/style/VojControlHelpers.h"
#include "controls/toast/VojToast.h"
#include "core/soft/VojSoft.h"
#include "calendar/zone/VojTimeZoneDic.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/lang/VojTermEnglish.h"
#include "foundation/lang/TermTable.h"
#include "foundation/platform/VojFolders.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QImageReader>
#include <QRawFont>
#include <QPalette>
#include <QTimer>
#include <QWidget>

QString CMDJBoardName(int Scope)
{
    static const char *const keys[] = {"CMDJYearMp", "CMDJMonthMp", "CMDJDayMp", "CMDJHourMp"};
    return Scope >= 0 && Scope < 4 ? Translate(QLatin1String(keys[Scope])) : QString();
}

bool InterfaceInEnglish()
{
    return GlobalLang && GlobalLang->LangID() == LangEN;
}

QString LunarDatePattern()
{
    return InterfaceInEnglish() ? Translate(QStringLiteral("LunarDateRow"))
                                : Term::DateType1.value(0) + QStringLiteral("%s/%s%s/%s(%s)");
}

QString LunarLeapMark()
{
    return InterfaceInEnglish() ? Translate(QStringLiteral("LeapMonthMark")) : Term::EMonth.value(1);
}

QString LunarHourName(const QString &Hour)
{
    return InterfaceInEnglish() ? EnglishTerm(Hour) : Hour;
}

QString LunarDateRowText(const TVojDate &Date, const QString &Separator)
{
    return FillWordMarks(LunarDatePattern().replace(QLatin1Char('/'), Separator),
                         {QString::number(Date.Year_()), Date.EMonth() != 0 ? LunarLeapMark() : QString(),
                          QString::number(Date.Month_()), QString::number(Date.Day_()),
                          LunarHourName(Term::Bran.value(Date.P4[PillarHour].DG()))});
}

QString SearchStoppedText(const QString &Reached)
{
    return Translate(QStringLiteral("SearchStoppedAt")).replace(QStringLiteral("%s"), Reached);
}

void PersonalToast(const QString &Text, TAlphaColor Color)
{
    if (Color == 0)
        ShowFrameToast(Text);
    else
        ShowToast(Text, Color);
}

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

int TextToIntDef(const QString &Text, int Default)
{
    bool ok = false;
    const int value = Text.trimmed().toInt(&ok);
    return ok ? value : Default;
}

QString LangFolderName()
{
    const int id = GlobalLang ? GlobalLang->LangID() : -1;
    return id >= 0 && id < LangCount ? LangIDNames[id] : LangIDNames[0];
}

void EnsureZoneDictionary()
{
    if (ZoneDictionary && ZoneDictionary->IDList().isEmpty())
        ZoneDictionary->Init(DataFolder() + QStringLiteral("TimeZone.id"),
                             LangFolder() + LangFolderName() + QStringLiteral("/TimeZone.lng"));
}

void RetireChart(TVojCustomPaint *&Now, QPointer<TVojCustomPaint> &Waiting, QTimer *Timer)
{
    if (!Now)
        return;
    Now->hide();
    Now->setParent(nullptr);
    if (Waiting)
        Waiting->deleteLater();
    Waiting = Now;
    Now = nullptr;
    Timer->start();
}

void FreeRetiredChart(QPointer<TVojCustomPaint> &Waiting)
{
    delete Waiting.data();
    Waiting = nullptr;
}
