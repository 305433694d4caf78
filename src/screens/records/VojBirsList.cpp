/*
 * Builds the statement that lists one person's chart records, turns each row into a title, a
 * picture name and two detail lines, and chooses the form that edits a record. BirsTableOf gives
 * the table for BirsListQuery; MakeBirsItem then wraps the current row in a TRowContext and hands
 * it to the Fill function of the module. The functions keep no state between calls. The module
 * numbers and the iGetType numbers are read both by the row texts and by BirsEditForm, so a change
 * to either has to be made in both places.
 */
#include "screens/records/VojBirsList.h"

#include "core/db/VojDBBirSchema.h"

#include "foundation/lang/VojTermEnglish.h"
#include "calendar/stems/VojFatePalaces.h"
#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFunc.h"
#include "foundation/text/VojFuncHtml.h"
#include "foundation/text/VojFuncMath.h"

#include <QStringList>

namespace {

// The stems and branches of sixty-cycle numbers (negative ones counted
// back from the cycle's end, as the lists do).
QString StemOf(int N)
{
    // In C++ the remainder of a negative number is negative, so 10 is added and the remainder
    // taken again: -13 gives -3, then 7.
    return Term::Stem.value(((N % 10) + 10) % 10);
}
QString BranOf(int N)
{
    return Term::Bran.value(((N % 12) + 12) % 12);
}
QString PairOf(int N)
{
    // One number, counted from 0, gives both parts: 59 is stem 9 with branch 11, and 60 starts
    // again at 0 and 0.
    return StemOf(N) + BranOf(N);
}

// Reads the named columns of one row; a missing column is an error of the
// caller's statement and raises.
struct TRow
{
    // Only a reference: the values are those of the row the query stands on at the time of the
    // call.
    const TSQLiteQuery &Q;
    int Int(const char *Name) const { return int(Q.AsInteger(QLatin1String(Name))); }
    bool Flag(const char *Name) const { return Q.AsInteger(QLatin1String(Name)) != 0; }
    double Real(const char *Name) const { return Q.AsFloat(QLatin1String(Name)); }
    QString Text(const char *Name) const { return Q.AsString(QLatin1String(Name)); }
};

struct TRowContext
{
    TRow Row;
    const TSysOp &SysOp;
    double NowDay;

