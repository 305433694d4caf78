// The pages of the module options, one descriptor line per row (format in
// VojOpItem.h). Choices that name a rule without a settled word are
// numbered (方法1 ...), in the order of the option's values.
#include "shell/settings/VojOpPages.h"

#include "shell/settings/VojOpDivinRows.h"

#include <initializer_list>
#include <utility>

namespace {

// Rows the chart screen's option page lists too, each named Name there,
// under this page's own caption: one line each.
QString DivinRows(std::initializer_list<std::pair<const char *, const char *>> Rows)
{
    // Every row gets its own newline, the last one too, so the result can be set directly before
    // another literal or another block. An empty list gives an empty text and leaves no blank
    // line.
    QString rows;
    // The name picks the row and may hold more than a key: "Divin3Mode six-line" and "Divin3Mode
    // plum" ask for different rows of the same option. Only the caption is this page's own; the
    // rest of the row comes from DivinOpRow, so a change there reaches these pages as well.
    for (const auto &[name, caption] : Rows)
        rows += DivinOpRow(QString::fromLatin1(name), QString::fromUtf8(caption)) + QLatin1Char('\n');
    return rows;
}

// The casting rules the six-line and plum pages share.
QString DivinCastingRows()
{
    // Six rows, used by DivinOpStr and PlumOpStr. A row added here appears on both pages, so a
    // rule that fits only one of them belongs in that page's own list, as PlumGoodBadMode does.
    return DivinRows({{"TimeMode", "時間起卦"},
                      {"TimeChgMode", "動爻"},
                      {"Live12Mode", "十二長生"},
                      {"FstMode", "伏神"},
                      {"TgDgMode", "納甲"},
                      {"IntimateChgMode", "變卦六親"}});
}

// The display rows of the six-line and plum pages, named as the chart
// screen's option page names their values.
QString DivinShowRows()
{
    // Five rows that follow the 顯示 heading on both pages. The heading is not part of the block,
    // which lets the plum page add three more rows under the same heading.
    return DivinRows({{"ShowFiveColor", "五行顏色"},
                      {"ShowBitMode", "爻象"},
                      {"ShowTG", "天干"},
                      {"ShowIntimateMode", "六親"},
                      {"ShowAnimailMode", "六獸"}});
}

} // namespace

// clang-format off
const QString &BgOpStr()
{
    // The compiler joins the quoted lines into one literal, so each needs its own \n; without it
    // two rows would run together. A row is key, kind, caption and then the choices, and a row
    // with "-" as its key is a section heading. The place of a choice gives its value: 方法3 in
    // BgLayoutWonSUSMode holds the third place, so a choice put in before it would move it and all
    // later ones to other values. Dots divide the parts inside a choice such as 時.日.月.年, because a
    // comma would split it.
    static const QString text = QStringLiteral(
        "-,,預設（默認）\n"
        "Def.Bg,Refresh,恢復「八字」預設（默認）參數\n"
        "MpOpSectName,TG,參數名稱,\n"
        "-,,地支藏干\n"
        "DgHide,TG,地支藏干設定\n"
        "-,,八字\n"
        "BgLayoutWonSUSMode,TG,旺衰用神算法,舊版算法,考慮刑沖會合,方法3,方法4,方法5\n"
        "BgWeightMode,TG,稱骨算法,古書稱骨表,通書稱骨表\n"
        "BgLive12Mode,TG,十二長生,陽順陰逆,火土共長生,水土共長生\n"
        "YangRenMode,TG,羊刃,祿前冠帶位,祿後帝旺位\n"
        "DgGodMode,TG,地支神煞,依日支,依年支,依年支及日支\n"
        "Dg2DgGodMode,TG,支對支神煞,不對本柱,兼對本柱\n"
        "BgBodyMode,TG,先天疾病,甲膽乙肝,甲肝乙膽\n"
        "MainGonMode,TG,命宮排法,使用中氣,使用節算\n"
        "BodyGonMode,TG,身宮排法,逆推到月,順推到月\n"
        "-,,顯示\n"
        "ShowFGOrder,Array2,四柱順序,時.日.月.年,年.月.日.時\n"
        "ShowFlowFGOrder,Array2,行運柱順序,流年.大運.(四柱),大運.流年.(四柱),(四柱).大運.流年,(四柱).流年.大運\n"
        "ShowFlowOrder,Array2,行運順序,右到左,左到右\n"
        "ShowDateGB,DateTime,生日紫白,不顯示,顯示\n"
        "TenStarShowOp,TG,十神名稱\n"
        "GodShowOp,Star,顯示神煞\n"
        "ShowGuGuaMode,TG,孤寡,依性別,全部\n"
        "ShowFGFontMode,TG,干支顏色,依生扶剋洩,依用神,依五行,依五行旺衰\n"
        "SyncSUSFiveColor,TG,用神顏色同五行,不同步,同步\n"
        "SyncWonFiveColor,TG,旺衰顏色同五行,不同步,同步\n"
        "SyncFGColor,TG,四柱顏色同五行,不同步,同步\n"
        "-,,顏色\n"
        "BgDayWonColor,TG,日主強弱顏色\n"
        "BgSUSColor,TG,用神顏色\n"
        "BgWonColor,TG,旺相休囚死顏色\n"
        "FiveColor,TG,五行顏色\n"
        "-,,行運\n"
        "BgBigYearMode,TG,大運排法,一般,依冬夏至\n"
        "IYMode,TG,大運順逆,依年柱陰陽,依日柱陰陽\n"
        "BgBigMode,TG,起運算法,約略估算,精確到分,精確到時辰,精確到日,到日不計節氣日\n"
        "TaiSacMode,TG,流年太歲,順行,逆行\n"
    );
    return text;
}

