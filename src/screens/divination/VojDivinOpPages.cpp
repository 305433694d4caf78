#include "screens/divination/VojDivinOpPages.h"

#include "screens/divination/VojDivinModules.h"

#include "shell/settings/VojOpDivinRows.h"

#include <QHash>
#include <QStringList>

namespace {
const QString AgeModeRow = QStringLiteral(
    "AgeMode,DateTime,年齡排法,'農曆1月1日(實歲)','農曆1月1日(虛歲)','陽曆1月1日(實歲)','陽曆1月1日(虛歲)',"
    "'農曆 足歲 (實歲)','農曆 足歲 (虛歲)','陽曆 足歲 (實歲)','陽曆 足歲 (虛歲)','農曆 節氣 (實歲)','農曆 節氣 (虛歲)'");

// Every row of the pages by its name; two rows share the key Divin3Mode.
const QHash<QString, QString> &Rows()
{
    static const QHash<QString, QString> rows{
        {"header defaults", "-,,預設（默認）"},
        {"header method", "-,,排法"},
        {"header calendar", "-,,曆法"},
        {"header display", "-,,顯示"},
        {"header input", "-,,輸入"},
        {"Def.Divin", "Def.Divin,Refresh,恢復「卜卦」預設（默認）參數"},
        {"Def.Plum", "Def.Plum,Refresh,恢復「梅花」預設（默認）參數"},
        {"Def.Gold", "Def.Gold,Refresh,恢復「金口」預設（默認）參數"},
        {"Def.Sixz", "Def.Sixz,Refresh,恢復「六壬」預設（默認）參數"},
        {"Def.BgDivin", "Def.BgDivin,Refresh,恢復「玄卦」預設（默認）參數"},
        {"MpOpSectName", "MpOpSectName,TG,參數名稱,"},
        {"AgeMode", AgeModeRow},
        {"Divin3Mode six-line", DivinOpRow("Divin3Mode six-line", "三數排法(米卦)")},
        {"Divin3Mode plum", DivinOpRow("Divin3Mode plum", "三數排法")},
        {"Divin2Mode", DivinOpRow("Divin2Mode", "二數排法")},
        {"DivinWordMode", DivinOpRow("DivinWordMode", "文字排法")},
        {"TimeMode", DivinOpRow("TimeMode", "時間卦排法")},
        {"TimeChgMode", DivinOpRow("TimeChgMode", "變爻排法")},
        {"Live12Mode", DivinOpRow("Live12Mode", "長生排法")},
        {"FstMode", DivinOpRow("FstMode", "伏神排法")},
        {"TgDgMode", DivinOpRow("TgDgMode", "納甲排法")},
        {"IntimateChgMode", DivinOpRow("IntimateChgMode", "變卦六親排法")},
        {"PlumGoodBadMode", DivinOpRow("PlumGoodBadMode", "體用吉凶排法")},
        {"DivinHourMode", "DivinHourMode,Time,卜卦子時排法,分早晚子,晚子算隔天"},
        {"PlumHourMode", "PlumHourMode,Time,梅花子時排法,分早晚子,晚子算隔天"},
        {"GoldHourMode", "GoldHourMode,Time,金口子時排法,分早晚子,晚子算隔天"},
        {"SixzHourMode", "SixzHourMode,Time,六壬子時排法,分早晚子,晚子算隔天"},
        {"BgDivinHourMode", "BgDivinHourMode,Time,玄卦子時排法,分早晚子,晚子算隔天"},
        {"ShowDivinFGOrder", DivinOpRow("ShowDivinFGOrder", "卜卦四柱順序")},
        {"ShowFiveColor", DivinOpRow("ShowFiveColor", "顯示五行顏色")},
        {"ShowBitMode", DivinOpRow("ShowBitMode", "顯示爻符")},
        {"ShowTG", DivinOpRow("ShowTG", "顯示裝卦干")},
        {"ShowIntimateMode", DivinOpRow("ShowIntimateMode", "顯示六親")},
        {"ShowAnimailMode", DivinOpRow("ShowAnimailMode", "顯示六獸")},
        {"ShowFKSwap", DivinOpRow("ShowFKSwap", "互卦順序")},
        {"PlumGoodBadSymbol", DivinOpRow("PlumGoodBadSymbol", "顯示排法1吉凶")},
        {"PlumGoodBadSymbol1", DivinOpRow("PlumGoodBadSymbol1", "顯示排法2吉凶")},
        {"GetDivin6Type", DivinOpRow("GetDivin6Type", "錢卦輸入")},
        {"GuiMode", DivinOpRow("GuiMode", "貴人排法")},
        {"WonMode", DivinOpRow("WonMode", "旺相排法")},
        {"GoldShowItemText", "GoldShowItemText,TG,顯示事由,不顯示,顯示"},
        {"GuiTGMode", DivinOpRow("GuiTGMode", "貴人取法（十二將神）")},
        {"ClassSHMode", DivinOpRow("ClassSHMode", "涉害排法")},
        {"HideTGMode", DivinOpRow("HideTGMode", "遁干排法")},
        {"SizeShowItemText", "SizeShowItemText,TG,顯示事由,不顯示,顯示"},
        {"ShowClass4THide", DivinOpRow("ShowClass4THide", "四課天盤遁干")},
        {"ShowGod12DG", DivinOpRow("ShowGod12DG", "十二貴神地盤")},
        {"ShowTW", DivinOpRow("ShowTW", "土王用事")},
        {"ShowPillar5", "ShowPillar5,DateTime,分之分柱,不顯示,顯示"},
    };
    return rows;
}

// The rows of each page, in order.
QStringList PageRows(int Module)
{
    const QStringList head{"header defaults", "", "MpOpSectName", "header method", "AgeMode"};
    const QStringList display{"ShowFiveColor", "ShowBitMode", "ShowTG", "ShowIntimateMode", "ShowAnimailMode"};
    const QStringList casting{"TimeMode", "TimeChgMode", "Live12Mode", "FstMode", "TgDgMode", "IntimateChgMode"};
    QStringList rows = head;
    switch (Module) {
    case ModDivin:
        rows[1] = "Def.Divin";
        rows << "Divin3Mode six-line" << casting << "header calendar"
             << "DivinHourMode"
             << "ShowDivinFGOrder"
             << "header display" << display << "header input"
             << "GetDivin6Type";
        break;
    case ModPlum:
        rows[1] = "Def.Plum";
        rows << "Divin2Mode"
             << "Divin3Mode plum"
             << "DivinWordMode" << casting << "PlumGoodBadMode"
             << "header calendar"
             << "PlumHourMode"
             << "ShowDivinFGOrder"
             << "header display" << display << "ShowFKSwap"
             << "PlumGoodBadSymbol"
             << "PlumGoodBadSymbol1";
        break;
    case ModGold:
        rows[1] = "Def.Gold";
        rows << "GuiMode"
             << "WonMode"
             << "header calendar"
             << "GoldHourMode"
             << "header display"
             << "GoldShowItemText";
        break;
    case ModSixz:
        rows[1] = "Def.Sixz";
        rows << "GuiMode"
             << "GuiTGMode"
             << "ClassSHMode"
             << "HideTGMode"
             << "header calendar"
             << "SixzHourMode"
             << "header display"
             << "SizeShowItemText"
             << "ShowClass4THide"
             << "ShowGod12DG"
             << "ShowTW";
        break;
    case ModBgDivin:
        rows[1] = "Def.BgDivin";
        rows << "header display"
             << "ShowPillar5"
             << "header calendar"
             << "BgDivinHourMode";
        break;
    default: return {};
    }
    return rows;
}
} // namespace

QString DivinOpPage(int Module)
{
    QStringList lines;
    for (const QString &row : PageRows(Module))
        lines << Rows().value(row);
    return lines.join(QLatin1Char('\n'));
}
