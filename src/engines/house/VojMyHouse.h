#pragma once
// One house (or grave) record: its seat angle, address, history and place,
// the house date (its period) and the flow date (not stored), and in the
// extra-data text "MyHouse" the occupants, the drawing's turn, the person
// whose birth year the grave-siting checks use and the user's fixed stars.
#include "engines/base/VojCastRecord.h"
#include "engines/base/VojMyData.h"

#include <memory>
#include <vector>

class TMyHouse : public TMyCastRecord
{
public:
    TMyHouse();
    ~TMyHouse() override;

    TVojDate &HouseDate() const { return CastDate(); }
    TVojTimeZone &HouseDateTimeZone() const { return CastDateTimeZone(); }
    TVojDate &FlowDate() const { return *FFlowDate; }
    TVojTimeZone &FlowDateTimeZone() const { return *FFlowDateTimeZone; }
    TMyData &Inter60MyData() const { return *FInter60MyData; }

    // Every field to its default; the two dates and HouseAngle keep theirs.
    void Init();
    void Assign(const TMyHouse &Source);
    // A sample house: one of the usual seat angles; the deceased born now.
    void Rand();
    void InitDataXML() override;
    // The text is parsed first: one the XML reader rejects throws and the
    // record keeps its extra data. Ends with AccHouseBirDivin.
    void SetDataXML(const QString &Value);
    // Each occupant's personal trigram into his Tag.
    void AccHouseBirDivin();
    TMyData &AddOccupant();

    QString Address, Tel;
    double Angle = 0; // seat angle, compass degrees
    QStringList Undergo;
    std::vector<std::unique_ptr<TMyData>> MyDataList;
    float HouseAngle = 0;
    int MarryDie = 0;
    int MySKSeat = -1, MySKToward = -1; // -1: computed
    int MyBJDivin = -1;                 // "Seat8" number, -1: from the angle

protected:
    QString DataXMLName() const override { return QStringLiteral("MyHouse"); }
    void WriteDataXML(TVojXMLItem &Root) const override;
    void ReadDataXML(const TVojXMLItem &Root) override;

private:
    std::unique_ptr<TVojTimeZone> FFlowDateTimeZone;
    std::unique_ptr<TVojDate> FFlowDate;
    std::unique_ptr<TMyData> FInter60MyData;
};
