// Numbers, tests and conversions: negation of an expression, arithmetic,
// type tests of texts, file and folder tests confined to the script's own
// roots, base64 of a file, the hex scrambling of texts and the
// traditional/simplified conversion.
#include "script/interpreter/VojProgFunc.h"

#include "core/soft/VojSoft.h"
#include "foundation/encoding/VojHexScramble.h"
#include "foundation/lang/VojFuncC2C.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncFiles.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgFiles.h"
#include "script/interpreter/VojProgPaths.h"
#include "script/interpreter/VojProgValue.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

// The key of the hex scrambling; a text is read back only with the key
// that wrote it.
const QString ScrambleKey = QStringLiteral("VOJ");

QVariant Not(TVojProg &Prog, int, const TProgArgs &Args)
{
    return ProgValue::IsTrue(Prog.ProgParse(Args.Text)) ? 0 : 1;
}

// 整數 of X: 0 for a value beyond the whole numbers.
double WholePart(double X)
{
    if (!std::isfinite(X) || std::fabs(X) > 9.2e18)
        return 0;
    return double(qint64(std::trunc(X > 0 ? X + 0.00001 : X - 0.00001)));
}

QVariant Integer(TVojProg &, int, const TProgArgs &Args)
{
    double x = 0;
    if (!ProgValue::TryToDouble(Args.At(0), x))
        return 0;
    return ProgValue::IntResult(qint64(WholePart(x)));
}

double MinMaxOf(int Code, double A, double B)
{
    return Code == 87 ? std::min(A, B) : std::max(A, B);
}

QVariant MinMax(TVojProg &, int Code, const TProgArgs &Args)
{
    if (Args.Count() != 2)
        return 0;
    return MinMaxOf(Code, Args.Real(0), Args.Real(1));
}

QVariant Random(TVojProg &, int, const TProgArgs &Args)
{
    const int n = Args.Int(0);
    return n <= 0 ? 0 : int(QRandomGenerator::global()->bounded(n));
}

double RealOf(int Code, double X)
{
    switch (Code) {
    case 86: return std::fabs(X);
    case 90: return std::sin(X);
    case 91: return std::cos(X);
    case 92: return std::tan(X);
    case 93: return std::log10(X);
    default: return std::sqrt(X);
    }
}

QVariant RealFunc(TVojProg &, int Code, const TProgArgs &Args)
{
    return RealOf(Code, Args.Real(0));
}

// The number forms of the bodies above, for the calls on numbers.
double WholeForm(const QString &, const double *Args)
{
    return WholePart(Args[0]);
}

template <int Code>
double MinMaxForm(const QString &, const double *Args)
{
    return MinMaxOf(Code, Args[0], Args[1]);
}

template <int Code>
double RealForm(const QString &, const double *Args)
{
    return RealOf(Code, Args[0]);
}

void RegisterNumberForms()
{
    RegisterProgNumberForm(85, {&WholeForm, 1, false, true});
    RegisterProgNumberForm(87, {&MinMaxForm<87>, 2});
    RegisterProgNumberForm(88, {&MinMaxForm<88>, 2});
    RegisterProgNumberForm(86, {&RealForm<86>, 1});
    RegisterProgNumberForm(90, {&RealForm<90>, 1});
    RegisterProgNumberForm(91, {&RealForm<91>, 1});
    RegisterProgNumberForm(92, {&RealForm<92>, 1});
    RegisterProgNumberForm(93, {&RealForm<93>, 1});
    RegisterProgNumberForm(94, {&RealForm<94>, 1});
}

QVariant TextFunc(TVojProg &Prog, int Code, const TProgArgs &Args)
{
    const QString s = Args.Str(0);
    switch (Code) {
    case 134: return ScrambleHexStr(s, ScrambleKey, 4);
    case 135: return UnscrambleHexStr(s, ScrambleKey, 4);
    case 251: return ConvertToSimplified(s);
    case 252: return ConvertToTraditional(s);
    case 265: {
        bool ok = false;
        s.toInt(&ok);
        return ok;
    }
    case 266: {
        bool ok = false;
        QLocale::system().toDouble(s, &ok);
        return ok;
    }
    default: // 267
        return !s.isEmpty() && Prog.VojSoft_ && Prog.VojSoft_->IsChinese(s);
    }
}

// The canonical path of Path (relative paths from the script's folder) when
// it lies inside one of Roots, else empty. Canonical paths resolve ".." and
// links, so neither leaves a root.
QString Confined(const TVojProg &Prog, const QString &Path, const QStringList &Roots)
{
    if (Path.isEmpty())
        return QString();
    const QString candidate = QDir::isAbsolutePath(Path) ? Path : Prog.PathName() + Path;
    const QString real = QFileInfo(candidate).canonicalFilePath();
    if (real.isEmpty())
        return QString();
    for (const QString &root : Roots) {
        if (root.isEmpty())
            continue;
        const QString base = QFileInfo(root).canonicalFilePath();
        if (!base.isEmpty() && (real == base || real.startsWith(base + u'/')))
            return real;
    }
    return QString();
}

// A page may carry the program's own pictures; the record databases and
// the settings beside them in the user's folder never leave through it.
QVariant FileBase64(TVojProg &Prog, int, const TProgArgs &Args)
{
    const QString path = ConfinedProgPath(Prog, Args.Str(0));
    QByteArray bytes;
    if (path.isEmpty() || !QFileInfo(path).isFile() || !ReadNoLinks(path, bytes) ||
        bytes.startsWith(QByteArray("SQLite format 3", 16)))
        return QString();
    return BytesToBase64(bytes);
}

QVariant Exists(TVojProg &Prog, int Code, const TProgArgs &Args)
{
    const QString path = Confined(Prog, Args.Str(0), {Prog.PathName(), UserFolder(), ProgFolder()});
    if (path.isEmpty())
        return 0;
    const QFileInfo info(path);
    return (Code == 272 ? info.isDir() : info.isFile()) ? 1 : 0;
}

} // namespace

void RegisterProgNumberFuncs(TProgRegistry &Registry)
{
    RegisterProgFuncs(Registry, {84}, Not);
    RegisterProgFuncs(Registry, {85}, Integer);
    RegisterProgFuncs(Registry, {86, 90, 91, 92, 93, 94}, RealFunc);
    RegisterProgFuncs(Registry, {87, 88}, MinMax);
    RegisterProgFuncs(Registry, {89}, Random);
    RegisterProgFuncs(Registry, {134, 135, 251, 252, 265, 266, 267}, TextFunc);
    RegisterProgFuncs(Registry, {268}, FileBase64);
    RegisterProgFuncs(Registry, {272, 273}, Exists);
    RegisterNumberForms();
}
