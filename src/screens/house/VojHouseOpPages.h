#pragma once
// The option pages the house screen hands to the settings screen, one per
// house system: descriptor rows in traditional Chinese, one row a line, in
// the settings screen's page format. Widget-free.
#include <QString>

// The page of a house module (8, 9, 10, 20, 21), without a trailing line
// break; empty for any other module.
QString HouseOpPage(int Module);
