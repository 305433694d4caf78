#pragma once
// Registers the settings screen as the main form's "SysOp" frame kind: the
// top page of the program settings.
void RegisterSettingsScreen();
