#pragma once
// Registers the character dictionary's screens (the search list and the
// radical search) with the main form's screen registry.
void RegisterDictionaryScreens();
