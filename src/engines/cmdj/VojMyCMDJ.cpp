/*
 * Sets up, copies, randomises and stores the input record of a board. Pillars are copied by their
 * cycle number, and only the rotation steps pass through the XML methods here.
 */
#include "engines/cmdj/VojMyCMDJ.h"

#include "foundation/options/VojOpXML.h"

#include "calendar/date/VojDate.h"

#include <QRandomGenerator>

using namespace OpXML;

namespace {

int RandomBelow(int n)
{
    return int(QRandomGenerator::global()->bounded(n));
}

} // namespace

TMyCMDJ::TMyCMDJ()
{
    Init();
}

void TMyCMDJ::Init()
{
    InitCast();
    UseFG = false;
    Sex = 0;
    UserGon5 = 0;
    // The hand-entered pillars start as those of the cast date, so InitCast has to run first.
    for (int i = 0; i < 4; ++i)
        MyCMDJP4[i].SetFG(CMDJDate().P4[i].FG());
    UserInning.fill(-1);
    GonStep.fill(0);
}

void TMyCMDJ::Assign(const TMyCMDJ &Source)
{
    if (&Source == this)
        return;
    AssignCast(Source);
    UseFG = Source.UseFG;
    Sex = Source.Sex;
    UserGon5 = Source.UserGon5;
    for (int i = 0; i < 4; ++i)
        MyCMDJP4[i].SetFG(Source.MyCMDJP4[i].FG());
    UserInning = Source.UserInning;
    GonStep = Source.GonStep;
}

void TMyCMDJ::Rand()
{
    // Hand-entered pillars are drawn independently of one another, so the four need not belong to
    // a real moment; otherwise only the date moves.
    if (UseFG) {
        for (int i = 0; i < 4; ++i)
            MyCMDJP4[i].SetFG(RandomBelow(60));
        UserGon5 = RandomBelow(8);
        return;
    }
    CMDJDate().SetInputDateTime(CMDJDate().InputDateTime() + RandomBelow(1000) - 500);
}

void TMyCMDJ::InitDataXML()
{
    GonStep.fill(0);
}

void TMyCMDJ::WriteDataXML(TVojXMLItem &Root) const
{
    WriteArray(Root, QStringLiteral("GonStep"), GonStep);
}

void TMyCMDJ::ReadDataXML(const TVojXMLItem &Root)
{
    // A missing entry reads as zero, which means no rotation.
    ReadArray(Root, QStringLiteral("GonStep"), GonStep, TMissing::Zero);
}
