#pragma once
// Registers the record screens (the birth-record browser) with the main
// form's screen registry; RegisterScreens calls it.
void RegisterRecordScreens();
