#pragma once
// Puts the script objects of the bindings into the interpreter's resolver
// and setter chains at their order numbers. Called once at start-up, after
// the modules; calling it again replaces the same entries.
void RegisterProgBindings();
