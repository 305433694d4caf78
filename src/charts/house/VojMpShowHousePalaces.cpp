// The palaces of the house chart's three grids and the eight-mansion centre.
#include "charts/house/VojMpShowHouse.h"

#include "foundation/lang/VojTermEnglish.h"
#include "calendar/stems/VojFatePalaces.h"
#include "charts/bazi/VojMpShowBase.h"
#include "core/soft/VojSoft.h"
#include "engines/house/VojHouseTables.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <cmath>
#include <cstdlib>

namespace {

// Draws the contents of single palaces for the eight-mansion, flying-star and purple-white grids,
// reading the house engine's results and options. Each public function lays a text grid over its
// cell and places terms, star symbols and angle texts in fixed columns and rows. The helpers are
// shared: PalaceAngleText labels the seat and facing palaces, BoardData finds a direction's data,
// and DrawFlowStars and DrawFlowDate add the date's stars and the date. The flying-star and
// purple-white palaces have a full and a short layout, and their positions are chosen together so
// that the texts keep clear of each other.
constexpr TAlphaColor DarkGreen = 0xFF006400, DarkOrange = 0xFFFF8C00, DarkRed = 0xFF8B0000, Grey = 0xFF808080,
                      RedBox = 0x33FF0000, YellowBox = 0x4CFFFF00;

// Selects which reading of the angle-text option PalaceAngleText applies, since the same number
// means different things on the two kinds of grid.
enum class TGrid { EightMansion, FlyingStar };

// "山0.0°" or "向180.0°" (Word 0 or 1), in the interface's language as the
// records list writes a house's angles.
QString AngleText(int Word, double Angle)
{
    // The translated text is used as a printf format, so each language's version must hold exactly
    // one floating-point conversion, such as %.1f.
    const QString format = Translate(Word == 0 ? QStringLiteral("SeatAngle2") : QStringLiteral("TowardAngle2"));
    return QString::asprintf(format.toUtf8().constData(), Angle);
}

// The angle text or mountain name a seat or facing palace shows; empty for
// the other palaces. Type is the grid's angle-text option.
QString PalaceAngleText(const TVojSoft &Soft, int Dir, int Type, TGrid Grid)
{
    const TVojHouse &house = *Soft.VojHouse;
    // The facing palace is four directions on from the seat: seat 6 faces 2. The centre, 8,
    // matches neither and gets no text.
    const bool seat = Dir == house.Seat8, facing = Dir == (house.Seat8 + 4) % 8;
    if (!seat && !facing)
        return {};
    const double angle = house.Angle();
    const QString seatText = AngleText(0, angle);
    // Turned half round and kept below 360: a seat angle of 270.5 gives a facing angle of 90.5.
    const QString facingText = AngleText(1, std::fmod(angle + 180, 360));
    // On this grid option 1 shows the seat's angle alone, option 2 the facing angle alone, and any
    // other value both.
    if (Grid == TGrid::EightMansion) {
        if (seat)
            return Type != 2 ? seatText : QString();
        return Type != 1 ? facingText : QString();
    }
    // Here nothing is left out; the option swaps an angle for this name. Option 2 puts the name at
    // the seat, option 1 at the facing side, and other values show both angles. The name is taken
    // from the seat's angle in either place.
    const QString name = TermAt(Term::STs, GetAngleSeat(float(angle), float(house.VojHouseOp().SKStartStarDeg)));
    if (seat)
        return Type == 2 ? name : seatText;
    return Type == 1 ? name : facingText;
}

// Character Star (1..9) of a nine-symbol string; empty outside it.
QString StarSymbol(const QString &Symbols, int Star)
{
    // Stars count from 1 and characters from 0, so star 1 is the first character. Each symbol must
    // be a single UTF-16 unit.
    return Star >= 1 && Star <= Symbols.size() ? Symbols.mid(Star - 1, 1) : QString();
}

// A trigram's group: east (東) for 離 震 巽 坎, else west (西).
QString TrigramGroup(int Divin8)
{
    // The east trigrams are indices 3 to 6, which become 4 to 7 after adding one. 坎 (6) gives 7
    // and is east; 艮 (7) wraps to 0 and is west, as is the centre (8), which gives 1.
    return TermAt(Term::Pos4, (Divin8 + 1) % 8 >= 4 ? 1 : 3);
}

int TrigramLoShu(int Divin8)
{
    // Indexed by trigram, with the centre's 5 at index 8; an index out of range gets 5 as well.
    static constexpr int numbers[9] = {2, 6, 7, 9, 3, 4, 1, 8, 5};
    return Divin8 >= 0 && Divin8 <= 8 ? numbers[Divin8] : 5;
}

void DrawBoxText(const TTextGrid &Grid, TCanvas &Canvas, const QString &Text, double X, double Y, double W, double H,
                 TAlphaColor BoxColor, TAlphaColor TextColor)
{
    // A box colour of 0 means plain text without a box.
    if (BoxColor == 0)
        DrawGridText(Grid, Canvas, TextColor, Text, X, Y, W, H, 0.9);
    else
        Grid.DrawBlockText(Canvas, X, Y, W, H, Text, 0.9, BoxColor, TextColor, 0.03);
}

template <class T>
const T &BoardData(const THouseBoard<T> &Board, int Dir)
{
    // The board is stored by cell, so the direction is translated first; a direction outside 0 to
    // 8 reads the centre. The result refers into the board and is valid only as long as the board
    // is.
    const HouseTable::TCell cell = HouseTable::DirectionCell[Dir >= 0 && Dir <= 8 ? Dir : 8];
    return Board[cell.x][cell.y];
}

// The four flow stars of the year, month, day and hour, in the columns the
// date order puts them in.
void DrawFlowStars(const TVojSoft &Soft, const TTextGrid &Grid, TCanvas &Canvas, const std::array<int, 4> &Stars,
                   int FirstColumn)
{
    const bool yearFirst = Soft.SysOp->ShowFGOrder == 1;
    for (int k = 0; k < 4; ++k) {
        // With FirstColumn 1 the year goes in column 1 and the hour in 4, or the other way round
        // when the year does not come first. Colour and label follow k, so they move along with
        // their star.
        const int column = yearFirst ? FirstColumn + k : FirstColumn + 3 - k;
        DrawGridTextV(Grid, Canvas, Soft.SysOp->GBColor[k], TermAt(Term::DateLabel, k) + TermAt(Term::Num0, Stars[k]),
                      column, 4, 1, 2, 0.9);
    }
}

void DrawFlowDate(const TVojSoft &Soft, const TTextGrid &Grid, TCanvas &Canvas)
{
    const double moment = Soft.VojHouse->MyHouse().FlowDate().InputDateTime();
    // Grid.X is the number of columns, so the date spans the whole cell in either layout.
    DrawGridText(Grid, Canvas, Grey, Soft.SysOp->ShowDateYMD1(moment, true, false), 0, 1.5, Grid.X, 1, -1);
}

void DrawOccupantCenter(const TTextGrid &Grid, TCanvas &Canvas, const TMyData &Person)
{
    // Tag is used here as the person's trigram index, for the number, the group and the name on
    // the last line.
    const int t = Person.Tag;
    const TVojDate &birth = Person.FateDate();
    DrawGridText(Grid, Canvas, MpColor::DarkBlue, Person.NameSrc, 0, 1, 1, 2, -0.9);
    DrawGridText(Grid, Canvas, DarkRed,
                 FillWordMarks(Translate(QStringLiteral("BJBirYearCenter")),
                               {TermInLanguage(TermAt(Term::Sex, Person.Sex)), QString::number(birth.Year_())}),
                 0, 3, 1, 2, -0.9);
    // The extra line appears only when the two year counts differ for this birth date; otherwise
    // its rows stay empty.
    if (birth.Year_() != birth.Year())
        DrawGridText(Grid, Canvas, MpColor::Green,
                     FillWordMarks(Translate(QStringLiteral("BJBirSolarYear")), {QString::number(birth.Year())}), 0, 5,
                     1, 2, -0.9);
    DrawGridText(Grid, Canvas, MpColor::Blue,
                 FillWordMarks(Translate(QStringLiteral("BJBirCenter")),
                               {QString::number(TrigramLoShu(t)), TermInLanguage(TrigramGroup(t)),
                                TermInLanguage(TermAt(Term::Divin8, t))}),
                 0, 7, 1, 2, -0.9);
}

// The house's caption in the centre's rows 3 to 7: whole on one line, or,
// when it is words ("East group Kan Home"), on two lines split at the space
// nearest its middle, so that it keeps a readable size in a small centre.
void DrawCentreCaption(const TTextGrid &Grid, TCanvas &Canvas, TAlphaColor Color, const QString &Text)
{
    qsizetype split = -1;
    // The strict comparison keeps the earlier space on a tie. "East group Kan Home" has 19
    // characters, so the middle is 9; of the spaces at 4, 10 and 14 the one at 10 is nearest,
    // giving "East group" and "Kan Home".
    for (qsizetype i = 0; i < Text.size(); ++i)
        if (Text[i] == u' ' && (split < 0 || std::abs(Text.size() / 2 - i) < std::abs(Text.size() / 2 - split)))
            split = i;
    // Without a space, as in Chinese captions, the text gets all four rows in one piece.
    if (split < 0) {
        DrawGridText(Grid, Canvas, Color, Text, 0, 3, 1, 4, -0.9);
        return;
    }
    DrawGridText(Grid, Canvas, Color, Text.left(split), 0, 3, 1, 2, -0.9);
    DrawGridText(Grid, Canvas, Color, Text.mid(split + 1), 0, 5, 1, 2, -0.9);
}

void DrawHouseCenter(const TVojSoft &Soft, const TTextGrid &Grid, TCanvas &Canvas)
{
    const TVojHouse &house = *Soft.VojHouse;
    const int chosen = house.MyHouse().MyBJDivin;
    // A trigram chosen by hand replaces the one derived from the seat, and blue instead of purple
    // tells the two apart. The choice is stored as a direction, so it is converted to a trigram to
    // find its group.
    if (chosen >= 0 && chosen <= 7) {
        const QString group = TrigramGroup(HouseTable::DirectionDivin8[chosen]);
        DrawCentreCaption(Grid, Canvas, MpColor::Blue,
                          FillWordMarks(Translate(QStringLiteral("MyBJDivin")),
                                        {TermInLanguage(group + QStringLiteral("四") + TermAt(Term::Seat8, chosen))}));
        return;
    }
    // A seat direction outside 0 to 7 falls back to entry 8, the centre, instead of reading past
    // the table.
    const int trigram = HouseTable::DirectionDivin8[house.Seat8 >= 0 && house.Seat8 <= 7 ? house.Seat8 : 8];
    DrawCentreCaption(
        Grid, Canvas, MpColor::Purple,
        FillWordMarks(Translate(QStringLiteral("BJCenter")),
                      {TermInLanguage(TrigramGroup(trigram) + QStringLiteral("四") + TermAt(Term::Divin8, trigram))}));
}

void DrawSKFullTexts(const TVojSoft &Soft, const TTextGrid &Grid, TCanvas &Canvas, const TSKData &D, int Dir)
{
    const TVojHouse &house = *Soft.VojHouse;
    const TVojHouseOp &op = house.VojHouseOp();
    if (op.ShowSKDivin64 != 0) {
        // A name of two or more characters is set vertically to fit the narrow column; a single
        // character is drawn upright in the same place.
        const QString hexagram = TermAt(Term::Divin64s, D.Divin64);
        if (hexagram.size() >= 2)
            DrawGridTextV(Grid, Canvas, MpColor::Purple, hexagram, 0, 2, 1, 2, 0.9);
        else
            DrawGridText(Grid, Canvas, MpColor::Purple, hexagram, 0, 2, 1, 2, 0.9);
    }
    if (op.ShowSKGuanSha != 0)
        DrawGridText(Grid, Canvas, DarkRed, TermAt(Term::GuanSha, D.GuanSha), 4, 2, 1, 2, 0.9);
    if (op.ShowSKSeatLoHi != 0)
        DrawGridText(Grid, Canvas, MpColor::Brown, TermAt(Term::Star9LoHi, D.SeatLoHi), 0, 0, 1, 2, 0.9);
    if (op.ShowSKTowardLoHi != 0)
        DrawGridText(Grid, Canvas, MpColor::Brown, TermAt(Term::Star9LoHi, D.TowardLoHi), 4, 0, 1, 2, 0.9);
    // The eight outer palaces show their direction in this corner. The centre has none, so the
    // same place carries the StartStar label, red when it is set and yellow when not.
    if (op.ShowSKPos8 != 0 && Dir >= 0 && Dir <= 7)
        DrawGridTextV(Grid, Canvas, MpColor::DarkBlue, TermAt(Term::Seat8Pos, Dir), 0, 4, 1, 2, 0.9);
    else if (op.ShowSKPos8 != 0 && Dir == 8)
        Grid.DrawBlockTextV(Canvas, 0, 4, 1, 2, TermAt(Term::MpHouseMisc, house.StartStar ? 8 : 7), 0.9,
                            house.StartStar ? RedBox : YellowBox, house.StartStar ? MpColor::Red : MpColor::Brown,
                            0.03);
    // Starts at column 1 because column 0 of these rows holds the direction label drawn above.
    if (op.ShowSKFlowGB != 0)
        DrawFlowStars(Soft, Grid, Canvas, D.GBDate, 1);
    // The date belongs to the centre and appears even when the flow stars are switched off.
    if (Dir == 8)
        DrawFlowDate(Soft, Grid, Canvas);
}

} // namespace

