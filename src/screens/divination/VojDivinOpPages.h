#pragma once
// The option pages of five cast modules (six-line, plum blossom, gold
// formula, six-ren, Xuan Gua) for the settings screen: descriptor texts in
// traditional Chinese, one row a line, in the format of the settings
// screen's page parser. The Qi Men page is the settings screen's own.
// Widget-free.
#include <QString>

// The page of Module, without a trailing line break; empty for any module
// that has no page here.
QString DivinOpPage(int Module);
