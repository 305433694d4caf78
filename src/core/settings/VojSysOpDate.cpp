// Date and year display texts: every date shown follows the system's order
// of year, month and day, the Republic-era year beside the common year when
// the settings ask for it, and the user's era captions.
#include "core/settings/VojSysOp.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFateFunc.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <cmath>
#include <cstdlib>

namespace {

// Republic-era year: 1912 is year 1, and there is no year 0.
int RocYear(int Year1)
{
    return ConvertYearToEra(Year1, -1911);
}

QString Entry(const QStringList &List, int i)
{
    return i >= 0 && i < List.size() ? List[i] : QString();
}

// "%0.2d": at least two digits with leading zeros.
QString Two(int N)
{
    return N < 0 ? QStringLiteral("-") + QString::number(-N).rightJustified(2, QLatin1Char('0'))
                 : QString::number(N).rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString RocYearText(int Year)
{
    const int roc = RocYear(Year);
    return Translate(QLatin1String(roc < 0 ? "RocYearBefore" : "RocYearText"))
        .replace(QLatin1String("%s"), QString::number(std::abs(roc)));
}

QString TSysOp::ShowDateType(int Year1, int i) const
{
    const auto &captions = TaiwanYear && RocYear(Year1) >= 0 ? DateTypeTWShowStr : DateTypeCLShowStr;
    return i >= 0 && i < 2 ? captions[i] : QString();
}

int TSysOp::ShowYear(int Year1, bool ShowTaiwanYear1) const
{
    if (ShowTaiwanYear1 && TaiwanYear && RocYear(Year1) >= 0)
        return RocYear(Year1);
    return Year1;
}

int TSysOp::ShowYearFix(int Year1) const
{
    return TaiwanYear ? RocYear(Year1) : Year1;
}

QString TSysOp::ShowDate(const TVojDate &VojDate1, quint8 DateType1, bool ShowYMDHLabel, bool ShowTaiwanYear1) const
{
    const bool solar = DateType1 != 0;
    const int y = ShowYear(solar ? VojDate1.Year() : VojDate1.Year_(), ShowTaiwanYear1);
    const QString m = Two(solar ? VojDate1.Month() : VojDate1.Month_());
    const QString d = Two(solar ? VojDate1.Day() : VojDate1.Day_());
    // A solar date inside a lunar leap month is indented by one full-width
    // space so that it lines up with the lunar date printed under it.
    const QString p = solar ? (VojDate1.EMonth() != 0 ? Term::Space : QString())
                            : Entry(Term::EMonth, VojDate1.EMonth());
    const QString Y = QString::number(y);
    if (ShowYMDHLabel) {
        const QString l0 = Entry(Term::DateLabel, 0), l1 = Entry(Term::DateLabel, 1), l2 = Entry(Term::DateLabel, 2);
        const QString sp = QStringLiteral(" ");
        switch (FDateOrder) {
        case 1: return p + m + sp + l1 + sp + d + sp + l2 + sp + Y + sp + l0;
        case 2: return d + sp + l2 + sp + p + m + sp + l1 + sp + Y + sp + l0;
        default: return Y + sp + l0 + sp + p + m + sp + l1 + sp + d + sp + l2;
        }
    }
    const QString &s = FDateSeparator;
    switch (FDateOrder) {
    case 1: return p + m + s + d + s + Y;
    case 2: return d + s + p + m + s + Y;
    default: return Y + s + p + m + s + d;
    }
}

QString TSysOp::ShowDateY_FG(const TVojDate &VojDate1, bool ShowTaiwanYear1) const
{
    QString x;
    if (ShowTaiwanYear1 && TaiwanYear)
        x = QStringLiteral("(%1) ").arg(RocYear(VojDate1.Year_()));
    // Between the solar and the lunar new year the solar year is named instead.
    if (VojDate1.Year_() != VojDate1.Year())
        x = QStringLiteral("(") + Entry(Term::IY, 1) + QString::number(VojDate1.Year()) + QStringLiteral(") ");
    const TPillar &year = VojDate1.P4[0];
    return QString::number(VojDate1.Year_()) + QStringLiteral(" ") + x + Entry(Term::Stem, year.TG()) +
           Entry(Term::Bran, year.DG()) + QStringLiteral(" 年");
}

QString TSysOp::ShowDateYMD1(double DateTime1, bool ShowTime1, bool ShowTaiwanYear1) const
{
    const int y = GetDayNumberYear(DateTime1);
    const QString m = Two(GetDayNumberMonth(DateTime1));
    const QString d = Two(GetDayNumberDay(DateTime1));
    const QString &s = FDateSeparator;
    const QString r = ShowTaiwanYear1 && TaiwanYear ? QStringLiteral("(%1)").arg(RocYear(y)) : QString();
    const QString Y = QString::number(y);
    QString text;
    switch (FDateOrder) {
    case 1: text = m + s + d + s + Y + r; break;
    case 2: text = d + s + m + s + Y + r; break;
    default: text = Y + r + s + m + s + d; break;
    }
    if (ShowTime1) {
        const TDayNumberSplit split = SplitDayNumber(DateTime1);
        const int minutes = split.MSec / 60000;
        text += QStringLiteral("(") + Two(minutes / 60) + QStringLiteral(":") + Two(minutes % 60) + QStringLiteral(")");
    }
    return text;
}
