#pragma once
// The Qi Men date search without its screen: the condition groups (what the
// screen's toggle buttons choose), the test of one moment's boards against
// them, the summary text of a choice, the row texts of a hit (in the
// interface's language), and the walk
// over a range of days on an engine of its own. A search is built on the
// main thread from the core object's Qi Men engine (its options and its
// cast's calendar rules and zone, copied) and can then run on any one
// thread; it never touches the engine it was copied from.
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class TVojCMDJ;
class TVojDate;

// The condition groups in the order the screen creates them.
enum class TCMDJFindGroup {
    CMDJType,
    Seat8,
    TP,
    CMDJGod8,
    CMDJStar9,
    CMDJDoor,
    DP,
    CMDJLayout,
    NotCMDJLayout,
    SpaceDie,
    HourDG,
    DayTG,
    HourTG
};
inline constexpr int CMDJFindGroupCount = 13;

struct TCMDJFindGroupInfo
{
    const char *Name;           // the expander's object name
    QString Caption;            // the expander's text
    int Columns;                // buttons per grid row
    QStringList Texts;          // button text by index
    std::vector<int> Placement; // button indexes in the order they are laid out
};

// The group's buttons and texts (from the term table of the moment; the
// palaces, stems and branches in the interface's language).
TCMDJFindGroupInfo CMDJFindGroupInfo(TCMDJFindGroup Group);

// The search's choice: one flag per button of each group, and the two any/all
// switches (off: any chosen board / palace suffices).
struct TCMDJFindConditions
{
    TCMDJFindConditions();
    std::array<std::vector<bool>, CMDJFindGroupCount> Chosen;
    bool CMDJTypeAnd = false;
    bool Seat8And = false;

    std::vector<bool> &Group(TCMDJFindGroup G) { return Chosen[std::size_t(G)]; }
    const std::vector<bool> &Group(TCMDJFindGroup G) const { return Chosen[std::size_t(G)]; }
    int Count(TCMDJFindGroup G) const;
    bool Has(TCMDJFindGroup G, int Index) const;
    // The defaults: the hour board and the hours 辰 to 申, both switches off.
    static TCMDJFindConditions Defaults();
};

// The words of the summary as the screen shows them: the expanders' texts
// by group and the switches' two labels (empty: the built-in words).
struct TCMDJFindWords
{
    QStringList Captions;
    QString Any, All;
};

// The summary of a choice: the boards with the board switch's word, then
// one line for every further group with a chosen button.
QString CMDJFindSummary(const TCMDJFindConditions &C, const TCMDJFindWords &Words = {});

// The palace (ring position 0..7) of a branch's direction.
int CMDJBranchRing(int Branch);

// Whether the engine's boards (after AccCMDJ) at its cast date meet C; on a
// hit Boards gets the boards that met it (0 year .. 3 hour) and LastBoard
// the last of them.
bool CMDJFindMatch(const TVojCMDJ &Engine, const TCMDJFindConditions &C, std::vector<int> &Boards, int &LastBoard);

// One hit: the moment as a day number (the search's clock: the input as
// entered), the last matching board, and the lunar text of the row.
struct TCMDJFindHit
{
    double Moment = 0;
    int Board = 0;
    int Week = 0;
    QString Lunar; // 農2024/5/6(午):日時盤, Lunar 2024/5/6 (Wu): Day chart, Hour chart
};

// The words of a row's lunar line in one language: the line's pattern
// (year, leap mark, month, day, hour, boards), the leap month's mark, the
// boards' words with what stands between and after them, and whether the
// hour is named in English. Taken on the main thread, where the word
// tables are read, for a search that runs on another.
struct TCMDJFindRowWords
{
    QString Row, Leap;
    QStringList Boards;
    QString BoardSeparator, BoardEnd;
    bool EnglishHour = false;

    // The domain's Chinese: 農2024/閏5/6(午):日時盤.
    static TCMDJFindRowWords BuiltIn();
    // The interface's language (the built-in words in Chinese and Japanese).
    static TCMDJFindRowWords OfInterface();
};

// The row's lunar line for the date and the boards that met the search.
QString CMDJFindLunarText(const TVojDate &Date, const std::vector<int> &Boards,
                          const TCMDJFindRowWords &Words = TCMDJFindRowWords::BuiltIn());

class TCMDJFindSearch
{
public:
    // Copies Source's options and its cast date's rules and zone; the rows
    // read in Words.
    explicit TCMDJFindSearch(const TVojCMDJ &Source, TCMDJFindRowWords Words = TCMDJFindRowWords::BuiltIn());
    ~TCMDJFindSearch();

    // Walks the days First..Last (day numbers, whole days; swapped when
    // reversed) at every double hour (and 23:00 under the early/late zi
    // rule), reporting each hit, and the day after every fifth day, until
    // Stop is set (read once per day). False when stopped.
    // LastDay() is then the last day it searched whole (First - 1 when none).
    bool Run(double First, double Last, const TCMDJFindConditions &C, const std::atomic<bool> &Stop,
             const std::function<void(const TCMDJFindHit &)> &OnHit,
             const std::function<void(double Day)> &OnProgress = {});

    TVojCMDJ &Engine() const { return *FEngine; }
    double LastDay() const { return FLastDay; }

private:
    std::unique_ptr<TVojCMDJ> FEngine;
    TCMDJFindRowWords FWords;
    double FLastDay = 0;
};
