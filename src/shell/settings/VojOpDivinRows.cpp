#include "shell/settings/VojOpDivinRows.h"

#include <QHash>
#include <QStringList>

namespace {

// The chart screen's descriptor lines of these options, each choice in the
// order of the option's values.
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
    };
    return rows;
}

} // namespace

QString DivinOpRow(const QString &Key, const QString &Caption)
{
    const auto found = Rows().constFind(Key);
    if (found == Rows().constEnd())
        return {};
    // Key, kind and caption, then the choices: the page's own caption in
    // place of the chart screen's.
    const QStringList fields = found->split(QLatin1Char(','));
    return QStringList{fields[0], fields[1], Caption}.join(QLatin1Char(',')) + QLatin1Char(',') +
           QStringList(fields.mid(3)).join(QLatin1Char(','));
}
