#pragma once
// The XML item document: a root item with load and save operations in the
// system's file format (UTF-16LE with a byte-order mark, one element per
// line, attributes only), or in the scrambled "PK" text form.
#include "foundation/xml/VojXMLError.h"
#include "foundation/xml/VojXMLItem.h"

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;

class TVojXMLDocument
{
public:
    TVojXMLDocument();
    ~TVojXMLDocument();
    TVojXMLDocument(const TVojXMLDocument &) = delete;
    TVojXMLDocument &operator=(const TVojXMLDocument &) = delete;

    // The name carried as the header of the scrambled form.
    const QString &DocName() const { return FDocName; }
    void SetDocName(const QString &DocName) { FDocName = DocName; }
    bool AutoIndent() const { return FAutoIndent; }
    void SetAutoIndent(bool AutoIndent) { FAutoIndent = AutoIndent; }
    // The document element; owned by the document.
    TVojXMLItem *Root() const { return FRoot.get(); }
    // Items below the root at every depth.
    int Count() const;
    // Removes every element below the root; its name and text stay.
    void Clear();

    // The loaders throw EVojXMLError ("Invalid file format") for malformed
    // data; the root keeps what was read before the error. A text whose first
    // tag is not the declaration loads as an empty document.
    void LoadFromStream(QIODevice &Stream);
    void LoadFromStrings(const QStringList &List);
    // Recognises the scrambled form by its leading "PK" and takes DocName from it.
    void LoadFromString(const QString &Str);
    // Recognises the scrambled form; throws EVojXMLError when the file cannot
    // be opened.
    void LoadFromFile(const QString &FileName);

    // Writes the byte-order mark at the stream's position, then the tree, and
    // rewinds the stream. False when a write failed.
    bool SaveToStream(QIODevice &Stream) const;
    // One element per line (all on one line without AutoIndent).
    void SaveToStrings(QStringList &List) const;
    // The lines joined by line feeds, one after the last; with IsZip the
    // scrambled form with DocName as its header.
    QString SaveToString(bool IsZip = false) const;
    // Writes the whole file or nothing: on failure the previous file is left
    // as it was, false is returned and Error (when given) says why.
    bool SaveToFile(const QString &FileName, bool IsZip = false, QString *Error = nullptr) const;
    QString XMLString() const { return SaveToString(false); }

private:
    void LoadFromText(QStringView Text);
    QString PlainText() const;

    QString FDocName;
    bool FAutoIndent = true;
    std::unique_ptr<TVojXMLItem> FRoot;
};
