#include "engines/card/VojMyGvDivin.h"

#include "engines/base/VojOpXML.h"

using namespace OpXML;

TMyGvDivin::TMyGvDivin()
{
    Init();
}

void TMyGvDivin::Init()
{
    GetType = 0;
    GvDivinCardType = TGvDivinCardType::GvStar;
    VojMpGvDivinType = TVojMpGvDivinType::Sel1;
    InitCast();
}

void TMyGvDivin::InitDataXML()
{
    CardData.fill(QString());
    FrontCaption.fill(QString());
    OneItem = 0;
    OneText.clear();
    UserGonMas = 3;
}

void TMyGvDivin::Assign(const TMyGvDivin &Source)
{
    if (&Source == this)
        return;
    AssignCast(Source);
    GetType = Source.GetType;
    GvDivinCardType = Source.GvDivinCardType;
    VojMpGvDivinType = Source.VojMpGvDivinType;
    CardData = Source.CardData;
    FrontCaption = Source.FrontCaption;
    OneItem = Source.OneItem;
    OneText = Source.OneText;
    UserGonMas = Source.UserGonMas;
}

void TMyGvDivin::WriteDataXML(TVojXMLItem &Root) const
{
    WriteArray(Root, QStringLiteral("CardData"), CardData);
    WriteArray(Root, QStringLiteral("FrontCaption"), FrontCaption);
    WriteData(Root, QStringLiteral("OneItem"), OneItem);
    WriteData(Root, QStringLiteral("OneText"), OneText);
    WriteData(Root, QStringLiteral("UserGonMas"), UserGonMas);
}

void TMyGvDivin::ReadDataXML(const TVojXMLItem &Root)
{
    ReadArray(Root, QStringLiteral("CardData"), CardData, TMissing::Zero);
    ReadArray(Root, QStringLiteral("FrontCaption"), FrontCaption, TMissing::Zero);
    ReadData(Root, QStringLiteral("OneItem"), OneItem);
    ReadData(Root, QStringLiteral("OneText"), OneText);
    ReadData(Root, QStringLiteral("UserGonMas"), UserGonMas);
}