    QString Date(const char *Column) const
    {
        const double value = Row.Real(Column);
        return SysOp.ShowDateYMD1(value == 0 ? NowDay : value, true, true);
    }
    // The user-set four pillars when the record uses them, else its date.
    QString PillarsOrDate() const
    {
        if (Row.Flag("iUseFG"))
            return PillarText(Row.Int("iYearFG"), Row.Int("iMonthFG"), Row.Int("iDayFG"), Row.Int("iHourFG"));
        return Date("rDate");
    }
    QString Hexagram(const char *Lower, const char *Upper) const
    {
        // The upper trigram is passed first, although this method takes the lower one first.
        return Term::Divin64.value(GetTrigramsHexagram(Row.Int(Upper), Row.Int(Lower)));
    }
    QString Hexagrams() const
    {
        // The four texts go into one arg call, which fills all places in a single pass, so a
        // percent sign within a term is not taken for a place.
        return QStringLiteral("%1=%2, %3=%4")
            .arg(Term::MpDivinMisc.value(0), Hexagram("iGetSrcDown", "iGetSrcUp"), Term::MpDivinMisc.value(2),
                 Hexagram("iGetChgDown", "iGetChgUp"));
    }
    // The entered board of the gold-formula and six-ren casts.
    QString UserBoard() const
    {
        const QStringList &label = Term::DateLabel;
        // Year and day are cycle numbers and show as stem and branch; month and hour are stored as
        // a branch alone. The month general follows in brackets.
        return PairOf(Row.Int("iUserYearFG")) + label.value(0) + u',' + Term::Bran.value(Row.Int("iUserMonthDG")) +
               label.value(1) + u',' + PairOf(Row.Int("iUserDayFG")) + label.value(2) + u',' +
               Term::Bran.value(Row.Int("iUserHourDG")) + label.value(3) + u'(' +
               Term::Bran.value(Row.Int("iUserMonthGen")) + Term::MpSixzMisc.value(5) + u')';
    }
    QString FlowYear() const
    {
        const int flow = Row.Int("iUserFlowYearDG");
        // 0 is a real branch; only a negative value means no flow year, and then the dot is left
        // out too.
        return flow >= 0 ? Term::Bran.value(flow) + Term::MpSixzMisc.value(13) + u'.' : QString();
    }
    QString HourType() const { return Term::MpMisc.value(Row.Flag("iHourType") ? 22 : 21); }
};

void FillCMDJ(const TRowContext &C, TBirsItem &Item)
{
    // Turns the stored iUserGon5 into an index of Term::GB: a stored 3 reads entry 0.
    static constexpr int Gon5GB[9] = {2, 6, 7, 0, 3, 4, 1, 8, 5};
    const TRow &r = C.Row;
    Item.Picture = QStringLiteral("gdTG");
    if (r.Flag("iUseFG")) {
        const int gon5 = r.Int("iUserGon5");
        // The range is checked before the table is read; any value outside 0 to 8 asks Term::GB
        // for -1.
        Item.Detail1 = PillarText(r.Int("iYearFG"), r.Int("iMonthFG"), r.Int("iDayFG"), r.Int("iHourFG")) + u'(' +
                       Term::GB.value(gon5 >= 0 && gon5 < 9 ? Gon5GB[gon5] : -1) + u')';
    } else {
        Item.Detail1 = C.Date("rDate");
    }
    Item.Detail1 += u' ' + Term::Sex.value(r.Int("iSex"));
    Item.Detail2 = QStringList{InningText(r.Int("iUserInningYear")), InningText(r.Int("iUserInningMonth")),
                               InningText(r.Int("iUserInningDay")), InningText(r.Int("iUserInningHour"))}
                       .join(u'.');
}

void FillDivin(const TRowContext &C, TBirsItem &Item)
{
    // In the order of iGetType, which the switch below, Term::DivinGetType and the form table in
    // BirsEditForm follow too. An unknown type gets no picture and nothing after the colon.
    static const char *const Pictures[4] = {"gd6", "gdNum", "gdTime", "gdTG"};
    const TRow &r = C.Row;
    const int type = r.Int("iGetType");
    Item.Picture = type >= 0 && type < 4 ? QLatin1String(Pictures[type]) : QString();
    Item.Detail1 = C.PillarsOrDate();
    QString how;
    switch (type) {
    case 0: how = SixLinesText(r.Int("iGet6")); break;
    case 1: how = QStringLiteral("%1,%2,%3").arg(r.Int("iGetN1")).arg(r.Int("iGetN2")).arg(r.Int("iGetN3")); break;
    case 2: how = C.Date("rGetDate"); break;
    case 3: how = C.Hexagrams(); break;
    default: break;
    }
    Item.Detail2 = Term::DivinGetType.value(type) + QStringLiteral(": ") + how;
}

void FillPlum(const TRowContext &C, TBirsItem &Item)
{
    // The types are numbered differently from those of FillDivin: 0 is numbers here and six lines
    // there, so the two tables cannot be shared.
    static const char *const Pictures[4] = {"gdNum", "gdTime", "gdText", "gdTG"};
    const TRow &r = C.Row;
    const int type = r.Int("iGetType");
    Item.Picture = type >= 0 && type < 4 ? QLatin1String(Pictures[type]) : QString();
    Item.Detail1 = C.PillarsOrDate();
    QString how;
    switch (type) {
    case 0: {
        QStringList numbers;
        // A negative number means not given and is skipped, while 0 is shown: 12, 5, -1 becomes
        // "12,5".
        for (const char *column : {"iGetN1", "iGetN2", "iGetN3"})
            if (r.Int(column) >= 0)
                numbers << QString::number(r.Int(column));
        how = numbers.join(u',');
        break;
    }
    case 1: how = C.Date("rGetDate"); break;
    case 2: how = r.Text("tGetText"); break;
    case 3: how = C.Hexagrams(); break;
    default: break;
    }
    Item.Detail2 = Term::PlumGetType.value(type) + QStringLiteral(": ") + how;
}

void FillGold(const TRowContext &C, TBirsItem &Item)
{
    Item.Picture = QStringLiteral("gdTG");
    // The entered board replaces the date only when the record's flag is set; the second line is
    // built the same way in both cases.
    Item.Detail1 = C.Row.Flag("iUserGold") ? C.UserBoard() : C.Date("rDate");
    Item.Detail2 = C.FlowYear() + Term::Gold4.value(0) + u':' + Term::Bran.value(C.Row.Int("iDF")) + u'.' +
                   C.HourType();
}

void FillSixz(const TRowContext &C, TBirsItem &Item)
{
    const TRow &r = C.Row;
    Item.Picture = QStringLiteral("gdTG");
    const bool user = r.Flag("iUserSixz");
    Item.Detail1 = user ? C.UserBoard() : C.Date("rDate");
    // God and layout belong to an entered board and are not read for a dated record. In both a
    // negative value means not set.
    if (user) {
        if (const int god = r.Int("iUserTGGod"); god >= 0)
            Item.Detail2 += Term::MpSixzMisc.value(11) + Term::Bran.value(god) + u'.';
        // The layout is stored from 0 and shown from 1, so a stored 0 reads as the Chinese number
        // one.
        if (const int layout = r.Int("iUserLayoutNum"); layout >= 0)
            Item.Detail2 +=
                QString(Term::MpSixzMisc.value(9)).replace(QLatin1String("%s"), IntToChineseNum(layout + 1, false)) +
                u'.';
    }
    Item.Detail2 += C.FlowYear() + C.HourType();
}

void FillHouse(const TRowContext &C, TBirsItem &Item)
{
    Item.Picture = QStringLiteral("gdTG");
    Item.Detail1 = C.Date("rDate");
    Item.Detail2 = HouseAnglesText(C.Row.Real("rAngle"));
}

} // namespace

