#pragma once
// Helpers shared by the XML item tests.
#include "foundation/xml/VojXML.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace xmltest {

// Text as the bytes of a file of the system: FF FE, then UTF-16LE.
inline QByteArray FileBytes(const QString &Text, bool Bom = true)
{
    QByteArray bytes = Bom ? QByteArray("\xFF\xFE", 2) : QByteArray();
    for (QChar c : Text) {
        char le[2];
        qToLittleEndian<char16_t>(c.unicode(), le);
        bytes.append(le, 2);
    }
    return bytes;
}

inline void LoadBytes(TVojXMLDocument &Doc, const QByteArray &Bytes)
{
    QByteArray data = Bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    Doc.LoadFromStream(buffer);
}

inline QByteArray SavedBytes(const TVojXMLDocument &Doc)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    Doc.SaveToStream(buffer);
    return data;
}

// The whole tree in one text: every item's name, attribute text and children,
// so that two trees compare equal only when every item does.
inline QString TreeDump(const TVojXMLItem &Item)
{
    QString out = Item.Name() + QChar(0x1F) + Item.Text() + u'{';
    for (int i = 0; i < Item.Count(); ++i)
        out += TreeDump(*Item.Items(i));
    return out + u'}';
}

} // namespace xmltest
