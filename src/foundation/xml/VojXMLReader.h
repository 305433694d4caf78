#pragma once
// Reads the item tree from raw UTF-16LE code units, a block at a time.
// Internal to TVojXMLDocument.
#include <QString>
#include <QStringView>
#include <QtGlobal>

class QIODevice;
class TVojXMLItem;

// Deeper nesting is refused as an invalid file, so that a hostile document
// cannot exhaust the stack.
inline constexpr int MaxXMLDepth = 512;
// More elements than this are refused as an invalid file: the program's own
// files hold at most thousands, and a small scrambled file can otherwise
// inflate to millions of elements and more than a gigabyte of memory.
inline constexpr int MaxXMLItems = 100000;

// Any white space or control character ends an element name; the writer
// never writes a name holding one.
inline bool IsXMLNameEnd(QChar C)
{
    return C.unicode() <= 0x20 || C.isSpace();
}

class TVojXMLReader
{
public:
    // Reads Stream from its first byte; the stream is rewound.
    explicit TVojXMLReader(QIODevice &Stream);
    // Reads an in-memory text.
    explicit TVojXMLReader(QStringView Text);

    // True when the first tag is the declaration; otherwise the document stays
    // empty.
    bool ReadHeader();
    // Reads the outermost element into Root. Throws EVojXMLError.
    void ReadRootItem(TVojXMLItem &Root);

    qint64 Position() const { return FPosition; }
    qint64 Size() const { return FSize; }

private:
    static constexpr int kBufferUnits = 4096;

    bool NextUnit(char16_t &Unit);
    bool FillBuffer();
    // Name and attribute text of the next tag, comments skipped; both empty
    // at the end of the data.
    void ReadTag(QString &Name, QString &Text);
    // True when it read an end tag or the end of the data (Item untouched).
    bool ReadItem(TVojXMLItem &Item, int Depth);

    char16_t FBuffer[kBufferUnits];
    const char16_t *FCur = nullptr;
    const char16_t *FEnd = nullptr;
    qint64 FPosition = 0;
    qint64 FSize = 0;
    QIODevice *FStream = nullptr;
    bool FHasOddByte = false; // the first byte of a unit split between reads
    char FOddByte = 0;
    QStringView FText;
    QString FTag;       // collected text of the current tag
    QString FLastTag;   // name of the last tag read
    int FItemCount = 0; // elements read below the root
};
