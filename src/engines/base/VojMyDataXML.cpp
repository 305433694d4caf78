// The "MySet" text: the per-person chart settings as one XML item tree,
// one child per entry in a fixed order.
#include "engines/base/VojMyData.h"

#include "foundation/options/VojOpXML.h"

#include "foundation/xml/VojXML.h"

using namespace OpXML;

namespace {

// The entries in file order, for the writer and the reader.
template <class IO, class Data>
void VisitMySet(IO &io, Data &d)
{
    io.Array(QStringLiteral("BgSUS"), d.MyBgSUS);
    io.Data(QStringLiteral("MyBgWonType"), d.MyBgWonType);
    io.Data(QStringLiteral("MyBgDayWon"), d.MyBgDayWon);
    io.Data(QStringLiteral("MyBgDayWon1"), d.MyBgDayWon1);
    io.DataItems(QStringLiteral("MyBgTGWon"), d.MyBgTGWon);
    io.Data(QStringLiteral("BgLayout"), d.MyBgLayout);
    io.Data(QStringLiteral("BgDU"), d.MyBgDU);
    io.Data(QStringLiteral("BgPersonTG"), d.MyBgPersonTG);
    io.Data(QStringLiteral("MyBgUseGod"), d.MyBgUseGod);
    io.Array(QStringLiteral("MyBgUseGodTG"), d.MyBgUseGodTG);
    io.Array(QStringLiteral("MyBgUseGodDG"), d.MyBgUseGodDG);
    io.Data(QStringLiteral("GvZZ"), d.MyGvZZ);
    io.Data(QStringLiteral("GvMas"), d.MyGvMasStar);
    io.Data(QStringLiteral("GvMasSrcShow"), d.MyGvMasStarSrcShow);
    io.Data(QStringLiteral("GvMain"), d.MyGvMain);
    io.Data(QStringLiteral("GvBody"), d.MyGvBody);
    io.Data(QStringLiteral("GvMainStar"), d.MyGvMainStar);
    io.Data(QStringLiteral("GvSmall"), d.MyGvSmall);
    io.Data(QStringLiteral("GvSmallFB"), d.MyGvSmallFB);
    io.Data(QStringLiteral("GvSmallUse"), d.MyGvSmallUse);
    io.Data(QStringLiteral("GvBig"), d.MyGvBig);
    io.Data(QStringLiteral("GvBigAge"), d.MyGvBigAge);
    io.Data(QStringLiteral("GvBigAgeUse"), d.MyGvBigAgeUse);
    io.Data(QStringLiteral("ChangeFiveBoard"), d.MyChangeFiveBoard);
    io.Data(QStringLiteral("MyGon9Date"), d.MyGon9Date);
    io.List(QStringLiteral("AidName"), d.AidName);
    io.List(QStringLiteral("AidCompany"), d.AidCompany);
    io.List(QStringLiteral("AidAlias"), d.AidAlias);
    io.Data(QStringLiteral("AidNameLayout"), d.AidNameLayout);
    io.Data(QStringLiteral("AidCompanyLayout"), d.AidCompanyLayout);
    io.Data(QStringLiteral("AidAliasLayout"), d.AidAliasLayout);
    io.Data(QStringLiteral("MyEWSDivin"), d.MyEWSDivin);
    io.Data(QStringLiteral("BirthParity"), d.BirthParity);
}

} // namespace

QString TMyData::GetDataXML() const
{
    TOpTextWriter writer(QStringLiteral("MySet"));
    VisitMySet(writer, *this);
    return std::move(writer).Text();
}

void TMyData::SetDataXML(const QString &Value)
{
    InitDataXML();
    if (Value.isEmpty())
        return;
    TVojXMLDocument document;
    document.LoadFromString(Value);
    if (!document.Root()->HasChildren())
        return;
    // A missing attribute of an array entry reads as 0.
    TOpReader reader(*document.Root(), TMissing::Zero);
    VisitMySet(reader, *this);
}
