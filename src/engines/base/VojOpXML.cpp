#include "engines/base/VojOpXML.h"

namespace OpXML {

TVojXMLItem &AddChild(TVojXMLItem &Parent, const QString &Name)
{
    TVojXMLItem *item = Parent.Add();
    item->SetName(Name);
    return *item;
}

const TVojXMLItem *FindChild(const TVojXMLItem &Parent, const QString &Name)
{
    const int index = Parent.Find(Name);
    return index < 0 ? nullptr : Parent.Items(index);
}

bool DeleteChild(TVojXMLItem &Parent, const QString &Name)
{
    const int index = Parent.Find(Name);
    if (index < 0)
        return false;
    Parent.DelItem(Parent.Items(index));
    return true;
}

} // namespace OpXML
