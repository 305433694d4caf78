#pragma once
// The person a new cast is stored under is chosen in the birth-record
// browser in picking mode. The browser lives in another part of this layer;
// it registers here how to show itself as a picker, and the cast screens ask
// through this point only. Main thread only.
#include <QString>

#include <functional>

struct TPickedPerson
{
    bool Ok = false; // false: the picker was closed without a choice
    int Key = -1;    // the chosen person's record key
    QString Name;    // the chosen person's name
};

using TPickedPersonDone = std::function<void(const TPickedPerson &Picked)>;
// Shows the picker under Caption; calls Done once when it closes.
using TPersonPicker = std::function<void(const QString &Caption, TPickedPersonDone Done)>;

// Registers (or, with an empty function, removes) the picker.
void SetCastPersonPicker(TPersonPicker Picker);
// The registered picker; empty when none is registered.
const TPersonPicker &CastPersonPicker();
