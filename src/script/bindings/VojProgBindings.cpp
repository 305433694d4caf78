#include "script/bindings/VojProgBindings.h"

#include "script/bindings/VojProgCastSetters.h"
#include "script/bindings/VojProgGv.h"
#include "script/bindings/VojProgHouse.h"
#include "script/bindings/VojProgListTests.h"
#include "script/bindings/VojProgMyData.h"
#include "script/bindings/VojProgNatal.h"
#include "script/bindings/VojProgNatalLists.h"
#include "script/bindings/VojProgNameWord.h"
#include "script/bindings/VojProgSelday.h"
#include "script/bindings/VojProgSystem.h"
#include "script/interpreter/VojProgRegistry.h"

namespace {

using TIndexedList = bool (*)(TVojProg &, const QString &, QVariant &, bool);

struct TIndexedEntry
{
    int ReadOrder;
    int WriteOrder;
    const char *Name;
    TIndexedList Fn;
};

// The natal text lists answer both chains, each at its own place.
constexpr TIndexedEntry IndexedLists[] = {
    {47, 5, "ResolveAliasGonStr", ResolveAliasGonStr}, {48, 6, "ResolveGvLayoutStr", ResolveGvLayoutStr},
    {49, 7, "ResolveKinGonStr", ResolveKinGonStr},     {43, 8, "ResolveBgGodStr", ResolveBgGodStr},
    {44, 9, "ResolveShowTaisaDoc", ResolveShowTaisaDoc},
};

// An object that answers both chains: reading at ReadOrder, assignment at WriteOrder.
void RegisterReadWrite(TProgRegistry &R, const TIndexedEntry &E)
{
    const TIndexedList fn = E.Fn;
    R.Resolvers.Register(E.ReadOrder, QString::fromLatin1(E.Name),
                         [fn](TVojProg &P, const QString &T, QVariant &V) { return fn(P, T, V, false); });
    R.Setters.Register(E.WriteOrder, QString::fromLatin1(E.Name), [fn](TVojProg &P, const QString &N, const QVariant &V) {
        QVariant value = V;
        return fn(P, N, value, true);
    });
}

void RegisterNatalObjects(TProgRegistry &R)
{
    R.Resolvers.Register(1, QStringLiteral("ResolveBgProp"), ResolveBgProp);
    R.Resolvers.Register(2, QStringLiteral("ResolveGvProp"), [](TVojProg &P, const QString &T, QVariant &V) {
        return ResolveGvProp(P, T, V, false);
    });
    R.Resolvers.Register(3, QStringLiteral("ResolveNameProp"), ResolveNameProp);
    R.Resolvers.Register(4, QStringLiteral("ResolveCompProp"), ResolveCompProp);
    R.Resolvers.Register(5, QStringLiteral("ResolveAstroProp"), ResolveAstroProp);
    R.Setters.Register(4, QStringLiteral("ResolveGvProp"), [](TVojProg &P, const QString &N, const QVariant &) {
        QVariant unused;
        return ResolveGvProp(P, N, unused, true);
    });
    for (const TIndexedEntry &e : IndexedLists)
        RegisterReadWrite(R, e);
}

// The six kinds of date selection: the last resolvers and setters.
void RegisterSelKinds(TProgRegistry &R)
{
    const char *const names[] = {"ResolveSelMiscProp", "ResolveSelMarryProp", "ResolveSelInterProp",
                                 "ResolveSelMixProp",  "ResolveSelSKProp",    "ResolveSelDSProp"};
    for (int i = 0; i < 6; ++i) {
        const int kind = 22 + i;
        R.Resolvers.Register(60 + i, QString::fromLatin1(names[i]), [kind](TVojProg &P, const QString &T, QVariant &) {
            return ResolveSelKindProp(P, kind, T);
        });
        R.Setters.Register(22 + i, QString::fromLatin1(names[i]), [kind](TVojProg &P, const QString &N, const QVariant &) {
            return ResolveSelKindProp(P, kind, N);
        });
    }
}

} // namespace

void RegisterProgBindings()
{
    TProgRegistry &registry = TProgRegistry::Instance();
    RegisterNatalObjects(registry);
    registry.Setters.Register(12, QStringLiteral("AssignDivinProp"), AssignDivinProp);
    registry.Setters.Register(13, QStringLiteral("AssignPlumProp"), AssignPlumProp);
    registry.Setters.Register(14, QStringLiteral("AssignHouseDataProp"), AssignHouseDataProp);
    registry.Setters.Register(15, QStringLiteral("AssignHouseBJProp"), AssignHouseBJProp);
    registry.Setters.Register(16, QStringLiteral("AssignHouseSKProp"), AssignHouseSKProp);
    registry.Setters.Register(17, QStringLiteral("AssignCMDJProp"), AssignCMDJProp);
    registry.Setters.Register(18, QStringLiteral("AssignGoldProp"), AssignGoldProp);
    registry.Setters.Register(19, QStringLiteral("AssignSixzProp"), AssignSixzProp);
    registry.Setters.Register(20, QStringLiteral("AssignBgDivinProp"), AssignBgDivinProp);
    registry.Setters.Register(21, QStringLiteral("AssignGvDivinProp"), AssignGvDivinProp);
    registry.Resolvers.Register(18, QStringLiteral("EvalProgIs"), EvalProgIs);
    registry.Resolvers.Register(19, QStringLiteral("TestBgGodHave"), TestBgGodHave);
    registry.Resolvers.Register(20, QStringLiteral("TestCMDJLayoutHave"), TestCMDJLayoutHave);
    registry.Resolvers.Register(21, QStringLiteral("TestSeldayGodHave"), TestSeldayGodHave);
    registry.Resolvers.Register(22, QStringLiteral("TestSeldayUseHave"), TestSeldayUseHave);
    registry.Resolvers.Register(23, QStringLiteral("TestGvHave"), TestGvHave);
    registry.Resolvers.Register(41, QStringLiteral("ResolveSystemProp"), ResolveSystemProp);
    RegisterReadWrite(registry, {42, 3, "ResolveMyDataProp", ResolveMyDataProp});
    registry.Resolvers.Register(6, QStringLiteral("ResolveCompassProp"), ResolveCompassProp);
    registry.Resolvers.Register(7, QStringLiteral("ResolveHouseProp"), ResolveHouseProp);
    registry.Resolvers.Register(8, QStringLiteral("ResolveCMDJProp"), ResolveCMDJProp);
    registry.Resolvers.Register(9, QStringLiteral("ResolveSeldayProp"), ResolveSeldayProp);
    RegisterSelKinds(registry);
    registry.Resolvers.Register(45, QStringLiteral("ResolveGvStarProp"), ResolveGvStarProp);
    registry.Resolvers.Register(46, QStringLiteral("ResolveGvGonProp"), ResolveGvGonProp);
    registry.Resolvers.Register(54, QStringLiteral("ResolveNameLayoutProp"), ResolveNameLayoutProp);
    registry.Resolvers.Register(55, QStringLiteral("ResolveCompLayoutProp"), ResolveCompLayoutProp);
    registry.Resolvers.Register(56, QStringLiteral("ResolveNameCharProp"), ResolveNameCharProp);
    registry.Resolvers.Register(57, QStringLiteral("ResolveCompCharProp"), ResolveCompCharProp);
    RegisterReadWrite(registry, {58, 10, "ResolveWordCharProp", ResolveWordCharProp});
}
