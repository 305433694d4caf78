#pragma once
// The generated runs of the built-in almanac (VojSeldayBookData.cpp): for each
// month 1..12 and day pillar 0..59 in order, list 0, list 1, list 2 and the
// unsuitable row, each ended by 255.
extern const unsigned char SeldayBookRuns[];
extern const int SeldayBookRunsSize;
