#pragma once
// Registers the feng-shui house screen with the main form's screen registry
// (the house modules and the stored houses of the chart-record list open
// it); RegisterScreens calls it.
void RegisterHouseScreens();
