#include "engines/card/VojMyGvDivin.h"

#include "foundation/options/VojOpXML.h"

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

namespace {

template <class IO, class Record>
void VisitGvDivin(IO &io, Record &r)
{
    io.Array(QStringLiteral("CardData"), r.CardData);
    io.Array(QStringLiteral("FrontCaption"), r.FrontCaption);
    io.Data(QStringLiteral("OneItem"), r.OneItem);
    io.Data(QStringLiteral("OneText"), r.OneText);
    io.Data(QStringLiteral("UserGonMas"), r.UserGonMas);
}

} // namespace

void TMyGvDivin::WriteDataXML(TVojXMLItem &Root) const
{
    TOpWriter writer(Root);
    VisitGvDivin(writer, *this);
}

void TMyGvDivin::ReadDataXML(const TVojXMLItem &Root)
{
    TOpReader reader(Root, TMissing::Zero);
    VisitGvDivin(reader, *this);
}
