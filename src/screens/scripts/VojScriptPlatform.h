#pragma once
// The desktop's service for running programs: their messages and
// confirmations go through the platform dialogs, and pending events run
// while a program runs; Esc pressed then asks the program to stop.
// Installed once at program start.
#include "script/interpreter/VojProgPlatform.h"

class TShellProgPlatform : public TProgPlatform
{
public:
    void ShowMessage(const QString &Text) override;
    bool Confirm(const QString &Text) override;
    void ProcessEvents() override;
    void ProcessEventsInQuery() override;
    bool TakeStopRequest() override;
    void HideBusy() override;
    void ShowBusy() override;

private:
    void RunEvents(bool HoldInput);
};

// Makes the desktop's service the interpreter's (idempotent).
void InstallScriptPlatform();
