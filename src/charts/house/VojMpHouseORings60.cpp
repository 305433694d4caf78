// The 60-dragon ring sets (grave seats and the 120 divisions) and the Qi Men
// board laid on the luopan.
#include "charts/house/VojMpHouseORings.h"

#include "foundation/lang/VojTermEnglish.h"
#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFatePalaces.h"
#include "calendar/stems/VojFateRelations.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/qimen/VojMpShowCMDJBase.h"
#include "controls/compass/VojCompassLayer.h"
#include "core/soft/VojSoft.h"
#include "engines/cmdj/VojCMDJ.h"
#include "engines/house/VojHouse.h"
#include "engines/house/VojHouseTables.h"
#include "foundation/graphics/VojColorText.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"

namespace {

// Builds the luopan rings for the grave-seat sets, from the partner's year pillar, and for the Qi
// Men board, from the CMDJ engine's results. BuildInter60 turns the burial options into TMarks,
// one flag and tint per sector, and MarkedRing splits a comma-separated definition, colours its
// labels by those marks and passes both to Ring. BuildCMDJ instead makes eight labels per ring and
// hangs further labels on rings already made. The rings are built from the centre outwards, so the
// order of the calls matters. Texts and marks are worked out while building, so new engine results
// need a new build.
constexpr TAlphaColor Black = 0xFF000000, Red = 0xFFFF0000, Green = 0xFF008000, Blue = 0xFF0000FF, Grey = 0xFF808080,
                      Brown = 0xFFA52A2A, Purple = 0xFF800080, DarkRed = 0xFF8B0000, DarkOrange = 0xFFFF8C00,
                      Sienna = 0xFFA0522D, Silver = 0xFFC0C0C0, LightBlue = 0xFFADD8E6;

// The 120 divisions of the earth plate with their pillar names, and their
// elements; the start angle is written in for each plate.
const char16_t Divisions[] =
    u"分金,-22.5,,丁亥,,辛亥,,,丙子,,庚子,,,丙子,,庚子,,,丁丑,,辛丑,,,丁丑,,辛丑,,,丙寅,,庚寅,,,丙寅,,庚寅,,,丁卯,,辛卯,,,丁卯,,辛卯,,,丙辰,,庚辰,,,丙辰,,庚辰,,,丁巳,,辛巳,,,丁巳,,辛巳,,,丙午,,庚午,,,丙午,,庚午,,,丁未,,辛未,,,丁未,,辛未,,,丙申,,庚申,,,丙申,,庚申,,,丁酉,,辛酉,,,丁酉,,辛酉,,,丙戌,,庚戌,,,丙戌,,庚戌,,,丁亥,,辛亥,";
const char16_t DivisionFives[] =
    u"分金五行,-22.5,,土,,金,,,水,,土,,,水,,土,,,水,,土,,,水,,土,,,火,,木,,,火,,木,,,火,,木,,,火,,木,,,土,,金,,,土,,金,,,土,,金,,,土,,金,,,水,,土,,,水,,土,,,水,,土,,,水,,土,,,火,,木,,,火,,木,,,火,,木,,,火,,木,,,土,,金,,,土,,金,,,土,,金,";

QString Script(const QString &Text)
{
    // Without a GlobalLang the text passes through as written.
    return GlobalLang ? GlobalLang->ConvertC2C(Text, true) : Text;
}

// A definition with its start angle replaced.
QString WithStart(const char16_t *Text, const QString &Start)
{
    // Field 0 is the ring's name, field 1 its start angle, and the sector labels follow, so the
    // text needs at least two fields.
    QStringList fields = QString::fromUtf16(Text).split(u',');
    fields[1] = Start;
    return Script(fields.join(u','));
}

// The element of division v (0..119) where it is named, else -1.
int DivisionFive(int v)
{
    // Five divisions make up one mountain, and the second and fourth of them carry a name, as in
    // the Divisions text. So v = 6 reads [1][0], v = 8 reads [1][1], and v = 7 gives -1.
    const int place = v % 5;
    return place == 1 ? HouseTable::DivisionFive[v / 5][0] : place == 3 ? HouseTable::DivisionFive[v / 5][1] : -1;
}

} // namespace

QStringList THouseRings::TMarks::Backs() const
{
    // One entry per sector, in sector order. A mark wins over a tint, so a sector with both comes
    // out silver; a tint of 0 means no background and is written as "Null".
    QStringList backs;
    for (qsizetype i = 0; i < Marked.size(); ++i)
        backs << (Marked[i] ? AlphaColorToText(Silver) : Tint[i] ? AlphaColorToText(Tint[i]) : QStringLiteral("Null"));
    return backs;
}

