// The name-analysis section of the natal options ("TVojFateOpName") and the
// reference dates of the nine-palace reading of a name.
#include "engines/fate/VojFateOp.h"

#include "calendar/date/VojDateFunc.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFunc.h"

#include <algorithm>

using namespace OpXML;

namespace {

// Judgement of the stroke numbers 1..81: 0 good, 1 bad, 2 neutral.
constexpr char DefaultGoodBad81[] =
    "010100001101010000110100012101000101020102110100122021210211010101001122210122110";
static_assert(sizeof(DefaultGoodBad81) == 82);

template <class IO, class Op>
void VisitNameHead(IO &io, Op &op)
{
    io.Data(QStringLiteral("FiveMode"), op.FiveMode);
    io.Data(QStringLiteral("NumCycleMode"), op.NumCycleMode);
    io.Data(QStringLiteral("NameLayoutMode"), op.NameLayoutMode);
    io.Data(QStringLiteral("SurMode"), op.SurMode);
    io.Data(QStringLiteral("OutMode"), op.OutMode);
    io.Data(QStringLiteral("DivinMode"), op.DivinMode);
    io.Data(QStringLiteral("GoodBadSymbol"), op.GoodBadSymbol);
    io.Array(QStringLiteral("GoodBad81"), op.GoodBad81, 1);
}

template <class IO, class Op>
void VisitNameTail(IO &io, Op &op)
{
    io.Data(QStringLiteral("ShowWord"), op.ShowWord);
    io.Data(QStringLiteral("ShowWordRadical"), op.ShowWordRadical);
    io.Data(QStringLiteral("ShowWordFive"), op.ShowWordFive);
}

// A date part that is no number counts as the matching part of 1912/10/10.
int DatePart(const QStringList &Parts, int Index, int Default)
{
    bool ok = false;
    const int value = Index < Parts.size() ? Parts.at(Index).toInt(&ok) : 0;
    return ok ? value : Default;
}

double ReadGon9Date(const QString &Text)
{
    const QStringList parts = Text.split(u'/');
    const int year = std::clamp(DatePart(parts, 0, 1912), 1, 9999);
    const int month = std::clamp(DatePart(parts, 1, 10), 1, 12);
    const int day = std::clamp(DatePart(parts, 2, 10), 1, 31);
    return EncodeDayNumber(TWord(year), TWord(month), TWord(day));
}

} // namespace

void TVojFateOp::InitName()
{
    FiveMode = 0;
    NumCycleMode = 0;
    NameLayoutMode = 0;
    SurMode = 1;
    OutMode = 0;
    DivinMode = 0;
    GoodBadSymbol = QStringLiteral("○╳△");
    for (int i = 0; i < 81; ++i)
        GoodBad81[i] = TFateByte(DefaultGoodBad81[i] - '0');
    SetGon9DateAry(Term::Gon9Date.mid(2).join(u' '));
    ShowWord = 0;
    ShowWordRadical = 1;
    ShowWordFive = 1;
}

void TVojFateOp::SaveName(TVojXMLItem &Element) const
{
    TOpWriter writer(Element);
    VisitNameHead(writer, *this);
    writer.Data(QStringLiteral("Gon9DateAry"), GetGon9DateAry());
    VisitNameTail(writer, *this);
}

void TVojFateOp::LoadName(const TVojXMLItem &Element)
{
    TOpReader reader(Element);
    VisitNameHead(reader, *this);
    QString dates;
    if (reader.Data(QStringLiteral("Gon9DateAry"), dates))
        SetGon9DateAry(dates);
    VisitNameTail(reader, *this);
}

namespace {

// A caption written so that SplitDelimitedText reads it back whole: quoted,
// its quotes doubled, when it is empty or holds a blank, a control character,
// a comma or opens with a quote; otherwise as it is, so that files without
// such captions stay as they were.
QString QuotedCaption(const QString &Caption)
{
    const QChar quote(u'"');
    const bool plain = !Caption.isEmpty() && Caption.front() != quote &&
                       std::none_of(Caption.begin(), Caption.end(),
                                    [](QChar c) { return c.unicode() <= 0x20 || c == u','; });
    if (plain)
        return Caption;
    QString doubled = Caption;
    doubled.replace(quote, QStringLiteral("\"\""));
    return quote + doubled + quote;
}

} // namespace

void TVojFateOp::SetGon9DateAry(const QString &AryStr)
{
    const QStringList items = SplitDelimitedText(AryStr, u'"', u',');
    Gon9DateAry.clear();
    for (qsizetype k = 0; 2 * k + 1 < items.size(); ++k) {
        TGon9Date entry;
        entry.Caption = items.at(2 * k);
        entry.DateShow = items.at(2 * k + 1);
        entry.Date = ReadGon9Date(entry.DateShow);
        Gon9DateAry.push_back(entry);
    }
}

QString TVojFateOp::GetGon9DateAry() const
{
    QString text;
    for (const TGon9Date &entry : Gon9DateAry) {
        TWord y = 0, m = 0, d = 0;
        DecodeDayNumber(entry.Date, y, m, d);
        // A caption with a blank is quoted so that it reads back whole.
        text += QuotedCaption(entry.Caption) + u' ' + QString::number(y) + u'/' + QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'))
                + u'/' + QStringLiteral("%1").arg(d, 2, 10, QChar(u'0')) + u' ';
    }
    return TrimLowChars(text);
}

QString TVojFateOp::Gon9DateCaption(double DateTime1) const
{
    const TWord year = GetDayNumberYear(DateTime1);
    for (const TGon9Date &entry : Gon9DateAry)
        if (GetDayNumberYear(entry.Date) == year)
            return entry.Caption;
    return {};
}
