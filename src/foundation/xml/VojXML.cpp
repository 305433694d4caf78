#include "foundation/xml/VojXML.h"

#include "foundation/xml/VojXMLReader.h"
#include "foundation/xml/VojXMLScrambled.h"
#include "foundation/xml/VojXMLWriter.h"

#include <QFile>
#include "foundation/platform/VojSaveFile.h"

#include <QSaveFile>

namespace {

// The document is read into a fresh root and takes its place only when the
// whole text was read: a failed load leaves the document as it was.
void LoadWith(TVojXMLReader &Reader, TVojXMLItem &Root)
{
    if (!Reader.ReadHeader()) {
        Root.Clear();
        return;
    }
    TVojXMLItem fresh;
    Reader.ReadRootItem(fresh);
    Root.MoveContentFrom(fresh);
}

} // namespace

TVojXMLDocument::TVojXMLDocument() : FRoot(std::make_unique<TVojXMLItem>()) {}

TVojXMLDocument::~TVojXMLDocument() = default;

int TVojXMLDocument::Count() const
{
    int count = 0;
    for (int i = 0; i < FRoot->Count(); ++i)
        count += CountXMLItems(*FRoot->Items(i));
    return count;
}

void TVojXMLDocument::Clear()
{
    FRoot->Clear();
}

void TVojXMLDocument::LoadFromStream(QIODevice &Stream)
{
    TVojXMLReader reader(Stream);
    LoadWith(reader, *FRoot);
}

void TVojXMLDocument::LoadFromText(QStringView Text)
{
    TVojXMLReader reader(Text);
    LoadWith(reader, *FRoot);
}

void TVojXMLDocument::LoadFromStrings(const QStringList &List)
{
    LoadFromText(List.join(u'\n'));
}

void TVojXMLDocument::LoadFromString(const QString &Str)
{
    if (!Str.startsWith(QLatin1String("PK"))) {
        LoadFromText(Str);
        return;
    }
    QString header;
    const QString text = UnscrambleXMLText(Str, header);
    LoadFromText(text);
    FDocName = header;
}

void TVojXMLDocument::LoadFromFile(const QString &FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EVojXMLError(QStringLiteral("Cannot open file \"%1\": %2").arg(FileName, file.errorString()));
    // The scrambled form is one ASCII line: read exactly as the same text
    // given to LoadFromString.
    if (file.peek(2) == "PK") {
        LoadFromString(QString::fromLatin1(file.readAll()));
        return;
    }
    LoadFromStream(file);
}

bool TVojXMLDocument::SaveToStream(QIODevice &Stream) const
{
    bool ok = Stream.write("\xFF\xFE", 2) == 2;
    TVojXMLWriter writer(&Stream, FAutoIndent);
    writer.WriteHeader();
    writer.WriteRootItem(*FRoot);
    ok = ok && writer.Ok();
    Stream.seek(0);
    return ok;
}

QString TVojXMLDocument::PlainText() const
{
    TVojXMLWriter writer(nullptr, FAutoIndent);
    writer.WriteHeader();
    writer.WriteRootItem(*FRoot);
    return writer.TakeText();
}

void TVojXMLDocument::SaveToStrings(QStringList &List) const
{
    List = PlainText().split(u'\n');
    // The last line's line feed ends it; it does not start another.
    if (!List.isEmpty() && List.last().isEmpty())
        List.removeLast();
}

QString TVojXMLDocument::SaveToString(bool IsZip) const
{
    QString text = PlainText();
    if (!FAutoIndent)
        text += u'\n';
    return IsZip ? ScrambleXMLText(text, FDocName, 3) : text;
}

bool TVojXMLDocument::SaveToFile(const QString &FileName, bool IsZip, QString *Error) const
{
    QSaveFile file(FileName);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok && IsZip) {
        const QByteArray line = SaveToString(true).toLatin1() + '\n';
        ok = file.write(line) == line.size();
    } else if (ok) {
        ok = SaveToStream(file);
    }
    if (ok)
        return CommitSaveFile(file, Error);
    if (Error)
        *Error = QStringLiteral("Cannot write file \"%1\": %2").arg(FileName, file.errorString());
    file.cancelWriting();
    return false;
}