void DrawHouseBJPalace(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Dir, TAlphaColor BoxColor)
{
    // BJData is read by direction and the centre has its own function, so 8 is turned away here.
    if (Dir < 0 || Dir > 7)
        return;
    const TVojHouse &house = *Soft.VojHouse;
    const TBJData &data = house.BJData[Dir];
    const TTextGrid grid(Rect, 4, 5, 0.05, true);
    // Star values 0 to 3 are drawn red and higher ones green.
    DrawGridTextV(grid, Canvas, data.Star <= 3 ? MpColor::Red : DarkGreen, TermAt(Term::BJBig, data.Star), 1, 1, 2, 3,
                  0.8);
    DrawGridText(grid, Canvas, DarkOrange, TermAt(Term::Five, data.Five), 3, 2, 1, 1, 0.9);
    DrawGridTextV(grid, Canvas, MpColor::Brown, TermAt(Term::BJBigStar, data.Star), 3, 0, 1, 2, 0.9);
    DrawGridTextV(grid, Canvas, MpColor::DarkBlue, TermAt(Term::Seat8Pos, Dir), 0, 3, 1, 2, 0.9);
    DrawGridText(grid, Canvas, Grey,
                 PalaceAngleText(Soft, Dir, house.VojHouseOp().ShowBJBoxAngleType, TGrid::EightMansion), 1, 0, 2, 1,
                 -0.9);
    // The mountain's name is added on the bottom row of the seat and facing palaces only, boxed
    // when the board has a background.
    if (Dir == house.Seat8)
        DrawBoxText(grid, Canvas, TermAt(Term::Seat24, house.Seat) + TermAt(Term::MpHouseMisc, 0), 1, 4, 2, 1, BoxColor,
                    Grey);
    else if (Dir == (house.Seat8 + 4) % 8)
        DrawBoxText(grid, Canvas, TermAt(Term::Seat24, house.Toward) + TermAt(Term::MpHouseMisc, 1), 1, 4, 2, 1,
                    BoxColor, Grey);
}

