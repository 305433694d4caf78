#pragma once
// One element of the XML item tree: a name, the raw attribute text of its tag
// and its children. Attribute values are found by searching that raw text,
// names compared without regard to case; values are stored escaped.
#include <QString>

#include <memory>
#include <vector>

class TVojXMLItem
{
public:
    TVojXMLItem() = default;
    explicit TVojXMLItem(const QString &Name) : FName(Name) {}
    TVojXMLItem(const TVojXMLItem &) = delete;
    TVojXMLItem &operator=(const TVojXMLItem &) = delete;
    // Frees the children and takes the item out of its parent's children.
    virtual ~TVojXMLItem();

    const QString &Name() const { return FName; }
    void SetName(const QString &Name) { FName = Name; }
    // The attribute text: name="escaped value" pairs separated by spaces.
    const QString &Text() const { return FText; }
    void SetText(const QString &Text) { FText = Text; }
    int Count() const { return int(FItems.size()); }
    TVojXMLItem *Parent() const { return FParent; }
    // Takes the item out of its current parent's children without freeing it
    // and records the new parent without inserting it there: the caller then
    // owns the item until it is added somewhere.
    void SetParent(TVojXMLItem *Parent);

    // The child at Index; throws std::out_of_range outside 0..Count-1.
    TVojXMLItem *Items(int Index) const;
    TVojXMLItem *GetItems(int Index) const { return Items(Index); }
    TVojXMLItem *operator[](int Index) const { return Items(Index); }

    // Appends a new empty child and returns it.
    TVojXMLItem *Add();
    // Appends Item and takes ownership; an item still held by another parent
    // is moved out of that parent first.
    TVojXMLItem *AddItem(TVojXMLItem *Item);
    // As above; when Item is refused (this item or one of its ancestors) it
    // stays with the caller's pointer, which frees it as usual.
    TVojXMLItem *AddItem(std::unique_ptr<TVojXMLItem> &&Item);
    // Puts Item at Index (clamped to 0..Count) and takes ownership. This item
    // itself or one of its ancestors is refused (nullptr, ownership stays).
    TVojXMLItem *InsertItem(int Index, TVojXMLItem *Item);
    // Removes Item from its own parent's children and frees it; an item
    // without a parent is left alone.
    void DelItem(TVojXMLItem *Item);
    // Frees every child; name and attribute text stay.
    void Clear();
    // Frees this item's children, then takes Source's name, text and
    // children; Source is left empty. Source must not be this item, one of
    // its ancestors or one of its descendants.
    void MoveContentFrom(TVojXMLItem &Source);

    // Position of the first child named Name (A-Z without case), -1 if none.
    int Find(const QString &Name) const;
    // That child, or a new child of that name appended.
    TVojXMLItem *FindItem(const QString &Name);
    int IndexOf(const TVojXMLItem *Item) const;
    TVojXMLItem *Root();
    TVojXMLItem *GetNextSibling() const;
    TVojXMLItem *GetFirstChild() const { return FItems.empty() ? nullptr : FItems.front().get(); }
    bool HasChildren() const { return !FItems.empty(); }
    // Ancestors minus one: a root is -1, its children 0.
    int Level() const;

    bool FindProp(const QString &Name) const;
    bool PropExists(const QString &Name) const { return FindProp(Name); }
    // Decoded value, empty when absent.
    QString Prop(const QString &Name) const;
    // As Prop, but numeric entities stay as they are.
    QString Prop_(const QString &Name) const;
    // Adds the attribute at the end or replaces it where it stands.
    void SetProp(const QString &Name, const QString &Value);
    QString GetProp(const QString &Name) const { return Prop(Name); }
    QString GetProp_(const QString &Name) const { return Prop_(Name); }

    // Integer: decimal, or hexadecimal after "$"/"0x"; 0 when missing or not whole.
    int PropInteger(const QString &Name) const;
    void SetPropInteger(const QString &Name, int Value);
    // Double with "." as separator; 0 when missing or not a number. Written
    // in the general form with 15 significant digits.
    double PropFloat(const QString &Name) const;
    void SetPropFloat(const QString &Name, double Value);
    // True when the integer's lowest 8 bits are not all zero; written "1"/"0".
    bool PropBoolean(const QString &Name) const;
    void SetPropBoolean(const QString &Name, bool Value);
    int GetPropInteger(const QString &Name) const { return PropInteger(Name); }
    double GetPropFloat(const QString &Name) const { return PropFloat(Name); }
    bool GetPropBoolean(const QString &Name) const { return PropBoolean(Name); }

    // Clears the children, then copies Source's name, text and descendants.
    virtual void Assign(const TVojXMLItem &Source);

private:
    // Position in FText of the attribute name's first character, -1 if
    // absent; Unclosed tells when the walk ended in a value without its
    // closing quote.
    qsizetype FindAttr(const QString &Name, bool *Unclosed = nullptr) const;
    // Whether FText[From, To) is Name, without regard to case.
    bool SameName(qsizetype From, qsizetype To, const QString &Name) const;
    QString ReadAttr(const QString &Name, bool Numeric) const;
    // Takes Item out of this item's list without freeing it.
    std::unique_ptr<TVojXMLItem> Detach(const TVojXMLItem *Item);

    std::vector<std::unique_ptr<TVojXMLItem>> FItems;
    QString FName;
    TVojXMLItem *FParent = nullptr;
    QString FText;
};

// Element names are equal with only the letters A-Z compared without case.
bool SameXMLName(const QString &A, const QString &B);
// Item and all its descendants.
int CountXMLItems(const TVojXMLItem &Item);
// Gives Dest Source's name and text and appends copies of its descendants.
void CopyXMLItem(const TVojXMLItem &Source, TVojXMLItem &Dest);
