// The dates that the date words of the language name, and the text key of a
// module's current record.
#include "script/interpreter/VojProg.h"

#include "calendar/date/VojDate.h"
#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"

#include <cmath>

namespace {

// Turns the numbers and words that scripts use for dates into pointers to the engines' own date
// objects, so a caller that changes one changes the engine's date itself. GetProgDateByWord strips
// the closing mark, finds the rest in the term list and hands that position to GetProgDate.
// FormatChartRecordKey joins a module's prefix, the person's key and, where ModuleCastRecord finds
// one, the cast record's key.
QString HexKey(int Key)
{
    // The unsigned cast gives a negative key eight digits and no minus sign: 26 becomes 1A, -1
    // becomes FFFFFFFF.
    return QString::number(quint32(Key), 16).toUpper();
}

// The cast record whose key a module's chart key carries, or null.
const TMyCastRecord *ModuleCastRecord(const TVojSoft &S, int Module)
{
    // These are module numbers, not the indexes of GetProgDate: 5 selects the Divin record here
    // but the CMDJ date there.
    switch (Module) {
    case 2: return &S.VojCMDJ->MyCMDJ();
    case 5: return &S.VojDivin->MyDivin();
    case 8:
    case 9:
    case 10:
    case 20:
    case 21: return &S.VojHouse->MyHouse();
    case 11: return &S.VojGold->MyGold();
    case 12: return &S.VojSixz->MySixz();
    case 15: return &S.VojPlum->MyPlum();
    case 16: return &S.VojBgDivin->MyBgDivin();
    case 22: return &S.VojGvDivin->MyGvDivin();
    default: return nullptr;
    }
}

} // namespace

TVojDate *TVojProg::GetProgDate(int Index) const
{
    if (!VojSoft_)
        return nullptr;
    TVojSoft &s = *VojSoft_;
    switch (Index) {
    case 0: {
        // The astrology date follows the birth date when they drift apart.
        TVojDate &astro = *s.VojFate->AstroDate;
        const TVojDate &birth = s.MyData().FateDate();
        if (std::fabs(astro.InputDateTime() - birth.InputDateTime()) > 0.0001)
            astro.SetInputDateTime(birth.InputDateTime());
        return &astro;
    }
    case 1: return &s.MyData().FateDate();
    case 2: return &s.VojFate->FlowDate();
    case 4: return s.TempDate.get();
    case 5: return &s.VojCMDJ->MyCMDJ().CMDJDate();
    case 6: return s.VojSelday->SeldayDate.get();
    case 7: return &s.VojDivin->MyDivin().DivinDate();
    case 8: return &s.VojDivin->MyDivin().GetDivinDate();
    case 9: return &s.VojGold->MyGold().GoldDate();
    case 10: return &s.VojSixz->MySixz().SixzDate();
    case 11: return &s.VojPlum->MyPlum().DivinDate();
    case 12: return &s.VojPlum->MyPlum().GetDivinDate();
    case 13: return &s.VojBgDivin->MyBgDivin().BgDivinDate();
    case 14: return &s.VojHouse->MyHouse().HouseDate();
    case 15: return &s.VojHouse->MyHouse().FlowDate();
    // Index 3 and every number without a case end here; Today() runs on each such call before the
    // shared object is returned.
    default: s.NowDate->Today(); return s.NowDate.get();
    }
}

TVojDate *TVojProg::GetProgDateByWord(const QString &Word) const
{
    const QString mark = Term::ProgMisc.value(49);
    if (mark.isEmpty() || !Word.endsWith(mark))
        return nullptr;
    // An unknown word must stop at null, because GetProgDate would answer -1 with the NowDate
    // object.
    const int index = IndexOfStr(Term::ProgDateType, Word.left(Word.size() - mark.size()));
    return index < 0 ? nullptr : GetProgDate(index);
}

QString TVojProg::FormatChartRecordKey(int Module) const
{
    if (!VojSoft_ || Module < 0 || Module >= ModuleCount)
        return QString();
    const QString prefix = ModuleTable[size_t(Module)].BarCodeKey;
    if (prefix.isEmpty())
        return QString();
    QString key = prefix + HexKey(VojSoft_->MyData().Key);
    // A cast key of 0 counts, a negative one adds nothing. With prefix P, person key 26 and cast
    // key 255 the result is P1A-FF.
    if (const TMyCastRecord *cast = ModuleCastRecord(*VojSoft_, Module); cast && cast->Key >= 0)
        key += u'-' + HexKey(cast->Key);
    return key;
}
