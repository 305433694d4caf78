/*
 * Keeps the festival rows read from XML text and tests dates against them. InitLang arranges the
 * load for the language: a folder's file goes through ReadFile, while the built-in text waits
 * until Settle runs ReadLangTable. Both paths end in ReadRoot, which lays the new rows over the
 * old ones by position. The public queries call Settle before they scan FeteData with Falls, and a
 * new method that reads the rows must do the same.
 */
#include "calendar/date/VojDateFete.h"

#include "calendar/date/VojDate.h"
#include "foundation/xml/VojXML.h"

#include <QFileInfo>

namespace {

const QString FeteFileName = QStringLiteral("Fete.dat");

int WeekdayOf(double dayNumber)
{
    return GetDayNumberWeek(dayNumber);
}

} // namespace

TVojFete::TVojFete(TVojLang *Parent1) : TVojLangItem(Parent1)
{
    // The built-in table in the language's script replaces every row of
    // the plain one, which is read first only where it may stay: no
    // language, a folder without a table of its own, a text that fails.
    const bool builtIn = Parent1 && Parent1->Path().isEmpty();
    if (!builtIn)
        ReadText(BuiltInFeteText());
    InitLang();
    if (!builtIn && FeteData.empty())
        ReadText(BuiltInFeteText());
}

void TVojFete::InitLang()
{
    TVojLang *lang = Parent();
    // Without a language no load is requested, so the plain table read by the constructor stays.
    if (!lang)
        return;
    FPending.SetFor(lang, [this](const QString &Folder) { ReadFile(Folder); });
}

void TVojFete::Settle() const
{
    FPending.Settle([this] { ReadLangTable(); });
}

void TVojFete::ReadLangTable() const
{
    if (const TVojLang *lang = Parent())
        ReadText(lang->ConvertC2C(BuiltInFeteText(), false));
    // Reached with an empty table when there is no language or the converted text did not parse;
    // rows from an earlier load are kept instead.
    if (FeteData.empty())
        ReadText(BuiltInFeteText());
}

int TVojFete::FeteCount() const
{
    Settle();
    return static_cast<int>(FeteData.size());
}

void TVojFete::ReadRoot(const TVojXMLItem &Root) const
{
    // A root without children leaves the table as it was rather than emptying it.
    if (Root.Count() == 0)
        return;
    // The rows lie over the table as it is: a row that does not name a
    // field keeps the field of the festival at its position, and a row past
    // the old end starts from the defaults. A number outside 0..65535 is
    // refused, which keeps the earlier value too.
    FeteData.resize(Root.Count());
    auto word = [](const TVojXMLItem &item, const char *name, std::uint16_t &field) {
        const QString key = QString::fromLatin1(name);
        if (!item.PropExists(key))
            return;
        const int value = item.PropInteger(key);
        // The range test has to come before the cast, which would turn 70000 into 4464.
        if (value >= 0 && value <= 0xFFFF)
            field = static_cast<std::uint16_t>(value);
    };
    // Only the position ties an item to its row; the item's name, which SaveToFile sets to the row
    // number, is not read.
    for (int i = 0; i < Root.Count(); ++i) {
        const TVojXMLItem &item = *Root.Items(i);
        TFeteData &f = FeteData[i];
        word(item, "DateType", f.DateType);
        word(item, "Month", f.Month);
        word(item, "Day", f.Day);
        word(item, "WeekNum", f.WeekNum);
        word(item, "Week", f.Week);
        if (item.PropExists(QStringLiteral("Holiday")))
            f.Holiday = item.PropBoolean(QStringLiteral("Holiday"));
        if (item.PropExists(QStringLiteral("FeteShow")))
            f.FeteShow = item.PropBoolean(QStringLiteral("FeteShow"));
        if (item.PropExists(QStringLiteral("Text")))
            f.Text = item.Prop(QStringLiteral("Text"));
    }
}

void TVojFete::LoadFromStr(const QString &Text)
{
    // A text read now goes over the table the language asked for.
    Settle();
    ReadText(Text);
}

void TVojFete::LoadFromFile(const QString &Path)
{
    // Settled first, or a load still pending would run later over the rows read here.
    Settle();
    ReadFile(Path);
}

void TVojFete::ReadText(const QString &Text) const
{
    TVojXMLDocument doc;
    try {
        doc.LoadFromString(Text);
    } catch (const EVojXMLError &) {
        // The rows are touched only after the whole text has parsed, so a bad text changes
        // nothing, and the caller is not told.
        return;
    }
    ReadRoot(*doc.Root());
}

