#pragma once
// Registers every screen of the screens layer with the main form's screen registry
// (shell/main/VojModuleScreens.h). main() calls it once, before the main
// form exists.
void RegisterScreens();
