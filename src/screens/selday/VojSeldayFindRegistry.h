#pragma once
// Registers the auspicious-date search for the main form's date-selection
// module.
void RegisterSeldayFindScreen();
