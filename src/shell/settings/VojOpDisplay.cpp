/*
 * Works out the value text of a settings row and brings the row's stored value up to date on the
 * way. OpDetail reads the value through ReadOpValue into the item, then tries its rules from the
 * most special to the plain choice caption. Keys in the table of KeyTexts get their text from the
 * live settings or the default time zone, whatever value was just read. An empty text is a normal
 * result and leaves the row without a value.
 */
#include "shell/settings/VojOpDisplay.h"

#include "calendar/zone/VojTimeZone.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncHtml.h"

#include <QHash>

#include <functional>

namespace {

QString TwoDecimals(double Value)
{
    return QString::number(Value, 'f', 2);
}

// The length is counted after the markup is gone. A text of 15 characters stays whole; one of 16
// becomes its first 15 and three dots.
QString Star99Preview(const QString &Html)
{
    const QString text = HtmlToText(Html, 0);
    return text.size() >= 16 ? text.left(15) + QStringLiteral("...") : text;
}

using TKeyText = std::function<QString(TVojSoft &)>;

// Rows whose text comes from the settings rather than from the row's value.
const QHash<QString, TKeyText> &KeyTexts()
{
    // The table is built once, but each function is handed the settings when called, so the texts
    // follow later changes.
    static const QHash<QString, TKeyText> texts{
        {QStringLiteral("MpMark"),
         [](TVojSoft &S) {
             return Translate(S.SysOp->MpMark.isNull() || S.SysOp->MpMark.size().isEmpty() ? QStringLiteral("SetNo")
                                                                                           : QStringLiteral("SetOk"));
         }},
        {QStringLiteral("MpOpSectName"), [](TVojSoft &S) { return S.SysOp->MpOpSectName; }},
        {QStringLiteral("MpTitle"), [](TVojSoft &S) { return S.SysOp->MpTitle; }},
        {QStringLiteral("InnDay"), [](TVojSoft &S) { return TwoDecimals(S.VojCMDJ->VojCMDJOp().InnDay); }},
        {QStringLiteral("SKStartStarDeg"),
         [](TVojSoft &S) { return TwoDecimals(S.VojHouse->VojHouseOp().SKStartStarDeg); }},
        {QStringLiteral("PrintMarginLeft"), [](TVojSoft &S) { return TwoDecimals(S.SysOp->PrintMargin.Left); }},
        {QStringLiteral("PrintMarginTop"), [](TVojSoft &S) { return TwoDecimals(S.SysOp->PrintMargin.Top); }},
        {QStringLiteral("PrintMarginRight"), [](TVojSoft &S) { return TwoDecimals(S.SysOp->PrintMargin.Right); }},
        {QStringLiteral("PrintMarginBottom"), [](TVojSoft &S) { return TwoDecimals(S.SysOp->PrintMargin.Bottom); }},
        {QStringLiteral("UserProSymbol"), [](TVojSoft &S) { return S.VojFate->VojFateOp->ProSymbol; }},
        {QStringLiteral("TimeZone"),
         [](TVojSoft &) { return DefaultTimeZone ? DefaultTimeZone->UtcOffsetStr(false) : QString(); }},
        {QStringLiteral("WordList"),
         [](TVojSoft &S) {
             // Stays false without a database as well, so that case also reports the dictionary as
             // unread.
             bool counted = false;
             const int count = S.VojDB ? S.VojDB->WordRecordCount(&counted) : 0;
             // A dictionary that could not be read is not an empty one.
             if (!counted)
                 return Translate(QStringLiteral("WordDBUnread"));
             return Translate(QStringLiteral("WordAll")).replace(QStringLiteral("%d"), QString::number(count));
         }},
        {QStringLiteral("Password"),
         [](TVojSoft &S) {
             return Translate(S.SysOp->HasPassword() ? QStringLiteral("PasswordOn") : QStringLiteral("PasswordOff"));
         }},
    };
    return texts;
}

} // namespace

// Walks from the third character to the first: "041" takes entries 1, 4 and 0 of Term::Stem in
// that order. Any character that is not a digit gives the NoDgHide word, so there are three parts
// whatever the input.
QString DgHideText(const QString &Value)
{
    QString text;
    for (int i = 2; i >= 0; --i) {
        const QChar c = CharAt(Value, i);
        text += c.isDigit() ? Term::Stem.value(c.digitValue()) : Translate(QStringLiteral("NoDgHide"));
        text += QChar(0x3000);
    }
    return text;
}

QString Change4Text(const QString &Value)
{
    QStringList parts;
    for (int k = 0; k < 4; ++k) {
        // The star number is the distance from '0' with no digit check, so the characters after
        // '9' count on: ':' is 10 and ';' is 11.
        const int star = CharAt(Value, k, QLatin1Char('0')).unicode() - '0';
        parts << Term::Change4.value(k).mid(1, 1) + QLatin1Char(':') + Term::Star.value(star);
    }
    return parts.join(QLatin1Char(' '));
}

TOpDetail OpDetail(const TOpScope &Scope, TOpItem &Item, bool CheckMode)
{
    // The item is updated before any rule is tried, so it holds the fresh value even when the text
    // comes from elsewhere.
    Item.Value = ReadOpValue(Scope, Item.KeyID);
    const TOpKeyParts key = SplitOpKey(Item.KeyID);
    if (Item.Font >= 0)
        return {Item.Value.toString()};
    if (Item.KeyID.contains(QLatin1String("[Color]")))
        return {QString(), true};
    if (Item.DgHide >= 0)
        return {DgHideText(Item.Value.toString())};
    if (Item.C4TG >= 0)
        return {Change4Text(Item.Value.toString())};
    // Must stay ahead of the test for string values below, which would leave rows such as MpTitle
    // blank if their value is a string.
    if (const auto found = KeyTexts().constFind(Item.KeyID); found != KeyTexts().cend())
        return {(*found)(Scope.Soft)};
    if (key.Prefix == QLatin1String("TenStarShow")) {
        const int i = OpKeyIndex(key.Rest);
        return {i >= 0 && i < 10 ? Scope.Soft.VojFate->VojFateOp->TenStarShowStr[i] : QString()};
    }
    if (key.Prefix == QLatin1String("Star99Doc"))
        return {Item.Value.typeId() == QMetaType::QString ? Star99Preview(Item.Value.toString()) : QString()};
    // In check mode the tick shows the value; a string that no earlier rule took has no caption to
    // look up.
    if (CheckMode || Item.IsHeading() || Item.Value.typeId() == QMetaType::QString)
        return {};
    int value = Item.Value.toInt();
    if (value < 0)
        return {};
    // Written back to the item too, so the row and its caption agree: 5 with three choices becomes
    // 0 and shows the first. Without choices the value also ends at 0 and the text is empty.
    if (value >= Item.Items.size())
        Item.Value = value = 0;
    return {Item.Items.value(value)};
}