TCompassLayer *THouseRings::MarkedRing(TCompassLayer *Into, const QString &Text, TAlphaColor Color,
                                       const TRingStyle &Style, const TMarks &Marks)
{
    // The text up to the second comma is the head that Ring takes, and the rest are the labels.
    // "四方,-45,北,東,南,西" gives the head "四方,-45" and four labels. The text must hold both commas.
    const qsizetype second = Text.indexOf(u',', Text.indexOf(u',') + 1);
    TLabels labels;
    labels.Texts = Text.mid(second + 1).split(u',');
    // The label count comes from the text and the mark count from the caller, so a label beyond
    // the marks keeps the plain colour.
    for (qsizetype i = 0; i < labels.Texts.size(); ++i)
        labels.Colors << (i < Marks.Marked.size() && Marks.Marked[i] ? Red : Color);
    // Ring's layer is handed on and may be null, as BuildInter60 checks before it uses one.
    return Ring(Into, Text.left(second), labels, Style, Marks.Backs());
}

// The grave-seat marks of the 60-dragon partner's year branch Y on the 24
// mountains, by the burial options.
THouseRings::TMarks THouseRings::MountainMarks(int Y, int Nayin) const
{
    // Marked sectors (silver, red text) and tinted ones (light blue) are gathered separately. When
    // both hit the same mountain, Backs shows only the silver.
    TMarks marks(24);
    const int b = GetBranchMountain(Y);
    // Wraps round the ring, so callers may add offsets freely: with b = 20, b + 8 marks mountain 4
    // and b + 16 marks mountain 12.
    const auto mark = [&marks](int m) { marks.Marked[((m % 24) + 24) % 24] = true; };
    if (FOp.DieSeat)
        mark(b);
    // A mountain spans 15 degrees, so steps of 8 and 16 are the places 120 and 240 degrees on from
    // the branch's own mountain.
    if (FOp.Die2HSeat) {
        mark(b + 8);
        mark(b + 16);
    }
    // The neighbours on either side; b + 23 is b - 1 taken round the ring.
    if (FOp.DieKKSeat) {
        mark(b + 1);
        mark(b + 23);
    }
    // The index Y % 4 gives branches four apart the same entry: Y = 1, 5 and 9 all read the second
    // character.
    const int unlucky = VojFateConsts::DigitAt("3096", Y % 4);
    for (int m = 0; m < 24; ++m) {
        const int branch = GetMountainBranch(m);
        if (FOp.DieCHSeat && GetOvercomeFive(HouseTable::MountainFive[m]) == Nayin)
            mark(m);
        // A mountain without a branch has a negative index here and must be kept out of the branch
        // tests.
        if (branch >= 0 &&
            ((FOp.DieCrimeSeat && IsBranchPunish(Y, branch, false)) || (FOp.DieGFSeat && branch == unlucky)))
            marks.Tint[m] = LightBlue;
    }
    return marks;
}

void THouseRings::DivisionRings(const QString &Start, int Nayin, double Scale)
{
    // Marks go by sector number and not by angle, so one set serves both rings below and turns
    // with them whatever Start is.
    TMarks marks(120);
    for (int v = 0; v < 120; ++v) {
        const int five = DivisionFive(v);
        // Unnamed divisions return -1 and are ruled out before GetOvercomeFive is asked.
        marks.Marked[v] = five >= 0 && GetOvercomeFive(five) == Nayin;
    }
    const TRingStyle style{36 * Scale, 16 * Scale, TShowPosition::Center, TShowVH::Vert, 0};
    MarkedRing(nullptr, WithStart(Divisions, Start), Black, style, marks);
    MarkedRing(nullptr, WithStart(DivisionFives, Start), Black, style, marks);
}

namespace {

// A plate's warnings as the engine writes them ("地盤:沖山,殺山") in the
// interface's language ("Earth plate: Clashing mountain, Killing mountain").
QString PlateWarnings(const QString &Info)
{
    const qsizetype colon = Info.indexOf(QLatin1Char(':'));
    // Text without an ASCII colon, and text for any language but English, is returned just as the
    // engine wrote it.
    if (colon < 0 || !GlobalLang || GlobalLang->LangID() != LangEN)
        return Info;
    QStringList words = Info.mid(colon + 1).split(QLatin1Char(','));
    for (QString &word : words)
        word = TermInLanguage(word);
    return TermInLanguage(Info.left(colon)) + QStringLiteral(": ") + words.join(QStringLiteral(", "));
}

} // namespace

