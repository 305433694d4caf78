#include "foundation/xml/VojXMLWriter.h"

#include "foundation/xml/VojXMLItem.h"
#include "foundation/xml/VojXMLReader.h"

#include <QIODevice>
#include <QtEndian>

QString WritableXMLName(const TVojXMLItem &Item)
{
    QString name = Item.Name();
    // A nameless document element without children or text is the empty
    // document, written "</>" and read back as such.
    if (name.isEmpty())
        return !Item.Parent() && !Item.HasChildren() && Item.Text().isEmpty() ? name : QStringLiteral("_");
    for (QChar &c : name) {
        if (IsXMLNameEnd(c) || c == u'<' || c == u'>')
            c = u'_';
    }
    // A leading "/" reads as an end tag, a trailing one as a self-closing tag.
    if (name.startsWith(u'/'))
        name[0] = u'_';
    if (name.endsWith(u'/'))
        name[name.size() - 1] = u'_';
    return name;
}

TVojXMLWriter::TVojXMLWriter(QIODevice *Stream, bool AutoIndent) : FAutoIndent(AutoIndent), FStream(Stream)
{
    FBuffer.reserve(kFlushUnits + 512);
}

void TVojXMLWriter::WriteHeader()
{
    FBuffer += QLatin1String("<?xml version=\"1.0\"?>");
    EndLine();
}

void TVojXMLWriter::WriteRootItem(const TVojXMLItem &Root)
{
    WriteItem(Root, 0);
    Flush();
}

QString TVojXMLWriter::TakeText()
{
    return std::move(FBuffer);
}

void TVojXMLWriter::WriteItem(const TVojXMLItem &Item, int Level)
{
    if (!FAutoIndent)
        Level = 0;
    WriteItemStart(Item, Level);
    if (!Item.HasChildren())
        return;
    for (int i = 0; i < Item.Count(); ++i)
        WriteItem(*Item.Items(i), Level + 2);
    WriteIndent(Level);
    FBuffer += QLatin1String("</") + WritableXMLName(Item) + u'>';
    EndLine();
}

void TVojXMLWriter::WriteItemStart(const TVojXMLItem &Item, int Level)
{
    WriteIndent(Level);
    FBuffer += u'<';
    const QString name = WritableXMLName(Item);
    // A name that begins like a comment is read back after a blank.
    if (name.startsWith(QLatin1String("!--")))
        FBuffer += u' ';
    FBuffer += name;
    // The reader takes the text from after the one blank that ends the
    // name, so a text that begins with a blank keeps it only behind one more.
    const QString &text = Item.Text();
    if (!text.isEmpty())
        FBuffer += u' ';
    FBuffer += text;
    FBuffer += Item.HasChildren() ? QLatin1String(">") : QLatin1String("/>");
    EndLine();
}

void TVojXMLWriter::WriteIndent(int Level)
{
    static const QString spaces(64, u' ');
    if (!FAutoIndent)
        return;
    for (qsizetype n = Level; n > 0; n -= spaces.size())
        FBuffer.append(QStringView(spaces).left(n));
}

void TVojXMLWriter::EndLine()
{
    if (FAutoIndent)
        FBuffer += u'\n';
    if (FBuffer.size() > kFlushUnits)
        Flush();
}

void TVojXMLWriter::Flush()
{
    if (!FStream || FBuffer.isEmpty())
        return;
    if (FOk) {
        const qint64 bytes = FBuffer.size() * 2;
        if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
            qToLittleEndian<char16_t>(FBuffer.utf16(), FBuffer.size(), FBuffer.data());
        FOk = FStream->write(reinterpret_cast<const char *>(FBuffer.constData()), bytes) == bytes;
    }
    FBuffer.clear();
}
