#pragma once
// Start-up of the script screens: the desktop's platform service for
// running programs, and the main form's script list (module 40) and
// package download kinds.
void RegisterScriptScreens();