// The page of the 紫微 module, the longest one here. Besides its own reset it has four school rows,
// whose keys after "Def." are the tags ZZGV, ZYGV, SHGV and DJGV of the reset table in
// VojOpResets.cpp. Rename a key only together with its tag, or ApplyOpReset finds nothing and
// returns false.
const QString &GvOpStr()
{
    // AgeNumMin and AgeNumMax list the same twelve ages, and the place in the list is not the age:
    // 60 is the sixth choice. Keep both lists alike, so that the same place means the same age in
    // each. The digit in ShowFlowStarOp1, 3, 4, 5, 6 and 7 is part of the key and not a running
    // count, so closing the gap would point rows at other options. UserProSymbol has an empty
    // field after its caption and goes with the last choice of ProSymbol, 自訂旺度.
    static const QString text = QStringLiteral(
        "-,,預設（默認）\n"
        "Def.Gv,Refresh,恢復「紫微」預設（默認）參數\n"
        "MpOpSectName,TG,參數名稱,\n"
        "-,,派別\n"
        "Def.ZZGV,s07,設為:中州派\n"
        "Def.ZYGV,s07,設為:中原派\n"
        "Def.SHGV,s07,設為:四化派\n"
        "Def.DJGV,s07,設為:斗數全書\n"
        "-,,四化\n"
        "Change4Op,TG,十干四化\n"
        "Change4Symbol,TG,四化符號,不顯示,祿權科忌,ＡＢＣＤ\n"
        "-,,子時\n"
        "GvHourMode,Time,子時排法,分早晚子,晚子算隔天\n"
        "-,,閏月\n"
        "EMMode,TG,閏月排法,當上月,月中分界,當下月\n"
        "EMGon,TG,閏月命宮,依上月,依下月\n"
        "EMMonthStar,TG,閏月月系星,依上月,依下月\n"
        "GvEMSum,TG,閏月安紫微,不加閏月日數,加閏月日數\n"
        "-,,節氣\n"
        "MPJHMode,TG,節氣排盤,不使用,四柱用節氣,月系星用節氣,年柱用節氣\n"
        "MPJHGonDG,TG,節氣宮位,宮位斗君不依節氣,宮位斗君依節氣\n"
        "-,,星曜\n"
        "MainMasMode,TG,命主,依命宮地支,依生年地支,方法3\n"
        "BodyMasMode,TG,身主,方法1,方法2,方法3,方法4,方法5\n"
        "TMStarMode,TG,天馬,依月支,依年支,依年支及月支\n"
        "YangTwoMode,TG,擎羊陀羅,方法1,方法2\n"
        "MarsStarMode,TG,火星鈴星,方法1,方法2,方法3,不計時辰\n"
        "LongLifeMode,TG,長生十二神,五行局水土同宮,五行局火土同宮,納音水土同宮,納音火土同宮,依年干\n"
        "LongLifeFlowMode,TG,長生順逆,一般,一律順行\n"
        "SkyStarMode,TG,天空地空,只排天空,天空地空,天空地空(二法)\n"
        "JKStarMode,TG,截空,截空一法,截空二法,截空三法,截路空亡一法,截路空亡二法\n"
        "SSMode,TG,天傷天使,一般,依陰陽一法,依陰陽二法\n"
        "SKStarMode,TG,旬空,陽入陰陰入陽,陽入陽陰入陰\n"
        "NKStarMode,TG,恩光,順數退一宮,逆數退一宮\n"
        "ShienShernMode,TG,解神,方法1,方法2\n"
        "SueyPohMode,TG,歲破,方法1,方法2\n"
        "BorshyhMode,TG,博士十二神,一般,男順女逆\n"
        "SCStarMode,TG,歲前諸星,一般,一律逆行\n"
        "TKData,TG,天魁\n"
        "TUData,TG,天鉞\n"
        "FiveBoardMode,TG,五行局,一般,依年柱\n"
        "GvCasePZL,TG,安星法,方法1,方法2\n"
        "Bg5Mode,TG,八字五行,方法1,方法2\n"
        "UseGvSK,TG,玄空,不使用,使用\n"
        "-,,行運\n"
        "MainChange4Mode,TG,生年四化,依生年干,依命宮干\n"
        "Change4Mode,TG,流年四化,依行運宮干,依流年月日時干,流月干由寅宮起\n"
        "FlowMPJHMode,TG,流年節氣,不使用,使用\n"
        "FlowYearMode,TG,流年命宮,依流年支,流年支加子年斗君\n"
        "FlowMonthMode,TG,流月排法,由斗君起,由流年起,由寅宮起\n"
        "GvBigMode,TG,大限排法,命宮起大限,命宮不起大限\n"
        "GvBigTGMode,TG,大限宮干,同本命宮干,經寅宮\n"
        "SmallMode,TG,小限排法,一般,依五行局,一律逆行,一律順行\n"
        "SmallNextMode,TG,行運交接,一般,足歲及農曆8月1日\n"
        "BabyMode,TG,童限,命財疾夫福,父母宮\n"
        "-,,旺度\n"
        "ProData,TG,星曜旺度表\n"
        "ProSymbol,TG,旺度符號,不顯示,廟旺得利,◎○△╳,１２３,➀➁➂,自訂旺度\n"
        "UserProSymbol,TG,自訂旺度符號,\n"
        "-,,顯示\n"
        "ShowStarOp,Star,顯示星曜\n"
        "ShowBorshyhOp,Star,顯示博士十二神\n"
        "ShowJCOp,Star,顯示將前諸星\n"
        "ShowSCOp,Star,顯示歲前諸星\n"
        "ShowMiscStarOp,Star,顯示雜曜\n"
        "ShowFlowStarOp1,Star,顯示大限流曜\n"
        "ShowFlowStarOp3,Star,顯示小限流曜\n"
        "ShowFlowStarOp4,Star,顯示流年流曜\n"
        "ShowFlowStarOp5,Star,顯示流月流曜\n"
        "ShowFlowStarOp6,Star,顯示流日流曜\n"
        "ShowFlowStarOp7,Star,顯示流時流曜\n"
        "GvItemShowPosOp,Array,宮內項目位置\n"
        "Show34Mode,TG,三方四正,不顯示,連線在中宮,連線在宮內\n"
        "ShowBig,TG,大限,不顯示,顯示\n"
        "ShowBigYear,TG,大限歲數,不顯示,顯示\n"
        "ShowSmall,TG,小限,不顯示,顯示,顯示歲數\n"
        "AgeNumMin,TG,小限最小歲數,1,12,24,36,48,60,72,84,96,108,120,132\n"
        "AgeNumMax,TG,小限最大歲數,1,12,24,36,48,60,72,84,96,108,120,132\n"
        "ShowGonFix,TG,固定宮干,不顯示,顯示\n"
        "Change4Space,TG,四化間隔,不空格,空格\n"
        "ShowGon12Mode,TG,十二宮名,簡稱,全名,全名及宮干\n"
        "ShowCenterFG,TG,中宮四柱,不顯示,顯示,只顯示無節氣四柱,只顯示節氣四柱\n"
        "ShowCenterFiveSound,TG,中宮納音,不顯示,顯示\n"
        "ShowCenterFlowDoouJiun,TG,中宮斗君,不顯示,顯示\n"
        "ShowGvHint,TG,提示,不顯示,紅底黃字,白底紅字\n"
        "Show3In1Flow,TG,三合一流運,不顯示,顯示\n"
        "ShowFull,TG,星曜字型,大字,小字(全部星曜),自動\n"
        "ShowBoxC4Center,TG,內圈四化,不顯示,顯示\n"
        "ShowIn4Out,TG,內圈四化取自,本宮,對宮\n"
        "ShowLaiYin,TG,來因宮,不顯示,顯示\n"
        "ShowFiveSound60,TG,六十納音,不顯示,顯示\n"
        "ShowFiveSound5,TG,五行局納音,不顯示,顯示\n"
        "ShowGonColorMode,TG,四正宮底色,不顯示,顯示\n"
        "-,,顏色\n"
        "GonColor,TG,宮名顏色\n"
        "FlowStarColor,TG,流曜顏色\n"
        "C4Color,TG,四化顏色\n"
    );
    return text;
}

