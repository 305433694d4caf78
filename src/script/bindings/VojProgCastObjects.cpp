/*
 * Enters the functions that read casts, boards and settings into the resolver chain, and the one
 * that writes settings into the setter chain. The two chains are numbered separately, so 11 stands
 * for ResolvePlumProp in one and for ResolveOption in the other.
 */
#include "script/bindings/VojProgCastObjects.h"

#include "script/bindings/VojProgCMDJBoard.h"
#include "script/bindings/VojProgDivination.h"
#include "script/bindings/VojProgNetData.h"
#include "script/bindings/VojProgOption.h"
#include "script/bindings/VojProgRenBoards.h"
#include "script/interpreter/VojProgRegistry.h"

void RegisterCastAndOptionObjects(TProgRegistry &R)
{
    R.Resolvers.Register(10, QStringLiteral("ResolveDivinProp"), ResolveDivinProp);
    R.Resolvers.Register(11, QStringLiteral("ResolvePlumProp"), ResolvePlumProp);
    R.Resolvers.Register(12, QStringLiteral("ResolveGoldProp"), ResolveGoldProp);
    R.Resolvers.Register(13, QStringLiteral("ResolveSixzProp"), ResolveSixzProp);
    R.Resolvers.Register(14, QStringLiteral("ResolveBgDivinProp"), ResolveBgDivinProp);
    R.Resolvers.Register(15, QStringLiteral("ResolveGvDivinProp"), ResolveGvDivinProp);
    R.Resolvers.Register(16, QStringLiteral("ResolveNetDataProp"), ResolveNetDataProp);
    R.Resolvers.Register(50, QStringLiteral("ResolveCMDJChartProp"), ResolveCMDJChartProp);
    R.Resolvers.Register(51, QStringLiteral("ResolveDivinLineProp"), ResolveDivinLineProp);
    R.Resolvers.Register(52, QStringLiteral("ResolveGold4Prop"), ResolveGold4Prop);
    R.Resolvers.Register(53, QStringLiteral("ResolveSixzChartProp"), ResolveSixzChartProp);
    // ResolveOption serves both chains; the lambda fixes its last argument, false here for reading
    // and true in the setter entry below.
    R.Resolvers.Register(59, QStringLiteral("ResolveOption"),
                         [](TVojProg &P, const QString &T, QVariant &V) { return ResolveOption(P, T, V, false); });
    R.Setters.Register(11, QStringLiteral("ResolveOption"), [](TVojProg &P, const QString &N, const QVariant &V) {
        // The constant V cannot bind to the reference through which the same function hands back a
        // value when reading, hence the copy.
        QVariant value = V;
        return ResolveOption(P, N, value, true);
    });
}
