#include "foundation/options/VojOpXML.h"

#include "foundation/encoding/VojNumberText.h"
#include "foundation/xml/VojXMLEscape.h"

#include <algorithm>
#include <charconv>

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

namespace {

// Elements with fewer children are searched.
constexpr int IndexedChildren = 64;

// A name as the item files compare names: a-z as A-Z.
QString FoldedName(const QString &Name)
{
    QString folded = Name;
    for (QChar &c : folded)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return folded;
}

} // namespace

TOpReader::TOpReader(const TVojXMLItem &Parent, TMissing Missing) : FParent(Parent), FMissing(Missing)
{
    if (Parent.Count() < IndexedChildren)
        return;
    FIndex.reserve(Parent.Count());
    for (int i = Parent.Count() - 1; i >= 0; --i) // earlier children replace later ones
        FIndex.insert(FoldedName(Parent.Items(i)->Name()), Parent.Items(i));
}

const TVojXMLItem *TOpReader::Child(const QString &Key) const
{
    if (FIndex.isEmpty())
        return FindChild(FParent, Key);
    return FIndex.value(FoldedName(Key), nullptr);
}

bool DeleteChild(TVojXMLItem &Parent, const QString &Name)
{
    const int index = Parent.Find(Name);
    if (index < 0)
        return false;
    Parent.DelItem(Parent.Items(index));
    return true;
}

TOpTextWriter::TOpTextWriter(const QString &Root) : FRoot(Root)
{
    FText.reserve(4096);
    Put(u"<?xml version=\"1.0\"?>\n<");
    Put(Root);
    Put(u">\n");
}

QString TOpTextWriter::Text() &&
{
    if (FChildren == 0) {
        // A root without children closes itself.
        FText.resize(FText.size() - 2);
        Put(u"/>\n");
        return QString::fromUtf16(FText.data(), qsizetype(FText.size()));
    }
    Put(u"</");
    Put(FRoot);
    Put(u">\n");
    return QString::fromUtf16(FText.data(), qsizetype(FText.size()));
}

void TOpTextWriter::Indent(int Level)
{
    static constexpr char16_t Blanks[] = u"        ";
    Put(QStringView(Blanks, 2 * Level));
}

void TOpTextWriter::Open(QStringView Key, int Level)
{
    if (Level == 1)
        ++FChildren;
    Indent(Level);
    Put(u'<');
    Put(Key);
}

void TOpTextWriter::OpenParent(QStringView Key)
{
    Open(Key, 1);
    Put(u">\n");
}

void TOpTextWriter::CloseParent(QStringView Key)
{
    Indent(1);
    Put(u"</");
    Put(Key);
    Put(u">\n");
}

void TOpTextWriter::AppendValue(int Value)
{
    char digits[16];
    const char *end = std::to_chars(digits, digits + sizeof digits, Value).ptr;
    FText.append(static_cast<const char *>(digits), end);
}

void TOpTextWriter::AppendValue(double Value)
{
    Put(FloatToStr(Value));
}

void TOpTextWriter::AppendValue(const QString &Value)
{
    Put(EncodeXMLStr(Value));
}

} // namespace OpXML
