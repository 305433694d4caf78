#include "foundation/xml/VojXMLReader.h"

#include "foundation/text/VojFunc.h"
#include "foundation/xml/VojXMLError.h"
#include "foundation/xml/VojXMLItem.h"

#include <QIODevice>
#include <QtEndian>

#include <memory>

namespace {

[[noreturn]] void InvalidFormat()
{
    throw EVojXMLError(InvalidFileFormatText());
}

} // namespace

TVojXMLReader::TVojXMLReader(QIODevice &Stream) : FStream(&Stream)
{
    FSize = Stream.size() / 2;
    Stream.seek(0);
}

TVojXMLReader::TVojXMLReader(QStringView Text) : FSize(Text.size()), FText(Text) {}

bool TVojXMLReader::FillBuffer()
{
    if (!FStream) {
        // The whole text is one block.
        if (FCur)
            return false;
        FCur = FText.utf16();
        FEnd = FCur + FText.size();
        return FCur != FEnd;
    }
    // A device may hand over an odd number of bytes (a partial read); the
    // odd byte is the first half of the next unit and waits for its second.
    char *bytes = reinterpret_cast<char *>(FBuffer);
    qint64 have = 0;
    if (FHasOddByte) {
        bytes[0] = FOddByte;
        have = 1;
        FHasOddByte = false;
    }
    while (have < 2) {
        const qint64 got = FStream->read(bytes + have, kBufferUnits * 2 - have);
        if (got <= 0)
            return false;
        have += got;
    }
    if (have % 2) {
        FOddByte = bytes[have - 1];
        FHasOddByte = true;
    }
    const int units = int(have / 2);
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        qFromLittleEndian<char16_t>(FBuffer, units, FBuffer);
    FCur = FBuffer;
    FEnd = FBuffer + units;
    return true;
}

bool TVojXMLReader::NextUnit(char16_t &Unit)
{
    if (FPosition >= FSize)
        return false;
    if (FCur == FEnd && !FillBuffer())
        return false;
    Unit = *FCur++;
    ++FPosition;
    return true;
}

void TVojXMLReader::ReadTag(QString &Name, QString &Text)
{
    enum { Outside, InTag, Comment } state = Outside;
    FTag.clear();
    int j = 0; // units collected since the tag began
    int d = 0; // consecutive dashes in a comment
    char16_t c = 0;
    bool complete = false;
    while (!complete && NextUnit(c)) {
        switch (state) {
        case Outside:
            if (c == '<')
                state = InTag;
            break;
        case InTag:
            if (c == '>') {
                complete = true;
            } else if (c == '<') {
                InvalidFormat();
            } else {
                FTag += QChar(c);
                if (++j == 3 && FTag.startsWith(QLatin1String("!--"))) {
                    FTag.clear();
                    j = 0;
                    d = 0;
                    state = Comment;
                }
            }
            break;
        case Comment:
            if (c == '-' && d < 2)
                ++d;
            else if (c == '>' && d == 2)
                state = Outside;
            else
                d = 0;
            break;
        }
    }
    if (!complete && state == InTag)
        InvalidFormat();

    const QString tag = TrimLowChars(FTag);
    qsizetype end = 0;
    while (end < tag.size() && !IsXMLNameEnd(tag.at(end)))
        ++end;
    Name = tag.left(end);
    Text = end < tag.size() ? tag.mid(end + 1) : QString();
}

bool TVojXMLReader::ReadHeader()
{
    QString name, text;
    ReadTag(name, text);
    return name.contains(QLatin1String("?xml"));
}

void TVojXMLReader::ReadRootItem(TVojXMLItem &Root)
{
    FLastTag.clear();
    ReadItem(Root, 0);
}

bool TVojXMLReader::ReadItem(TVojXMLItem &Item, int Depth)
{
    if (Depth > MaxXMLDepth)
        InvalidFormat();
    QString name, text;
    ReadTag(name, text);
    FLastTag = name;
    if (name.isEmpty() || name.startsWith(u'/'))
        return true;
    if (name.endsWith(u'/')) {
        while (name.endsWith(u'/'))
            name.chop(1);
        Item.SetName(name);
        Item.SetText(text);
        return false;
    }
    Item.SetName(name);
    if (text.endsWith(u'/')) {
        text.chop(1);
        Item.SetText(text);
        return false;
    }
    Item.SetText(text);
    for (;;) {
        auto child = std::make_unique<TVojXMLItem>();
        if (ReadItem(*child, Depth + 1))
            break;
        if (++FItemCount > MaxXMLItems)
            InvalidFormat();
        Item.AddItem(std::move(child));
    }
    if (!FLastTag.isEmpty() && !SameXMLName(FLastTag, u'/' + Item.Name()))
        InvalidFormat();
    return false;
}
