#pragma once
// The settings pages: descriptor texts (format in VojOpItem.h) in
// traditional Chinese, converted to the current script by the screen; the
// pages that repeat one line per member of a term-table list, built from
// the current language's lists; and which row key opens which page.
// Widget-free.
#include <QString>

#include <cstdint>
#include <optional>

// Fixed pages.
const QString &SysOpStr();
const QString &BgOpStr();
const QString &GvOpStr();
const QString &CMDJOpStr();
const QString &NameOpStr();
const QString &SeldayOpStr();
const QString &DivinOpStr();
const QString &PlumOpStr();
const QString &BgDivinOpStr();
const QString &GvDivinOpStr();
const QString &GoldOpStr();
const QString &SixzOpStr();
const QString &HouseOp21Str();
const QString &HouseOp61Str();
const QString &HouseOp22Str();
const QString &HouseOp23Str();
const QString &HouseOp60Str();
const QString &GvItemShowPosStr();

// The Qi Men school page (rows "CMDJSect.0" to "CMDJSect.<PresetCount>",
// each captioned with what its preset sets).
QString CMDJSectOpStr();
// "設為:" and what preset Preset sets: its leading rules by the Qi Men
// page's captions and choices, "+k" for the others, "（同 n）" when an
// earlier preset n sets the same; the defaults for a preset without changes.
QString CMDJSectCaption(int Preset);
// One rule of such a caption: the Qi Men page's caption of option Key (with
// its group's name when two rows share it) and the choice Value in 「」.
QString CMDJSectRuleText(const QString &Key, double Value);

// Pages built from term-table lists.
QString TenStarShowOpStr();
QString GodShowOpStr();
QString StarShowOpStr(const QString &Prefix);
QString ShowBorshyhOpStr();
QString ShowJCOpStr();
QString ShowSCOpStr();
QString ShowMiscStarOpStr();
QString ShowFlowStarOpStr(const QString &Prefix);
QString Change4OpStr();
QString ProDataOpStr();
QString ProDataDGOpStr();
QString TKTUOpStr(const QString &Prefix);
QString GoodBad81OpStr();
QString Star99DocOpStr();

// The page a row opens: its module, descriptor (not yet converted), list
// colour and whether its rows are tall with large icons.
struct TOpSubPage
{
    int Module = 0;
    QString OpStr;
    std::uint32_t Color = 0xFFFFFF00;
    bool LargeImage = false;
};

// The sub-page of the row Key on a page of module Module, if it opens one.
// The module pages take the colour of their module's row in the module
// table. Opening a level or star page of the brightness table moves
// NowProDataDG / NowProDataID.
std::optional<TOpSubPage> OpSubPage(const QString &Key);
