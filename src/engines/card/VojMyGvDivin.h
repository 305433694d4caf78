#pragma once
// One card-spread record: the moment and place of the draw, the deck and
// spread, and (in the extra-data text "GvDivin") the card at each position,
// the three notes of the layout and the playing-card matter.
#include "engines/base/VojCastRecord.h"
#include "engines/card/VojGvDivinTypes.h"

#include <array>
#include <cstdint>

class TMyGvDivin : public TMyCastRecord
{
public:
    TMyGvDivin();

    TVojDate &GvDivinDate() const { return CastDate(); }
    TVojTimeZone &GvDivinDateTimeZone() const { return CastDateTimeZone(); }

    void Assign(const TMyGvDivin &Source);
    void Init();
    void InitDataXML() override;

    std::uint8_t GetType = 0; // kind of draw
    TGvDivinCardType GvDivinCardType = TGvDivinCardType::GvStar;
    TVojMpGvDivinType VojMpGvDivinType = TVojMpGvDivinType::Sel1;
    std::array<QString, GvDivinCardMax> CardData;
    std::array<QString, 3> FrontCaption; // left, right and middle note
    int OneItem = 0;
    QString OneText;
    int UserGonMas = 3;

protected:
    QString DataXMLName() const override { return QStringLiteral("GvDivin"); }
    void WriteDataXML(TVojXMLItem &Root) const override;
    void ReadDataXML(const TVojXMLItem &Root) override;
};