// The page of the 奇門 module. Its school row has the key "CMDJSect_" with an underscore, while the
// reset tag is "CMDJSect"; that reset also needs the chosen preset, which travels in TOpResetArgs.
const QString &CMDJOpStr()
{
    // The AgeMode row offers five ways of counting, each first as 實歲 and then as 虛歲, so ten
    // choices; 農曆 足歲 (實歲) is the fifth. The same row is written out on seven pages: this one,
    // Divin, Plum, BgDivin, GvDivin, Gold and Sixz. Change all seven together, or the same place
    // in the list would mean different things from page to page. InnDay has no choices, only the
    // empty field after its caption.
    static const QString text = QStringLiteral(
        "-,,預設（默認）\n"
        "Def.CMDJ,Refresh,恢復「奇門」預設（默認）參數\n"
        "MpOpSectName,TG,參數名稱,\n"
        "-,,曆法\n"
        "CMDJHourMode,Time,子時排法,分早晚子,晚子算隔天\n"
        "-,,派別\n"
        "CMDJSect_,s06,奇門派別\n"
        "-,,排法\n"
        "AgeMode,DateTime,年齡排法,'農曆1月1日(實歲)','農曆1月1日(虛歲)','陽曆1月1日(實歲)','陽曆1月1日(虛歲)','農曆 足歲 (實歲)','農曆 足歲 (虛歲)','陽曆 足歲 (實歲)','陽曆 足歲 (虛歲)','農曆 節氣 (實歲)','農曆 節氣 (虛歲)'\n"
        "YearInnMode,TG,年盤定局,一元一局,一年一局,陽遁二十年一局\n"
        "MonthInnMode,TG,月盤定局,一元一局,十月一局,一月一局,陽遁一元一局\n"
        "DayInnMode,TG,日盤定局,置閏法,拆補法,一日一局,二十日一局,日家八門順行,日家八門順逆\n"
        "InnMode,TG,時盤定局,置閏一元一局,置閏十辰一局,拆補一元一局,拆補十辰一局,茅山法,道家陰盤,刻家陽盤,刻家陰盤\n"
        "InnDay,TG,置閏天數,\n"
        "Gon5Mode,TG,中宮排法,寄坤,寄四維,陰遁寄坤陽遁寄艮\n"
        "DoorMode,TG,八門排法,八門轉宮,八門順飛,八門順逆飛,八門飛經中宮,八門飛不入中,轉宮中五寄坤,玄空八門\n"
        "CMDJStar9Mode,TG,九星排法,九星轉宮,九星順飛,九星順逆飛,轉宮入中伏吟,九星從局飛\n"
        "DoorStar9Mode,TG,星門轉法,一律順轉,陰干逆轉\n"
        "LayoutMode,TG,格局排法,方法1,方法2,方法3\n"
        "Gon9Mode,TG,九宮排法,方法1,方法2,方法3\n"
        "God8Mode,TG,八神排法,陽順陰逆,陽逆陰順,八神飛宮,八神飛宮二法,八神轉宮,旬內不變,玄空八神\n"
        "TPMode,TG,天盤排法,天盤轉宮,天盤飛宮,天盤飛宮二法,玄空天盤\n"
        "YiMaMode,TG,馬星排法,依本柱,依日柱,不顯示\n"
        "GuiMode,TG,貴人排法,方法1,方法2,方法3\n"
        "ATGMode,TG,暗干換甲,不換甲,換甲\n"
        "FuTuMode,TG,符首換甲,不換甲,換甲\n"
        "-,,顯示\n"
        "PosMode,TG,方位顯示,上南下北,上北下南\n"
        "Gon5TDMode,TG,中宮天地盤,在中宮,在寄宮,中宮及寄宮\n"
        "ShowFTG,TG,顯示飛干,不顯示,顯示\n"
        "ShowATG,TG,顯示暗干,不顯示,飛盤暗干,陰盤暗干,門盤干\n"
        "ShowFPGeFu,TG,前後直符,不顯示,顯示\n"
        "ShowGod8,TG,八神名稱,勾陳朱雀,陽勾朱陰虎玄,白虎玄武\n"
        "StyleMode,TG,排盤樣式,八門居中,樣式2,樣式3,九星居中\n"
        "ShowSixzGod,TG,奇門外圈,不顯示,六壬天將,天門地戶,天盤干長生,地盤干長生,日干長生,時干長生\n"
        "ShowLayout,TG,吉凶顯示,不顯示,吉凶符號,格局名稱\n"
        "DoorColor,TG,八門顏色,吉凶色,五行色\n"
        "CMDJStar9Color,TG,九星顏色,吉凶色,五行色\n"
        "God8Color,TG,八神顏色,吉凶色,五行色\n"
        "CMDJShowItemText,TG,項目文字,不顯示,顯示\n"
    );
    return text;
}

