#pragma once
// The star-palace chart read star by star and palace by palace: atoms that
// begin with "＊" name a star, a transformation or a cycle spirit
// ("＊紫微的宮位$", "＊流年化祿", "＊子宮自化祿"); atoms "<palace>的<word>"
// name a palace of a flow level ("命宮的天干$", "大限財帛宮的宮名",
// "流年子宮"). Both read the natal engine as it was last computed.
#include <QString>
#include <QVariant>

#include <array>

class TVojProg;
class TVojFate;

// The star codes of the sixteen flow stars, in the order of the engine's
// flow-star table: 祿存 擎羊 陀羅 天魁 天鉞 文昌 文曲 火星 鈴星 天馬 紅鸞
// 天喜 天哭 天虛 旬空 斗君.
inline constexpr std::array<int, 16> GvFlowStarCodes = {14, 15, 16, 17, 18, 52, 53, 54, 55, 23, 29, 30, 25, 26, 86, 94};

struct TGvPalaceRef
{
    int Level = 0;    // flow level, position in `Flow`
    int Position = 0; // branch of the palace
};

// Reads a palace designator: a flow word, then a palace name or a branch,
// somewhere followed by "宮". Names are tried before branches, so 子女宮
// is the palace of children.
bool ParseGvPalace(const TVojFate &Fate, const QString &Designator, TGvPalaceRef &Out);

bool ResolveGvStarProp(TVojProg &Prog, const QString &Token, QVariant &Value);
bool ResolveGvGonProp(TVojProg &Prog, const QString &Token, QVariant &Value);

// "<palaces>有:<items>", "<palaces>無:<items>" and "<palace>主星只有:<star>".
bool TestGvHave(TVojProg &Prog, const QString &Token, QVariant &Value);