QString BirsTableOf(int Module)
{
    // The range check comes first, as the module number is used directly as an index; a number
    // outside the table gives an empty name.
    return Module >= 0 && Module < ModuleCount ? QString(ModuleTable[size_t(Module)].BirsDB) : QString();
}

bool IsHouseModule(int Module)
{
    // MakeBirsItem uses this list to choose the angle texts, and BirsEditForm has no case for
    // these numbers, so a new house module must be added here and left out there.
    return Module == 8 || Module == 9 || Module == 10 || Module == 20 || Module == 21;
}

QString BirsListColumns(const QString &Table)
{
    const TVojBirTable *table = FindBirTable(Table);
    if (!table)
        return QStringLiteral("*");
    QStringList names;
    // The types are compared exactly, so a column declared with any other type name stays in the
    // list. A column that a Fill function reads must not be declared TEXT or BLOB, or it will be
    // missing from the row.
    for (const TVojBirField &field : table->Fields)
        if (field.DataType != u"TEXT" && field.DataType != u"BLOB")
            names << field.FieldName;
    return names.join(u',');
}

TBirsListQuery BirsListQuery(const QString &Table, int BirKey, int Limit)
{
    // The table name comes from the module table; the person and the limit
    // are bound.
    TBirsListQuery query;
    query.SQL = QStringLiteral("SELECT %1 FROM %2 WHERE (iBirKey=:iBirKey) ORDER BY rDate DESC")
                    .arg(BirsListColumns(Table), Table);
    query.Params = {{QStringLiteral("iBirKey"), BirKey}};
    // For 0 or less the clause is left out altogether, because LIMIT 0 would return no rows. The
    // placeholder and its parameter are added together so that they always match.
    if (Limit > 0) {
        query.SQL += QStringLiteral(" LIMIT :iLimit");
        query.Params.append({QStringLiteral("iLimit"), Limit});
    }
    return query;
}

QString PillarText(int Year, int Month, int Day, int Hour)
{
    return QStringList{PairOf(Year), PairOf(Month), PairOf(Day), PairOf(Hour)}.join(u'.');
}

QString InningText(int Inning)
{
    // Negative gives the word for automatic. 0 to 8 use one IY word with the numbers 1 to 9; from
    // 9 on the other word is used and the number goes through WrapIndex, so 9 asks for
    // WrapIndex(9, 10).
    if (Inning < 0)
        return Translate(QStringLiteral("Auto"));
    if (Inning <= 8)
        return Term::IY.value(1) + Term::BigNumC.value(Inning + 1);
    return Term::IY.value(0) + Term::BigNumC.value(WrapIndex(9, Inning + 1));
}

