/*
 * Fills the script registry with resolvers, which read a name into a value, and setters, which
 * take an assignment to a name. Each is registered with a number, a name and a function; the
 * number states its place in the chain, and the calls below do not follow that order. The two
 * chains are numbered apart: 18 is EvalProgIs among the resolvers and AssignGoldProp among the
 * setters. Objects that can be read and assigned share one function, told by a flag which way it
 * is used.
 */
#include "script/bindings/VojProgBindings.h"

#include "script/bindings/VojProgCastObjects.h"
#include "script/bindings/VojProgCastSetters.h"
#include "script/bindings/VojProgListTests.h"
#include "script/bindings/VojProgMyData.h"
#include "script/bindings/VojProgGv.h"
#include "script/bindings/VojProgHouse.h"
#include "script/bindings/VojProgNameWord.h"
#include "script/bindings/VojProgSelday.h"
#include "script/bindings/VojProgNatal.h"
#include "script/bindings/VojProgNatalLists.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/bindings/VojProgSystem.h"
#include "script/interpreter/VojProgRegistry.h"

namespace {

using TIndexedList = bool (*)(TVojProg &, const QString &, QVariant &, bool);

// Describes one function that serves both chains; the last argument of Fn is false for reading and
// true for assignment. Entries are filled by position, so swapping the two numbers would compile
// and quietly exchange the places.
struct TIndexedEntry
{
    int ReadOrder;
    int WriteOrder;
    const char *Name;
    TIndexedList Fn;
};

// The natal text lists answer both chains, each at its own place.
constexpr TIndexedEntry IndexedLists[] = {
    {47, 5, "ResolveAliasGonStr", ResolveAliasGonStr},   {48, 6, "ResolveGvLayoutStr", ResolveGvLayoutStr},
    {49, 7, "ResolveKinGonStr", ResolveKinGonStr},       {43, 8, "ResolveBgGodStr", ResolveBgGodStr},
    {44, 9, "ResolveShowTaisaDoc", ResolveShowTaisaDoc},
};

// An object that answers both chains: reading at ReadOrder, assignment at WriteOrder.
void RegisterReadWrite(TProgRegistry &R, const TIndexedEntry &E)
{
    // The lambdas capture this copy of the pointer and not E, which may be a temporary, as it is
    // for ResolveWordCharProp.
    const TIndexedList fn = E.Fn;
    R.Resolvers.Register(E.ReadOrder, QString::fromLatin1(E.Name),
                         [fn](TVojProg &P, const QString &T, QVariant &V) { return fn(P, T, V, false); });
    R.Setters.Register(E.WriteOrder, QString::fromLatin1(E.Name),
                       [fn](TVojProg &P, const QString &N, const QVariant &V) {
                           // Fn takes its value by non-const reference because it also serves
                           // reading. The setter receives a const value, so it passes on a copy
                           // and the caller's stays unchanged.
                           QVariant value = V;
                           return fn(P, N, value, true);
                       });
}

void RegisterNatalObjects(TProgRegistry &R)
{
    R.Resolvers.Register(1, QStringLiteral("ResolveBgProp"), ResolveBgProp);
    R.Resolvers.Register(2, QStringLiteral("ResolveGvProp"),
                         [](TVojProg &P, const QString &T, QVariant &V) { return ResolveGvProp(P, T, V, false); });
    R.Resolvers.Register(3, QStringLiteral("ResolveNameProp"), ResolveNameProp);
    R.Resolvers.Register(4, QStringLiteral("ResolveCompProp"), ResolveCompProp);
    R.Resolvers.Register(5, QStringLiteral("ResolveAstroProp"), ResolveAstroProp);
    // Assigns the list as a whole, so anything put there earlier is replaced.
    R.LooseIndexObjects = {ProgObjectCode::Bg, ProgObjectCode::Gv, ProgObjectCode::Name};
    // ResolveGvProp reads at 2 and assigns at 4. It is not in IndexedLists because its setter does
    // not pass the assigned value on: the function gets an empty one and works from the name with
    // the flag set.
    R.Setters.Register(4, QStringLiteral("ResolveGvProp"), [](TVojProg &P, const QString &N, const QVariant &) {
        QVariant unused;
        return ResolveGvProp(P, N, unused, true);
    });
    // The table's own order has no weight, since each entry carries both of its numbers.
    for (const TIndexedEntry &e : IndexedLists)
        RegisterReadWrite(R, e);
}

// The six kinds of date selection: the last resolvers and setters.
void RegisterSelKinds(TProgRegistry &R)
{
    // The position in this list fixes the kind and both places, so a name can't be moved without
    // changing what it answers for.
    const char *const names[] = {"ResolveSelMiscProp", "ResolveSelMarryProp", "ResolveSelInterProp",
                                 "ResolveSelMixProp",  "ResolveSelSKProp",    "ResolveSelDSProp"};
    for (int i = 0; i < 6; ++i) {
        // For i = 0 the name ResolveSelMiscProp gets kind 22, resolver place 60 and setter place
        // 22; for i = 5 ResolveSelDSProp gets 27, 65 and 27. The lambdas capture the kind by
        // value, as it differs on each pass.
        const int kind = 22 + i;
        R.Resolvers.Register(60 + i, QString::fromLatin1(names[i]), [kind](TVojProg &P, const QString &T, QVariant &) {
            return ResolveSelKindProp(P, kind, T);
        });
        // The same call serves reading and assignment. ResolveSelKindProp gets neither the value
        // nor a direction flag, just the kind and the text.
        R.Setters.Register(
            22 + i, QString::fromLatin1(names[i]),
            [kind](TVojProg &P, const QString &N, const QVariant &) { return ResolveSelKindProp(P, kind, N); });
    }
}

// The star-palace atoms and tests, the name and dictionary words, the
// compass, house, Qi Men and day objects.
void RegisterChartObjects(TProgRegistry &R)
{
    R.Resolvers.Register(6, QStringLiteral("ResolveCompassProp"), ResolveCompassProp);
    R.Resolvers.Register(7, QStringLiteral("ResolveHouseProp"), ResolveHouseProp);
    R.Resolvers.Register(8, QStringLiteral("ResolveCMDJProp"), ResolveCMDJProp);
    R.Resolvers.Register(9, QStringLiteral("ResolveSeldayProp"), ResolveSeldayProp);
    R.Resolvers.Register(23, QStringLiteral("TestGvHave"), TestGvHave);
    R.Resolvers.Register(45, QStringLiteral("ResolveGvStarProp"), ResolveGvStarProp);
    R.Resolvers.Register(46, QStringLiteral("ResolveGvGonProp"), ResolveGvGonProp);
    R.Resolvers.Register(54, QStringLiteral("ResolveNameLayoutProp"), ResolveNameLayoutProp);
    R.Resolvers.Register(55, QStringLiteral("ResolveCompLayoutProp"), ResolveCompLayoutProp);
    R.Resolvers.Register(56, QStringLiteral("ResolveNameCharProp"), ResolveNameCharProp);
    R.Resolvers.Register(57, QStringLiteral("ResolveCompCharProp"), ResolveCompCharProp);
    // Answers both chains like the entries of IndexedLists, reading at 58 and assigning at 10, but
    // is registered here beside the other word objects.
    RegisterReadWrite(R, {58, 10, "ResolveWordCharProp", ResolveWordCharProp});
    RegisterSelKinds(R);
}

} // namespace