void DrawHouseBJCenter(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, TAlphaColor BackColor)
{
    const TVojHouse &house = *Soft.VojHouse;
    const TTextGrid grid(Rect, 1, 10, 0.05, true);
    if (BackColor != 0) {
        Canvas.Fill().Color = BackColor;
        Canvas.FillRect(Rect, 0, 0, 1);
    }
    const auto &people = house.MyHouse().MyDataList;
    // A negative, too large or empty occupant entry is not an error: the centre then shows the
    // house's own caption.
    if (house.UserBJ_Bir >= 0 && house.UserBJ_Bir < int(people.size()) && people[house.UserBJ_Bir])
        DrawOccupantCenter(grid, Canvas, *people[house.UserBJ_Bir]);
    else
        DrawHouseCenter(Soft, grid, Canvas);
}

void DrawHouseSKPalace(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Dir, bool Full)
{
    const TVojHouse &house = *Soft.VojHouse;
    const TVojHouseOp &op = house.VojHouseOp();
    const TSKData &d = BoardData(house.SKGon, Dir);
    const TTextGrid grid(Rect, 5, 6, 0.05, true);
    // A chart set by the user colours all three numbers. Below, MySKSeat and MySKToward do the
    // same for one number each, so a single overridden star can be told apart.
    const bool user = house.UserSK >= 0;
    DrawGridText(grid, Canvas, user ? op.UserSKColor : op.YunColor, StarSymbol(op.YunNumSymbol, d.Yun), 1.5,
                 Full ? 2 : 3, 2, 2, -0.8);
    // In the full layout the two stars cover columns 1 to 4 at 1.5 each, which frees the outer
    // columns for the side texts. In the short one they are 2 wide and run from 0.5 to 4.5.
    const double starW = Full ? 1.5 : 2, starY = Full ? 0 : 1;
    DrawGridText(grid, Canvas, user || house.MyHouse().MySKSeat >= 0 ? op.UserSKColor : op.SeatColor,
                 StarSymbol(op.SeatNumSymbol, d.Seat), Full ? 1 : 0.5, starY, starW, starW, -0.9);
    DrawGridText(grid, Canvas, user || house.MyHouse().MySKToward >= 0 ? op.UserSKColor : op.TowardColor,
                 StarSymbol(op.TowardNumSymbol, d.Toward), 2.5, starY, starW, starW, -0.9);
    if (Full)
        DrawSKFullTexts(Soft, grid, Canvas, d, Dir);
    // The full layout uses the bottom two rows for the flow stars, so the angle moves up to just
    // below the two upper stars.
    DrawGridText(grid, Canvas, Grey, PalaceAngleText(Soft, Dir, op.ShowSKBoxAngleType, TGrid::FlyingStar), 1,
                 Full ? 1.5 : 5, 3, 1, -0.9);
}

