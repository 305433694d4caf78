// Pages that repeat one line per member of a term-table list, built from
// the lists of the current language so captions follow it and keys stay.
#include "shell/settings/VojOpPages.h"

#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <array>

namespace {

// "Prefix.i,Kind,List[i]" for every entry.
QString ListPage(const QString &Prefix, const QString &Kind, const QStringList &List, int Count,
                 const QString &Tail = QString())
{
    // Count, not the list's length, sets the number of rows. A list that is too short gives rows
    // with an empty caption, so the keys are the same in every language. Tail follows the caption
    // directly and must bring its own comma.
    QString lines;
    for (int i = 0; i < Count; ++i)
        lines += QStringLiteral("%1.%2,%3,%4%5\n").arg(Prefix).arg(i).arg(Kind, List.value(i), Tail);
    return lines;
}

// Entries are positions in Term::Star. The row key uses the place in this array instead, so
// reordering it would tie stored switches to other stars.
constexpr std::array<int, 16> FlowStarShowIndex{14, 15, 16, 17, 18, 52, 53, 54, 55, 23, 29, 30, 25, 26, 86, 94};

} // namespace

QString TenStarShowOpStr()
{
    return ListPage(QStringLiteral("TenStarShow"), QStringLiteral("TG"), Term::TenStar, 10, QStringLiteral(","));
}

QString GodShowOpStr()
{
    return ListPage(QStringLiteral("GodShow"), QStringLiteral("v"), Term::God, 52);
}

QString StarShowOpStr(const QString &Prefix)
{
    QString lines;
    const QString parent = Translate(QStringLiteral("ParentLevel"));
    // Stars 72 to 83 get the parent-level word after their name; 71 and 84 stay plain. The rows of
    // both users of this page differ only in Prefix.
    for (int i = 0; i < 96; ++i) {
        QString caption = Term::Star.value(i);
        if (i >= 72 && i <= 83)
            caption += QLatin1Char(' ') + parent;
        lines += QStringLiteral("%1.%2,v,%3\n").arg(Prefix).arg(i).arg(caption);
    }
    return lines;
}

QString ShowBorshyhOpStr()
{
    return ListPage(QStringLiteral("ShowBorshyh"), QStringLiteral("v"), Term::BSShow, 12);
}
QString ShowJCOpStr()
{
    return ListPage(QStringLiteral("ShowJC"), QStringLiteral("v"), Term::JC, 12);
}
QString ShowSCOpStr()
{
    return ListPage(QStringLiteral("ShowSC"), QStringLiteral("v"), Term::SC, 12);
}
QString ShowMiscStarOpStr()
{
    return ListPage(QStringLiteral("ShowMiscStar"), QStringLiteral("v"), Term::MiscStar, 31);
}

QString ShowFlowStarOpStr(const QString &Prefix)
{
    QString lines;
    // Row 5 of level 1 is keyed ShowFlowStar1.5 and shows the name of star 52.
    for (int i = 0; i < int(FlowStarShowIndex.size()); ++i)
        lines += QStringLiteral("%1.%2,v,%3\n").arg(Prefix).arg(i).arg(Term::Star.value(FlowStarShowIndex[i]));
    return lines;
}

QString Change4OpStr()
{
    // These keys read C4.0 to C4.9; the colour rows C4[Color]0 onwards are separate settings.
    return ListPage(QStringLiteral("C4"), QStringLiteral("TG"), Term::Stem, 10, QStringLiteral(","));
}

QString ProDataOpStr()
{
    QString lines;
    const QString palace = Term::MpBgMisc.value(30);
    for (int i = 0; i < 12; ++i)
        lines += QStringLiteral("ProDataDG.%1,TG,%2%3\n").arg(i).arg(Term::Bran.value(i), palace);
    return lines;
}

QString ProDataDGOpStr()
{
    QString lines;
    for (int i = 0; i < 14; ++i) {
        // The caption counts from 1 while the key counts from 0.
        QString caption = QStringLiteral("%1：").arg(i + 1);
        // Entry 0 of ProSymbol is skipped. Each other entry is a string with one character per
        // level, and row i collects character i of each; a string too short adds only the space.
        for (int j = 1; j < Term::ProSymbol.size(); ++j)
            caption += QLatin1Char(' ') + Term::ProSymbol[j].mid(i, 1);
        lines += QStringLiteral("ProDataID.%1,TG,%2\n").arg(i).arg(caption);
    }
    return lines;
}

QString TKTUOpStr(const QString &Prefix)
{
    QString lines;
    // Cut to twelve, so the choices of each stem are exactly the branches in order.
    const QString branches = Term::Bran.mid(0, 12).join(QLatin1Char(','));
    for (int i = 0; i < 10; ++i)
        lines += QStringLiteral("%1.%2,TG,%3,%4\n").arg(Prefix).arg(i).arg(Term::Stem.value(i), branches);
    return lines;
}

QString GoodBad81OpStr()
{
    QString choices;
    for (int k = 0; k < 3; ++k)
        choices += QStringLiteral(",%1 %2").arg(Term::GoodBad1.value(k), Term::GoodBad.value(k));
    QString lines;
    const QString stroke = Term::MpNameMisc.value(6);
    // Stroke numbers start at 1, and so do the keys. Both %1 marks take n, so 7 gives the key
    // GB81.7 and a caption starting with 7.
    for (int n = 1; n <= 81; ++n)
        lines += QStringLiteral("GB81.%1,TG,%1 %2%3\n").arg(n).arg(stroke, choices);
    return lines;
}

QString Star99DocOpStr()
{
    QString lines = QStringLiteral("Def.Star99Doc,Refresh,清空「自訂九星解說」內容\n");
    // The key joins two digits from 1 to 9, row first: r = 3, c = 8 gives Star99Doc.38. No digit
    // is 0, so the 81 keys run from 11 to 99 with gaps.
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            lines += QStringLiteral("Star99Doc.%1%2,Doc,雙星%1%2,\n").arg(r).arg(c);
    return lines;
}
