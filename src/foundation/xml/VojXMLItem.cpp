#include "foundation/xml/VojXMLItem.h"

#include "foundation/encoding/VojNumberText.h"
#include "foundation/xml/VojXMLEscape.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Attribute names compare per UTF-16 unit in upper case, so positions in the
// attribute text stay exact.
bool SameUpper(QChar A, QChar B)
{
    return A == B || A.toUpper() == B.toUpper();
}

char16_t UpperAZ(QChar C)
{
    const char16_t c = C.unicode();
    return c >= 'a' && c <= 'z' ? char16_t(c - 32) : c;
}

} // namespace

bool SameXMLName(const QString &A, const QString &B)
{
    if (A.size() != B.size())
        return false;
    for (qsizetype i = 0; i < A.size(); ++i)
        if (UpperAZ(A.at(i)) != UpperAZ(B.at(i)))
            return false;
    return true;
}

TVojXMLItem::~TVojXMLItem()
{
    Clear();
    if (FParent)
        FParent->Detach(this).release();
}

void TVojXMLItem::SetParent(TVojXMLItem *Parent)
{
    if (FParent)
        FParent->Detach(this).release();
    FParent = Parent;
}

std::unique_ptr<TVojXMLItem> TVojXMLItem::Detach(const TVojXMLItem *Item)
{
    const auto it = std::find_if(FItems.begin(), FItems.end(), [Item](const auto &p) { return p.get() == Item; });
    if (it == FItems.end())
        return nullptr;
    std::unique_ptr<TVojXMLItem> owned = std::move(*it);
    FItems.erase(it);
    return owned;
}

TVojXMLItem *TVojXMLItem::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    return FItems[size_t(Index)].get();
}

TVojXMLItem *TVojXMLItem::Add()
{
    return AddItem(new TVojXMLItem);
}

TVojXMLItem *TVojXMLItem::AddItem(TVojXMLItem *Item)
{
    return InsertItem(Count(), Item);
}

TVojXMLItem *TVojXMLItem::AddItem(std::unique_ptr<TVojXMLItem> &&Item)
{
    TVojXMLItem *item = Item.release();
    TVojXMLItem *added = AddItem(item);
    if (!added)
        Item.reset(item);
    return added;
}

TVojXMLItem *TVojXMLItem::InsertItem(int Index, TVojXMLItem *Item)
{
    // An item cannot hold itself or one of its ancestors.
    for (const TVojXMLItem *a = this; a; a = a->FParent)
        if (a == Item)
            return nullptr;
    if (!Item)
        return nullptr;
    std::unique_ptr<TVojXMLItem> owned(Item);
    if (Item->FParent)
        Item->FParent->Detach(Item).release();
    Item->FParent = this;
    FItems.insert(FItems.begin() + std::clamp(Index, 0, Count()), std::move(owned));
    return Item;
}

void TVojXMLItem::DelItem(TVojXMLItem *Item)
{
    if (!Item || !Item->FParent)
        return;
    std::unique_ptr<TVojXMLItem> owned = Item->FParent->Detach(Item);
    Item->FParent = nullptr;
    // An item whose parent was set without inserting it is not owned there.
    if (!owned)
        delete Item;
}

void TVojXMLItem::Clear()
{
    // Children must not search this list while it is being emptied.
    std::vector<std::unique_ptr<TVojXMLItem>> items;
    items.swap(FItems);
    for (auto &item : items)
        item->FParent = nullptr;
}

void TVojXMLItem::MoveContentFrom(TVojXMLItem &Source)
{
    Clear();
    FName = std::exchange(Source.FName, QString());
    FText = std::exchange(Source.FText, QString());
    FItems.swap(Source.FItems);
    for (auto &item : FItems)
        item->FParent = this;
}

int TVojXMLItem::Find(const QString &Name) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (SameXMLName(FItems[i]->FName, Name))
            return int(i);
    return -1;
}

TVojXMLItem *TVojXMLItem::FindItem(const QString &Name)
{
    const int index = Find(Name);
    if (index >= 0)
        return FItems[size_t(index)].get();
    TVojXMLItem *item = Add();
    item->SetName(Name);
    return item;
}

int TVojXMLItem::IndexOf(const TVojXMLItem *Item) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == Item)
            return int(i);
    return -1;
}

TVojXMLItem *TVojXMLItem::Root()
{
    TVojXMLItem *item = this;
    while (item->FParent)
        item = item->FParent;
    return item;
}

TVojXMLItem *TVojXMLItem::GetNextSibling() const
{
    if (!FParent)
        return nullptr;
    const int index = FParent->IndexOf(this);
    return index >= 0 && index + 1 < FParent->Count() ? FParent->FItems[size_t(index) + 1].get() : nullptr;
}

int TVojXMLItem::Level() const
{
    int level = -1;
    for (const TVojXMLItem *item = FParent; item; item = item->FParent)
        ++level;
    return level;
}

