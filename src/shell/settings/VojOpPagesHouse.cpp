// The option pages of the five house systems, one descriptor row a line in
// traditional Chinese. The house screen shows the same pages as the
// settings screen, so both take them from here.
#include "shell/settings/VojOpPages.h"

#include <QStringList>

namespace {
const QString HouseShowChoices = QStringLiteral("不顯示,顯示");
const QString HouseUseChoices = QStringLiteral("不使用,使用");
// Five digit styles for one to nine, each set a single choice of nine characters. Commas may stand
// only between the sets, since the comma is what divides the choices of a row.
const QString HouseNumSymbols =
    QStringLiteral("１２３４５６７８９,➀➁➂➃➄➅➆➇➈,❶❷❸❹❺❻❼❽❾,一二三四五六七八九,壹貳參肆伍陸柒捌玖");
// Three choices: the spaces belong to the choice text and only the commas divide. Two square plans
// share this list; the 八宅 page spells out its own, which also offers one side alone.
const QString HouseAngleChoices = QStringLiteral("山:度數 向:度數,山:度數 向:24山,山:24山 向:度數");

// The rows every page starts with: the reset of the system and the name of
// the option section.
QStringList HouseOpHead(const char *Key, const char *System)
{
    // Both placeholders are filled by one arg call, so a percent sign inside a value could not be
    // taken for a marker. "Def.House21" with 八宅風水 gives "Def.House21,Refresh,恢復「八宅風水」預設（默認）參數".
    // The part after "Def." has to match a tag in the table of VojOpResets.cpp, here House21.
    return {QStringLiteral("-,,預設（默認）"),
            QStringLiteral("%1,Refresh,恢復「%2」預設（默認）參數")
                .arg(QString::fromLatin1(Key), QString::fromUtf8(System)),
            QStringLiteral("MpOpSectName,TG,參數名稱,")};
}

// The shared turning of the square plans.
const QStringList HouseOpFollowSeat{QStringLiteral("-,,共用"),
                                    QStringLiteral("ShowFollowSeat,TG,方盤隨坐山轉,不隨坐山轉,隨坐山轉")};

// Builds one "TG" row: "ShowCKDeg", 乾坤刻度 and HouseShowChoices give "ShowCKDeg,TG,乾坤刻度,不顯示,顯示".
// Choices arrives already joined by commas, and a comma in Caption would turn the rest of it into
// a choice. The key is read as Latin-1, the Chinese caption as UTF-8.
QString HouseOpRow(const char *Key, const char *Caption, const QString &Choices)
{
    return QString::fromLatin1(Key) + QStringLiteral(",TG,") + QString::fromUtf8(Caption) + QLatin1Char(',') + Choices;
}

// HouseOpText puts these rows after every house page. All five carry the same key, so the hour
// rule is one setting for the five systems.
QStringList HouseOpTail()
{
    return {QStringLiteral("-,,曆法 (風水類)"), QStringLiteral("HouseHourMode,Time,風水子時排法,分早晚子,晚子算隔天")};
}

QStringList HouseOpBJ()
{
    return HouseOpHead("Def.House21", "八宅風水") + HouseOpFollowSeat +
           QStringList{
               QStringLiteral("-,,八宅明鏡"),
               HouseOpRow("ShowBJBoxAngleType", "八宅方盤山度", QStringLiteral("山:度數 向:度數,山:度數,向:度數")),
               QStringLiteral("ShowBJODeg,TG,八宅圓盤刻度,不顯示,顯示"),
               HouseOpRow("ShowBJSmallDeg", "小遊年刻度", HouseShowChoices),
               HouseOpRow("ShowBJSmallType", "小遊年顯示", QStringLiteral("九星,遊年星"))};
}

QStringList HouseOpSK()
{
    QStringList rows = HouseOpHead("Def.House22", "玄空風水") + HouseOpFollowSeat;
    rows << QStringLiteral("-,,玄空飛星") << HouseOpRow("Star9LoHiType", "衰旺排法", QStringLiteral("排法一,排法二"))
         << HouseOpRow("Star9LoHiLevel", "衰旺等級", QStringLiteral("旺生退衰死殺,旺生衰死"))
         << HouseOpRow("AccLoHiType", "衰旺計算", QStringLiteral("依建檔日期之元運,依行運日期之元運"))
         << QStringLiteral("SKStartStarDeg,TG,起星度數,") << HouseOpRow("YunNumSymbol", "運星數字", HouseNumSymbols)
         << HouseOpRow("SeatNumSymbol", "山星數字", HouseNumSymbols)
         << HouseOpRow("TowardNumSymbol", "向星數字", HouseNumSymbols)
         << HouseOpRow("ShowSKBoxAngleType", "玄空方盤山度", HouseAngleChoices);
    // Rows that differ only in key and caption. The order of the table is their order on the page.
    const std::pair<const char *, const char *> shows[] = {
        {"ShowSKODeg", "玄空圓盤刻度"},     {"ShowSKDivin64", "卦名"},          {"ShowSKGuanSha", "關煞"},
        {"ShowSKSeatLoHi", "山星衰旺"},     {"ShowSKTowardLoHi", "向星衰旺"},   {"ShowSKPos8", "八方位"},
        {"ShowSKFlowGB", "行運紫白"},       {"ShowCityGateDeg", "城門刻度"},    {"ShowPLCDeg", "排龍刻度"},
        {"ShowInSide9StarDeg", "砂法刻度"}, {"ShowOutSide9StarDeg", "水法刻度"}};
    for (const auto &[key, caption] : shows)
        rows << HouseOpRow(key, caption, HouseShowChoices);
    rows << QStringLiteral("_Star99Doc,Doc,自訂九星解說") << QStringLiteral("-,,顏色")
         << QStringLiteral("Yun[Color],TG,運星顏色,") << QStringLiteral("Seat[Color],TG,山星顏色,")
         << QStringLiteral("Toward[Color],TG,向星顏色,") << QStringLiteral("UserSK[Color],TG,自訂玄空顏色,");
    return rows;
}

QStringList HouseOpCK()
{
    // The choices of CKFKMode use the full-width comma inside a choice and the plain comma between
    // two, so the row offers two arrangements, not four. This page and the 造葬點地 page leave out
    // HouseOpFollowSeat.
    return HouseOpHead("Def.House23", "乾坤風水") +
           QStringList{QStringLiteral("-,,乾坤國寶 (龍門八局)"),
                       HouseOpRow("CKFKMode", "輔卦排法", QStringLiteral("坤卦在離，兌卦在乾,坤卦在兌，兌卦在坤")),
                       HouseOpRow("CKChangeMode", "變局排法", QStringLiteral("無變局,有變局 (卦末半山變局)")),
                       HouseOpRow("ShowTDJ", "顯示天地劫", HouseShowChoices),
                       HouseOpRow("ShowCKDeg", "乾坤刻度", HouseShowChoices),
                       HouseOpRow("ShowCKEng", "乾坤英文", HouseShowChoices)};
}

QStringList HouseOpGB()
{
    return HouseOpHead("Def.House61", "紫白風水") + HouseOpFollowSeat +
           QStringList{QStringLiteral("-,,紫白飛星"),
                       HouseOpRow("GBStarNumSymbol", "紫白數字", HouseNumSymbols),
                       HouseOpRow("ShowGBBoxAngleType", "紫白方盤山度", HouseAngleChoices),
                       HouseOpRow("ShowGBODeg", "紫白圓盤刻度", HouseShowChoices),
                       HouseOpRow("ShowGBPos8", "八方位", HouseShowChoices),
                       HouseOpRow("ShowGBGuanSha", "關煞", HouseShowChoices),
                       HouseOpRow("ShowGBFlowGB", "行運紫白", HouseShowChoices)};
}

QStringList HouseOpInter60()
{
    QStringList rows = HouseOpHead("Def.House60", "造葬點地");
    rows << QStringLiteral("-,,造葬點地");
    const std::pair<const char *, const char *> uses[] = {
        {"DieSeat", "仙命：座山"},       {"DieDashSeat", "仙命：沖山"},   {"DieKillSeat", "仙命：殺山"},
        {"Die2HSeat", "仙命：三合喪山"}, {"DieKKSeat", "仙命：喪坑喪窟"}, {"DieCHSeat", "仙命：刺害殺可解化"}};
    for (const auto &[key, caption] : uses)
        rows << HouseOpRow(key, caption, HouseUseChoices);
    // These two name the colour in their second choice, so they cannot go through the loop with
    // HouseUseChoices.
    rows << HouseOpRow("DieCrimeSeat", "仙命：刑山", QStringLiteral("不使用,使用 (藍色)"))
         << HouseOpRow("DieGFSeat", "仙命：官符山", QStringLiteral("不使用,使用 (藍色)"))
         << HouseOpRow("DieKillPos", "仙命：三殺方 (四大方)", HouseUseChoices)
         << HouseOpRow("ShowInter60Deg", "造葬點地刻度", HouseShowChoices);
    return rows;
}
} // namespace

namespace {

// Joins the rows with newlines between them and none after the last. The 乾坤 page has three head
// rows, six of its own and two tail rows: eleven lines, ten newlines.
QString HouseOpText(const QStringList &Rows)
{
    return (Rows + HouseOpTail()).join(QLatin1Char('\n'));
}

} // namespace

// The text is built on the first call and kept until the program ends, so the reference stays
// valid; the four functions below work alike. HouseOpFollowSeat is a global of this file, so do
// not call these while another file's globals are still being set up.
const QString &HouseOp21Str()
{
    static const QString text = HouseOpText(HouseOpBJ());
    return text;
}

const QString &HouseOp61Str()
{
    static const QString text = HouseOpText(HouseOpGB());
    return text;
}

const QString &HouseOp22Str()
{
    static const QString text = HouseOpText(HouseOpSK());
    return text;
}

const QString &HouseOp23Str()
{
    static const QString text = HouseOpText(HouseOpCK());
    return text;
}

const QString &HouseOp60Str()
{
    static const QString text = HouseOpText(HouseOpInter60());
    return text;
}