void THouseRings::BuildInter60(THouseOViewType Set)
{
    // Inter60D draws the earth plate alone and Inter60T the heaven plate alone; Inter60TD passes
    // both tests and draws the two.
    const bool earth = Set != THouseOViewType::Inter60T, heaven = Set != THouseOViewType::Inter60D;
    const TPillar &year = FHouse.MyHouse().Inter60MyData().FateDate().P4[PillarYear];
    const int y = year.DG(), nayin = year.Five();
    QList<QPair<QString, TAlphaColor>> lines;
    if (heaven)
        lines.append({PlateWarnings(FHouse.Inter60InfoT), Purple});
    if (earth)
        lines.append({PlateWarnings(FHouse.Inter60InfoD), Brown});
    lines.append({FillWordMarks(Translate(QStringLiteral("Inter60")),
                                {TermInLanguage(TermAt(Term::Stem, year.TG())), TermInLanguage(TermAt(Term::Bran, y)),
                                 TermInLanguage(TermAt(Term::Five, nayin))}),
                  Green});
    // The earth plate alone has no needle rings, and its centre is 95 wide instead of 55.
    Centre(TextCentre(5, lines), Set == THouseOViewType::Inter60D ? 95 : 55, 0);
    CaptionRing(15, 15);

    // Four sectors of 90 degrees from -45, so 0 is north, 1 east, 2 south and 3 west. The mask
    // keeps the index inside the four.
    TMarks quarters(4);
    if (FOp.DieKillPos)
        quarters.Marked[GetThreeKillQuarter(y) & 3] = true;
    MarkedRing(nullptr, Script(QStringLiteral("四方,-45,北,東,南,西")), Black,
               {20, 18, TShowPosition::Center, TShowVH::Vert, 0}, quarters);

    // Branches count from 1 子 to 11 戌 and 0 亥, and the ring's sector 0
    // (from -45 degrees) is 亥's: sector s holds branch s, as the engine's
    // own grave-seat warnings read it (GetAngleBranch).
    TMarks branches(12);
    // Six branches on is the opposite one: y = 1 marks sector 7, which runs from 165 to 195
    // degrees, due south.
    if (FOp.DieDashSeat)
        branches.Marked[(y + 6) % 12] = true;
    if (FOp.DieKillSeat)
        branches.Marked[VojFateConsts::DigitAt(";852", y % 4) % 12] = true;
    // Eleven commas separate twelve empty labels. The two rings that use it show backgrounds only,
    // yet still need one label per sector.
    const QString empty12 = QString(11, u',');
    TCompassLayer *branchRing = MarkedRing(nullptr, Script(QStringLiteral("地支兼山,-45,")) + empty12, Black,
                                           {32, 25, TShowPosition::Center, TShowVH::Vert, 0}, branches);
    // These sectors start at -30 degrees, so 2, 5, 8 and 11 are centred on the corners at 45, 135,
    // 225 and 315 degrees. Sector 11, for one, runs from 300 to 330. Any MarryDie outside 1 to 4
    // marks nothing.
    TMarks trigrams(12);
    const int marry = FHouse.MyHouse().MarryDie;
    for (int s : marry == 1   ? QList<int>{11}
                 : marry == 3 ? QList<int>{11, 2}
                 : marry == 2 ? QList<int>{8}
                 : marry == 4 ? QList<int>{8, 5}
                              : QList<int>{})
        trigrams.Marked[s] = true;
    TCompassLayer *trigramRing = MarkedRing(nullptr, Script(QStringLiteral("卦位兼山,-30,")) + empty12, Black,
                                            {0, 25, TShowPosition::Center, TShowVH::Vert, 0}, trigrams);
    // Colour 0 is fully transparent, which hides the lines of the two rings without labels.
    for (TCompassLayer *ring : {branchRing, trigramRing})
        if (ring)
            ring->LineStroke().Color = 0;
    MarkedRing(nullptr, TVojCompass::Seat24Text(), Black, {0, 25, TShowPosition::Center, TShowVH::Vert, 0},
               MountainMarks(y, nayin));

    // With both plates there are four division rings; at 0.85 each takes 30.6 instead of 36, about
    // 122 in place of 144.
    const double scale = Set == THouseOViewType::Inter60TD ? 0.85 : 1;
    if (earth)
        DivisionRings(QStringLiteral("-22.5"), nayin, scale);
    if (heaven) {
        Definition(nullptr, NeedleText(true), Sienna, {18, 16, TShowPosition::Center, TShowVH::Vert, 0});
        Definition(nullptr, NeedleText(false), 0xFF4169E1, {18, 16, TShowPosition::Center, TShowVH::Vert, 0});
        // The heaven plate has the same divisions as the earth plate, begun 7.5 degrees (half a
        // mountain) later.
        DivisionRings(QStringLiteral("-15.0"), nayin, scale);
    }
    DegreeRing(FOp.ShowInter60Deg);
}