// The attributes are walked in order: a name, =", the value up to the next
// double quote, then a space before the next name. A name is matched only
// where an attribute begins, so never inside a value, not even in one that
// ends in a blank, a name and an equals sign (a place called "A Latitude="
// would otherwise give its latitude). A stretch that is no attribute (left
// by a foreign or damaged file) is passed over up to the next space.
qsizetype TVojXMLItem::FindAttr(const QString &Name, bool *Unclosed) const
{
    const qsizetype size = FText.size();
    auto nextSpace = [this](qsizetype from) {
        const qsizetype s = FText.indexOf(u' ', from);
        return s < 0 ? FText.size() : s;
    };
    qsizetype p = 0;
    while (p < size) {
        if (FText.at(p) == u' ') {
            ++p;
            continue;
        }
        qsizetype eq = p;
        while (eq < size && FText.at(eq) != u'=' && FText.at(eq) != u' ' && FText.at(eq) != u'"')
            ++eq;
        if (eq + 1 >= size || FText.at(eq) != u'=' || FText.at(eq + 1) != u'"') {
            p = nextSpace(eq);
            continue;
        }
        if (SameName(p, eq, Name))
            return p;
        const qsizetype close = FText.indexOf(u'"', eq + 2);
        if (close < 0) {
            if (Unclosed)
                *Unclosed = true;
            return -1;
        }
        p = close + 1 < size && FText.at(close + 1) != u' ' ? nextSpace(close + 1) : close + 1;
    }
    return -1;
}

bool TVojXMLItem::SameName(qsizetype From, qsizetype To, const QString &Name) const
{
    if (To - From != Name.size())
        return false;
    for (qsizetype i = 0; i < Name.size(); ++i)
        if (!SameUpper(FText.at(From + i), Name.at(i)))
            return false;
    return true;
}

bool TVojXMLItem::FindProp(const QString &Name) const
{
    return FindAttr(Name) >= 0;
}

QString TVojXMLItem::ReadAttr(const QString &Name, bool Numeric) const
{
    const qsizetype p = FindAttr(Name);
    if (p < 0)
        return {};
    const qsizetype begin = p + Name.size() + 2;
    const qsizetype end = FText.indexOf(u'"', begin);
    if (end < 0)
        return {};
    return DecodeXMLStr(FText.mid(begin, end - begin), Numeric);
}

QString TVojXMLItem::Prop(const QString &Name) const
{
    return ReadAttr(Name, true);
}

QString TVojXMLItem::Prop_(const QString &Name) const
{
    return ReadAttr(Name, false);
}

void TVojXMLItem::SetProp(const QString &Name, const QString &Value)
{
    const QString attr = Name + QLatin1String("=\"") + EncodeXMLStr(Value) + u'"';
    bool unclosed = false;
    const qsizetype p = FindAttr(Name, &unclosed);
    if (p < 0) {
        // A damaged element whose last value lacks its closing quote would
        // swallow the new attribute into that value: the quote is closed
        // first, so that what is written can be read back.
        if (unclosed)
            FText += u'"';
        if (!FText.isEmpty())
            FText += u' ';
        FText += attr;
        return;
    }
    const qsizetype quote = FText.indexOf(u'"', p + Name.size() + 2);
    const qsizetype end = quote < 0 ? FText.size() : quote + 1;
    FText.replace(p, end - p, attr);
}

int TVojXMLItem::PropInteger(const QString &Name) const
{
    return StrToIntDef(Prop(Name), 0);
}

void TVojXMLItem::SetPropInteger(const QString &Name, int Value)
{
    SetProp(Name, QString::number(Value));
}

double TVojXMLItem::PropFloat(const QString &Name) const
{
    return StrToFloatDef(Prop(Name), 0);
}

void TVojXMLItem::SetPropFloat(const QString &Name, double Value)
{
    SetProp(Name, FloatToStr(Value));
}

bool TVojXMLItem::PropBoolean(const QString &Name) const
{
    return (PropInteger(Name) & 0xFF) != 0;
}

void TVojXMLItem::SetPropBoolean(const QString &Name, bool Value)
{
    SetProp(Name, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TVojXMLItem::Assign(const TVojXMLItem &Source)
{
    // Copy first: Source may be this item or one of its descendants.
    TVojXMLItem copy;
    CopyXMLItem(Source, copy);
    Clear();
    FName = copy.FName;
    FText = copy.FText;
    FItems.swap(copy.FItems);
    for (auto &item : FItems)
        item->FParent = this;
}

int CountXMLItems(const TVojXMLItem &Item)
{
    int count = 1;
    for (int i = 0; i < Item.Count(); ++i)
        count += CountXMLItems(*Item.Items(i));
    return count;
}

void CopyXMLItem(const TVojXMLItem &Source, TVojXMLItem &Dest)
{
    Dest.SetName(Source.Name());
    Dest.SetText(Source.Text());
    for (int i = 0; i < Source.Count(); ++i)
        CopyXMLItem(*Source.Items(i), *Dest.Add());
}
