/*
 * Turns the results of a computed date-selection engine into the HTML of its day and double-hour
 * views. SeldayPage writes the shared head, then adds either DayBody, which stacks the fragments
 * of the small helpers into nested tables, or the rows of SeldayHourRows. A row helper with
 * nothing to report returns an empty string, so its row simply drops out. The engine is not
 * changed: where another moment is needed, the code sets it on a local copy. Words are taken from
 * the Term tables by number, so those numbers and the tables' order must stay in step.
 */
#include "screens/selday/VojSeldayPage.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "calendar/zone/VojTimeZone.h"
#include "calendar/zone/VojTimeZoneDic.h"
#include "engines/selday/VojSelday.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncHtml.h"

#include <QLocale>
#include <algorithm>
#include <QStringList>

#include <cmath>

namespace {
const QString &Sep()
{
    return SeldayItemSeparator;
}

QString Span(const char *Class, const QString &Text)
{
    return QStringLiteral("<span class=\"%1\">").arg(QLatin1String(Class)) + Text + QStringLiteral("</span>");
}

QString Conv(const TSeldayPageStyle &Style, const QString &Template)
{
    return Style.Convert ? Style.Convert(Template) : Template;
}

// Hour, minute and second of a moment's time of day, or of a difference of
// days (its sign dropped), to the nearest second.
struct TSeldayHMS
{
    int H = 0, M = 0, S = 0;
};

TSeldayHMS DecodeHMS(double Days)
{
    // The sign goes before the floor so that a negative difference keeps its size: -0.01 day gives
    // 864 seconds, 0:14:24, where flooring -0.01 itself would leave 0.99 of a day.
    double v = std::fabs(Days);
    v -= std::floor(v);
    // Rounding to whole seconds comes before the split, so no field can reach 60; the remainder
    // turns a time less than half a second before midnight into 0:00:00 instead of 24:00:00.
    const long total = std::lround(v * 86400) % 86400;
    return {int(total / 3600), int(total / 60 % 60), int(total % 60)};
}

QString Num(int N)
{
    return QString::number(N);
}

// " <Red>hour</Red> 時 <Red>minute</Red> 分"
bool EnglishInterface()
{
    // Without a language object the answer is false, and the labelled clock form is used.
    return GlobalLang && GlobalLang->LangID() == LangEN;
}

// The English form pads the minute but not the hour, so 9 and 5 give 9:05. The other form writes
// both numbers unpadded, each followed by its unit from DateLabel.
QString HourMinuteText(int H, int M)
{
    // In English the clock's own form: " <Red>10:27</Red>".
    if (EnglishInterface())
        return QStringLiteral(" <span class=\"Red\">%1:%2</span>").arg(H).arg(M, 2, 10, QLatin1Char('0'));
    return QStringLiteral(" <span class=\"Red\">") + Num(H) + QStringLiteral("</span> ") + Term::DateLabel.value(3) +
           QStringLiteral(" <span class=\"Red\">") + Num(M) + QStringLiteral("</span> ") + Term::DateLabel.value(4);
}

// Takes a moment in days and cuts its seconds off rather than rounding the minute: 10:27:45 shows
// as 10:27.
QString HourMinuteText(double Moment)
{
    const TSeldayHMS t = DecodeHMS(Moment);
    return HourMinuteText(t.H, t.M);
}

// A full-width row over the day table's two columns. RowClose also ends the rows that begin with a
// heading cell, because both kinds finish inside one open cell.
const QString RowOpen = QStringLiteral("<tr bgcolor=\"#DDFFDD\" align=\"center\"><td colspan=\"2\">");
const QString RowClose = QStringLiteral("</td></tr>");

QString NoblePairText(const TVojSelday &E)
{
    QString s = Span("Blue", Term::MpSelMisc.value(7));
    // A negative DTHour slot holds no hour. The stock word appears only when both slots are
    // negative; with one valid slot the loop writes that hour alone.
    if (E.DTHour[0] < 0 && E.DTHour[1] < 0)
        return s + Term::Have.value(0) + Sep();
    for (int b : E.DTHour)
        if (b >= 0)
            s += QStringLiteral("<span class=\"RedB\">") + Term::Bran.value(b) + QStringLiteral("</span>") +
                 Span("Blue", Term::DateLabel.value(3));
    return s + Sep();
}

QString DayHexagramText(const TVojSelday &E)
{
    const TPillar &day = E.SeldayDate->P4[PillarDay];
    if (E.VojSeldayOp->DivinMode == 0)
        return Term::Divin64.value(day.SKDivin());
    // Maps a trigram index to its entry in BigNumC, passing over entry 5: upper 0 with lower 5
    // picks entries 9 and 6.
    static constexpr int TrigramNumeral[8] = {9, 1, 2, 3, 4, 6, 7, 8};
    QString s;
    // The two numerals are added only for an HLDivin of at most 63 with both trigram indexes
    // inside the table; otherwise the Divin64s entry stands alone.
    if (day.HLDivin() <= 63) {
        const int u = day.HLDivinUp(), l = day.HLDivinDown();
        if (u >= 0 && u < 8 && l >= 0 && l < 8)
            s = Term::BigNumC.value(TrigramNumeral[u]) + Term::BigNumC.value(TrigramNumeral[l]);
    }
    return s + Term::Divin64s.value(day.HLDivin());
}

// The noble hours already end in a separator and the middle items add their own, so the hexagram
// closes the line without one.
QString DayLine(const TVojSelday &E)
{
    const TVojDate &D = *E.SeldayDate;
    QString s = SeldayNobleHoursText(E);
    s += Span("Blue", Term::Star28.value(D.Star28[PillarDay]) + QStringLiteral("宿")) + Sep();
    s += Span("Purple", Term::BoDay.value(E.BoDay)) + Sep();
    s += Span("Green", Term::CeDay.value(E.CeDay)) + Sep();
    s += Span("Brown", Term::FiveSound.value(D.P4[PillarDay].Five60())) + Sep();
    return s + Span("Blue", DayHexagramText(E));
}

// A zone's display name inside the term row's brackets: "Taipei (Taipei
// Time)" reads "Taipei Time", its place said once; "Oral (West Kazakhstan
// Time)" reads "Oral, West Kazakhstan Time"; a name without brackets stays.
QString ZoneNameOnce(const QString &Name)
{
    const qsizetype open = Name.indexOf(QLatin1String(" ("));
    // Covers a name without a bracket (-1) and one that starts with it (0), which would leave the
    // place empty.
    if (open <= 0 || !Name.endsWith(QLatin1Char(')')))
        return Name;
    // Leaves out the space and opening bracket and the closing one: for "Taipei (Taipei Time)"
    // open is 6 and the size 20, so 11 characters are taken from index 8.
    const QString place = Name.left(open), zone = Name.mid(open + 2, Name.size() - open - 3);
    if (zone.startsWith(place))
        return zone;
    return place + (EnglishInterface() ? QStringLiteral(", ") : QString(QChar(0xFF0C))) + zone;
}

QString SolarTermRow(const TVojDate &D)
{
    if (D.JHnToday < 0)
        return QString();
    int h = 0, m = 0, sec = 0;
    const double termTime = D.AccJHTime(D.JHnToday, h, m, sec);
    QString s = RowOpen;
    const double dayTime = D.DateTime() - std::floor(D.DateTime());
    // Only an even term index can get this prefix, and only when the page's time of day is past
    // the term; a moment exactly on the term does not.
    if (D.JHnToday % 2 == 0 && dayTime > termTime)
        s += Term::JH0AB.value(1);
    const TVojTimeZone *zone = D.VojTimeZone();
    const QString id = zone ? zone->ID() : QString();
    // Without a dictionary the zone's own ID serves as its name.
    const QString name = ZoneNameOnce(ZoneDictionary ? ZoneDictionary->DisplayName(id) : id);
    // An index of 24 or more wraps for the name, so 25 reads entry 1. The parity test above is
    // unaffected, 24 being even.
    s += Span("Blue", Term::JH.value(D.JHnToday % 24)) + QStringLiteral(" <span class=\"Green\">(") +
         name.toHtmlEscaped() + QStringLiteral(")</span>") + HourMinuteText(h, m);
    return s + RowClose;
}

QString EarthKingRow(const TVojDate &D)
{
    if (D.TWnToday < 0)
        return QString();
    int h = 0, m = 0, sec = 0;
    D.AccTWTime(D.TWnToday, h, m, sec);
    // Without a zone the row still appears with its time, and only the place is empty.
    const TVojTimeZone *zone = D.VojTimeZone();
    return RowOpen + Term::MpSelMisc.value(9) + QStringLiteral(" <span class=\"Green\">") +
           (zone ? zone->Location().Toponym().toHtmlEscaped() : QString()) + QStringLiteral("</span>") +
           HourMinuteText(h, m) + RowClose;
}

QString MoonPhaseRow(const TVojDate &D)
{
    const int type = int(D.MoonPhase.MoonPhaseType);
    if (type == 0)
        return QString();
    // The remainder turns MonthDayAll_ into a table index: 29 gives entry 0 of SmallBig and 30
    // gives entry 1.
    return RowOpen + Term::EMonth.value(D.EMonth()) + Term::LunarMonth.value(D.Month_()) + Term::DateLabel.value(1) +
           Term::SmallBig.value(D.MonthDayAll_ % 29) + Term::MoonPhaseSymbol.value(type) + Term::MoonPhase.value(type) +
           HourMinuteText(D.MoonPhase.DateTime) + RowClose;
}

QString EclipseRow(const TVojDate &D)
{
    QString symbol, name;
    double moment = 0;
    bool see = false;
    // The solar eclipse is tested first, so a date carrying both kinds shows the solar one alone.
    if (D.SolarEclipse.EclipseType != TSolarEclipseType::None) {
        symbol = Term::IYSymbol.value(1);
        name = Term::SolarEclipse.value(int(D.SolarEclipse.EclipseType));
        moment = D.SolarEclipse.DateTime;
        see = D.SolarEclipse.See;
    } else if (D.MoonEclipse.EclipseType != TMoonEclipseType::None) {
        symbol = Term::IYSymbol.value(0);
        name = Term::MoonEclipse.value(int(D.MoonEclipse.EclipseType));
        moment = D.MoonEclipse.DateTime;
        see = D.MoonEclipse.See;
    } else {
        return QString();
    }
    return RowOpen + symbol + QStringLiteral(" ") + Span("Blue", name + Term::Look.value(see ? 1 : 0)) +
           HourMinuteText(moment) + RowClose;
}

QString SpecialDayRow(const TVojSelday &E)
{
    const TVojDate &D = *E.SeldayDate;
    QString items;
    const auto add = [&items](const QString &Text) { items += Text + Sep(); };
    if (D.Week == 1)
        add(Term::MpSelMisc.value(10));
    // An FU3 entry counts only at exactly 0, and entry i then adds word 40 + i: FU3[2] == 0 gives
    // word 42.
    for (int i = 0; i < 3; ++i)
        if (E.FU3[i] == 0)
            add(Term::MpSelMisc.value(40 + i));
    // The SelGodMisc flags are read in two groups, 4, 5, 0 here and 1, 2, 3 below, because the
    // order of these calls is the order of the items on the page.
    for (int k : {4, 5, 0})
        if (E.SelGodMisc[k])
            add(Term::SelGodMisc.value(k));
    if (E.HowY != 0 && E.HowJ != 0)
        add(QStringLiteral("<span class=\"RedB\">") + IntToChineseNum(E.HowY, false) + QStringLiteral("</span>") +
            Term::MpSelMisc.value(11) + QStringLiteral("<span class=\"RedB\">") + IntToChineseNum(E.HowJ, false) +
            QStringLiteral("</span>") + Term::MpSelMisc.value(12));
    // Lists the hour branches whose WTHour value equals the day's own. With WTDay 8 and an 8 in
    // WTHour at 0 and 9, branches 0 and 9 follow the star's name.
    if (E.WTDay == 2 || E.WTDay == 8) {
        QString branches;
        for (int b = 0; b < 12; ++b)
            if (E.WTHour[b] == E.WTDay)
                branches += Term::Bran.value(b);
        add(Term::MpSelMisc.value(13) + Span("Blue", Term::WTStar.value(E.WTDay)) + Span("RedB", branches) +
            Term::DateLabel.value(3));
    }
    for (int k : {1, 2, 3})
        if (E.SelGodMisc[k])
            add(Term::SelGodMisc.value(k));
    return items.isEmpty() ? QString() : RowOpen + items + RowClose;
}

// Writes the names in the order the options give, keeping those that are switched on, set for the
// day and not in Never. With Order {2, 0, 1}, everything shown and Set {true, false, true}, the
// result is name 2, then name 0. The shared N makes arrays of different length a compile error.
template <std::size_t N>
QString ShownItems(const QStringList &Names, const std::array<int, N> &Order, const std::array<bool, N> &Show,
                   const std::array<bool, N> &Set, std::initializer_list<int> Never = {})
{
    QString s;
    for (std::size_t p = 0; p < N; ++p) {
        const int i = Order[p];
        // Order holds indexes, not flags, so each is checked before it reads Show and Set. An
        // index that occurs twice in Order is written twice.
        if (i < 0 || std::size_t(i) >= N || !Show[i] || !Set[i])
            continue;
        if (std::find(Never.begin(), Never.end(), i) != Never.end())
            continue;
        s += Names.value(i) + Sep();
    }
    return s;
}

QString ActivityItems(const TVojSelday &E, int List)
{
    const TVojSeldayOp &op = *E.VojSeldayOp;
    const QString s = ShownItems(Term::SelUse, op.SelUseOrder, op.SelUseShow, E.SelUse[List]);
    // The stock word also appears when activities are set for the day but the options hide them.
    return s.isEmpty() ? Term::MpSelMisc.value(17) + Sep() : s;
}

QString ClashText(const TVojSelday &E)
{
    return Span("Brown", Term::MpSelMisc.value(5) + Term::Bir12.value(E.DashP4[PillarDay].DG())) + Sep() +
           Span("Green", Term::MpSelMisc.value(6) + Term::Pos4.value(E.KillPos));
}

QString ClashPillarText(const TVojSelday &E)
{
    const TPillar &p = E.DashP4[PillarDay];
    return QStringLiteral("<span class=\"Purple\">") + Term::Stem.value(p.TG()) + Term::Bran.value(p.DG()) +
           QStringLiteral(" <span class=\"Red\">") + FormatAgePair(p.Age()) + QStringLiteral("</span> ") +
           Term::Age.value(1) + QStringLiteral("</span>");
}

QString CalledPillarsText(const TVojSelday &E)
{
    QString s = QStringLiteral("<span class=\"Blue\">");
    // Separators go between pillars here, not after each one as in the other lists. The flag,
    // rather than the loop position, decides, because leading slots with a negative stem are
    // skipped.
    bool first = true;
    for (const TPillar &p : E.DFPP) {
        if (p.TG() < 0)
            continue;
        if (!first)
            s += Sep();
        first = false;
        s += Term::Stem.value(p.TG()) + Term::Bran.value(p.DG()) + QStringLiteral("<span class=\"Red\"> ") +
             Num(p.Age()) + QStringLiteral("</span> ") + Term::Age.value(1);
    }
    return s + QStringLiteral("</span>");
}

QString DirectionCells(const TVojSelday &E)
{
    QString s;
    // These five must keep the order of the headings that DayBody writes above them.
    for (int x : {E.XiShenSeat8Pos, E.FuShenSeat8Pos, E.CaiShenSeat8Pos, E.YangGuiSeat8Pos, E.YinGuiSeat8Pos})
        s += QStringLiteral("<td>") + Term::Seat8Pos.value(x) + QStringLiteral("</td>");
    return s;
}

QString PlaceText(const TVojTimeZone *Zone)
{
    if (!Zone)
        return QString();
    const TVojLocation &loc = Zone->Location();
    return Span("Blue", loc.Toponym()) + QStringLiteral(" / ") + loc.Longitude().DisplaySeat() +
           QStringLiteral(" <span class=\"Green\">") + loc.Longitude().DisplayAngle() + QStringLiteral("</span>") +
           QStringLiteral(" / ") + loc.Latitude().DisplaySeat() + Span("Green", loc.Latitude().DisplayAngle());
}

QString TrueSunText(const TVojTimeZone *Zone)
{
    const double d = Zone ? Zone->AdjTrueSunTime() : 0;
    const TSeldayHMS t = DecodeHMS(d);
    // Hours are folded into minutes, so a difference of 1:05:20 reads 65 minutes 20 seconds. The
    // sign shows only in the leading word: -0.0125 day gives word 11 with 18 minutes 0 seconds,
    // and zero takes word 12 like a positive difference.
    const int minutes = t.H * 60 + t.M;
    return (d < 0 ? Span("Blue", Term::MpMisc.value(11)) : Span("Red", Term::MpMisc.value(12))) +
           QStringLiteral(" <span class=\"Red\">") + Num(minutes) + QStringLiteral("</span> ") +
           Term::DateLabel.value(4) + QStringLiteral(" <span class=\"Red\">") + Num(t.S) + QStringLiteral("</span> ") +
           Term::DateLabel.value(5);
}

QString PageHead(const TSeldayPageStyle &Style, const char *Background)
{
    const QString head = Conv(
        Style,
        QStringLiteral("<html><head>\n"
                       "<meta charset=\"UTF-8\" name=\"viewport\" content=\"width=device-width,initial-scale=1\" />\n"
                       "<style><!--\n"
                       "body {font-size: %1%; font-family:\"%2\";}\n"
                       "table {font-size: 100%;}\n"
                       "--></style>\n"
                       "<link href=\"%3voj.css\" rel=\"stylesheet\" type=\"text/css\" />\n"
                       "</head>\n"
                       "<body background=\"%3%4\">\n"));
    // One call fills the four places in a single pass, so a per cent sign followed by a digit in a
    // font name or path is not taken for another place. The C locale keeps the decimal point that
    // CSS needs: a scale of 1.25 gives 125.0.
    return head.arg(QLocale::c().toString(Style.HtmlViewScale * 100, 'f', 1), CssFontFamily(Style.FontFamily),
                    Style.ImagePath, QLatin1String(Background));
}

QString DayBody(const TVojSelday &E, const TSeldayPageStyle &Style, const QString &TestStr)
{
    const TVojDate &D = *E.SeldayDate;
    const TVojSeldayOp &op = *E.VojSeldayOp;
    // The place at the day's own moment: the shared zone keeps whatever
    // moment it was last given, and the sun times belong to the page's day.
    TVojTimeZone dayZone;
    // Stays null when the date has no zone. The place is then left empty and the sun times fall
    // back to 0, but the rows are still written.
    const TVojTimeZone *zone = nullptr;
    if (const TVojTimeZone *shared = D.VojTimeZone()) {
        dayZone.Assign(*shared);
        dayZone.SetDateTime(D.ZoneDateTime());
        zone = &dayZone;
    }
    // The template ends inside an open cell, so whoever uses it must add the content and then
    // close the cell and row; listRow does both for the plain lists.
    const QString rowTh = QStringLiteral("<tr><th bgcolor=\"#%1\" align=\"center\">%2</th><td bgcolor=\"#%3\">");
    const auto listRow = [&](const char *Th, const char *Td, const QString &Caption, const QString &Items) {
        return Conv(Style, rowTh.arg(QLatin1String(Th), Caption, QLatin1String(Td))) + Items + RowClose + '\n';
    };
    QString s = SeldayTestBlock(TestStr, Style) + '\n';
    s += QStringLiteral("<table cellpadding=\"0\" cellspacing=\"1\" class=\"tdRed1\" align=\"center\" width=\"100%\">"
                        "<tr><td>\n"
                        "<table cellpadding=\"1\" cellspacing=\"1\" class=\"tdRed1\" align=\"center\" width=\"100%\">\n"
                        "<tr bgcolor=\"#DDFFDD\" align=\"center\"><td colspan=\"2\">") +
         DayLine(E) + RowClose + '\n';
    // A row with nothing to show adds just a line feed. The list fixes the order on the page.
    for (const QString &row : {SolarTermRow(D), EarthKingRow(D), MoonPhaseRow(D), EclipseRow(D), SpecialDayRow(E)})
        s += row + '\n';
    s += listRow("F5DDB4", "FCF3E4", QStringLiteral("吉神"),
                 ShownItems(Term::SelGodGood, op.SelGodGoodOrder, op.SelGodGoodShow, E.SelGodGood));
    // The three general marks are the hour spirits' business, never the day's.
    s += listRow("F5DDB4", "FCF3E4", QStringLiteral("凶神"),
                 ShownItems(Term::SelGodBad, op.SelGodBadOrder, op.SelGodBadShow, E.SelGodBad, {150, 151, 152}));
    // The three activity rows read lists 0, 1 and 2 of SelUse, under one shared order and one set
    // of visibility options.
    s += listRow("FFA4A4", "FFE1E1", QStringLiteral("憲宜"), ActivityItems(E, 0));
    s += listRow("FFA4A4", "FFE1E1", QStringLiteral("協紀"), ActivityItems(E, 1));
    s += listRow("FFA4A4", "FFE1E1", QStringLiteral("通宜"), ActivityItems(E, 2));
    s += Conv(Style, rowTh.arg(QStringLiteral("B9B9FF"), QStringLiteral("其它"), QStringLiteral("E6E6FF"))) + '\n';
    s += Conv(Style, QStringLiteral("沖煞：")) + ClashText(E) + QStringLiteral("<br>\n");
    s += Conv(Style, QStringLiteral("正沖：")) + ClashPillarText(E) + QStringLiteral("<br>\n");
    s += Conv(Style, QStringLiteral("的呼：")) + CalledPillarsText(E) + QStringLiteral("<br>\n");
    s += Conv(Style, QStringLiteral("胎神：胎神占")) + Span("Blue", Term::BabyGod.value(E.BabyGod)) + Sep() +
         Span("Green", Term::BabyGodSeat.value(E.BabyGodSeat)) + QStringLiteral("<br>\n") + RowClose + '\n';
    s += Conv(Style, rowTh.arg(QStringLiteral("FFB3FF"), QStringLiteral("吉方"), QStringLiteral("FFECFF"))) + '\n';
    s += Conv(Style,
              QStringLiteral("<table cellpadding=\"3\" cellspacing=\"1\" class=\"tdRed1\"><tr bgcolor=\"#FFE1E1\">"
                             "<th>喜神</th><th>福神</th><th>財神</th><th>陽貴</th><th>陰貴</th></tr>\n"));
    s += QStringLiteral("<tr bgcolor=\"#FFECFF\" class=\"Blue\">") + DirectionCells(E) +
         QStringLiteral("</tr></table>\n");
    s += RowClose + '\n';
    s += Conv(Style, rowTh.arg(QStringLiteral("8CFF8C"), QStringLiteral("太陽時"), QStringLiteral("DDFFDD"))) + '\n';
    s += Conv(Style, QStringLiteral("經緯度：")) + PlaceText(zone) + QStringLiteral("<br>\n");
    s += Conv(Style, QStringLiteral("真太陽時比平均太陽時")) + TrueSunText(zone) + QStringLiteral("<br>\n");
    const QStringList sunWords{QStringLiteral("日出："), QStringLiteral("正午："), QStringLiteral("日落：")};
    // Must stay in the order of sunWords, since the loop pairs them by index. A fallback 0 prints
    // as hour 0, minute 0.
    const double sun[3] = {zone ? zone->SunriseTime() : 0, zone ? zone->NoonTime() : 0, zone ? zone->SunsetTime() : 0};
    for (int i = 0; i < 3; ++i)
        s += Conv(Style, sunWords.at(i)) + HourMinuteText(sun[i]) + QStringLiteral("<br>\n");
    // Closes the sun-time cell, the inner and the outer table, and also the body and html elements
    // that PageHead opened.
    return s + QStringLiteral("</td></tr>\n</table>\n</td></tr></table>\n</body>\n</html>");
}

QString HourSpirits(const std::array<bool, SelGodHourCount> &Flags)
{
    // Flag 29 overrides the rest: the hour shows two fixed words and no spirit names.
    if (Flags[29])
        return QStringLiteral("<span class=\"RedB\">") + Term::MpSelMisc.value(25) + QChar(0xFF0C) +
               Term::MpSelMisc.value(26) + QStringLiteral("</span>");
    // Joins the set names of one index range under a heading word. With flags 3 and 31 set, the
    // first call writes a line with name 3 and the second a line with name 31; a range with no
    // flag set leaves out its heading too.
    const auto part = [&Flags](int From, int To, const char *BoldClass, const char *Class, int Word) {
        QStringList names;
        for (int i = From; i <= To; ++i)
            if (Flags[i])
                names << Term::SelGodHour.value(i);
        if (names.isEmpty())
            return QString();
        return QStringLiteral("<span class=\"%1\">").arg(QLatin1String(BoldClass)) + Term::MpSelMisc.value(Word) +
               QStringLiteral(":</span><span class=\"%1\">").arg(QLatin1String(Class)) + names.join(Sep()) +
               QStringLiteral("</span><br>");
    };
    return part(0, 28, "PeachB", "Peach", 34) + part(29, 49, "BrownB", "Brown", 35);
}
} // namespace

