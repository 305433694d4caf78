#include "shell/settings/VojOpDivinRows.h"

#include <QHash>
#include <QStringList>

namespace {

// The chart screen's descriptor lines of these options by row name (the key,
// or the key and the page where two pages word one key apart), each choice
// in the order of the option's values.
const QHash<QString, QString> &Rows()
{
    static const QHash<QString, QString> rows{
        // 0 the brush-mark pictures, 1 the line figures
        {QStringLiteral("ShowBitMode"), QStringLiteral("ShowBitMode,TG,顯示爻符,符號,線段")},
        // 0 nothing, 1 the najia stems, 2 the hexagram-body mark 身
        {QStringLiteral("ShowTG"), QStringLiteral("ShowTG,TG,顯示裝卦干,不顯示,顯示天干,顯示卦身")},
        // 0 the two-character names set upright, 1 the one-character ones
        {QStringLiteral("ShowIntimateMode"), QStringLiteral("ShowIntimateMode,TG,顯示六親,全名,簡名")},
        {QStringLiteral("ShowAnimailMode"), QStringLiteral("ShowAnimailMode,TG,顯示六獸,全名,簡名")},
        // the coin-cast input: 0 a menu, 1 buttons
        {QStringLiteral("GetDivin6Type"), QStringLiteral("GetDivin6Type,TG,錢卦輸入,選單,按鈕")},
        {QStringLiteral("FstMode"), QStringLiteral("FstMode,TG,伏神排法,卜筮正宗,京房易卦")},
        {QStringLiteral("TgDgMode"),
         QStringLiteral("TgDgMode,TG,納甲排法,京房易之納甲法,京房易之乾由午起,藏山雷學之藏山卜,卦理說真")},
        {QStringLiteral("GuiMode"), QStringLiteral("GuiMode,TG,貴人排法,甲羊戊庚牛,甲戊庚牛羊,庚辛逢虎馬")},
        // The gold formula's ruling element: 0 by the month, 1 from the four
        // positions.
        {QStringLiteral("WonMode"),
         QStringLiteral("WonMode,TG,旺相排法,依月建五行,不受剋者旺.剋他者旺.受生者旺.多者為旺")},
        // Six-ren: the noble from the day or the year stem, the 涉害 table,
        // the hidden stems by the day's or the hour's ten-day group.
        {QStringLiteral("GuiTGMode"), QStringLiteral("GuiTGMode,TG,貴人取法（十二將神）,日干,年干")},
        {QStringLiteral("ClassSHMode"), QStringLiteral("ClassSHMode,TG,涉害排法,依涉害深淺,依孟仲季")},
        {QStringLiteral("HideTGMode"), QStringLiteral("HideTGMode,TG,遁干排法,日旬遁干,時旬遁干")},
        {QStringLiteral("ShowClass4THide"), QStringLiteral("ShowClass4THide,TG,四課天盤遁干,不顯示,顯示")},
        {QStringLiteral("ShowGod12DG"), QStringLiteral("ShowGod12DG,TG,十二貴神地盤,不顯示,顯示")},
        // 0 none, 1 on the day it begins only, 2 on every day of the period.
        {QStringLiteral("ShowTW"), QStringLiteral("ShowTW,TG,土王用事,不顯示,只顯示當日,顯示土王區間日")},
        // The casting rules, each value by the numbers it takes where (the
        // lines whole, as the chart page holds them).
        // clang-format off
        {QStringLiteral("Divin3Mode six-line"),
         QStringLiteral("Divin3Mode,TG,三數排法(米卦),'上卦2數 下卦1數 變爻3數','上卦1數 下卦2數 變爻3數','上卦1數 下卦2數 變爻1+2+3數','上卦2數 下卦1數 變爻1+2+3數'")},
        {QStringLiteral("Divin3Mode plum"),
         QStringLiteral("Divin3Mode,TG,三數排法,'上1數 下2+3數 變1+2+3數+時支','上2數 下1數 變3數','上1數 下2數 變3數','上1數 下2數 變1+2+3數','上2+3數 下1數 變1+2+3數+時支'")},
        {QStringLiteral("Divin2Mode"),
         QStringLiteral("Divin2Mode,TG,二數排法,'上卦2數 下卦1數 變爻1+2數+時支','上卦2數 下卦1數 變爻1+2數','上卦1數 下卦2數 變爻1+2數+時支','上卦1數 下卦2數 變爻1+2數'")},
        // clang-format on
        {QStringLiteral("DivinWordMode"),
         QStringLiteral("DivinWordMode,TG,文字排法,'上卦先取 下卦後取','上卦後取 下卦先取'")},
        {QStringLiteral("TimeMode"), QStringLiteral("TimeMode,TG,時間卦排法,'卜卦時間卦','梅花時間卦'")},
        {QStringLiteral("TimeChgMode"),
         QStringLiteral("TimeChgMode,TG,變爻排法,'只適用卜卦時間卦: 一般取法','只適用卜卦時間卦: 3分7.5秒變爻'")},
        {QStringLiteral("Live12Mode"), QStringLiteral("Live12Mode,TG,長生排法,火土共長生,水土共長生")},
        {QStringLiteral("IntimateChgMode"), QStringLiteral("IntimateChgMode,TG,變卦六親排法,本卦六親,變卦六親")},
        {QStringLiteral("PlumGoodBadMode"), QStringLiteral("PlumGoodBadMode,TG,體用吉凶排法,排法1,排法2")},
        // The cast's chart draws the day, month and year pillars.
        {QStringLiteral("ShowDivinFGOrder"), QStringLiteral("ShowDivinFGOrder,Array2,卜卦四柱順序,日.月.年,年.月.日")},
        {QStringLiteral("ShowFiveColor"), QStringLiteral("ShowFiveColor,TG,顯示五行顏色,不顯示,顯示")},
        {QStringLiteral("ShowFKSwap"), QStringLiteral("ShowFKSwap,TG,互卦順序,'左下互 右上互','左上互 右下互'")},
        {QStringLiteral("PlumGoodBadSymbol"),
         QStringLiteral("PlumGoodBadSymbol,TG,顯示排法1吉凶,不顯示,吉、凶、平,○、╳、△,◎、△、○")},
        {QStringLiteral("PlumGoodBadSymbol1"),
         QStringLiteral("PlumGoodBadSymbol1,TG,顯示排法2吉凶,不顯示,利、吉、好、平、凶,◎、○、△、╳、※")},
    };
    return rows;
}

} // namespace

QString DivinOpRow(const QString &Name, const QString &Caption)
{
    const auto found = Rows().constFind(Name);
    if (found == Rows().constEnd())
        return {};
    // Key, kind and caption, then the choices: the page's own caption in
    // place of the chart screen's.
    const QStringList fields = found->split(QLatin1Char(','));
    return QStringList{fields[0], fields[1], Caption}.join(QLatin1Char(',')) + QLatin1Char(',') +
           QStringList(fields.mid(3)).join(QLatin1Char(','));
}