// The page of the 命名 module. It has no hour or calendar section, so its rows deal only with names
// and how they are shown.
const QString &NameOpStr()
{
    // DivinMode stands here with five numbered methods and on the 擇日 page with two named ones. A
    // key is therefore unique only within its page, and code that looks up an option by key has to
    // know which page it came from.
    static const QString text = QStringLiteral(
        "-,,預設（默認）\n"
        "Def.Name,Refresh,恢復「命名」預設（默認）參數\n"
        "MpOpSectName,TG,參數名稱,\n"
        "-,,命名\n"
        "FiveMode,TG,筆劃五行,一般,河圖,方法3\n"
        "NumCycleMode,TG,數理循環,80 循環,81 循環\n"
        "NameLayoutMode,TG,五格排法,傳統,形家\n"
        "SurMode,TG,複姓人格,姓氏總劃加名首字,姓末字加名首字\n"
        "OutMode,TG,外格排法,方法1,方法2,方法3\n"
        "DivinMode,TG,姓名卦,方法1,方法2,方法3,方法4,方法5\n"
        "GoodBadSymbol,TG,吉凶符號,不顯示,吉凶平,○╳△,◎△○\n"
        "GoodBad81,TG,八十一數吉凶\n"
        "-,,顯示\n"
        "ShowWord,Word,文字,繁簡並列,繁體,簡體\n"
        "ShowWordRadical,Word,部首,不顯示,顯示\n"
        "ShowWordFive,Word,文字五行,不顯示,顯示\n"
    );
    return text;
}

