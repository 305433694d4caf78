#pragma once
// The thirteen age variants of a person between the birth and a flow date
// (the modes of TVojFateBase::Ages).
#include "engines/base/VojFateBase.h"

// Every variant from Birth to Flow into Ages.
void FillAges(const TVojDate &Birth, const TVojDate &Flow, TAgeArray &Ages);
// The variant of AgeMode alone (0 for a mode above 12): the lunar and the
// solar span, the costly parts, are counted only for the modes that read them.
int AgeOfMode(const TVojDate &Birth, const TVojDate &Flow, int AgeMode);
