#include "engines/divin/VojBgDivin.h"

#include "engines/base/VojOpXML.h"

#include "calendar/date/VojDate.h"

#include <QRandomGenerator>

TVojBgDivinOp::TVojBgDivinOp(TVojDate *VojDate1) : TVojOpBase(VojDate1)
{
    Init();
}

void TVojBgDivinOp::InitOptions()
{
    AgeMode = 9;
    ShowPillar5 = 0;
}

void TVojBgDivinOp::SaveOptions(TVojXMLItem &Element) const
{
    OpXML::WriteData(Element, QStringLiteral("AgeMode"), AgeMode);
    OpXML::WriteData(Element, QStringLiteral("ShowPillar5"), ShowPillar5);
}

void TVojBgDivinOp::LoadOptions(const TVojXMLItem &Element)
{
    OpXML::ReadData(Element, QStringLiteral("AgeMode"), AgeMode);
    OpXML::ReadData(Element, QStringLiteral("ShowPillar5"), ShowPillar5);
}

TMyBgDivin::TMyBgDivin()
{
    Init();
}

void TMyBgDivin::Rand()
{
    const int days = int(QRandomGenerator::global()->bounded(1000)) - 500;
    BgDivinDate().SetInputDateTime(BgDivinDate().InputDateTime() + days);
}

TVojBgDivin::TVojBgDivin(TMyData *MyData1)
    : TVojFateBase(MyData1), FMyBgDivin(std::make_unique<TMyBgDivin>()),
      FVojBgDivinOp(std::make_unique<TVojBgDivinOp>(&FMyBgDivin->BgDivinDate()))
{
}

// The options refer to the record's date: they go first.
TVojBgDivin::~TVojBgDivin()
{
    FVojBgDivinOp.reset();
    FMyBgDivin.reset();
}