// The page of the 擇日 module. Its hour row has the same two choices as those of the other modules
// but a key of its own, SeldayHourMode, so the late hour can be treated differently here than in,
// say, 奇門.
const QString &SeldayOpStr()
{
    static const QString text = QStringLiteral(
        "-,,預設（默認）\n"
        "Def.Selday,Refresh,恢復「擇日」預設（默認）參數\n"
        "MpOpSectName,TG,參數名稱,\n"
        "-,,擇日\n"
        "UseKaiShiZT,TG,開市周堂,不用,使用\n"
        "-,,顯示\n"
        "DivinMode,TG,六十四卦模式,玄空卦,河洛卦\n"
        "-,,曆法\n"
        "SeldayHourMode,Time,擇日子時排法,分早晚子,晚子算隔天\n"
        "SeldayBookMode,TG,通書,內定通書,第二通書\n"
    );
    return text;
}

// The page of the 卜卦 module, put together from literals and shared blocks. The pieces are simply
// added in order, so a block belongs to whichever heading was added last before it.
const QString &DivinOpStr()
{
    // Each literal has to end in \n before a block follows, or its last row and the block's first
    // would become one line. Under 排法 this gives eight rows: AgeMode, the three-number casting and
    // the six shared rules. DivinOpRow is asked only on the first call, and a row it would return
    // differently later does not reach the page.
    static const QString text = QStringLiteral(
        "-,,預設（默認）\n"
        "Def.Divin,Refresh,恢復「卜卦」預設（默認）參數\n"
        "MpOpSectName,TG,參數名稱,\n"
        "-,,排法\n"
        "AgeMode,DateTime,年齡排法,'農曆1月1日(實歲)','農曆1月1日(虛歲)','陽曆1月1日(實歲)','陽曆1月1日(虛歲)','農曆 足歲 (實歲)','農曆 足歲 (虛歲)','陽曆 足歲 (實歲)','陽曆 足歲 (虛歲)','農曆 節氣 (實歲)','農曆 節氣 (虛歲)'\n"
    ) + DivinRows({{"Divin3Mode six-line", "三數起卦"}}) + DivinCastingRows() + QStringLiteral(
        "-,,曆法\n"
        "DivinHourMode,Time,子時排法,分早晚子,晚子算隔天\n"
    ) + DivinRows({{"ShowDivinFGOrder", "四柱順序"}}) + QStringLiteral(
        "-,,顯示\n"
    ) + DivinShowRows() + QStringLiteral(
        "-,,輸入\n"
    ) + DivinRows({{"GetDivin6Type", "起卦輸入"}});
    return text;
}