QString SeldayNobleHoursText(const TVojSelday &Engine)
{
    QString s = NoblePairText(Engine);
    const TVojDate &D = *Engine.SeldayDate;
    // Only a middle term, which has an odd index here, can bring a second pair.
    if (D.JHnToday < 0 || D.JHnToday % 2 == 0)
        return s;
    // The pair on the other side of the middle term, from a copy of the day
    // half a minute across the term's moment.
    int y = 0, m = 0, d = 0, h = 0, mi = 0, sec = 0;
    D.AccJHDateTime(D.JHnToday, y, m, d, h, mi, sec);
    // When the date's current term is already today's term, its moment lies past the change, so
    // the other side is the time before it.
    const bool afterTerm = D.JHn == D.JHnToday;
    // Puts the term on the same scale as the date input: whole days plus the seconds of the day
    // over 86400.
    const double term = EncodeDayNumber(TWord(y), TWord(m), TWord(d)) + (h * 3600 + mi * 60 + sec) / 86400.0;
    TVojSelday other;
    other.VojSeldayOp->Assign(*Engine.VojSeldayOp);
    other.SeldayDate->Assign(D);
    // Steps over the term to the side the day is not on. For a term at 14:20:10 and a day moment
    // of 16:00, the copy is set to 14:19:40.
    other.SeldayDate->SetInputDateTime(term + (afterTerm ? -30.0 : 30.0) / 86400);
    // Has to follow the options, the date and the new moment, because the pair compared below is
    // computed from them.
    other.AccSelday();
    // The other pair is added only if it differs in some slot and holds at least one hour, so the
    // stock word for no hours never follows the mark.
    if ((other.DTHour[0] != Engine.DTHour[0] || other.DTHour[1] != Engine.DTHour[1]) &&
        (other.DTHour[0] >= 0 || other.DTHour[1] >= 0)) {
        // The other pair lies before the term when the day's own moment is
        // already past it, and after it otherwise.
        s += Term::MpSelMisc.value(afterTerm ? 46 : 47) + NoblePairText(other);
    }
    return s;
}

