#pragma once
// Stroke counts of the basic CJK block U+4E00..U+9FA5 from a built-in table
// (each character counts the strokes of its own form). Pure, any thread.
#include <QChar>

#include <cstdint>

// The stroke count of C (1..48), or 0 for any code unit outside the block
// (punctuation, Latin letters, extension blocks, surrogate halves).
std::uint8_t GetStrokeCount(QChar C);
