#pragma once
// The Xuan Gua cast: a moment charted by its pillars. The drawing reads the
// record's cast date directly, so the engine computes nothing of its own;
// its options are the age mode and whether the minute pillar shows.
#include "engines/base/VojRowsOp.h"
#include "engines/base/VojCastRecord.h"
#include "engines/base/VojFateBase.h"
#include "engines/base/VojOpBase.h"
#include "foundation/options/VojOptionFields.h"

#include <cstdint>
#include <memory>
#include <span>

class TVojBgDivinOp : public TVojRowsOp<TVojBgDivinOp>
{
public:
    explicit TVojBgDivinOp(TVojDate *VojDate1);

    TVojDate *BgDivinDate_() const { return OpDate(); }
    QString ClassName() const override { return QStringLiteral("TVojBgDivinOp"); }
    // Every option in the order the options file writes them.
    static std::span<const TOptionField<TVojBgDivinOp>> Fields();

    std::uint8_t AgeMode{};
    std::uint8_t ShowPillar5{}; // 1 shows the minute pillar

protected:
    void InitOptions() override;
};

// The stored cast: the common record fields and the cast date only.
class TMyBgDivin : public TMyCastRecord
{
public:
    TMyBgDivin();

    TVojDate &BgDivinDate() const { return CastDate(); }
    TVojTimeZone &BgDivinDateTimeZone() const { return CastDateTimeZone(); }

    void Init() { InitCast(); }
    void Assign(const TMyBgDivin &Source) { AssignCast(Source); }
    // Moves the cast date by a random whole number of days in -500..499.
    void Rand();
};

class TVojBgDivin : public TVojFateBase
{
public:
    explicit TVojBgDivin(TMyData *MyData1);
    ~TVojBgDivin() override;

    TMyBgDivin &MyBgDivin() const { return *FMyBgDivin; }
    TVojBgDivinOp &VojBgDivinOp() const { return *FVojBgDivinOp; }

    // The screens call this after every change; the chart is the date's.
    void AccBgDivin() {}

private:
    std::unique_ptr<TMyBgDivin> FMyBgDivin;
    std::unique_ptr<TVojBgDivinOp> FVojBgDivinOp;
};
