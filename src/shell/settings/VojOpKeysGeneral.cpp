// Keys of the general group: program settings, natal options and the
// calendar options of the natal person's date.
#include "shell/settings/VojOpKeys.h"
#include "shell/settings/VojOpMapping.h"

#include "core/soft/VojSoftOptions.h"
#include "foundation/lang/TermTable.h"

#include <cmath>
#include <vector>

using namespace opkey;

namespace {

using SoftOptions::Sys;
// Returns a reference, so the keys built on it write into the natal date itself.
TDateOp &FateDateOp(TVojSoft &S)
{
    return S.VojFate->MyData->FateDate().DateOp;
}

// A stored step may differ by a rounding error from the literal it is compared with; without this
// margin it would drop to the step below.
constexpr float ScaleTolerance = 0.0001f;

// The highest step that Value reaches, Below when it reaches none.
int ScaleIndex(float Value, const std::vector<float> &Steps, int Below)
{
    // Searching from the top makes the first hit the highest step reached: with the steps of
    // MpFontScale, 0.93 gives 2, the step 0.9.
    for (int i = int(Steps.size()) - 1; i >= 0; --i)
        if (Value >= Steps[i] - ScaleTolerance)
            return i;
    return Below;
}

// Both functions capture their own copy of Steps, so the list passed in need not outlive the call.
// Writing a position outside the list leaves the field unchanged.
TOpKey Scale(float TSysOp::*Member, std::vector<float> Steps, int Below)
{
    return {[=](TVojSoft &S, int) { return ScaleIndex(S.SysOp.get()->*Member, Steps, Below); },
            [=](TVojSoft &S, int, const QVariant &V) {
                const int i = V.toInt();
                if (i >= 0 && i < int(Steps.size()))
                    S.SysOp.get()->*Member = Steps[i];
            }};
}

// Unlike Scale, a position outside the steps writes 1.0, and a change also records the previous
// scale and raises UpdateFontScale.
TOpKey FontScaleKey()
{
    static const std::vector<float> steps{1.0f, 1.1f, 1.2f, 1.3f};
    return {[](TVojSoft &S, int) { return ScaleIndex(S.SysOp->FontScale, steps, 0); },
            [](TVojSoft &S, int, const QVariant &V) {
                const int i = V.toInt();
                const float value = i >= 0 && i < int(steps.size()) ? steps[i] : 1.0f;
                TSysOp &op = *S.SysOp;
                // Choosing the current scale again must stop here, or FontScaleLast would be
                // overwritten with the same value and an update requested for nothing.
                if (value == op.FontScale)
                    return;
                op.FontScaleLast = op.FontScale;
                op.FontScale = value;
                op.UpdateFontScale = true;
            }};
}

TOpKey Margin(float TSideMargins::*Side)
{
    // The stored margin is a fraction in steps of 0.02; the two conversion functions must stay
    // each other's inverse, so that a choice reads back as itself.
    return {
        [=](TVojSoft &S, int) { return MarginScaleToIndex(S.SysOp->SnapMpMarginScale.*Side); },
        [=](TVojSoft &S, int, const QVariant &V) { S.SysOp->SnapMpMarginScale.*Side = IndexToMarginScale(V.toInt()); }};
}

TOpKey LangKey()
{
    return {[](TVojSoft &S, int) { return S.SysOp->LangID; },
            [](TVojSoft &S, int, const QVariant &V) {
                const int lang = V.toInt();
                // Choosing the language already in use must not ask for a restart.
                if (lang == S.SysOp->LangID)
                    return;
                S.SysOp->RestartSoft = true;
                S.UpdateLangID(lang);
                S.SysOp->LangID = lang; // also without a language manager (tests, early start)
            }};
}

} // namespace

void AddSysOpKeys(TOpKeyGroup &G)
{
    // Keys whose screen value is not the stored one: a day count shown from
    // 0, a language change that restarts, margins and scales as steps.
    G.Add(QStringLiteral("FindYearDays"),
          {[](TVojSoft &S, int) { return S.SysOp->FindYearDays - 1; },
           [](TVojSoft &S, int, const QVariant &V) { S.SysOp->FindYearDays = V.toInt() + 1; }});
    G.Add(QStringLiteral("LangID"), LangKey());
    G.Add(QStringLiteral("SnapMpMarginScaleLeft"), Margin(&TSideMargins::Left));
    G.Add(QStringLiteral("SnapMpMarginScaleTop"), Margin(&TSideMargins::Top));
    G.Add(QStringLiteral("SnapMpMarginScaleRight"), Margin(&TSideMargins::Right));
    G.Add(QStringLiteral("SnapMpMarginScaleBottom"), Margin(&TSideMargins::Bottom));
    // Position 4 is the step 1.0, so a stored value under 0.8 shows as normal size; for
    // HtmlViewScale below, position 2 does the same.
    G.Add(QStringLiteral("MpFontScale"), Scale(&TSysOp::MpFontScale, {0.8f, 0.85f, 0.9f, 0.95f, 1.0f, 1.05f, 1.1f}, 4));
    G.Add(QStringLiteral("FontScale"), FontScaleKey());
    G.Add(QStringLiteral("HtmlViewScale"),
          Scale(&TSysOp::HtmlViewScale, {0.8f, 0.9f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f}, 2));
    // Added last, so the rules above win over a plain row of the same name.
    AddFieldKeys(G, Sys, TSysOp::Fields());
}

void AddFateDateKeys(TOpKeyGroup &G)
{
    AddFieldKeys(G, FateDateOp, TDateOp::Fields());
}

namespace opkey {

TOpKey SymbolSet(std::function<QString &(TVojSoft &)> Text, QString ListKey)
{
    return {[=](TVojSoft &S, int) {
                const QStringList *list = Term::ListByKey(ListKey);
                // A missing list and a text not found in it both read as -1, which matches no
                // choice.
                return list ? int(list->indexOf(Text(S))) : -1;
            },
            [=](TVojSoft &S, int, const QVariant &V) {
                const QStringList *list = Term::ListByKey(ListKey);
                const int i = V.toInt();
                if (list && i >= 0 && i < list->size())
                    Text(S) = list->at(i);
            }};
}

TOpKey CalendarHourMode(std::function<TDateOp &(TVojSoft &)> DateOp)
{
    // TDateOp::Fields() must keep a row named "HourMode", since the pointer is dereferenced below.
    // FieldElement copies the row, so the key does not depend on this pointer afterwards.
    const TOptionField<TDateOp> *row = FindOptionField(TDateOp::Fields(), u"HourMode");
    Q_ASSERT(row);
    return FieldElement(DateOp, *row, 0, 0);
}

} // namespace opkey
