/*
 * Gives scripts the current birth record through one numeric code per word, the word's place in
 * the list `MyDataProp`. ResolveMyDataProp parses the atom and hands its code to Read or Write.
 * Read looks in the table of text fields, then in the multi-line fields, and last in ReadNumber.
 * Write first offers the code to WriteRecomputing, then goes through the same two tables and ends
 * in a switch for the numbers. The code ranges of these stages must not overlap, because the first
 * stage that knows a code settles it.
 */
#include "script/bindings/VojProgMyData.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojAngle.h"
#include "core/db/VojSQLite.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProgRecords.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"

namespace {

// The rows of the run's birth-record walk ("檔案"); 0 before it has any.
int BirRecordCount(TVojProg &Prog)
{
    return RecordQueryTotal(Prog, 0);
}

// Codes of the list `MyDataProp` that the switches below name.
enum TMyDataCode : int {
    // The values must follow the order of the word list. The gaps are in use as well: 5 to 7, 34,
    // 35, 40 to 50 and 55 to 60 are plain numbers in TextFields, 16 to 26 continue the ages, 62 to
    // 68 the line fields and 75 to 78 the run that starts at MdSUSFirst.
    MdKey = 0,
    MdGroup,
    MdNo,
    MdNameSrc,
    MdNameShow,
    MdSurName = 8,
    MdSex,
    MdBlood,
    MdCreateDate,
    MdBirth,
    MdYearDays,
    MdAge,
    MdAgesFirst,
    MdMonthGv = 27,
    MdDayGv,
    MdUseFG,
    MdHourGood,
    MdNoBir,
    MdLongitude,
    MdLatitude,
    MdUseTimeZone = 36,
    MdHouseSys,
    MdThermometer,
    MdHumidity,
    MdCompanySrc = 51,
    MdCompanySubSrc,
    MdCompanyShow,
    MdCompanySubShow,
    MdLinesFirst = 61,
    MdTotal = 69,
    MdTotalStrokes,
    MdPersons,
    MdPersonIndex,
    MdMarkCount,
    MdSUSFirst,
    MdBgDU = 79,
    MdGvMain,
    MdGvBody,
    MdGvMainStar,
    MdGonSeats,
    MdBirthParity,
};
constexpr int AgesInWords = 10;

// Ties a code to a text member of the record, so that one table serves reading and writing. Where
// Writable is false an assignment is dropped silently, unless WriteRecomputing has taken the code
// before.
struct TTextField
{
    int Code;
    QString TMyData::*Field;
    bool Writable;
};

const TTextField TextFields[] = {
    {MdNo, &TMyData::No, false},
    {MdNameShow, &TMyData::NameShow, false},
    {5, &TMyData::EName, false},
    {6, &TMyData::AliasName, false},
    {7, &TMyData::SpouseName, false},
    {34, &TMyData::Toponym, false},
    {35, &TMyData::TimeZone, false},
    {40, &TMyData::ID, true},
    {41, &TMyData::Work, true},
    {42, &TMyData::Title, true},
    {43, &TMyData::Marriage, true},
    {44, &TMyData::Child, true},
    {45, &TMyData::Introducer, true},
    {46, &TMyData::HomeAddress, false},
    {47, &TMyData::HomeZipCode, false},
    {48, &TMyData::HomeTel, false},
    {49, &TMyData::HomeFax, false},
    {50, &TMyData::TelAct, false},
    {MdCompanySrc, &TMyData::CompanySrc, false},
    {MdCompanySubSrc, &TMyData::CompanySubSrc, false},
    {MdCompanyShow, &TMyData::CompanyShow, false},
    {MdCompanySubShow, &TMyData::CompanySubShow, false},
    {55, &TMyData::CompanyAddress, false},
    {56, &TMyData::CompanyZipCode, false},
    {57, &TMyData::CompanyTel, false},
    {58, &TMyData::CompanyFax, false},
    {59, &TMyData::EMail, false},
    {60, &TMyData::WWW, false},
};

// 經歷 備註 記事 變數 長輩名字 姓名組名 公司組名 筆名組名, read and written whole.
QStringList TMyData::*const LineFields[] = {&TMyData::Undergo,    &TMyData::Memo,    &TMyData::Note,
                                            &TMyData::VarList,    &TMyData::Senior,  &TMyData::AidName,
                                            &TMyData::AidCompany, &TMyData::AidAlias};
// A field's index is its code minus MdLinesFirst, so the order above is fixed. The eight fields
// fill codes 61 to 68, right up to MdTotal at 69; a ninth would hide that word, as Read tries the
// line fields before the numbers.
constexpr int LineFieldCount = int(std::size(LineFields));

const TTextField *TextField(int Code)
{
    for (const TTextField &f : TextFields)
        if (f.Code == Code)
            return &f;
    return nullptr;
}

// Needs a computed VojFate, which ResolveMyDataProp checks before any read. A code that no case or
// range covers gives an invalid QVariant.
QVariant ReadNumber(TVojProg &Prog, const TVojSoft &Soft, const TMyData &D, int Code)
{
    const TVojFate &fate = *Soft.VojFate;
    switch (Code) {
    case MdKey: return D.Key;
    case MdGroup: return D.Group;
    case MdNameSrc: return D.NameSrc;
    case MdSurName: return D.SurName;
    case MdSex: return D.Sex;
    case MdBlood: return D.Blood;
    case MdCreateDate: return ProgValue::FromDateTime(D.CreateDate);
    case MdBirth: return ProgValue::FromDateTime(D.FateDate().DateTime());
    case MdYearDays: return D.YearDays;
    case MdAge: return fate.Age;
    case MdMonthGv: return D.MonthGv;
    case MdDayGv: return D.DayGv;
    case MdUseFG: return D.UseFG;
    case MdHourGood: return D.HourGood;
    case MdNoBir: return D.NoBir;
    case MdLongitude: return D.Longitude;
    case MdLatitude: return D.Latitude;
    case MdUseTimeZone: return D.UseTimeZone;
    case MdHouseSys: return D.HouseSys;
    case MdThermometer: return D.Thermometer;
    case MdHumidity: return D.Humidity;
    case MdTotal:
    case MdTotalStrokes: return BirRecordCount(Prog);
    case MdPersonIndex: return ProgRecordState(Prog).MyDataItemIndex;
    case MdGonSeats: return 0;
    case MdPersons: return int(Soft.MyDataList.size());
    case MdMarkCount: Prog.AddIncompatibleWarning(Term::MyDataProp.value(Code)); return 0;
    case MdBgDU: return D.MyBgDU;
    case MdGvMain: return D.MyGvMain;
    case MdGvBody: return D.MyGvBody;
    case MdGvMainStar: return D.MyGvMainStar;
    case MdBirthParity: return D.BirthParity;
    default: break;
    }
    // 農曆實歲 .. 節氣虛歲; the two later words repeat the last two (and a
    // word lookup finds the first of a pair).
    if (Code >= MdAgesFirst && Code < MdMonthGv) {
        // Codes 15 to 24 are entries 0 to 9 and read the ages directly. Code 25 is entry 10 and
        // reads age 8 again, code 26 is entry 11 and reads age 9.
        const int entry = Code - MdAgesFirst;
        return ElementOr(fate.Ages, entry < AgesInWords ? entry : entry - 2);
    }
    // Codes 74 to 78 become indexes 0 to 4 of MyBgSUS.
    if (Code >= MdSUSFirst && Code < MdBgDU)
        return D.MyBgSUS[size_t(Code - MdSUSFirst)];
    return QVariant();
}

QVariant Read(TVojProg &Prog, const TVojSoft &Soft, int Code, bool TextForm)
{
    const TMyData &d = Soft.MyData();
    if (const TTextField *f = TextField(Code))
        return d.*(f->Field);
    if (Code >= MdLinesFirst && Code < MdLinesFirst + LineFieldCount)
        return (d.*LineFields[Code - MdLinesFirst]).join(u'\n');
    // The plain value is read first and replaced only for sex, longitude and latitude; for the
    // other words "$" changes nothing.
    QVariant v = ReadNumber(Prog, Soft, d, Code);
    if (TextForm && Code == MdSex)
        v = TermOrSpace(Term::Sex, d.Sex);
    else if (TextForm && Code == MdLongitude)
        v = TLongitude::DisplaySeatAngle(d.Longitude);
    else if (TextForm && Code == MdLatitude)
        v = TLatitude::DisplaySeatAngle(d.Latitude);
    // Flags reach the script as 1 or 0, so that they work as numbers there.
    if (v.typeId() == QMetaType::Bool)
        v = v.toBool() ? 1 : 0;
    return v;
}

// The writes that recompute an analysis or the chart.
bool WriteRecomputing(TVojSoft &Soft, TMyData &D, int Code, const QVariant &Value)
{
    const QString text = ProgValue::ToText(Value);
    switch (Code) {
    // An assignment to the shown name goes into the source name too, and AccName then works from
    // it. The company words below follow the same pattern with AccComp.
    case MdNameSrc:
    case MdNameShow:
        D.NameSrc = text;
        Soft.AccName();
        return true;
    case MdCompanySrc:
    case MdCompanyShow:
        D.CompanySrc = text;
        Soft.AccComp();
        return true;
    case MdCompanySubSrc:
    case MdCompanySubShow:
        D.CompanySubSrc = text;
        Soft.AccComp();
        return true;
    case MdAge:
        // The age is set under the age mode already chosen in the options, and AccFate has to come
        // after it so that the chart follows the new age.
        Soft.VojFate->SetAge(ProgValue::ToInt(Value), true, Soft.VojFate->VojFateOp->AgeMode);
        Soft.AccFate();
        return true;
    case MdHouseSys:
        D.HouseSys = ProgValue::ToInt(Value);
        Soft.AccFate();
        return true;
    default: return false;
    }
}

void Write(TVojSoft &Soft, int Code, const QVariant &Value)
{
    TMyData &d = Soft.MyData();
    // This must run before the table lookup: the name and company words are listed there as not
    // writable and would be dropped.
    if (WriteRecomputing(Soft, d, Code, Value))
        return;
    if (const TTextField *f = TextField(Code)) {
        if (f->Writable)
            d.*(f->Field) = ProgValue::ToText(Value);
        return;
    }
    if (Code >= MdLinesFirst && Code < MdLinesFirst + LineFieldCount) {
        // Splits the text into lines again, the counterpart of the join in Read.
        d.*LineFields[Code - MdLinesFirst] = SplitTextLines(ProgValue::ToText(Value));
        return;
    }
    if (Code != MdSex && Code != MdBlood && Code != MdGvMainStar && Code < MdSUSFirst)
        return; // a word without a write changes nothing, whatever the value
    // The main-star flag is skipped here because it is stored by truth value below and not as a
    // whole number.
    const int n = Code == MdGvMainStar ? 0 : ProgValue::ToInt(Value);
    switch (Code) {
    case MdSex: d.Sex = n; break;
    case MdBlood: d.Blood = n; break;
    case MdBgDU: d.MyBgDU = n; break;
    case MdGvMain: d.MyGvMain = n; break;
    case MdGvBody: d.MyGvBody = n; break;
    case MdGvMainStar: d.MyGvMainStar = ProgValue::IsTrue(Value); break;
    case MdBirthParity: d.BirthParity = n; break;
    // Codes 74 to 78 are stored here by index; whatever else arrives, such as MdGonSeats, changes
    // nothing.
    default:
        if (Code >= MdSUSFirst && Code < MdBgDU)
            d.MyBgSUS[size_t(Code - MdSUSFirst)] = n;
        break;
    }
}

} // namespace

// False means that the token is not a word of this object, so Value is untouched. When writing,
// Value is the input and stays as it was.
bool ResolveMyDataProp(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write_)
{
    TObjectAtom atom;
    if (!ParseObjectAtom(Prog, Token, ObjectWord(ProgObjectCode::MyData), Term::MyDataProp, false, atom))
        return false;
    // Without a core object or a computed chart the atom still counts as answered, but nothing is
    // stored and Value keeps what the caller put in. Read and Write rely on this check, since they
    // use VojFate without testing it.
    if (!Prog.VojSoft_ || !Prog.VojSoft_->VojFate)
        return true;
    if (Write_)
        Write(*Prog.VojSoft_, atom.Code, Value);
    else
        Value = Read(Prog, *Prog.VojSoft_, atom.Code, atom.TextForm);
    return true;
}