QString SeldayTestBlock(const QString &TestStr, const TSeldayPageStyle &Style)
{
    if (TestStr.isEmpty())
        return QString();
    // Three marks shape the check text: a colon starts the second cell, and a closing bracket or a
    // full stop ends a line. "A:x(1)y.B:z" becomes the lines "A：x(1)", "y" and "B：z", giving a row
    // for A with x(1) and y below each other, then a row for B with z.
    QString text = TestStr;
    text.replace(QLatin1Char(':'), QStringLiteral("：</td><td>"));
    text.replace(QLatin1Char(')'), QStringLiteral(")\n"));
    text.replace(QLatin1Char('.'), QStringLiteral("\n"));
    // Searched for line by line after the split. It still matches, because the break was put
    // behind the closing bracket and not in its place.
    const QString bad = QLatin1Char('(') + Term::GoodBad.value(1) + QLatin1Char(')');
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString s =
        Translate(QStringLiteral("Test")) + QChar(0xFF1A) +
        Conv(Style,
             QStringLiteral(
                 "<table cellpadding=\"0\" cellspacing=\"1\" class=\"tdRed1\" align=\"center\" width=\"100%\">"
                 "<tr><td>\n"
                 "<table cellpadding=\"1\" cellspacing=\"1\" class=\"tdRed1\" align=\"center\" width=\"100%\">\n"));
    bool open = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        line.replace(bad, QStringLiteral("<span class=\"RedB\">") + bad + QStringLiteral("</span>"));
        // A full-width colon marks a line that has a caption and so begins a new row. The first
        // line opens one even without a colon, so later lines have a cell to continue in.
        if (i == 0 || line.contains(QChar(0xFF1A))) {
            if (open)
                s += QStringLiteral("</td></tr>\n");
            s += QStringLiteral("<tr bgcolor=\"#E6E6FF\" valign=\"top\"><td nowrap width=\"1%\">") + line;
            open = true;
        } else {
            s += QStringLiteral("<br>") + line;
        }
    }
    if (open)
        s += QStringLiteral("</td></tr>\n");
    return s + QStringLiteral("</table></td></tr></table><p>");
}

