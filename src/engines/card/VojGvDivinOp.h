#pragma once
// Options of the card-spread method: the age mode of its readings. They
// govern the record's cast date, whose 子-hour rule Init sets to 1.
#include "engines/base/VojRowsOp.h"
#include "engines/base/VojOpBase.h"
#include "foundation/options/VojOptionFields.h"

#include <cstdint>
#include <span>

class TVojGvDivinOp : public TVojRowsOp<TVojGvDivinOp>
{
public:
    explicit TVojGvDivinOp(TVojDate *VojDate1);

    TVojDate *GvDivinDate_() const { return OpDate(); }
    QString ClassName() const override { return QStringLiteral("TVojGvDivinOp"); }
    // Every option in the order the options file writes them.
    static std::span<const TOptionField<TVojGvDivinOp>> Fields();

    std::uint8_t AgeMode{}; // 9 by default: solar terms, nominal

protected:
    void InitOptions() override;
};