THouseRings::TCentreDraw THouseRings::CMDJCentre() const
{
    const TVojCMDJ &qm = *FSoft.VojCMDJ;
    const int s = CMDJScope(qm);
    const int n = qm.Inning[s];
    // An inning of 10 or more is a yin one, and its last digit is the number. A user inning of 0
    // or above counts as chosen by hand and turns the line dark red.
    const bool yin = n >= 10, user = qm.MyCMDJ().UserInning[s] >= 0;
    // Nine is looked up at entry 0 of the list: n = 13 reads entry 3, while n = 9 and n = 19 both
    // read entry 0.
    const QString ju = TermAt(Term::GB, (n % 10) % 9).left(1);
    const QString date = FSoft.SysOp ? FSoft.SysOp->ShowDateYMD1(qm.MyCMDJ().CMDJDate().InputDateTime(), true, false)
                                     : QString();
    const QList<QPair<QString, TAlphaColor>> lines = {
        {date, Grey},
        {TermAt(Term::ProgCMDJMp, s), CMDJKindColors(s).Text},
        {FillWordMarks(TermAt(Term::MpCMDJMisc, yin ? 0 : 1), {ju}), user ? DarkRed : Blue},
        {TermAt(Term::CMDJStar9, qm.CMDJStar9[s][5]), DarkOrange},
    };
    // The lines are captured by value because the canvas call can come after this method has
    // returned.
    return [lines](TCanvas &Canvas, const QRectF &Rect) {
        const TTextGrid grid(Rect, 1, 4, 0.05, true);
        for (int i = 0; i < lines.size(); ++i)
            DrawGridText(grid, Canvas, lines[i].second, lines[i].first, 0, i, 1, 1, -1);
    };
}

void THouseRings::BuildCMDJ()
{
    const TVojCMDJ &qm = *FSoft.VojCMDJ;
    const int s = CMDJScope(qm);
    const bool day = qm.IsDay();
    // The rings below start at -22.5 degrees with sectors of 45, so direction 0 is centred on
    // north.
    Frame(CMDJCentre(), false, 70, 180);
    // Doors and spirits are kept by ring position (the directions N .. NW),
    // plates and stars by palace.
    const auto palace = [](int d) { return TVojCMDJ::RingToPalace[d]; };
    TCompassLayer *gods = Ring(nullptr, QStringLiteral("God8,-22.5"), THouseRings::EightLabels([&](int d) {
                                   return std::pair(TermAt(Term::CMDJGod8, qm.God8[s][d]), Black);
                               }),
                               {40, 30, TShowPosition::RightCenter, TShowVH::Horz, 0});
    // Passing gods as the target puts the stems on that same ring. They take the left side because
    // the spirits were placed on the right.
    Ring(gods, QStringLiteral("TP,-22.5"),
         THouseRings::EightLabels([&](int d) { return std::pair(TermAt(Term::Stem, qm.TP[s][palace(d)]), Purple); }),
         {0, 35, TShowPosition::LeftCenter, TShowVH::Horz, 0});
    TCompassLayer *doors =
        Ring(nullptr, QStringLiteral("Door,-22.5"), THouseRings::EightLabels([&](int d) {
                 // The door mode can change which door is meant, so both the name and the
                 // good-or-bad colour must use the converted index, not the raw one.
                 const int door = CMDJDoorIndex(qm.VojCMDJOp().DoorMode, qm.Door[s][d]);
                 return std::pair(TermAt(Term::CMDJDoor, door), CMDJDoorTraits(door).Good == 1 ? Blue : Red);
             }),
             {70, 50, TShowPosition::Center, TShowVH::Horz, 0});
    Ring(doors, QStringLiteral("GB,-22.5"), THouseRings::EightLabels([&](int d) {
             return std::pair(TermAt(Term::GB, qm.Gon9[s][palace(d)]), DarkOrange);
         }),
         {0, 30, TShowPosition::LeftCenter, TShowVH::Vert, 0});
    Pos8Ring(doors, {0, 30, TShowPosition::RightCenter, TShowVH::Vert, 0});
    TCompassLayer *stars = Ring(nullptr, QStringLiteral("Star9,-22.5"), THouseRings::EightLabels([&](int d) {
                                    const int star = qm.CMDJStar9[s][palace(d)];
                                    return std::pair(TermAt(day ? Term::CMDJDayStar9 : Term::CMDJStar9, star),
                                                     CMDJStarTraits(star).Good == 1 ? Blue : Red);
                                }),
                                {40, 35, TShowPosition::Center, TShowVH::Horz, 0});
    Ring(stars, QStringLiteral("DP,-22.5"),
         THouseRings::EightLabels([&](int d) { return std::pair(TermAt(Term::Stem, qm.DP[s][palace(d)]), Purple); }),
         {0, 35, TShowPosition::LeftCenter, TShowVH::Horz, 0});
    // The trigrams are listed clockwise from north to match the direction order of the other
    // labels.
    Definition(stars, Script(QStringLiteral("八卦,-22.5,坎,艮,震,巽,離,坤,兌,乾")), Sienna,
               {0, 35, TShowPosition::RightCenter, TShowVH::Horz, 0});
    FCompass.AddSampleDegree(32, TShowIO::ShowOut, true);
}
