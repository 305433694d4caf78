#include "shell/settings/VojOpDivinRows.h"

#include <QHash>

namespace {

// The choices in the order of the option's values.
const QHash<QString, QString> &Choices()
{
    static const QHash<QString, QString> choices{
        // 0 the brush-mark pictures, 1 the line figures
        {QStringLiteral("ShowBitMode"), QStringLiteral("符號,線段")},
        // 0 nothing, 1 the najia stems, 2 the hexagram-body mark 身
        {QStringLiteral("ShowTG"), QStringLiteral("不顯示,顯示天干,顯示卦身")},
        // 0 the two-character names set upright, 1 the one-character ones
        {QStringLiteral("ShowIntimateMode"), QStringLiteral("全名,簡名")},
        {QStringLiteral("ShowAnimailMode"), QStringLiteral("全名,簡名")},
        // the coin-cast input: 0 a menu, 1 buttons
        {QStringLiteral("GetDivin6Type"), QStringLiteral("選單,按鈕")},
        {QStringLiteral("FstMode"), QStringLiteral("卜筮正宗,京房易卦")},
        {QStringLiteral("TgDgMode"), QStringLiteral("京房易之納甲法,京房易之乾由午起,藏山雷學之藏山卜,卦理說真")},
        {QStringLiteral("GuiMode"), QStringLiteral("甲羊戊庚牛,甲戊庚牛羊,庚辛逢虎馬")},
    };
    return choices;
}

} // namespace

QString DivinOpRow(const QString &Key, const QString &Caption)
{
    const auto found = Choices().constFind(Key);
    if (found == Choices().constEnd())
        return {};
    return Key + QStringLiteral(",TG,") + Caption + QLatin1Char(',') + *found;
}