void DrawHouseGBPalace(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Dir, bool Full)
{
    const TVojHouse &house = *Soft.VojHouse;
    const TVojHouseOp &op = house.VojHouseOp();
    const TGBData &e = BoardData(house.GBGon, Dir);
    const TTextGrid grid(Rect, 4, 6, 0.05, true);
    // The star is drawn in both layouts at the same size and place.
    DrawGridText(grid, Canvas, MpColor::Purple, StarSymbol(op.GBStarNumSymbol, e.GBStar), 1, 2, 2, 2, -0.8);
    if (Full) {
        // The direction and GuanSha texts are for the outer palaces; the centre goes without them.
        if (Dir >= 0 && Dir <= 7 && op.ShowGBPos8 != 0)
            DrawGridTextV(grid, Canvas, MpColor::DarkBlue, TermAt(Term::Seat8Pos, Dir), 0, 0, 1, 2, 0.9);
        if (Dir >= 0 && Dir <= 7 && op.ShowGBGuanSha != 0)
            DrawGridText(grid, Canvas, DarkRed, TermAt(Term::GuanSha, e.GuanSha), 3, 0, 1, 2, 0.9);
        // The direction label sits in the top rows here, so the four stars can use all four
        // columns from 0.
        if (op.ShowGBFlowGB != 0)
            DrawFlowStars(Soft, grid, Canvas, e.GBDate, 0);
        if (Dir == 8)
            DrawFlowDate(Soft, grid, Canvas);
    }
    // In the full centre the date takes this same row. The two do not collide, because
    // PalaceAngleText returns nothing for direction 8.
    DrawGridText(grid, Canvas, Grey, PalaceAngleText(Soft, Dir, op.ShowGBBoxAngleType, TGrid::FlyingStar), 1,
                 Full ? 1.5 : 5, 2, 1, -0.9);
}
