#pragma once
// The core object's compass model is a compass control made through the
// factory registered here. RegisterCompassModel runs at start, before the
// core object exists (it needs a running QApplication, as any widget does).
class TVojSoft;
class TVojCompass;

void RegisterCompassModel();
// Takes the factory back out (tests, shut-down).
void UnregisterCompassModel();
// The core object's compass model; null when it has none.
TVojCompass *SoftCompass(const TVojSoft &Soft);
