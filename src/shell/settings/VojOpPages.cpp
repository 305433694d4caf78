// The top page of the program settings, the small pages it and the BaZi and
// star-palace pages open, and the table of which row opens which page.
#include "shell/settings/VojOpPages.h"

#include "shell/settings/VojOpItem.h"
#include "shell/settings/VojOpMapping.h"

#include "core/modules/VojSoftConsts.h"

#include <QHash>

#include <functional>

// clang-format off
const QString &SysOpStr()
{
    // A line is one row: key, icon, caption, then the choices, all parted by commas, while "-" as
    // the key makes a group heading. A half-width comma inside a caption or choice would therefore
    // start a new field. Rows such as BgOp or PrintMargin carry no choices because OpSubPage opens
    // a page for their key, so renaming such a key here means renaming it in the SubPages table as
    // well. The static local is built on the first call, and the returned reference stays valid
    // afterwards.
    static const QString text = QStringLiteral(
        "-,,預設（默認）\n"
        "Def.All,Refresh,恢復「全部」預設（默認）參數\n"
        "MpOpSectName,TG,參數名稱,\n"
        "-,,命術\n"
        "BgOp,s01,八字參數設定\n"
        "GvOp,s07,紫微參數設定\n"
        "NameOp,s17,命名參數設定\n"
        "-,,擇日\n"
        "SeldayOp,s08,擇日參數設定\n"
        "-,,卜卦\n"
        "DivinOp,s16,卜卦參數設定\n"
        "PlumOp,s31,梅花參數設定\n"
        "BgDivinOp,s32,八字玄卦設定\n"
        "GvDivinOp,s07,紫微聖卦設定\n"
        "-,,三式\n"
        "CMDJOp,s06,奇門參數設定\n"
        "SixzOp,s26,六壬參數設定\n"
        "GoldOp,s25,金口參數設定\n"
        "-,,風水\n"
        "HouseOp21,s21,八宅參數設定\n"
        "HouseOp22,s22,玄空參數設定\n"
        "HouseOp23,s23,乾坤參數設定\n"
        "HouseOp61,s61,紫白參數設定\n"
        "HouseOp60,s60,造葬參數設定\n"
        "-,,生日\n"
        "BirRecordLoadMode,TG,生日載入筆數,全部（耗時）,前 200 筆（建議）,前 400 筆,前 600 筆,前 800 筆,前 1000 筆,生日提醒\n"
        "ShowBirDateMode,TG,生日日期顯示,生年,生年／備註,生日／年齡／備註\n"
        "ShowBirPhoto,TG,生日相片,不顯示,顯示小圖,顯示大圖\n"
        "UseBirTag,TG,生日顯示在複選類別,不顯示,顯示\n"
        "BirRemind,TG,生日提醒,關閉,開啟\n"
        "FindYearDays,TG,生日提醒幾天內生日,1,2,3,4,5,6,7,8,9,10\n"
        "-,,曆法 (生日類)\n"
        "BgHourMode,Time,八字子時排法,分早晚子,晚子算隔天\n"
        "YearChangeMode,Link,年柱交接,正規,立春,冬至\n"
        "Bir12ChangeMode,Babe,生肖交接,農曆1月1日,依年柱交接,陽曆1月1日\n"
        "AgeMode,DateTime,年齡排法,'農曆1月1日(實歲)','農曆1月1日(虛歲)','陽曆1月1日(實歲)','陽曆1月1日(虛歲)','農曆 足歲 (實歲)','農曆 足歲 (虛歲)','陽曆 足歲 (實歲)','陽曆 足歲 (虛歲)','農曆 節氣 (實歲)','農曆 節氣 (虛歲)'\n"
        "TaiwanYear,Taiwan,民國年份,不顯示民國年份,顯示民國年份\n"
        "ShowMpDate0,DateTime,農曆日期,顯示數字,顯示中文數字(正月.初一...)\n"
        "ShowFGOrder,Array2,四柱順序,時.日.月.年,年.月.日.時\n"
        "ShowFlowFGOrder,Array2,行運柱順序,流年.大運.(四柱),大運.流年.(四柱),(四柱).大運.流年,(四柱).流年.大運\n"
        "ShowFlowOrder,Array2,行運順序,右到左,左到右\n"
        "ShowDateGB,DateTime,生日紫白(八字/命名),不顯示,顯示\n"
        "StartOfWeek,Week,週始日,星期日,星期一,星期二,星期三,星期四,星期五,星期六\n"
        "MonthGenMode,Star,月將排法,依中氣計算,依節氣計算,依月建,依月份\n"
        "MonthStar28Mode,Star,月禽排法,剋擇講義,鰲頭通書\n"
        "SHMonth,Star,南半球排法,月干支不變,月干不變，月支對沖,月干重排，月支對沖\n"
        "SKDivinJHMode,TG,玄空卦,不用復姤革蒙四卦,依二至二分(僅用日時)\n"
        "GBDayMode,TG,日紫白,依《沈氏玄空》,依《選擇求真》(節節相繼),依《選擇求真》(近甲子起),依《選擇求真》(近甲子起順排九宮),依《沈氏玄空》(順排九宮)\n"
        "GBHourMode,TG,時紫白,依《取吉通鑑》,依《選擇求真》,依《取吉通鑑》(順排九宮)\n"
        "UseTrueSunTime,TG,使用真太陽時,不使用,使用\n"
        "-,,顏色\n"
        "GBColor,TG,紫白顏色\n"
        "MpColorMode,TG,命盤色調,亮色模式,暗色模式,依系統色調\n"
        "-,,時區\n"
        "TimeZone,Earth,萬年曆節氣時區,\n"
        "-,,文字\n"
        "UseWordStroke,Word,文字筆劃,康熙筆劃,現代筆劃\n"
        "UseWordTS,Word,文字簡繁,簡繁文字分別計算,全部以「繁體」計算,全部以「簡體」計算\n"
        "UseWordFive,Word,文字五行,納音五行,字庫五行,河圖五行\n"
        "UseWordFiveSound,Word,文字納音,五行取法1,五行取法2,五行取法3,五行取法4\n"
        "WordList,Word,文字資料修改,\n"
        "-,,系統\n"
        "PaperScale,Doc,存盤比例,螢幕比例,A4 紙張,B4 紙張\n"
        "SnapMpMarginScale,Doc,存盤留邊比例\n"
        "PrintMargin,Doc,列印邊界\n"
        "SysFontOp,Word,字型設定\n"
        "MpFontScale,Doc,命盤字型比例,80%,85%,90%,95%（預設／默認）,100%,105%,110%\n"
        "FontScale,Doc,介面字型比例,100%（預設／默認）,110%,120%,130%\n"
        "HtmlViewScale,Doc,解說字型比例,80%,90%,100%（預設／默認）,125%,150%,175%,200%\n"
        "DocBackImage,Doc,解說底圖,不顯示,顯示\n"
        "DocText,Doc,解說顯示,HTML彩色富文,純文字\n"
        "MemoEdit,Doc,備註編輯,HTML彩色富文,純文字\n"
        "MpMark,TG,自訂Logo,\n"
        "MpTitle,TG,自訂抬頭,\n"
        "MpTitle[Color],TG,自訂抬頭顏色,\n"
        "LangID,Lang,語言Language,繁體TW,簡體CN,日文JP,英文EN\n"
        "Password,Lock,密碼鎖定,\n"
        "BackupRemind,Star,提醒:備份,關閉,每7天,每3天,每天\n"
        "Def.Login,Refresh,刪除雲端硬碟登入密碼\n");
    return text;
}