QString SeldayHourRows(const TVojSelday &Engine)
{
    const int d = Engine.SeldayDate->P4[PillarDay].TG();
    QString s;
    for (int k = 1; k <= 12; ++k) {
        // Rows run from branch 1 to 11 and end with branch 0. The branch, not the row number,
        // indexes SelGodHour.
        const int b = k % 12;
        // Each row spans two hours: row 1 runs 23~01, row 2 starts at 2 * 2 - 3 = 1, and row 12
        // runs 21~23. Row 1 is set apart because the formula would give -1.
        const int start = k == 1 ? 23 : 2 * k - 3;
        const int stem = GetHourStem(d, b);
        const QString cell1 = QStringLiteral("<span class=\"BlueB\">%1%2</span><br><span class=\"Purple\">%3~%4</span>")
                                  .arg(Term::Stem.value(stem), Term::Bran.value(b))
                                  .arg(start, 2, 10, QLatin1Char('0'))
                                  .arg((start + 2) % 24, 2, 10, QLatin1Char('0'));
        // The clashing pillar lies four stems and six branches on, wrapping at 10 and 12: stem 7
        // with branch 1 gives stem 1 with branch 7.
        const QString cell2 = Term::Stem.value((stem + 4) % 10) + Term::Bran.value((b + 6) % 12);
        const QString cell3 = Span("GreenB", Term::Pos4.value(GetThreeKillQuarter(b)));
        s += QStringLiteral("<tr bgcolor=\"#%1\" align=\"center\" valign=\"top\">")
                 .arg(k % 2 ? QStringLiteral("F0FFF0") : QStringLiteral("DDFFDD")) +
             QStringLiteral("<td nowrap>") + cell1 + QStringLiteral("</td><td nowrap>") + cell2 +
             QStringLiteral("</td><td nowrap>") + cell3 + QStringLiteral("</td><td align=\"left\">") +
             HourSpirits(Engine.SelGodHour[b]) + QStringLiteral("</td></tr>\n");
    }
    return s;
}