// The page of the 梅花 module, built like DivinOpStr with the same casting and display blocks. It
// asks for the plum form of Divin3Mode and adds the casting by two numbers and by words.
const QString &PlumOpStr()
{
    // 排法 comes to eleven rows: AgeMode, three ways of casting, the six shared rules and
    // PlumGoodBadMode. 顯示 comes to eight, the five shared rows and three that only this page has.
    static const QString text = QStringLiteral(
        "-,,預設（默認）\n"
        "Def.Plum,Refresh,恢復「梅花」預設（默認）參數\n"
        "MpOpSectName,TG,參數名稱,\n"
        "-,,排法\n"
        "AgeMode,DateTime,年齡排法,'農曆1月1日(實歲)','農曆1月1日(虛歲)','陽曆1月1日(實歲)','陽曆1月1日(虛歲)','農曆 足歲 (實歲)','農曆 足歲 (虛歲)','陽曆 足歲 (實歲)','陽曆 足歲 (虛歲)','農曆 節氣 (實歲)','農曆 節氣 (虛歲)'\n"
    ) + DivinRows({{"Divin2Mode", "二數起卦"}, {"Divin3Mode plum", "三數起卦"}, {"DivinWordMode", "文字起卦"}})
      + DivinCastingRows() + DivinRows({{"PlumGoodBadMode", "卦象吉凶"}}) + QStringLiteral(
        "-,,曆法\n"
        "PlumHourMode,Time,子時排法,分早晚子,晚子算隔天\n"
    ) + DivinRows({{"ShowDivinFGOrder", "四柱順序"}}) + QStringLiteral(
        "-,,顯示\n"
    ) + DivinShowRows() + DivinRows({{"ShowFKSwap", "互卦位置"}, {"PlumGoodBadSymbol", "吉凶符號"},
                                     {"PlumGoodBadSymbol1", "旺衰符號"}});
    return text;
}

// The page of the 八字玄卦 module. It is one plain literal without shared blocks, and it places 顯示
// before 曆法, whereas the 卜卦 and 梅花 pages have them the other way round.
const QString &BgDivinOpStr()
{
    static const QString text = QStringLiteral(
        "-,,預設（默認）\n"
        "Def.BgDivin,Refresh,恢復「八字玄卦」預設（默認）參數\n"
        "MpOpSectName,TG,參數名稱,\n"
        "-,,排法\n"
        "AgeMode,DateTime,年齡排法,'農曆1月1日(實歲)','農曆1月1日(虛歲)','陽曆1月1日(實歲)','陽曆1月1日(虛歲)','農曆 足歲 (實歲)','農曆 足歲 (虛歲)','陽曆 足歲 (實歲)','陽曆 足歲 (虛歲)','農曆 節氣 (實歲)','農曆 節氣 (虛歲)'\n"
        "-,,顯示\n"
        "ShowPillar5,TG,分柱,不顯示,顯示\n"
        "-,,曆法\n"
        "BgDivinHourMode,Time,子時排法,分早晚子,晚子算隔天\n"
    );
    return text;
}

