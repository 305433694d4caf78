// Variables and running numbers: a script tests, deletes, sorts and lists
// its own variables, and draws numbers that survive between runs from the
// file "SerialNo.dat" (root "SerialNo", one item per key, below it one item
// per subkey whose "Data" is the last number handed out).
#include "script/interpreter/VojProgFunc.h"

#include "foundation/lang/TermTable.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncScript.h"
#include "foundation/xml/VojXML.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

QVariant VarExists(TVojProg &Prog, int, const TProgArgs &Args)
{
    return Prog.Vars().contains(Args.Str(0));
}

QVariant VarDelete(TVojProg &Prog, int, const TProgArgs &Args)
{
    return Prog.ProgDelVar(Args.Str(0));
}

// Numbers before texts, numbers by value, texts in text order.
bool Before(const QVariant &A, const QVariant &B)
{
    const bool ta = ProgValue::IsText(A), tb = ProgValue::IsText(B);
    if (ta != tb)
        return tb;
    if (ta)
        return A.toString() < B.toString();
    return ProgValue::ToDouble(A) < ProgValue::ToDouble(B);
}

QVariant VarSort(TVojProg &Prog, int, const TProgArgs &Args)
{
    if (Args.Count() != 2)
        return 0;
    const QString name = Args.Str(0), prefix = name + u'[';
    const bool descending = Args.Int(1) != 0;
    QVariantList values;
    for (auto it = Prog.Vars().cbegin(); it != Prog.Vars().cend(); ++it)
        if (it.key().startsWith(prefix))
            values << it.value();
    std::sort(values.begin(), values.end(),
              [descending](const QVariant &a, const QVariant &b) { return descending ? Before(b, a) : Before(a, b); });
    for (int i = 0; i < values.size(); ++i)
        Prog.Vars().insert(prefix + QString::number(i) + u']', values[i]);
    return int(values.size()) - 1;
}

QVariant VarList(TVojProg &Prog, int, const TProgArgs &Args)
{
    if (Args.Count() != 1)
        return 0;
    const QString set = Term::ProgCmd.size() > 3 ? Term::ProgCmd[3] : QString();
    QString lines;
    for (const QString &name : SplitParamStr(Args.Str(0), QStringLiteral(","), false)) {
        QVariant v;
        if (Prog.ProgGetVar(name, v, false))
            lines += set + u':' + name + u'=' + ProgValue::ToText(v) + QLatin1Char('\n');
    }
    return lines;
}

} // namespace

// --- running numbers ---

bool IsPlainItemName(const QString &Name)
{
    if (Name.isEmpty() || Name.contains(QStringLiteral("_x")))
        return false;
    for (qsizetype i = 0; i < Name.size(); ++i) {
        const char16_t c = Name[i].unicode();
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
        const bool more = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!letter && !(i > 0 && more))
            return false;
    }
    return true;
}

// A subkey that is no plain element name is written with every unit that a
// name cannot hold (and the "_" of an "_x") as _xHHHH_; the empty subkey is
// "_x_". Plain names are written as they are.
QString EncodeItemName(const QString &Name)
{
    if (IsPlainItemName(Name))
        return Name;
    if (Name.isEmpty())
        return QStringLiteral("_x_");
    QString out;
    for (qsizetype i = 0; i < Name.size(); ++i) {
        QString one(Name[i]);
        const bool underscoreX = Name[i] == u'_' && i + 1 < Name.size() && Name[i + 1] == u'x';
        if (underscoreX || !IsPlainItemName(i == 0 ? one : QStringLiteral("a") + one))
            out += QStringLiteral("_x") + QString::number(Name[i].unicode(), 16).toUpper().rightJustified(4, u'0') +
                   u'_';
        else
            out += Name[i];
    }
    return out;
}

QString DecodeItemName(const QString &Name)
{
    if (Name == QStringLiteral("_x_"))
        return QString();
    QString out;
    for (qsizetype i = 0; i < Name.size(); ++i) {
        bool ok = false;
        if (Name.mid(i, 2) == QStringLiteral("_x") && i + 6 < Name.size() && Name[i + 6] == u'_') {
            const ushort unit = Name.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(unit);
                i += 6;
                continue;
            }
        }
        out += Name[i];
    }
    return out;
}

namespace {

const QString SerialFile = QStringLiteral("SerialNo.dat");

// The first child named exactly Name (counters of "a" and "A" stay apart).
TVojXMLItem *Child(TVojXMLItem *Parent, const QString &Name, bool Add)
{
    for (int i = 0; i < Parent->Count(); ++i)
        if (Parent->Items(i)->Name() == Name)
            return Parent->Items(i);
    if (!Add)
        return nullptr;
    TVojXMLItem *item = Parent->Add();
    item->SetName(Name);
    return item;
}

// The store is kept in the user folder, which is writable; a store that
// only the program's data folder holds is read from there the first time.
QString SerialSource()
{
    const QString own = UserFolder() + SerialFile;
    if (QFileInfo::exists(own))
        return own;
    const QString delivered = DataFolder() + SerialFile;
    return QFileInfo::exists(delivered) ? delivered : QString();
}

QVariant SerialNumber(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() != 3)
        return 0;
    const double k = std::trunc(Args.Real(0));
    const QString key = QString::number(qint64(std::clamp(k, -9e18, 9e18)));
    const QString subkey = EncodeItemName(Args.Str(1));
    const int step = Args.Int(2);

    TVojXMLDocument doc;
    const QString source = SerialSource();
    if (!source.isEmpty())
        doc.LoadFromFile(source); // a damaged store fails here and nothing is written
    doc.Root()->SetName(QStringLiteral("SerialNo"));
    TVojXMLItem *keyItem = Child(doc.Root(), key, true);
    TVojXMLItem *subItem = Child(keyItem, subkey, true);
    const int next = int(qint64(subItem->Prop(QStringLiteral("Data")).toInt()) + step);
    subItem->SetProp(QStringLiteral("Data"), QString::number(next));
    QDir().mkpath(UserFolder());
    doc.SaveToFile(UserFolder() + SerialFile);
    return next;
}

} // namespace

void RegisterProgVarFuncs(TProgRegistry &Registry)
{
    RegisterProgFuncs(Registry, {142}, VarExists);
    RegisterProgFuncs(Registry, {143}, VarDelete);
    RegisterProgFuncs(Registry, {144}, VarSort);
    RegisterProgFuncs(Registry, {145}, VarList);
    RegisterProgFuncs(Registry, {269}, SerialNumber);
}