void RegisterProgBindings()
{
    TProgRegistry &registry = TProgRegistry::Instance();
    RegisterNatalObjects(registry);
    RegisterChartObjects(registry);
    // Setters 12 to 21 lie between the word object at 10 and the date-selection kinds, which begin
    // at 22. A setter added here must keep out of their range.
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
    // Resolvers 18 to 22 run up to TestGvHave, which RegisterChartObjects puts at 23.
    registry.Resolvers.Register(18, QStringLiteral("EvalProgIs"), EvalProgIs);
    registry.Resolvers.Register(19, QStringLiteral("TestBgGodHave"), TestBgGodHave);
    registry.Resolvers.Register(20, QStringLiteral("TestCMDJLayoutHave"), TestCMDJLayoutHave);
    registry.Resolvers.Register(21, QStringLiteral("TestSeldayGodHave"), TestSeldayGodHave);
    registry.Resolvers.Register(22, QStringLiteral("TestSeldayUseHave"), TestSeldayUseHave);
    registry.Resolvers.Register(41, QStringLiteral("ResolveSystemProp"), ResolveSystemProp);
    registry.Resolvers.Register(
        42, QStringLiteral("ResolveMyDataProp"),
        [](TVojProg &P, const QString &T, QVariant &V) { return ResolveMyDataProp(P, T, V, false); });
    // Follows the pattern of RegisterReadWrite, written out by hand: reading at 42, assignment at
    // 3, with a copy because the function needs a value it can change.
    registry.Setters.Register(3, QStringLiteral("ResolveMyDataProp"),
                              [](TVojProg &P, const QString &N, const QVariant &V) {
                                  QVariant value = V;
                                  return ResolveMyDataProp(P, N, value, true);
                              });
    // Receives the same registry, so its entries share these two chains; check its numbers as well
    // before choosing one for a new binding.
    RegisterCastAndOptionObjects(registry);
}