// The page of the 紫微聖卦 module: apart from the reset and the section name it holds only the age
// count and the hour rule.
const QString &GvDivinOpStr()
{
    static const QString text = QStringLiteral(
        "-,,預設（默認）\n"
        "Def.GvDivin,Refresh,恢復「紫微聖卦」預設（默認）參數\n"
        "MpOpSectName,TG,參數名稱,\n"
        "-,,排法\n"
        "AgeMode,DateTime,年齡排法,'農曆1月1日(實歲)','農曆1月1日(虛歲)','陽曆1月1日(實歲)','陽曆1月1日(虛歲)','農曆 足歲 (實歲)','農曆 足歲 (虛歲)','陽曆 足歲 (實歲)','陽曆 足歲 (虛歲)','農曆 節氣 (實歲)','農曆 節氣 (虛歲)'\n"
        "-,,曆法\n"
        "GvDivinHourMode,Time,子時排法,分早晚子,晚子算隔天\n"
    );
    return text;
}

// The page of the 金口 module. Its GuiMode row comes from DivinOpRow, unlike the row with the same
// key on the 奇門 page, which is written out there with three numbered methods; editing one leaves
// the other as it is.
const QString &GoldOpStr()
{
    // The two shared rows still belong to 排法, because the next heading comes only with the literal
    // after them.
    static const QString text = QStringLiteral(
        "-,,預設（默認）\n"
        "Def.Gold,Refresh,恢復「金口」預設（默認）參數\n"
        "MpOpSectName,TG,參數名稱,\n"
        "-,,排法\n"
        "AgeMode,DateTime,年齡排法,'農曆1月1日(實歲)','農曆1月1日(虛歲)','陽曆1月1日(實歲)','陽曆1月1日(虛歲)','農曆 足歲 (實歲)','農曆 足歲 (虛歲)','陽曆 足歲 (實歲)','陽曆 足歲 (虛歲)','農曆 節氣 (實歲)','農曆 節氣 (虛歲)'\n"
    ) + DivinRows({{"GuiMode", "貴人"}, {"WonMode", "旺衰"}}) + QStringLiteral(
        "-,,曆法\n"
        "GoldHourMode,Time,子時排法,分早晚子,晚子算隔天\n"
        "-,,顯示\n"
        "GoldShowItemText,TG,項目文字,不顯示,顯示\n"
    );
    return text;
}

// The page of the 六壬 module, with four shared rows under 排法 and three at the end under 顯示. The
// last block closes with its own newline, so this text ends like the plain literals do.
const QString &SixzOpStr()
{
    static const QString text = QStringLiteral(
        "-,,預設（默認）\n"
        "Def.Sixz,Refresh,恢復「六壬」預設（默認）參數\n"
        "MpOpSectName,TG,參數名稱,\n"
        "-,,排法\n"
        "AgeMode,DateTime,年齡排法,'農曆1月1日(實歲)','農曆1月1日(虛歲)','陽曆1月1日(實歲)','陽曆1月1日(虛歲)','農曆 足歲 (實歲)','農曆 足歲 (虛歲)','陽曆 足歲 (實歲)','陽曆 足歲 (虛歲)','農曆 節氣 (實歲)','農曆 節氣 (虛歲)'\n"
    ) + DivinRows({{"GuiMode", "貴人"}, {"GuiTGMode", "貴人取干"}, {"ClassSHMode", "涉害"}, {"HideTGMode", "遁干"}})
      + QStringLiteral(
        "-,,曆法\n"
        "SixzHourMode,Time,子時排法,分早晚子,晚子算隔天\n"
        "-,,顯示\n"
        "SizeShowItemText,TG,項目文字,不顯示,顯示\n"
    ) + DivinRows({{"ShowClass4THide", "四課遁干"}, {"ShowGod12DG", "地盤神將"}, {"ShowTW", "土王用事"}});
    return text;
}

// clang-format on
