#pragma once
// The two record forms of the cast modules, as the chart-record list opens
// them: the kinds of cast input they take and the place where the forms
// register themselves. The forms live in another part of the screens
// layer; until one registers, opening a form answers "not open yet".
#include <QString>

#include <array>
#include <functional>

class QWidget;

// Cast inputs of the hexagram form (six-line, plum blossom, Xuan Gua).
enum class TEditDivinType { Divin6, Num, Divin1, Divin2, Divin3, Word, Time, User };
// Cast inputs of the Qi Men, gold-formula and six-ren form.
enum class TEditSSSType { DateCMDJ, UserCMDJ, DateGold, UserGold, DateSixz, UserSixz };

struct TCastFormRequest
{
    enum class TKind { None, Divin, SSS };
    TKind Kind = TKind::None;
    int Type = 0; // a TEditDivinType or TEditSSSType by Kind
    bool IsNew = false;
    QString Caption;

    static TCastFormRequest Divin(TEditDivinType T) { return {TKind::Divin, int(T), false, {}}; }
    static TCastFormRequest SSS(TEditSSSType T) { return {TKind::SSS, int(T), false, {}}; }
    bool operator==(const TCastFormRequest &O) const { return Kind == O.Kind && Type == O.Type; }
};

// Shows the form over Owner on the engine record of the current module;
// Done(true) when the user confirmed (the engine record then holds the
// entered cast), Done(false) when cancelled.
using TCastFormShow =
    std::function<void(QWidget *Owner, const TCastFormRequest &Request, std::function<void(bool Ok)> Done)>;

// The key of the word that names the way of casting Form asks for
// ("MenuGetDivin2": 取二數, "Two numbers").
QString CastFormWord(const TCastFormRequest &Form);
// The caption of a form the cast list opens: "新增取二數" for a new cast,
// "修改取二數" for a stored one, in the interface's language ("New Two
// numbers", "Edit Two numbers").
QString CastFormCaption(const TCastFormRequest &Form);

// Registers (or, with an empty call, removes) the form of Kind.
void RegisterCastForm(TCastFormRequest::TKind Kind, TCastFormShow Show);
// The registered form of Kind, or null.
const TCastFormShow *FindCastForm(TCastFormRequest::TKind Kind);