// Body goes in as it stands, neither escaped nor converted, so it must already be HTML.
QString SeldayHeadPage(const TSeldayPageStyle &Style, const QString &Body)
{
    return PageHead(Style, "BackRed.png") + Body + QStringLiteral("\n</body>\n</html>");
}

QString SeldayPage(const TVojSelday &Engine, TSeldayBookType View, const TSeldayPageStyle &Style,
                   const QString &TestStr)
{
    // Any other view falls through to the hour page. DayBody closes the document itself, while the
    // hour page closes it here.
    if (View == TSeldayBookType::Day)
        return PageHead(Style, "BackRed.png") + DayBody(Engine, Style, TestStr);
    return PageHead(Style, "BackYellow.png") +
           Conv(
               Style,
               QStringLiteral(
                   "<table cellpadding=\"0\" cellspacing=\"1\" class=\"tdGreen1\" align=\"center\" width=\"100%\"><tr><td>\n"
                   "<table cellpadding=\"1\" cellspacing=\"1\" class=\"tdGreen1\" align=\"center\" width=\"100%\">\n"
                   "<tr class=\"tdGreen2\" align=\"center\"><th nowrap>時辰</th><th nowrap>正沖</th><th>煞</th>"
                   "<th nowrap>吉凶神</th></tr>\n")) +
           SeldayHourRows(Engine) + QStringLiteral("</table>\n</td></tr></table>\n</body>\n</html>");
}