QString HouseAnglesText(double Angle)
{
    // A negative stored angle counts back from north like any compass
    // reading, so its mountain is found.
    const auto wrap = [](double A) {
        // A remainder that comes out negative is lifted into the circle: -30 becomes 330.
        const double r = FloatMod(A, 360);
        return r < 0 ? r + 360 : r;
    };
    const double seat = wrap(Angle);
    // The opposite direction is wrapped again, as the sum can pass 360: seat 270 gives 450, then
    // 90.
    const double toward = wrap(seat + 180);
    // "子山0.0°" in Chinese, "Zi Mountain 0.0°" in English.
    const auto part = [](double A, const char *Word) {
        // Where the term has no other form in the current language, both texts are equal and the
        // mountain stands without a space before the angle. The translated word serves as the
        // printf format, so every translation must hold exactly one floating-point conversion for
        // A.
        const QString mountain = Term::Seat24.value(GetAngleMountain(A)), english = TermInLanguage(mountain);
        return (english == mountain ? mountain : english + u' ') +
               QString::asprintf(Translate(QLatin1String(Word)).toUtf8().constData(), A);
    };
    return part(seat, "SeatAngle2") + u' ' + part(toward, "TowardAngle2");
}

QString SixLinesText(int Get6)
{
    TDivin6Type lines{};
    DecodeSixLines(Get6, lines);
    QString text;
    // The symbols appear in the order in which DecodeSixLines fills the array.
    for (int line : lines)
        text += Term::DivinSymbol.value(line);
    return text;
}

TBirsItem MakeBirsItem(int Module, const TSQLiteQuery &Row, const TSysOp &SysOp, double NowDay)
{
    TBirsItem item;
    item.Key = int(Row.AsInteger(QStringLiteral("iKey")));
    item.Text = Row.AsString(QStringLiteral("tItem"));
    // The context refers to the caller's query and settings, so it must not outlive this call.
    const TRowContext context{TRow{Row}, SysOp, NowDay};
    switch (Module) {
    case 2: FillCMDJ(context, item); break;
    case 5: FillDivin(context, item); break;
    case 11: FillGold(context, item); break;
    case 12: FillSixz(context, item); break;
    case 15: FillPlum(context, item); break;
    case 16:
        item.Picture = QStringLiteral("gdTime");
        item.Detail2 = context.Date("rDate");
        break;
    // A module without a case that is no house module keeps its key and title, with no picture and
    // empty details.
    default:
        if (IsHouseModule(Module))
            FillHouse(context, item);
        break;
    }
    return item;
}

// Each module reads only the arguments it needs: UseFG counts for 2, UserBoard for 11 and 12,
// GetType for 5 and 15, and Numbers for 15 with type 0.
TCastFormRequest BirsEditForm(int Module, bool UseFG, bool UserBoard, int GetType, const std::array<int, 3> &Numbers)
{
    using D = TEditDivinType;
    using S = TEditSSSType;
    switch (Module) {
    case 2: return TCastFormRequest::SSS(UseFG ? S::UserCMDJ : S::DateCMDJ);
    case 11: return TCastFormRequest::SSS(UserBoard ? S::UserGold : S::DateGold);
    case 12: return TCastFormRequest::SSS(UserBoard ? S::UserSixz : S::DateSixz);
    case 5: {
        // The same order as the pictures in FillDivin; a type out of range opens the six-line
        // form.
        static constexpr D Types[4] = {D::Divin6, D::Num, D::Time, D::User};
        return TCastFormRequest::Divin(GetType >= 0 && GetType < 4 ? Types[GetType] : D::Divin6);
    }
    case 15:
        switch (GetType) {
        case 0:
            // Numbers 12, -1, -1 open the one-number form, 12, 5, -1 the two-number form and 12,
            // 5, 30 the three-number form.
            if (Numbers[1] < 0 && Numbers[2] < 0)
                return TCastFormRequest::Divin(D::Divin1);
            return TCastFormRequest::Divin(Numbers[2] < 0 ? D::Divin2 : D::Divin3);
        case 1: return TCastFormRequest::Divin(D::Time);
        case 2: return TCastFormRequest::Divin(D::Word);
        // Type 3 and any unknown type both end here, unlike module 5, which falls back to its
        // first form.
        default: return TCastFormRequest::Divin(D::User);
        }
    case 16:
    case 22: return TCastFormRequest::Divin(D::Time);
    default: return {};
    }
}
