/*
 * Splits atoms of the form object, dot, word into codes and turns codes into display text for the
 * object resolvers. ParseObjectAtom serves reads and accepts a mark and an index, SetterWordCode
 * wants the exact word, and EvalIndex runs index text through the program's own parser without
 * leaving a new error behind.
 */
#include "script/bindings/VojProgObjectAtom.h"

#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "script/interpreter/VojProg.h"

QString ObjectWord(int Code)
{
    return Term::ProgObject.value(Code);
}

bool ParseObjectAtom(TVojProg &Prog, const QString &Atom, const QString &ObjectWord, const QStringList &Props,
                     bool AllowIndex, TObjectAtom &Out)
{
    // An unknown object code gives an empty word, which would otherwise match an atom that starts
    // with a dot.
    if (ObjectWord.isEmpty() || !Atom.startsWith(ObjectWord + u'.'))
        return false;
    QString word = Atom.mid(ObjectWord.size() + 1);
    if (AllowIndex) {
        const qsizetype open = word.indexOf(u'[');
        if (open >= 0) {
            const qsizetype close = word.indexOf(u']', open);
            const QString index = word.mid(open + 1, close < 0 ? -1 : close - open - 1);
            // Cut only after the index text has been copied out, since both come from the same
            // string.
            word.truncate(open);
            int unused = 0;
            if (!index.isEmpty())
                (void)EvalIndex(Prog, index, unused);
        }
    }
    bool mark = false;
    const int code = IndexOfVarName(Props, word, mark);
    // An empty entry in the list is a gap, not a property. Out is still untouched at this point,
    // so a failure leaves it as it was.
    if (code < 0 || Props.value(code).isEmpty())
        return false;
    Out.Code = code;
    Out.TextForm = mark;
    return true;
}

int SetterWordCode(const QString &Name, int Object, const QStringList &Props)
{
    const QString head = ObjectWord(Object) + u'.';
    // The head includes the dot, so a length below 2 means that the object word is empty.
    if (head.size() < 2 || !Name.startsWith(head))
        return -1;
    const int code = Props.indexOf(Name.mid(head.size()));
    return code >= 0 && !Props[code].isEmpty() ? code : -1;
}

bool EvalIndex(TVojProg &Prog, const QString &Text, int &Index)
{
    const TProgError before = Prog.ProgError;
    bool ok = false;
    try {
        Index = Prog.ProgParse(Text).toInt(&ok);
    } catch (const std::exception &) {
        ok = false;
    }
    // Compared with the earlier record, so an error that was already there does not make this
    // index fail.
    if (Prog.ProgError.ID != before.ID)
        ok = false;
    if (!ok)
        Prog.ProgError = before;
    return ok;
}

QString TermOrSpace(const QStringList &List, int Value)
{
    return Value < 0 ? Term::Space : List.value(Value);
}

QString PillarText(int FG)
{
    if (FG < 0)
        return Term::Space;
    // The number fixes both parts: 13 gives stem 3 and branch 1.
    return Term::Stem.value(FG % 10) + Term::Bran.value(FG % 12);
}
