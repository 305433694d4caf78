#pragma once
// Registers the record screens (the birth-record browser, the backup
// screen) with the main form's screen registry; RegisterScreens calls it.
void RegisterRecordScreens();