const QString &GvItemShowPosStr()
{
    static const QString text = [] {
        // The position in this array becomes the number in the key, 0 for 宮名 up to 18 for the last
        // entry. Inserting an item in the middle would shift the keys of those after it, and a
        // longer list needs the loop bound of 19 raised with it.
        const char *const items[] = {"宮名", "地支", "天干", "行運宮名(小字)", "行運宮名(大字)", "小限", "大限",
                                     "固定文字", "主星", "六吉/七煞", "其它星曜", "長生", "博士", "將前", "歲前",
                                     "流曜", "來因宮", "納音 (中文)", "納音 (五行局)"};
        QString lines;
        // Every item offers the same ten choices, 不顯示 and nine positions. Item 1 gives
        // "GvItemShowPos.1,TG,地支,不顯示,左上↖," and so on.
        for (int i = 0; i < 19; ++i)
            lines += QStringLiteral("GvItemShowPos.%1,TG,%2,不顯示,左上↖,上中↑,右上↗,左中←,中心○,右中→,左下↙,下中↓,右下↘\n")
                         .arg(i).arg(QString::fromUtf8(items[i]));
        return lines;
    }();
    return text;
}

namespace {

QString MarginScalePage()
{
    // Each choice brings its own leading comma, so the list can be put straight after the caption.
    // The 26 entries run from 0% to 50% in steps of 2, the same steps as MarginScaleToIndex and
    // IndexToMarginScale: choice 5 is 10%, a fraction of 0.10.
    QString choices;
    for (int i = 0; i <= 25; ++i)
        choices += QStringLiteral(",%1%").arg(i * 2);
    QString lines;
    // The first element spells out std::pair to fix the element type; the bare braces after it
    // could not be deduced alone. The first line comes out as "SnapMpMarginScaleTop,Doc,上,0%,2%,"
    // up to 50%.
    for (const auto &[side, caption] : {std::pair{"Top", "上"}, {"Bottom", "下"}, {"Left", "左"}, {"Right", "右"}})
        lines += QStringLiteral("SnapMpMarginScale%1,Doc,%2%3\n").arg(QLatin1String(side), QString::fromUtf8(caption), choices);
    return lines;
}

const QString PrintMarginPage = QStringLiteral(
    "PrintMarginTop,Doc,上 mm,\n"
    "PrintMarginBottom,Doc,下 mm,\n"
    "PrintMarginLeft,Doc,左 mm,\n"
    "PrintMarginRight,Doc,右 mm,\n");

const QString SysFontPage = QStringLiteral(
    "SysFont.0,Word,介面字型,\n"
    "SysFont.1,Word,盤式字型,\n"
    "SysFont.2,Word,解說字型,\n"
    "SysFont.3,Word,文字搜尋字型,\n");

// The key numbers run one ahead of the branch order: 子 is 1, 丑 is 2, 戌 is 11, and 亥 wraps round to
// 0. The ProDataDG rows count 子 as 0 instead, so these lines can't be built by a plain loop over
// the branches without adding 1 modulo 12.
const QString DgHidePage = QStringLiteral(
    "-,,命理程式取藏干位置\n"
    "DgHidePos,TG,藏干位置,本氣,中氣,餘氣,全部\n"
    "-,,藏干顯示位置\n"
    "DgHideData.1,TG,子藏,\n" "DgHideData.2,TG,丑藏,\n" "DgHideData.3,TG,寅藏,\n" "DgHideData.4,TG,卯藏,\n"
    "DgHideData.5,TG,辰藏,\n" "DgHideData.6,TG,巳藏,\n" "DgHideData.7,TG,午藏,\n" "DgHideData.8,TG,未藏,\n"
    "DgHideData.9,TG,申藏,\n" "DgHideData.10,TG,酉藏,\n" "DgHideData.11,TG,戌藏,\n" "DgHideData.0,TG,亥藏,\n");
// clang-format on

// Colour rows Name0 .. Name(n-1), captioned in order.
QString ColorPage(const QString &Name, const QStringList &Captions, int First = 0)
{
    // First is added to the key number only, never to the caption's position. With First 0 the GB
    // page starts "GB[Color]0,TG,年紫白,"; with First 1 the same caption would get the key
    // GB[Color]1.
    QString lines;
    for (int i = 0; i < Captions.size(); ++i)
        lines += QStringLiteral("%1[Color]%2,TG,%3,\n").arg(Name).arg(i + First).arg(Captions[i]);
    return lines;
}

// The order is part of the keys: ColorPage numbers the captions by position, so 本命 is 0, 大限 is 1
// and 流時 is 7 in every colour page made from this list.
const QStringList LevelCaptions{QStringLiteral("本命"), QStringLiteral("大限"), QStringLiteral("中限"),
                                QStringLiteral("小限"), QStringLiteral("流年"), QStringLiteral("流月"),
                                QStringLiteral("流日"), QStringLiteral("流時")};

QStringList Suffixed(const QStringList &List, const QString &Suffix)
{
    // Works on a copy, because the shared LevelCaptions goes into several pages with different
    // endings.
    QStringList out;
    for (const QString &s : List)
        out << s + Suffix;
    return out;
}

QString C4ColorPage()
{
    // Both blocks show the same eight captions; the heading between them tells the user which is
    // which, and the prefixes C4 and C4Sect keep their keys apart.
    return ColorPage(QStringLiteral("C4"), LevelCaptions) + QStringLiteral("-,,自化(離心).化出(向心)\n") +
           ColorPage(QStringLiteral("C4Sect"), LevelCaptions);
}

std::uint32_t ModuleColor(int Module)
{
    // Module is used directly as the row of the table, so it has to be a valid module number.
    return ModuleTable[Module].Color;
}

using TPageMaker = std::function<TOpSubPage()>;

// OpStr comes by value and is moved on, so a page text built for the call is not copied again.
TOpSubPage Page(int Module, QString OpStr, std::uint32_t Color, bool Large = false)
{
    return {Module, std::move(OpStr), Color, Large};
}

TOpSubPage ModulePage(int Module, const QString &OpStr)
{
    return Page(Module, OpStr, ModuleColor(Module));
}

// The table holds functions rather than finished pages. It is filled once, but a page's text is
// asked for at each opening, so pages built from term lists pick up the language in use at that
// moment.
const QHash<QString, TPageMaker> &SubPages()
{
    // Colours are alpha, red, green, blue from the high byte down, so the leading FF means opaque.
    // The lambdas below use these names without capturing them, which the language allows because
    // they are constexpr and Page takes its colour by value; a reference parameter there would
    // stop the code compiling.
    constexpr std::uint32_t yellow = 0xFFFFFF00, orange = 0xFFFFA500, red = 0xFFFF0000, blue = 0xFF0000FF;
    static const QHash<QString, TPageMaker> pages{
        {QStringLiteral("SnapMpMarginScale"), [] { return Page(0, MarginScalePage(), yellow); }},
        {QStringLiteral("PrintMargin"), [] { return Page(0, PrintMarginPage, yellow); }},
        {QStringLiteral("SysFontOp"), [] { return Page(0, SysFontPage, 0xFF008000); }},
        {QStringLiteral("GBColor"),
         [] {
             return Page(0,
                         ColorPage(QStringLiteral("GB"), {QStringLiteral("年紫白"), QStringLiteral("月紫白"),
                                                          QStringLiteral("日紫白"), QStringLiteral("時紫白")}),
                         yellow);
         }},
        {QStringLiteral("BgOp"), [] { return ModulePage(1, BgOpStr()); }},
        {QStringLiteral("BgDayWonColor"),
         [] {
             return Page(1, ColorPage(QStringLiteral("BgDayWon"), {QStringLiteral("助日主"), QStringLiteral("洩日主")}),
                         yellow);
         }},
        {QStringLiteral("BgSUSColor"),
         [] {
             // The place in the split text is the key number, from 用 as BgSUS[Color]0 to 忌 as
             // BgSUS[Color]4. The BgWon and Five pages work the same way.
             return Page(1,
                         ColorPage(QStringLiteral("BgSUS"), QStringLiteral("用,喜,閒,仇,忌").split(QLatin1Char(','))),
                         yellow);
         }},
        {QStringLiteral("BgWonColor"),
         [] {
             return Page(1,
                         ColorPage(QStringLiteral("BgWon"), QStringLiteral("旺,相,死,囚,休").split(QLatin1Char(','))),
                         yellow);
         }},
        {QStringLiteral("FiveColor"),
         [] {
             return Page(1, ColorPage(QStringLiteral("Five"), QStringLiteral("木,火,土,金,水").split(QLatin1Char(','))),
                         yellow);
         }},
        {QStringLiteral("DgHide"), [] { return Page(1, DgHidePage, orange); }},
        {QStringLiteral("TenStarShowOp"), [] { return Page(1, TenStarShowOpStr(), orange); }},
        {QStringLiteral("GodShowOp"), [] { return Page(1, GodShowOpStr(), yellow); }},
        {QStringLiteral("GvOp"), [] { return ModulePage(3, GvOpStr()); }},
        {QStringLiteral("GonColor"),
         [] {
             return Page(3, ColorPage(QStringLiteral("Gon"), Suffixed(LevelCaptions, QStringLiteral("宮名"))), yellow);
         }},
        {QStringLiteral("FlowStarColor"),
         [] {
             // Dropping 本命 with mid(1) moves 大限 to position 0, and First = 1 moves its key back to
             // 1. The rows are thus FlowStar[Color]1 for 大限流曜 to FlowStar[Color]7 for 流時流曜, each
             // level keeping the number it has in the other colour pages.
             return Page(
                 3, ColorPage(QStringLiteral("FlowStar"), Suffixed(LevelCaptions.mid(1), QStringLiteral("流曜")), 1),
                 yellow);
         }},
        {QStringLiteral("C4Color"), [] { return Page(3, C4ColorPage(), yellow); }},
        {QStringLiteral("Change4Op"), [] { return Page(3, Change4OpStr(), yellow); }},
        {QStringLiteral("ProData"), [] { return Page(3, ProDataOpStr(), yellow); }},
        {QStringLiteral("ShowStarOp"), [] { return Page(3, StarShowOpStr(QStringLiteral("ShowStar")), yellow); }},
        {QStringLiteral("ShowBorshyhOp"), [] { return Page(3, ShowBorshyhOpStr(), yellow); }},
        {QStringLiteral("ShowJCOp"), [] { return Page(3, ShowJCOpStr(), yellow); }},
        {QStringLiteral("ShowSCOp"), [] { return Page(3, ShowSCOpStr(), yellow); }},
        {QStringLiteral("ShowMiscStarOp"), [] { return Page(3, ShowMiscStarOpStr(), yellow); }},
        {QStringLiteral("GvItemShowPosOp"), [] { return Page(3, GvItemShowPosStr(), blue); }},
        {QStringLiteral("TKData"), [] { return Page(3, TKTUOpStr(QStringLiteral("TK")), red); }},
        {QStringLiteral("TUData"), [] { return Page(3, TKTUOpStr(QStringLiteral("TU")), blue); }},
        {QStringLiteral("NameOp"), [] { return ModulePage(6, NameOpStr()); }},
        {QStringLiteral("GoodBad81"), [] { return Page(6, GoodBad81OpStr(), red); }},
        {QStringLiteral("SeldayOp"), [] { return ModulePage(4, SeldayOpStr()); }},
        {QStringLiteral("DivinOp"), [] { return ModulePage(5, DivinOpStr()); }},
        {QStringLiteral("PlumOp"), [] { return ModulePage(15, PlumOpStr()); }},
        {QStringLiteral("BgDivinOp"), [] { return ModulePage(16, BgDivinOpStr()); }},
        {QStringLiteral("GvDivinOp"), [] { return ModulePage(22, GvDivinOpStr()); }},
        {QStringLiteral("CMDJOp"), [] { return ModulePage(2, CMDJOpStr()); }},
        {QStringLiteral("CMDJSect_"), [] { return Page(2, CMDJSectOpStr(), ModuleColor(2), true); }},
        {QStringLiteral("GoldOp"), [] { return ModulePage(11, GoldOpStr()); }},
        {QStringLiteral("SixzOp"), [] { return ModulePage(12, SixzOpStr()); }},
        {QStringLiteral("HouseOp21"), [] { return ModulePage(8, HouseOp21Str()); }},
        {QStringLiteral("HouseOp61"), [] { return ModulePage(21, HouseOp61Str()); }},
        {QStringLiteral("HouseOp22"), [] { return ModulePage(9, HouseOp22Str()); }},
        {QStringLiteral("_Star99Doc"), [] { return Page(9, Star99DocOpStr(), orange); }},
        {QStringLiteral("HouseOp23"), [] { return ModulePage(10, HouseOp23Str()); }},
        {QStringLiteral("HouseOp60"), [] { return ModulePage(20, HouseOp60Str()); }},
    };
    return pages;
}

} // namespace

