/*
 * Moves the natal options between memory and the XML options file, and keeps two derived states in
 * step with them: the per-star visibility flags and the process-wide hidden-stem table. A section
 * number picks the parts to save, load or delete, while the calendar options belong to the
 * referenced birth date and go along with a save or load whatever the number. Saving and loading
 * both end by recomputing the visibility flags.
 */
#include "engines/fate/VojFateOp.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateConsts.h"
#include "foundation/xml/VojXMLItem.h"

#include <QCoreApplication>
#include <QThread>

namespace {

const QString BgElement = QStringLiteral("TVojFateOpBg");
const QString GvElement = QStringLiteral("TVojFateOpGv");
const QString NameElement = QStringLiteral("TVojFateOpName");
const QString DateOpElement = QStringLiteral("TVojDateOp");

bool HasSection(int VojSoftNo1, int Section)
{
    return VojSoftNo1 == -1 || VojSoftNo1 == Section;
}

} // namespace

TVojFateOp::TVojFateOp(TVojDate *VojDate1) : FFateDate_(VojDate1)
{
    // Init also resets the calendar rules of the date passed in, so constructing an options object
    // changes that date.
    Init();
}

TVojFateOp::~TVojFateOp()
{
    FFateDate_ = nullptr;
}

void TVojFateOp::Assign(const TVojFateOp &Source)
{
    if (&Source == this)
        return;
    FFateDate_ = Source.FFateDate_;
    // The cast limits the copy to the option values; the class's own copy assignment is deleted.
    // Afterwards both objects refer to the same date.
    static_cast<TVojFateOpFields &>(*this) = Source;
    SyncDgHideData();
}

void TVojFateOp::Init()
{
    if (FFateDate_)
        FFateDate_->DateOp.Init();
    InitBg();
    InitGv(true);
    InitName();
}

bool TVojFateOp::SyncDgHideData() const
{
    // Without an application object there is no main thread to compare with, so publishing goes
    // ahead.
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread())
        return false;
    VojFateConsts::SetHiddenStemShown(DgHideData);
    return true;
}

void TVojFateOp::SetGvShowStar()
{
    // Starts again from ShowStar each time, so a star hidden under an earlier mode comes back when
    // the mode changes.
    for (int i = 0; i < GvStarCount; ++i)
        IsShowStar[i] = ShowStar[i] != 0;
    if (SkyStarMode == 0)
        IsShowStar[57] = false; // 地空 hidden
    if (TMStarMode < 2) {
        IsShowStar[88] = false;
        IsShowStar[89] = false;
    } else if (TMStarMode == 2) {
        IsShowStar[23] = false; // 天馬 gives way to 命馬 and 月馬
    }
    // Modes 3 and 4 keep 90 and 91 as chosen and hide 22; modes 0 to 2 do the reverse; above 4
    // nothing is hidden here.
    if (JKStarMode == 3 || JKStarMode == 4) {
        IsShowStar[22] = false; // 截空 gives way to 截路 and 空亡
    } else if (JKStarMode <= 2) {
        IsShowStar[90] = false;
        IsShowStar[91] = false;
    }
}

// The calendar options stand directly under the root, once: a previous
// item is replaced where it stands.
void TVojFateOp::SaveDateOp(TVojXMLItem &XMLItem1) const
{
    if (!FFateDate_)
        return;
    const int previous = XMLItem1.Find(DateOpElement);
    if (previous >= 0)
        XMLItem1.DelItem(XMLItem1.Items(previous));
    FFateDate_->DateOp.SaveToXML(&XMLItem1);
    // The new item was written last and is moved to the old index: with five items and the old one
    // at 2, it goes from 4 to 2.
    if (previous >= 0)
        XMLItem1.InsertItem(previous, XMLItem1.Items(XMLItem1.Count() - 1));
}

void TVojFateOp::SaveToXML(TVojXMLItem &XMLItem1, int VojSoftNo1)
{
    SaveDateOp(XMLItem1);
    if (HasSection(VojSoftNo1, 1))
        SaveBg(OpXML::AddChild(XMLItem1, BgElement));
    if (HasSection(VojSoftNo1, 3))
        SaveGv(OpXML::AddChild(XMLItem1, GvElement));
    if (HasSection(VojSoftNo1, 6))
        SaveName(OpXML::AddChild(XMLItem1, NameElement));
    SetGvShowStar();
}

void TVojFateOp::LoadFromXML(const TVojXMLItem &XMLItem1, int VojSoftNo1)
{
    if (XMLItem1.HasChildren()) {
        if (FFateDate_)
            FFateDate_->DateOpLoadAndReAcc(&XMLItem1);
        const auto section = [&](int Number, const QString &Name) -> const TVojXMLItem * {
            if (!HasSection(VojSoftNo1, Number))
                return nullptr;
            const TVojXMLItem *element = OpXML::FindChild(XMLItem1, Name);
            // An absent or childless element counts as not stored, so that section keeps its
            // present values.
            return element && element->HasChildren() ? element : nullptr;
        };
        if (const TVojXMLItem *bg = section(1, BgElement))
            LoadBg(*bg);
        if (const TVojXMLItem *gv = section(3, GvElement))
            LoadGv(*gv);
        if (const TVojXMLItem *name = section(6, NameElement))
            LoadName(*name);
    }
    SetGvShowStar();
}

void TVojFateOp::DeleteFromXML(TVojXMLItem &XMLItem1, int VojSoftNo1) const
{
    // The calendar options item stays in the file whichever section is deleted.
    if (!XMLItem1.HasChildren())
        return;
    if (HasSection(VojSoftNo1, 1))
        OpXML::DeleteChild(XMLItem1, BgElement);
    if (HasSection(VojSoftNo1, 3))
        OpXML::DeleteChild(XMLItem1, GvElement);
    if (HasSection(VojSoftNo1, 6))
        OpXML::DeleteChild(XMLItem1, NameElement);
}
