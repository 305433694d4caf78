#pragma once
// Writes the item tree as UTF-16LE text, one element per line, in pieces of
// a little over 4096 bytes. Internal to TVojXMLDocument.
#include <QString>

class QIODevice;
class TVojXMLItem;

// Item's name as the writer writes it, so that the reader reads it back:
// white space, control characters, "<" and ">" become "_", as does a leading
// or trailing "/"; an empty name is written "_", except for the empty
// document element ("</>").
QString WritableXMLName(const TVojXMLItem &Item);

class TVojXMLWriter
{
public:
    // With a null Stream the text is kept and returned by TakeText.
    TVojXMLWriter(QIODevice *Stream, bool AutoIndent);

    void WriteHeader();
    void WriteRootItem(const TVojXMLItem &Root);
    // False once a write to the stream failed.
    bool Ok() const { return FOk; }
    QString TakeText();

private:
    static constexpr qsizetype kFlushUnits = 2048;

    void WriteItem(const TVojXMLItem &Item, int Level);
    void WriteItemStart(const TVojXMLItem &Item, int Level);
    void WriteIndent(int Level);
    void EndLine();
    void Flush();

    bool FAutoIndent;
    QString FBuffer;
    QIODevice *FStream;
    bool FOk = true;
};