std::optional<TOpSubPage> OpSubPage(const QString &Key)
{
    // Only these six levels have a page of flow stars; with 0 or 2 the key falls through to the
    // table, which doesn't hold it either. The level is carried into the row keys, so
    // ShowFlowStarOp4 opens rows ShowFlowStar4.0 to ShowFlowStar4.15.
    for (int level : {1, 3, 4, 5, 6, 7})
        if (Key == QStringLiteral("ShowFlowStarOp%1").arg(level))
            return Page(3, ShowFlowStarOpStr(QStringLiteral("ShowFlowStar%1").arg(level)), 0xFFFFFF00);
    // The brightness rows carry an index in their key, so they are matched by prefix here instead
    // of having 26 entries in the table.
    const TOpKeyParts parts = SplitOpKey(Key);
    const int index = OpKeyIndex(parts.Rest);
    // An index outside the twelve palaces leaves NowProDataDG alone and ends as no page, since the
    // table has no such key.
    if (parts.Prefix == QLatin1String("ProDataDG") && index >= 0 && index < 12) {
        // The page opened here has rows ProDataID.0 to ProDataID.13, which say nothing of the
        // palace. This variable is what remembers it, so asking for the sub-page is not a mere
        // query: it must be called only when the page is really being opened.
        NowProDataDG = index;
        return Page(3, ProDataDGOpStr(), 0xFFFFFF00);
    }
    if (parts.Prefix == QLatin1String("ProDataID") && index >= 0 && index < 14) {
        // The star rows below are keyed ProDataStar.0 to ProDataStar.95, naming neither palace nor
        // level. Both come from the two variables, so the palace page has to be opened before its
        // level page.
        NowProDataID = index;
        return Page(3, StarShowOpStr(QStringLiteral("ProDataStar")), 0xFFFFFF00);
    }
    const auto found = SubPages().constFind(Key);
    if (found == SubPages().cend())
        return std::nullopt;
    // Runs the maker now and hands back a page of its own, which the caller may convert or change
    // without affecting the next opening.
    return (*found)();
}
