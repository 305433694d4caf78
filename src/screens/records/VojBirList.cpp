/*
 * Turns a list request into SQL, the resulting rows into TBirData and each of those into the
 * texts, icon and colours of a list row. BirListQuery, or BirKeyQuery for one record, gives the
 * statement; ReadBirRows reads the opened query, SortBirRows puts name orders right, and
 * MakeBirItem formats a row by its context. Both queries select BirListColumns, which is what
 * ReadBirRows expects. The memo is not among those columns and is read separately by its head.
 */
#include "screens/records/VojBirList.h"

#include "screens/chart/VojBirGroups.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "core/db/VojDBPhoto.h"
#include "core/settings/VojSysOp.h"
#include "engines/base/VojFateAges.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojFuncC2C.h"
#include "foundation/lang/VojFuncStroke.h"
#include "foundation/lang/VojLangWords.h"

#include <algorithm>
#include <limits>

namespace {

QString Entry(const QStringList &List, int I)
{
    // An index outside the list gives an empty text instead of failing.
    return I >= 0 && I < List.size() ? List.at(I) : QString();
}

// A LIKE pattern that finds Text literally anywhere (escape character "\").
QString ContainsPattern(const QString &Text)
{
    QString escaped = Text;
    // The backslash has to be escaped first, or the ones added for % and _ would be doubled. The
    // text 5%_ becomes %5\%\_% in the end.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

int NameStrokes(const QString &Name)
{
    // An empty name gets -1 and so sorts before every other name in ascending order.
    return Name.isEmpty() ? -1 : int(GetStrokeCount(Name.at(0)));
}

// <0, 0, >0 as A sorts before, with or after B in the ascending name order.
int CompareBirNames(const QString &A, const QString &B)
{
    // The stroke count of the first character decides first. With equal counts above 0 only the
    // first character's code is compared, so names sharing it are equal and keep the query's
    // order. Names with count 0 are compared as whole strings.
    const int a = NameStrokes(A), b = NameStrokes(B);
    if (a != b)
        return a < b ? -1 : 1;
    if (a > 0)
        return int(A.at(0).unicode()) - int(B.at(0).unicode());
    if (a == 0)
        return QString::compare(A, B, Qt::CaseSensitive);
    return 0;
}

// The year of a list line with its word "年", which English leaves out.
QString WithYearWord(const QString &Year)
{
    return Translate(QStringLiteral("BirListYear")).replace(QLatin1String("%s"), Year);
}

QString YearText(const TBirData &Row, const TBirItemContext &Context)
{
    const int year = GetDayNumberYear(Row.rBirDate);
    QString text = QString::number(year);
    if (Context.TaiwanYear)
        text += QStringLiteral(" (") + RocYearText(year) + QLatin1Char(')');
    return WithYearWord(text);
}

QString PillarYearText(const TBirData &Row)
{
    // Stem and branch come from one number of the cycle: 25 gives stem 5 and branch 1, both
    // counted from 0. A negative number gives negative remainders and thus empty texts.
    const int n = Row.iYearFG;
    return WithYearWord(Entry(Term::Stem, n % 10) + Entry(Term::Bran, n % 12));
}

// Mode 2: the age and solar date in Detail1, the lunar date in Detail2, all
// from the scratch date.
void DateTexts(const TBirData &Row, const TBirItemContext &Context, QString &Detail1, QString &Detail2)
{
    // The scratch date is shared by all rows and overwritten for each, so nothing of it may be
    // kept from one row to the next.
    TVojDate &date = *Context.Scratch;
    date.SetUseDateType(TUseDateType::Input);
    date.SetInputDateTime(Row.rBirDate);
    if (Context.TaiwanYear)
        Detail1 += RocYearText(date.Year()) + QLatin1Char('/');
    // Without a flow date the age is shown as 0.
    const int age = Context.FlowDate ? AgeOfMode(date, *Context.FlowDate, Context.AgeMode) : 0;
    Detail1 += QString::number(age) + Entry(Term::Age, 1) + QLatin1Char(' ') +
               Context.SysOp->ShowDate(date, 1, false, false);
    Detail2 = Entry(Term::DateType1, 0) + QLatin1Char(' ') + Context.SysOp->ShowDate(date, 0, false, false);
}

// Bytes cut from the end of a UTF-8 head that end inside a character.
QString Utf8Head(QByteArray Head)
{
    for (qsizetype back = 1; back <= 4 && back <= Head.size(); ++back) {
        const uchar c = uchar(Head.at(Head.size() - back));
        if ((c & 0xC0) == 0x80)
            continue; // inside a character
        // The lead byte tells how many bytes the character needs; when fewer are there, they are
        // cut. A three-byte character cut after two bytes is found at back 2, needs 3, and loses
        // both; a complete one is found at back 3 and stays.
        const qsizetype length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        if (length > back)
            Head.chop(back);
        break;
    }
    return QString::fromUtf8(Head);
}

} // namespace

QString BirMemoHead(TSQLiteConnection &Connection, int Key)
{
    // A line shows at most the memo's first ten characters without its line
    // feeds (CutBirMemo): eleven tell whether it goes on. Only as much of
    // the memo is read as gives them.
    for (int bytes = 64;; bytes *= 4) {
        bool whole = true;
        QString head = Utf8Head(Connection.ReadHead(QStringLiteral("Bir"), QStringLiteral("tMemo"), Key, bytes, whole));
        head.remove(QLatin1Char('\n'));
        // 64 bytes hold 21 three-byte characters, so one read is enough unless many line feeds
        // drop out; then 256, 1024 and so on are tried until the memo ends or eleven characters
        // remain.
        if (whole || head.size() >= 11)
            return head.left(11);
    }
}

const QString &BirListColumns()
{
    static const QString columns = [] {
        QStringList names{QStringLiteral("iKey"),         QStringLiteral("iGroup"),   QStringLiteral("tName"),
                          QStringLiteral("tEName"),       QStringLiteral("iSex"),     QStringLiteral("iUseFG"),
                          QStringLiteral("iYearFG"),      QStringLiteral("rBirDate"), QStringLiteral("iYearDays"),
                          QStringLiteral("iUseTimeZone"), QStringLiteral("bPhotos")};
        // Every count column of the schema is added, so ReadBirRows can find whichever one it is
        // asked for as CountField. The text is built once and shared.
        for (const TVojBirField &field : FindBirTable(QStringLiteral("Bir"))->Fields)
            if (field.FieldName.endsWith(QLatin1String("Count")))
                names << field.FieldName;
        return names.join(QLatin1Char(','));
    }();
    return columns;
}

TBirListQuery BirListQuery(const TBirListRequest &Request)
{
    TBirListQuery query;
    QStringList where;
    if (!Request.Search.isEmpty()) {
        where << QStringLiteral("((tName LIKE :s1 ESCAPE '\\') OR (tEName LIKE :s1 ESCAPE '\\') OR "
                                "(tName LIKE :s2 ESCAPE '\\') OR (tEName LIKE :s2 ESCAPE '\\'))");
        // The search text is sought as typed and as SwapC2C returns it, in both name columns.
        // Binding takes care of quotes, ContainsPattern of the LIKE wildcards.
        query.Params << TSQLParam{QStringLiteral("s1"), ContainsPattern(Request.Search)}
                     << TSQLParam{QStringLiteral("s2"), ContainsPattern(SwapC2C(Request.Search))};
    }
    // Group 0 and 1 set no filter and list the records of all groups.
    if (Request.Group > 1)
        where << QLatin1Char('(') + BirGroupWhereSQL(Request.Group, Request.UseBirTag) + QLatin1Char(')');
    // A negative limit means the list by YearDaysSQL, which then has no row limit. That text must
    // be a complete condition, as an empty one would leave bare brackets in the statement.
    if (Request.Limit < 0)
        where << QLatin1Char('(') + Request.YearDaysSQL + QLatin1Char(')');
    query.SQL = QStringLiteral("SELECT ") + BirListColumns() + QStringLiteral(" FROM Bir ");
    if (!where.isEmpty())
        query.SQL += QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND "));
    query.SQL += QStringLiteral(" ORDER BY ") + BirOrderByText(Request.OrderBy);
    if (Request.Limit >= 0)
        query.SQL += QStringLiteral(" LIMIT ") + QString::number(Request.Limit);
    return query;
}

TBirListQuery BirKeyQuery(int Key)
{
    return {QStringLiteral("SELECT ") + BirListColumns() + QStringLiteral(" FROM Bir WHERE (iKey=:iKey)"),
            {{QStringLiteral("iKey"), Key}}};
}

// Expects an opened query with the columns of BirListColumns. MaxRows of 0 or less reads all rows.
// Photos are decoded only on request, and a null Memos leaves the memos empty, which saves one
// more read per row.
std::vector<TBirData> ReadBirRows(TSQLiteQuery &query, int MaxRows, bool ReadPhotos, const QString &CountField,
                                  TSQLiteConnection *Memos)
{
    const TSQLiteQuery &Query = query;
    const int fGroup = Query.FieldIndex(QStringLiteral("iGroup")), fName = Query.FieldIndex(QStringLiteral("tName"));
    const int fEName = Query.FieldIndex(QStringLiteral("tEName")), fKey = Query.FieldIndex(QStringLiteral("iKey"));
    const int fSex = Query.FieldIndex(QStringLiteral("iSex")), fUseFG = Query.FieldIndex(QStringLiteral("iUseFG"));
    const int fYearFG = Query.FieldIndex(QStringLiteral("iYearFG"));
    const int fBirDate = Query.FieldIndex(QStringLiteral("rBirDate"));
    const int fYearDays = Query.FieldIndex(QStringLiteral("iYearDays"));
    const int fUseTimeZone = Query.FieldIndex(QStringLiteral("iUseTimeZone"));
    const int fPhotos = ReadPhotos ? Query.FieldIndex(QStringLiteral("bPhotos")) : -1;
    const int fCount = CountField.isEmpty() ? -1 : Query.FindField(CountField);
    const int count = MaxRows > 0 ? std::min(MaxRows, Query.RecordCount()) : Query.RecordCount();
    std::vector<TBirData> rows;
    rows.reserve(size_t(count));
    query.First();
    for (int i = 0; i < count; ++i, query.Next()) {
        TBirData d;
        d.iGroup = int(query.AsInteger(fGroup));
        d.tName = query.AsString(fName);
        d.tEName = query.AsString(fEName);
        d.iKey = int(query.AsInteger(fKey));
        d.iSex = int(query.AsInteger(fSex));
        d.iUseFG = int(query.AsInteger(fUseFG));
        d.iYearFG = int(query.AsInteger(fYearFG));
        d.rBirDate = query.AsFloat(fBirDate);
        d.iYearDays = int(query.AsInteger(fYearDays));
        d.iUseTimeZone = int(query.AsInteger(fUseTimeZone));
        if (Memos)
            d.tMemo = BirMemoHead(*Memos, d.iKey);
        if (fPhotos >= 0) {
            const QByteArray bytes = query.AsBytes(fPhotos);
            if (!bytes.isEmpty())
                d.Photos = DecodePhoto(bytes);
        }
        d.BirsCount = fCount >= 0 ? int(query.AsInteger(fCount)) : 0;
        rows.push_back(std::move(d));
    }
    // Leaves the query on its first row again for the caller.
    query.First();
    return rows;
}

bool CompareBirNameAsc(const TBirData &A, const TBirData &B)
{
    return CompareBirNames(A.tName, B.tName) < 0;
}

bool CompareBirNameDesc(const TBirData &A, const TBirData &B)
{
    // The same comparison with its sign turned, rather than the ascending list reversed, so equal
    // names keep the query's order in both directions.
    return CompareBirNames(A.tName, B.tName) > 0;
}

// Only the two name orders are sorted here; in the others the rows stay as the SQL ordered them.
void SortBirRows(std::vector<TBirData> &Rows, TBirOrderBy OrderBy)
{
    if (OrderBy == TBirOrderBy::Name_ASC)
        std::stable_sort(Rows.begin(), Rows.end(), CompareBirNameAsc);
    else if (OrderBy == TBirOrderBy::Name_DESC)
        std::stable_sort(Rows.begin(), Rows.end(), CompareBirNameDesc);
}

// There is no year 0: 1912 gives 1, 1911 gives -1 and 1910 gives -2.
int RocYear(int Year)
{
    const int roc = Year - 1911;
    return roc <= 0 ? roc - 1 : roc;
}

QString CutBirMemo(const QString &Memo)
{
    // A memo of ten characters is shown whole. The eleventh one kept by BirMemoHead is never shown
    // and only brings on the dots.
    return Memo.size() >= 11 ? Memo.left(10) + QStringLiteral("...") : Memo;
}

TBirItem MakeBirItem(const TBirData &Row, const TBirItemContext &Context)
{
    TBirItem item;
    item.Key = Row.iKey;
    item.Group = Row.iGroup;
    // A row that is listed under a chosen group but belongs to another, as a match by tag can be,
    // gets the icon raised by 2: iSex 1 becomes 3.
    item.Icon = Row.iSex + (Context.Group >= 2 && Row.iGroup != Context.Group ? 2 : 0);
    // A record saved without a name still shows a readable row.
    const QString name = Row.tName.trimmed().isEmpty() ? Translate(QStringLiteral("BirNoName")) : Row.tName;
    item.Name = Row.tEName.isEmpty() ? name : name + QStringLiteral(" (") + Row.tEName + QLatin1Char(')');
    item.Photo = Row.Photos;
    if (Row.iUseTimeZone != 0)
        item.Detail1 += QStringLiteral("🌎 ");
    if (Context.BirRemind && Context.IsYearDays && Context.IsYearDays(Row.iYearDays))
        item.Detail1 += QStringLiteral("🎂 ");
    // A record entered by its pillars shows just the year pillar, and its rBirDate is not used.
    // DateTexts needs both the scratch date and SysOp, so without either the plain year is shown.
    if (Row.iUseFG != 0)
        item.Detail1 += PillarYearText(Row);
    else if (Context.ShowBirDateMode <= 1 || !Context.Scratch || !Context.SysOp)
        item.Detail1 += YearText(Row, Context);
    else
        DateTexts(Row, Context, item.Detail1, item.Detail2);
    // Comes after DateTexts, which assigns Detail2 and would wipe the group name; prepending keeps
    // the lunar date behind it.
    if (Context.Group == 1) {
        const QString name = Context.GroupName ? Context.GroupName(Row.iGroup) : QString();
        item.Detail2.prepend(Translate(QStringLiteral("BirGroup")).replace(QLatin1String("%s"), name));
    }
    // A record count takes the third line before the memo does. The count is 0 when no CountField
    // was read, which leaves the line to the memo.
    if (Row.BirsCount >= 1)
        item.Detail3 = Context.RecordTitle + QStringLiteral(" : ") + QString::number(Row.BirsCount);
    else if (Context.ShowBirDateMode >= 1)
        item.Detail3 = CutBirMemo(Row.tMemo);
    return item;
}

// The row colours stay readable (4.5:1) on the plain row and on every
// selection wash: in the light style white and the yellow, red and blue
// washes of the function modes, in the dark style its ground and its
// selection.
TAlphaColor BirNameColor(int Icon, bool StyleLight)
{
    // The remainder removes the 2 that MakeBirItem adds for rows of another group, so icons 1 and
    // 3 share a colour.
    const bool male = Icon % 2 == 1;
    if (StyleLight)
        return male ? 0xFF0000FF : 0xFFA00000;
    return male ? 0xFFFFFF00 : 0xFF00FFFF;
}

TAlphaColor BirDetailColor(int Line, bool StyleLight)
{
    // Grey, blue and red lines; in the dark style the blue and red ones turn
    // to their opposites, yellow and cyan.
    static constexpr TAlphaColor light[] = {0xFF4D4D4D, 0xFF0000FF, 0xFFA00000};
    static constexpr TAlphaColor dark[] = {0xFFC8C8C8, 0xFFFFFF00, 0xFF00FFFF};
    // Lines count from 1; a number outside 1 to 3 takes the nearest line's colour, so 0 reads as 1
    // and 5 as 3.
    const int i = std::clamp(Line, 1, 3) - 1;
    return StyleLight ? light[i] : dark[i];
}
