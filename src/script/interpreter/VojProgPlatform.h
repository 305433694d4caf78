#pragma once
// What a running program needs of the user interface, which the interpreter
// does not link: the message box and the confirmation dialog, and the
// processing of pending events. The shell (or a command-line runner)
// registers its service at start; without one, messages go to the log,
// confirmations are refused and pending events run through the Qt core
// event loop when an application object exists.
#include <QString>

class TProgPlatform
{
public:
    virtual ~TProgPlatform() = default;
    // A modal message with one OK button; returns when it is closed.
    virtual void ShowMessage(const QString &Text) = 0;
    // OK (true) or Cancel; OK is the default button.
    virtual bool Confirm(const QString &Text) = 0;
    // Lets pending user-interface events run.
    virtual void ProcessEvents() = 0;
    // Whether the user asked, while the events ran, for the running
    // program to stop (asked once: the answer is forgotten).
    virtual bool TakeStopRequest() { return false; }
    // As ProcessEvents while a database query of the program is inside a
    // step: nothing may use the database then, so a service that lets the
    // user's input through holds it back here, all but the stop request.
    virtual void ProcessEventsInQuery() { ProcessEvents(); }
    // Hides the program's busy indicator at the end of a run.
    virtual void HideBusy() {}
    // Shows it while an answered question lets the run go on.
    virtual void ShowBusy() {}

    // The service in use (never null: a fallback stands in for none).
    static TProgPlatform &Current();
    // Not owned; null restores the fallback.
    static void Set(TProgPlatform *Platform);
};
