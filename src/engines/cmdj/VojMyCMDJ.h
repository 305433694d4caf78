#pragma once
// One stored Qi Men board: the moment (or the four pillars entered by hand),
// the person's sex for the ten-year periods, and the per-board overrides:
// the lodging palace of the centre, a ju set by the user and the rotation
// of each board. The rotations travel in the extra-data text "MyCMDJ".
#include "engines/base/VojCastRecord.h"

#include "calendar/date/VojDateTypes.h"

#include <array>

class TMyCMDJ : public TMyCastRecord
{
public:
    // Board indexes of UserInning and GonStep.
    enum TBoard { BoardYear = 0, BoardMonth, BoardDay, BoardHour };

    TMyCMDJ();

    TVojDate &CMDJDate() const { return CastDate(); }
    TVojTimeZone &CMDJDateTimeZone() const { return CastDateTimeZone(); }

    void Init();
    void Assign(const TMyCMDJ &Source);
    // A random board for trying the charts out: random pillars and lodging
    // with UseFG, else the date moved by -500..499 whole days.
    void Rand();
    void InitDataXML() override;

    bool UseFG = false; // board from MyCMDJP4 instead of the date's pillars
    TPillar4 MyCMDJP4;  // year, month, day, hour used
    int Sex = 0;        // 0 or 1
    int UserGon5 = 0;   // lodging trigram 0..7 (with UseFG and the by-term lodging rule)
    // -1 none; 0..8 yang ju 1..9; 9..17 yin ju 1..9.
    std::array<int, 4> UserInning{-1, -1, -1, -1};
    std::array<int, 4> GonStep{}; // ring steps 0..7 of each board

protected:
    QString DataXMLName() const override { return QStringLiteral("MyCMDJ"); }
    void WriteDataXML(TVojXMLItem &Root) const override;
    void ReadDataXML(const TVojXMLItem &Root) override;
    bool KeepZeroCoords() const override { return true; }
};
