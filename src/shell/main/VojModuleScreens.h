#pragma once
// The screens that a module opens live in the layer above the shell, so the
// main form cannot name them. Each registers itself here, at program start,
// for the kind of top-level frame it is; the main form creates a kind's
// frame on its first showing (and owns it), shows it through the registered
// call and answers a kind that nobody registered with its "not open yet"
// message. Main thread only.
#include "shell/frames/VojFrameTypes.h"

#include <QString>

#include <functional>

class QWidget;
class TVojFrame;

// The full-screen kinds of the main form that other layers provide.
enum class TModuleScreenKind {
    BirDB,         // record browser of a module
    MpFate,        // personal chart screen
    MpDivin,       // cast chart screen
    House,         // feng-shui house screen
    SeldayFind,    // auspicious-date search
    MenuA08,       // calendar module menu
    Month,         // month calendar
    DayPage,       // day page of date selection
    QimenFind,     // Qi Men date search
    WordList,      // dictionary editor
    WordFind,      // dictionary search
    ProgList,      // script list of a folder
    Backup,        // backup and restore
    ProgDownload,  // script download
    StyleDownload, // interface-style download
    SysOp,         // settings screen
    PlaceZone,     // place and zone picker of the calendar time zone
};

// What the main form passes to a screen it shows.
struct TModuleScreenArgs
{
    QString Caption; // may be empty
    int Module = 0;  // the module being opened (the core object's NowVojSoft)
    int Param = 0;   // kind-specific: the backup screen's 0 backup / 1 restore
};

// Builds the kind's frame (not yet shown) with Owner as its owner.
using TModuleScreenCreate = std::function<TVojFrame *(QWidget *Owner)>;
// Shows Frame over the main form; the screen calls DoClose when the user
// leaves it (after which the main form releases it through the frame timer).
using TModuleScreenShow = std::function<void(TVojFrame *Frame, const TModuleScreenArgs &Args, TNotifyEvent DoClose)>;

struct TModuleScreenEntry
{
    TModuleScreenCreate Create;
    TModuleScreenShow Show;
};

// Registers (or replaces) the screen of Kind. An entry without both calls
// is refused (false).
bool RegisterModuleScreen(TModuleScreenKind Kind, TModuleScreenCreate Create, TModuleScreenShow Show);
// The registered screen of Kind, or null.
const TModuleScreenEntry *FindModuleScreen(TModuleScreenKind Kind);
// Forgets every registration (tests, shut-down).
void ClearModuleScreens();

// A module's own script (the main form's script modules 27, 28, 31, 32):
// the script screens, which own the interpreter, register how it starts.
// Start runs the program Name of the current module's folder and hands the
// page of a finished run to Show (an empty page when the program wrote
// nothing); it does nothing while a run is going on or
// when the program does not load. False when the module has no such program
// installed.
using TModuleScriptShow = std::function<void(const QString &Caption, const QString &FileName, const QString &Page)>;
using TModuleScriptStart = std::function<bool(const QString &Caption, const QString &Name, TModuleScriptShow Show)>;
// The Param of a module's script list (ProgList) opened because the module's
// own program is missing: the list says so.
inline constexpr int ProgListNoScript = 1;
void RegisterModuleScriptStart(TModuleScriptStart Start);
// The registered start, or an empty function.
const TModuleScriptStart &ModuleScriptStart();
