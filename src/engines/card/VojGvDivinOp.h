#pragma once
// Options of the card-spread method: the age mode of its readings. They
// govern the record's cast date, whose 子-hour rule Init sets to 1.
#include "engines/base/VojOpBase.h"

#include <cstdint>

class TVojGvDivinOp : public TVojOpBase
{
public:
    explicit TVojGvDivinOp(TVojDate *VojDate1);

    TVojDate *GvDivinDate_() const { return OpDate(); }
    QString ClassName() const override { return QStringLiteral("TVojGvDivinOp"); }

    std::uint8_t AgeMode = 9; // solar terms, nominal

protected:
    void InitOptions() override;
    void SaveOptions(TVojXMLItem &Element) const override;
    void LoadOptions(const TVojXMLItem &Element) override;
};
