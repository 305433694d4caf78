#pragma once
// The process-wide language manager and the main form's frame timer.
// The busy indicator, which acts on a widget, is in
// foundation/widgets/AppWaitIndicator.h.
#include "foundation/lang/VojLangStr.h"

#include <QPointer>
#include <QTimer>

// The one language manager, in built-in mode; null before InitGlobalLang and
// after DoneGlobalLang. Forms and frames pass themselves to its Translate.
extern TVojLang *GlobalLang;

// The main form's 100 ms frame-release timer, or null. Not owned here: the
// main form sets it when created and clears it when destroyed (a destroyed
// timer also reads as null).
extern QPointer<QTimer> GlobalFrameTimer;

// Module start-up (after InitConsts): creates GlobalLang without language
// folder and sets its language to the system's, which loads the term table
// and activates that word list.
void InitGlobalLang();
// The same in language LangID, for a start that knows its language: the
// term table and the word lists are then built once, not first for the
// system's language.
void InitGlobalLang(int LangID);
// Module end: frees GlobalLang with every table registered with it.
void DoneGlobalLang();
