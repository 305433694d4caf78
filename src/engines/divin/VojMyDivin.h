#pragma once
// The stored casts of the six-line and the plum-blossom methods: the moment
// of the question, the moment a time cast reads, the pillars entered by hand,
// and how the six lines were obtained (coins, numbers, time, text or a custom
// pair of hexagrams). Neither record has extra-data XML: its free data lines
// travel as text of their own.
#include "engines/base/VojCastRecord.h"

#include "calendar/date/VojDateTypes.h"
#include "calendar/stems/VojFatePalaces.h"

#include <array>
#include <cstdint>
#include <memory>

class TCustomMyDivin : public TMyCastRecord
{
public:
    TCustomMyDivin();
    ~TCustomMyDivin() override;

    TVojDate &DivinDate() const { return CastDate(); }
    TVojTimeZone &DivinDateTimeZone() const { return CastDateTimeZone(); }
    TVojDate &GetDivinDate() const { return *FGetDivinDate; }
    TVojTimeZone &GetDivinDateTimeZone() const { return *FGetDivinDateTimeZone; }

    virtual void Init();
    virtual void Assign(const TCustomMyDivin &Source);
    // A random cast of the same kind, for trying the charts out.
    virtual void Rand();

    std::uint8_t UseGod = 6; // 0..4 a relation, 5 the world line, 6 the response line
    bool UseFG = false;      // chart with MyDivinP4 in place of the date's pillars
    TPillar4 MyDivinP4;      // elements 0..3 used
    std::uint8_t GetType = 0;
    TDivin3Type GetDivin3{};
    int GetSrcUp = 0, GetSrcDown = 0, GetChgUp = 0, GetChgDown = 0; // "Divin8" trigrams
    QStringList DataList;

private:
    std::unique_ptr<TVojTimeZone> FGetDivinDateTimeZone;
    std::unique_ptr<TVojDate> FGetDivinDate;
};

// A six-line cast; GetDivin6 holds the coin cast's line codes, bottom line
// first: 0 yin, 1 yang, 2 moving yin, 3 moving yang.
class TMyDivin : public TCustomMyDivin
{
public:
    TMyDivin();

    void Init() override;
    void Assign(const TCustomMyDivin &Source) override;
    void Rand() override;

    // The six codes as one decimal number, the bottom line in the units.
    int GetDivin6ToInt() const;
    // The reverse. A number that is no six-line code (negative, more than
    // six digits, or a digit above 3) is refused: false, lines unchanged.
    bool IntToGetDivin6(int d);

    TDivin6Type GetDivin6{};
};

// A plum-blossom cast; the text of a text cast and the stroke counts of its
// first 20 characters (filled from the character dictionary, not stored).
class TMyPlum : public TCustomMyDivin
{
public:
    static constexpr int StrokeCount = 20;
    TMyPlum();

    void Init() override;
    void Assign(const TCustomMyDivin &Source) override;
    void Rand() override;

    QString GetText;
    std::array<int, StrokeCount> GetTextStrocke{};
};
