#pragma once
// The built-in era tables in their file form (header line, then rows of
// dynasty, title, personal name, era name, first year, last year), stored in
// traditional characters.
#include <QString>

const QString &EraChineseStr();
const QString &EraJapanStr();