void TVojFete::ReadFile(const QString &Path) const
{
    const QString name = Path + FeteFileName;
    if (!QFileInfo::exists(name))
        return;
    TVojXMLDocument doc;
    try {
        doc.LoadFromFile(name);
    } catch (const EVojXMLError &) {
        return;
    }
    ReadRoot(*doc.Root());
}

bool TVojFete::SaveToFile(const QString &Path) const
{
    Settle();
    TVojXMLDocument doc;
    doc.Root()->SetName(QStringLiteral("TVojFete"));
    for (int i = 0; i < FeteCount(); ++i) {
        const TFeteData &f = FeteData[i];
        TVojXMLItem *item = doc.Root()->Add();
        // Each field is written even at its default, because ReadRoot keeps the old value of a
        // field that a row does not name.
        item->SetName(QString::number(i));
        item->SetPropInteger(QStringLiteral("DateType"), f.DateType);
        item->SetPropInteger(QStringLiteral("Month"), f.Month);
        item->SetPropInteger(QStringLiteral("Day"), f.Day);
        item->SetPropInteger(QStringLiteral("WeekNum"), f.WeekNum);
        item->SetPropInteger(QStringLiteral("Week"), f.Week);
        item->SetPropBoolean(QStringLiteral("Holiday"), f.Holiday);
        item->SetPropBoolean(QStringLiteral("FeteShow"), f.FeteShow);
        item->SetProp(QStringLiteral("Text"), f.Text);
    }
    return doc.SaveToFile(Path + FeteFileName);
}

// Tells whether row f falls on d. A lunar query looks at type 0 rows only, a solar query at types
// 1 and 2, so one date needs two queries to cover the table.
bool TVojFete::Falls(const TFeteData &f, int DateType, const TVojDate &d) const
{
    if (DateType == 0) {
        if (f.DateType != 0 || f.Month != d.Month_())
            return false;
        return f.Day == 0 ? d.Day_() == d.MonthDayAll_ : f.Day == d.Day_();
    }
    if (DateType != 1 || f.Month != d.Month())
        return false;
    if (f.DateType == 1)
        return f.Day == d.Day();
    // With the weekday already equal, only its place within the month remains to be worked out
    // below.
    if (f.DateType != 2 || f.Week != d.Week)
        return false;
    if (f.WeekNum >= 1) {
        const int w1 = WeekdayOf(EncodeDayNumber(d.Year(), d.Month(), 1));
        // Steps from the weekday of the 1st to the first wanted weekday, then on by whole weeks.
        // For the second Sunday (Week 1, WeekNum 2) of a month starting on Wednesday (4): 1 - 4 +
        // 1 + 7 + 7 = 12. A fifth weekday the month lacks gives a number past its end, which
        // matches no day.
        const int day = f.Week - w1 + 1 + 7 * (f.WeekNum - 1) + (f.Week < w1 ? 7 : 0);
        return d.Day() == day;
    }
    const int last = GetMonthLength(d.Year(), d.Month());
    const int wl = WeekdayOf(EncodeDayNumber(d.Year(), d.Month(), static_cast<TWord>(last)));
    // Steps back from the month's last day. If the 31st is a Monday (2), the last Thursday (5) is
    // 31 + 5 - 2 - 7 = 27; without the 7 it would land on 34.
    const int day = last + f.Week - wl - (wl < f.Week ? 7 : 0);
    return d.Day() == day;
}

QStringList TVojFete::FeteList(int DateType, const TVojDate &Date) const
{
    Settle();
    QStringList list;
    for (const TFeteData &f : FeteData)
        if (f.FeteShow && Falls(f, DateType, Date))
            list << f.Text;
    return list;
}

bool TVojFete::IsHoliday(int DateType, const TVojDate &Date) const
{
    Settle();
    // FeteShow is not consulted, so a row hidden from FeteList can still make the day a holiday.
    for (const TFeteData &f : FeteData)
        if (f.Holiday && Falls(f, DateType, Date))
            return true;
    return false;
}

bool TVojFete::IsFeteShow(int DateType, const TVojDate &Date) const
{
    Settle();
    // True exactly when FeteList would return at least one entry for the same arguments, but it
    // stops at the first match.
    for (const TFeteData &f : FeteData)
        if (f.FeteShow && Falls(f, DateType, Date))
            return true;
    return false;
}
