#pragma once
// The calendar rules that a date object computes with, persisted as the XML
// item "TVojDateOp" inside the chart-options files. Each option is a
// position in its choice list on the settings screen. The options are
// described once, by the rows of Fields(): the file, the defaults, the
// settings screen's keys and the scripts' words all come from them.
#include "foundation/options/VojOptionFields.h"

#include <array>
#include <cstdint>
#include <span>

class TVojXMLItem;

inline constexpr int AspectCount = 9;       // the aspects of `AspectSymbol`
inline constexpr int AspectPointCount = 20; // the points of `Planet`
inline constexpr int AspectSetCount = 2;    // 0 within one chart, 1 across two charts

// An option: its reader and setter, and the field (F + name) its row names.
#define VOJ_DATEOP_OPTION(Name)                                                                                        \
public:                                                                                                                \
    std::uint16_t Name() const                                                                                         \
    {                                                                                                                  \
        return F##Name;                                                                                                \
    }                                                                                                                  \
    void Set##Name(std::uint16_t Value)                                                                                \
    {                                                                                                                  \
        F##Name = Value;                                                                                               \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    std::uint16_t F##Name = 0;

class TDateOp
{
public:
    TDateOp();
    virtual ~TDateOp() = default;
    TDateOp(const TDateOp &) = default;
    TDateOp &operator=(const TDateOp &) = default;

    // The options in their file order.
    static std::span<const TOptionField<TDateOp>> Fields();

    // Every option and orb to its default.
    void Init();

    VOJ_DATEOP_OPTION(YearChangeMode)  // year pillar changes: 0 正規, 1 立春, 2 冬至
    VOJ_DATEOP_OPTION(Bir12ChangeMode) // zodiac animal changes: 0 農曆1月1日, 1 依年柱交接, 2 陽曆1月1日
    VOJ_DATEOP_OPTION(HourMode)        // the 子-hour rule, set by the engine in use
    VOJ_DATEOP_OPTION(MainGonMode)     // life palace: 0 使用中氣, 1 使用節算
    VOJ_DATEOP_OPTION(BodyGonMode)     // body palace: 0 逆推到月, 1 順推到月
    VOJ_DATEOP_OPTION(MonthGenMode) // monthly general: 0 依中氣計算, 1 依節氣計算, 2 依月建, 3 依月份
    VOJ_DATEOP_OPTION(MonthStar28Mode) // monthly mansion animal: 0 剋擇講義, 1 鰲頭通書
    VOJ_DATEOP_OPTION(SHMonth) // southern hemisphere: 0 月干支不變, 1 月干不變，月支對沖, 2 月干重排，月支對沖
    VOJ_DATEOP_OPTION(SKDivinJHMode)  // Xuan Kong hexagram: 0 不用復姤革蒙四卦, 1 依二至二分(僅用日時)
    VOJ_DATEOP_OPTION(GBDayMode)      // day nine-star rule, 0..4
    VOJ_DATEOP_OPTION(GBHourMode)     // hour nine-star rule, 0..2
    VOJ_DATEOP_OPTION(UseTrueSunTime) // 0 不使用, 1 使用

public:
    // Aspect orbs in degrees; indices outside the tables read 0 and are not written.
    double EpsilonDeg(int Aspect) const;
    void SetEpsilonDeg(int Aspect, double Orb);
    float EpsilonDeg1(int Set, int Point, int Aspect) const;
    void SetEpsilonDeg1(int Set, int Point, int Aspect, float Orb);

    // Copies every option except HourMode, and both orb tables; false (and
    // nothing changed) without a source.
    bool AssignNoHourMode(const TDateOp *Source);
    virtual void Assign(const TDateOp *Source);

    // Appends a "TVojDateOp" child to Parent with one child per option and orb.
    void SaveToXML(TVojXMLItem *Parent) const;
    // Reads from the first "TVojDateOp" child of Parent whatever it holds;
    // missing entries, and option values outside their choices, keep the
    // current value.
    void LoadFromXML(const TVojXMLItem *Parent);

    friend bool operator==(const TDateOp &A, const TDateOp &B) = default;

private:
    std::array<double, AspectCount> FEpsilonDeg{};
    std::array<std::array<std::array<float, AspectCount>, AspectPointCount>, AspectSetCount> FEpsilonDeg1{};
};

#undef VOJ_DATEOP_OPTION
