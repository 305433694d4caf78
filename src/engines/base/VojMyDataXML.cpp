// The "MySet" text: the per-person chart settings as one XML item tree,
// one child per entry in a fixed order.
#include "engines/base/VojMyData.h"

#include "engines/base/VojOpXML.h"

#include "foundation/text/VojFunc.h"
#include "foundation/xml/VojXML.h"

using namespace OpXML;

namespace {

void WriteList(TVojXMLItem &Root, const QString &Key, const QStringList &List)
{
    WriteData(Root, Key, StringsToNbspText(List));
}

void ReadList(const TVojXMLItem &Root, const QString &Key, QStringList &List)
{
    QString text;
    if (ReadData(Root, Key, text))
        NbspTextToStrings(text, List);
}

// "MyBgTGWon": one child per stem, each with its own "Data".
void WriteStemWeights(TVojXMLItem &Root, const std::array<int, 10> &Weights)
{
    TVojXMLItem &item = AddChild(Root, QStringLiteral("MyBgTGWon"));
    for (int i = 0; i < 10; ++i)
        WriteData(item, QString::number(i), Weights[i]);
}

void ReadStemWeights(const TVojXMLItem &Root, std::array<int, 10> &Weights)
{
    const TVojXMLItem *item = FindChild(Root, QStringLiteral("MyBgTGWon"));
    if (!item)
        return;
    for (int i = 0; i < 10; ++i)
        ReadData(*item, QString::number(i), Weights[i]);
}

} // namespace

QString TMyData::GetDataXML() const
{
    TVojXMLDocument document;
    TVojXMLItem &root = *document.Root();
    root.SetName(QStringLiteral("MySet"));
    WriteArray(root, QStringLiteral("BgSUS"), MyBgSUS);
    WriteData(root, QStringLiteral("MyBgWonType"), MyBgWonType);
    WriteData(root, QStringLiteral("MyBgDayWon"), MyBgDayWon);
    WriteData(root, QStringLiteral("MyBgDayWon1"), MyBgDayWon1);
    WriteStemWeights(root, MyBgTGWon);
    WriteData(root, QStringLiteral("BgLayout"), MyBgLayout);
    WriteData(root, QStringLiteral("BgDU"), MyBgDU);
    WriteData(root, QStringLiteral("BgPersonTG"), MyBgPersonTG);
    WriteData(root, QStringLiteral("MyBgUseGod"), MyBgUseGod);
    WriteArray(root, QStringLiteral("MyBgUseGodTG"), MyBgUseGodTG);
    WriteArray(root, QStringLiteral("MyBgUseGodDG"), MyBgUseGodDG);
    WriteData(root, QStringLiteral("GvZZ"), MyGvZZ);
    WriteData(root, QStringLiteral("GvMas"), MyGvMasStar);
    WriteData(root, QStringLiteral("GvMasSrcShow"), MyGvMasStarSrcShow);
    WriteData(root, QStringLiteral("GvMain"), MyGvMain);
    WriteData(root, QStringLiteral("GvBody"), MyGvBody);
    WriteData(root, QStringLiteral("GvMainStar"), MyGvMainStar);
    WriteData(root, QStringLiteral("GvSmall"), MyGvSmall);
    WriteData(root, QStringLiteral("GvSmallFB"), MyGvSmallFB);
    WriteData(root, QStringLiteral("GvSmallUse"), MyGvSmallUse);
    WriteData(root, QStringLiteral("GvBig"), MyGvBig);
    WriteData(root, QStringLiteral("GvBigAge"), MyGvBigAge);
    WriteData(root, QStringLiteral("GvBigAgeUse"), MyGvBigAgeUse);
    WriteData(root, QStringLiteral("ChangeFiveBoard"), MyChangeFiveBoard);
    WriteData(root, QStringLiteral("MyGon9Date"), MyGon9Date);
    WriteList(root, QStringLiteral("AidName"), AidName);
    WriteList(root, QStringLiteral("AidCompany"), AidCompany);
    WriteList(root, QStringLiteral("AidAlias"), AidAlias);
    WriteData(root, QStringLiteral("AidNameLayout"), AidNameLayout);
    WriteData(root, QStringLiteral("AidCompanyLayout"), AidCompanyLayout);
    WriteData(root, QStringLiteral("AidAliasLayout"), AidAliasLayout);
    WriteData(root, QStringLiteral("MyEWSDivin"), MyEWSDivin);
    WriteData(root, QStringLiteral("BirthParity"), BirthParity);
    return document.SaveToString(false);
}

void TMyData::SetDataXML(const QString &Value)
{
    InitDataXML();
    if (Value.isEmpty())
        return;
    TVojXMLDocument document;
    document.LoadFromString(Value);
    const TVojXMLItem &root = *document.Root();
    if (!root.HasChildren())
        return;
    ReadArray(root, QStringLiteral("BgSUS"), MyBgSUS, TMissing::Zero);
    ReadData(root, QStringLiteral("MyBgWonType"), MyBgWonType);
    ReadData(root, QStringLiteral("MyBgDayWon"), MyBgDayWon);
    ReadData(root, QStringLiteral("MyBgDayWon1"), MyBgDayWon1);
    ReadStemWeights(root, MyBgTGWon);
    ReadData(root, QStringLiteral("BgLayout"), MyBgLayout);
    ReadData(root, QStringLiteral("BgDU"), MyBgDU);
    ReadData(root, QStringLiteral("BgPersonTG"), MyBgPersonTG);
    ReadData(root, QStringLiteral("MyBgUseGod"), MyBgUseGod);
    ReadArray(root, QStringLiteral("MyBgUseGodTG"), MyBgUseGodTG, TMissing::Zero);
    ReadArray(root, QStringLiteral("MyBgUseGodDG"), MyBgUseGodDG, TMissing::Zero);
    ReadData(root, QStringLiteral("GvZZ"), MyGvZZ);
    ReadData(root, QStringLiteral("GvMas"), MyGvMasStar);
    ReadData(root, QStringLiteral("GvMasSrcShow"), MyGvMasStarSrcShow);
    ReadData(root, QStringLiteral("GvMain"), MyGvMain);
    ReadData(root, QStringLiteral("GvBody"), MyGvBody);
    ReadData(root, QStringLiteral("GvMainStar"), MyGvMainStar);
    ReadData(root, QStringLiteral("GvSmall"), MyGvSmall);
    ReadData(root, QStringLiteral("GvSmallFB"), MyGvSmallFB);
    ReadData(root, QStringLiteral("GvSmallUse"), MyGvSmallUse);
    ReadData(root, QStringLiteral("GvBig"), MyGvBig);
    ReadData(root, QStringLiteral("GvBigAge"), MyGvBigAge);
    ReadData(root, QStringLiteral("GvBigAgeUse"), MyGvBigAgeUse);
    ReadData(root, QStringLiteral("ChangeFiveBoard"), MyChangeFiveBoard);
    ReadData(root, QStringLiteral("MyGon9Date"), MyGon9Date);
    ReadList(root, QStringLiteral("AidName"), AidName);
    ReadList(root, QStringLiteral("AidCompany"), AidCompany);
    ReadList(root, QStringLiteral("AidAlias"), AidAlias);
    ReadData(root, QStringLiteral("AidNameLayout"), AidNameLayout);
    ReadData(root, QStringLiteral("AidCompanyLayout"), AidCompanyLayout);
    ReadData(root, QStringLiteral("AidAliasLayout"), AidAliasLayout);
    ReadData(root, QStringLiteral("MyEWSDivin"), MyEWSDivin);
    ReadData(root, QStringLiteral("BirthParity"), BirthParity);
}
