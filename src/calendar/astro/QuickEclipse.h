#pragma once
// Quick test of the solar eclipse at the new moon of the lunation around the
// day count jd (TT), from short series. Fills jdSuo and jd (the new-moon
// instant), lx (kind: "N", "P", "T", "A", "T0", "A0", "T1", "A1", "H",
// "H2", "H3") and ac (0 when a test lay within its margin).
#include "calendar/astro/EclipseTypes.h"

TEclipseFeature quickEclipse(double jd);
