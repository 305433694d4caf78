// The name-analysis section of the natal options ("TVojFateOpName") and the
// reference dates of the nine-palace reading of a name.
#include "engines/fate/VojFateOp.h"

#include "calendar/date/VojDateFunc.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFunc.h"

#include <algorithm>
#include <string_view>

using namespace OpXML;

namespace {

// Judgement of the stroke numbers 1..81: 0 good, 1 bad, 2 neutral.
constexpr char DefaultGoodBad81[] = "010100001101010000110100012101000101020102110100122021210211010101001122210122110";
static_assert(sizeof(DefaultGoodBad81) == 82);

using R = TOptionRows<TVojFateOp>;
using F = TVojFateOpFields;

// Every option of the section in the order the options file writes them;
// the reference dates (a list of their own) stand before ShowWord.
constexpr TOptionField<TVojFateOp> NameFieldRows[] = {
    R::Row<&F::FiveMode>("FiveMode").Def(0).Choices(3).Word(u"五行排法").Screen(),
    R::Row<&F::NumCycleMode>("NumCycleMode").Def(0).Choices(2).Word(u"筆劃循環排法").Screen(),
    R::Row<&F::NameLayoutMode>("NameLayoutMode").Def(0).Choices(2).Word(u"姓名格局算法").Screen(),
    R::Row<&F::SurMode>("SurMode").Def(1).Choices(2).Word(u"複姓人格排法").Screen(),
    R::Row<&F::OutMode>("OutMode").Def(0).Choices(3).Word(u"外格排法").Screen(),
    R::Row<&F::DivinMode>("DivinMode").Def(0).Choices(5).Word(u"名卦排法").Screen(),
    // The screen chooses the symbols from a list of sets.
    R::Row<&F::GoodBadSymbol>("GoodBadSymbol").DefText(u"○╳△").Word(u"吉凶$"),
    // Stroke numbers 1..81 at elements 0..80.
    R::Row<&F::GoodBad81>("GoodBad81").FirstNumber(1).Choices(3).Word(u"筆劃吉凶").Screen("GB81"),
    R::Row<&F::ShowWord>("ShowWord").Def(0).Choices(3).Word(u"顯示文字").Screen(),
    R::Row<&F::ShowWordRadical>("ShowWordRadical").Def(1).Choices(2).Word(u"顯示文字部首").Screen(),
    R::Row<&F::ShowWordFive>("ShowWordFive").Def(1).Choices(2).Word(u"顯示文字納音").Screen(),
};

constexpr std::size_t Gon9DatesAt = 8;
static_assert(std::string_view(NameFieldRows[Gon9DatesAt].Key) == "ShowWord");

// The options before and after the reference dates.
std::span<const TOptionField<TVojFateOp>> NameHead()
{
    return std::span(NameFieldRows).first(Gon9DatesAt);
}
std::span<const TOptionField<TVojFateOp>> NameTail()
{
    return std::span(NameFieldRows).subspan(Gon9DatesAt);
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

std::span<const TOptionField<TVojFateOp>> TVojFateOp::NameFields()
{
    return NameFieldRows;
}

void TVojFateOp::InitName()
{
    ApplyOptionDefaults(*this, NameFields());
    for (int i = 0; i < 81; ++i)
        GoodBad81[i] = TFateByte(DefaultGoodBad81[i] - '0');
    SetGon9DateAry(Term::Gon9Date.mid(2).join(u' '));
}

void TVojFateOp::SaveName(TVojXMLItem &Element) const
{
    TOpWriter writer(Element);
    const TVojFateOp &op = *this;
    VisitOptionFields(writer, op, NameHead());
    writer.Data(QStringLiteral("Gon9DateAry"), GetGon9DateAry());
    VisitOptionFields(writer, op, NameTail());
}

void TVojFateOp::LoadName(const TVojXMLItem &Element)
{
    TOpReader reader(Element);
    VisitOptionFields(reader, *this, NameHead());
    QString dates;
    if (reader.Data(QStringLiteral("Gon9DateAry"), dates))
        SetGon9DateAry(dates);
    VisitOptionFields(reader, *this, NameTail());
}

namespace {

// A caption written so that SplitDelimitedText reads it back whole: quoted,
// its quotes doubled, when it is empty or holds a blank, a control character,
// a comma or opens with a quote; otherwise as it is, so that files without
// such captions stay as they were.
QString QuotedCaption(const QString &Caption)
{
    const QChar quote(u'"');
    const bool plain =
        !Caption.isEmpty() && Caption.front() != quote &&
        std::none_of(Caption.begin(), Caption.end(), [](QChar c) { return c.unicode() <= 0x20 || c == u','; });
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
        text += QuotedCaption(entry.Caption) + u' ' + QString::number(y) + u'/' +
                QStringLiteral("%1").arg(m, 2, 10, QChar(u'0')) + u'/' +
                QStringLiteral("%1").arg(d, 2, 10, QChar(u'0')) + u' ';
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
