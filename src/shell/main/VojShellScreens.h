#pragma once
// Registers the full-screen frames of the shell that the main form opens
// by kind: the interface-style download and the calendar module menu.
void RegisterShellScreens();
