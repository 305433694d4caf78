// Compass files: one root element named after the compass carrying its
// settings, one "Layer<i>" element per ring, the sectors and cells below.
// The reader also takes the keys and value forms of the older format; the
// writer produces only the current ones.
#include "controls/compass/VojCompass.h"

#include "controls/compass/VojCompassFileValues.h"
#include "foundation/graphics/VojColorText.h"
#include "foundation/xml/VojXML.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>

using namespace compassfile;

namespace {

// An XML element name cannot contain spaces or be empty, so "My Plate" is written as "MyPlate" and
// a nameless compass as "Compass". Loading takes the name from the root element, so removed spaces
// do not come back.
QString RootName(const QString &CompassName)
{
    QString name = CompassName;
    name.remove(QLatin1Char(' '));
    return name.isEmpty() ? QStringLiteral("Compass") : name;
}

// Centre modes of the older format, by their stored number.
TCenterMode OldCenterMode(int V)
{
    // The old numbers do not match the current enum, hence the table. Both 4 and 5 become Text,
    // and a number outside 0 to 7 becomes None.
    static constexpr TCenterMode modes[8] = {TCenterMode::None,   TCenterMode::Stitch,     TCenterMode::TG0,
                                             TCenterMode::TG1,    TCenterMode::Text,       TCenterMode::Text,
                                             TCenterMode::Custom, TCenterMode::CenterPoint};
    return V >= 0 && V < 8 ? modes[V] : TCenterMode::None;
}

} // namespace

// Absent keys are handled in two ways. Many settings have a fixed default, but the strokes and
// several sizes and angles keep the value they hold now. A full load therefore needs ClearInit
// first, or leftovers of the previous compass would survive. Out-of-range or non-finite numbers
// throw partway through, which is why LoadFromDocument first tries the settings on a probe.
void TVojCompass::ReadRootSettings(const TVojXMLItem &X)
{
    Tag = ReadInt(X, QStringLiteral("Tag"), 0);
    FMemo = X.Prop(QStringLiteral("Memo"));
    SetAngle(ReadFloat(X, QStringLiteral("Angle"), 0));
    SetCenterSize(ReadBoundedFloat(X, QStringLiteral("CenterSize"), 100, -MaxCompassRadius, MaxCompassRadius));
    CenterCanRotate = ReadBool(X, QStringLiteral("CenterCanRotate"), true);
    FOutLayerSize = ReadFloat(X, QStringLiteral("OutLayerSize"), 5);
    // The current key wins, then the older ShowBoardSize, then 50.
    FBoardSize = ReadFloat(X, QStringLiteral("BoardSize"), ReadFloat(X, QStringLiteral("ShowBoardSize"), 50));
    // The older format hid the board with a separate flag; here a hidden board is one of size 0.
    // The flag counts only when the current key is absent, so it cannot override a current file.
    if (!X.PropExists(QStringLiteral("BoardSize")) && !ReadBool(X, QStringLiteral("ShowBoard"), true))
        FBoardSize = 0;
    // The old key is used only when it stands alone. With both keys, or neither, ReadColor decides
    // and supplies the default. The old value has blue and red in the opposite order and needs
    // converting.
    FBoardColor = X.PropExists(QStringLiteral("BoardColor")) || !X.PropExists(QStringLiteral("ShowBoardColor"))
                      ? ReadColor(X, QStringLiteral("BoardColor"), 0xFFC80000)
                      : BGRToAlphaColor(quint32(X.PropInteger(QStringLiteral("ShowBoardColor"))));
    FColor = ReadColor(X, QStringLiteral("Color"), 0xFFF0E46C);
    FShowCross = ReadBool(X, QStringLiteral("ShowCross"), true);
    SetCrossAngle(ReadFloat(X, QStringLiteral("CrossAngle"), 0));
    // Same precedence as for the board colour: the old number is looked up only if the current key
    // is missing.
    if (X.PropExists(QStringLiteral("CenterMode")) || !X.PropExists(QStringLiteral("ShowCenterMode")))
        FCenterMode = ReadEnum(X, QStringLiteral("CenterMode"), TCenterMode::None, CenterModeCount);
    else
        FCenterMode = OldCenterMode(X.PropInteger(QStringLiteral("ShowCenterMode")));
    ReadStroke(X, QStringLiteral("CenterPointStroke"), QStringLiteral("CenterPointPen"), FCenterPointStroke);
    ReadStroke(X, QStringLiteral("CenterTGStroke"), QString(), FCenterTGStroke);
    ReadStroke(X, QStringLiteral("CenterStitchStroke"), QStringLiteral("CenterPen"), FCenterStitchStroke);
    ReadStroke(X, QStringLiteral("CenterStitchDotStroke"), QString(), FCenterStitchDotStroke);
    FCenterStitchDotAdj = ReadFloat(X, QStringLiteral("CenterStitchDotAdj"), FCenterStitchDotAdj);
    FCenterStitchAngleAdj = ReadFloat(X, QStringLiteral("CenterStitchAngleAdj"), FCenterStitchAngleAdj);
    FCenterAngleAdj = ReadFloat(X, QStringLiteral("CenterAngleAdj"), FCenterAngleAdj);
    ReadStroke(X, QStringLiteral("CrossStroke"), QStringLiteral("CrossPen"), FCrossStroke);
    FCrossArrowSize = ReadFloat(X, QStringLiteral("CrossArrowSize"), FCrossArrowSize);
    FCrossArrowAdjPos = ReadFloat(X, QStringLiteral("CrossArrowAdjPos"), FCrossArrowAdjPos);
    FArrowSize = ReadFloat(X, QStringLiteral("ArrowSize"), FArrowSize);
    FGuideVisible = ReadBool(X, QStringLiteral("GuideVisible"), true);
    FSimpleLineColor = ReadColor(X, QStringLiteral("SimpleLineColor"), 0xFF000000);
    FSimpleFontColor = ReadColor(X, QStringLiteral("SimpleFontColor"), 0xFF000000);
}

// The keys must stay the same as the current ones in ReadRootSettings, or a setting is lost
// between saving and loading.
void TVojCompass::WriteRootSettings(TVojXMLItem &X) const
{
    X.SetPropInteger(QStringLiteral("Tag"), Tag);
    X.SetProp(QStringLiteral("Memo"), FMemo);
    X.SetPropFloat(QStringLiteral("Angle"), FAngle);
    X.SetPropFloat(QStringLiteral("CenterSize"), FCenterSize);
    X.SetPropBoolean(QStringLiteral("CenterCanRotate"), CenterCanRotate);
    X.SetPropFloat(QStringLiteral("OutLayerSize"), FOutLayerSize);
    X.SetPropFloat(QStringLiteral("BoardSize"), FBoardSize);
    WriteColor(X, QStringLiteral("BoardColor"), FBoardColor);
    WriteColor(X, QStringLiteral("Color"), FColor);
    X.SetPropBoolean(QStringLiteral("ShowCross"), FShowCross);
    X.SetPropFloat(QStringLiteral("CrossAngle"), FCrossAngle);
    X.SetPropInteger(QStringLiteral("CenterMode"), int(FCenterMode));
    WriteStroke(X, QStringLiteral("CenterPointStroke"), FCenterPointStroke);
    WriteStroke(X, QStringLiteral("CenterTGStroke"), FCenterTGStroke);
    WriteStroke(X, QStringLiteral("CenterStitchStroke"), FCenterStitchStroke);
    WriteStroke(X, QStringLiteral("CenterStitchDotStroke"), FCenterStitchDotStroke);
    X.SetPropFloat(QStringLiteral("CenterStitchDotAdj"), FCenterStitchDotAdj);
    X.SetPropFloat(QStringLiteral("CenterStitchAngleAdj"), FCenterStitchAngleAdj);
    X.SetPropFloat(QStringLiteral("CenterAngleAdj"), FCenterAngleAdj);
    WriteStroke(X, QStringLiteral("CrossStroke"), FCrossStroke);
    X.SetPropFloat(QStringLiteral("CrossArrowSize"), FCrossArrowSize);
    X.SetPropFloat(QStringLiteral("CrossArrowAdjPos"), FCrossArrowAdjPos);
    X.SetPropFloat(QStringLiteral("ArrowSize"), FArrowSize);
    // The full ring count is written even when a single ring is saved. Ring elements keep their
    // index in the name and the reader drops indexes not below this count, so a smaller number
    // would lose them.
    X.SetPropFloat(QStringLiteral("LayerCount"), LayerCount());
    X.SetPropBoolean(QStringLiteral("GuideVisible"), FGuideVisible);
    WriteColor(X, QStringLiteral("SimpleLineColor"), FSimpleLineColor);
    WriteColor(X, QStringLiteral("SimpleFontColor"), FSimpleFontColor);
}

// Rings are built apart from the compass and owned by the returned list, so an exception in the
// middle frees them and leaves the compass alone. They come back in order of their number, not of
// their place in the file.
std::vector<std::unique_ptr<TCustomCompassLayer>> TVojCompass::ReadRings(const TVojXMLItem &Root)
{
    std::vector<std::unique_ptr<TCustomCompassLayer>> rings;
    for (const TVojXMLItem *element :
         NumberedChildren(Root, QStringLiteral("Layer"), ReadInt(Root, QStringLiteral("LayerCount"), 0))) {
        auto layer = TCustomCompassLayer::Create(ReadInt(*element, QStringLiteral("Type"), 0));
        // A type that Create does not know is skipped and the remaining rings are still read; the
        // file is not refused for it.
        if (!layer)
            continue;
        layer->LoadFromXML(*element);
        rings.push_back(std::move(layer));
    }
    return rings;
}

// Adds up the centre, the larger of board and outer layer, and the widths of the present rings and
// those in More. Negative sizes count as zero, so they cannot offset an oversized ring. Centre
// 100, board 50, outer layer 5 and rings of 20 and 32 give 100 + 50 + 52 = 202.
double TVojCompass::PlateRadius(const std::vector<std::unique_ptr<TCustomCompassLayer>> &More) const
{
    double r = std::max(FCenterSize, 0.0) + std::max({FBoardSize, FOutLayerSize, 0.0});
    for (const auto *rings : {&FLayer, &More})
        for (const auto &layer : *rings)
            r += std::max(layer->Size(), 0.0);
    return r;
}

// The whole file is read and checked before the compass changes: a file
// that is refused leaves the compass, its settings and rings, as it was.
void TVojCompass::LoadFromDocument(TVojXMLDocument &Doc, bool New1)
{
    // New1 replaces the compass, while false appends the rings of the file to those present and
    // ignores its settings and name.
    const TVojXMLItem &root = *Doc.Root();
    std::vector<std::unique_ptr<TCustomCompassLayer>> rings;
    if (root.HasChildren()) {
        try {
            rings = ReadRings(root);
            if (New1) {
                // In a replacing load the centre and board sizes come from the file, so the limit
                // must be tested with those. The temporary compass reads them, and if a value is
                // refused just the temporary one is affected. An appending load is measured
                // against the current settings and rings instead.
                TVojCompass probe;
                probe.ReadRootSettings(root);
                if (probe.PlateRadius(rings) > MaxCompassRadius)
                    RefuseFile();
            } else if (PlateRadius(rings) > MaxCompassRadius) {
                RefuseFile();
            }
        } catch (const EColorConvertError &e) {
            // Bad colour text in a ring is reported as the same exception type as other file
            // errors, so callers need to catch just one.
            throw EVojXMLError(QString::fromStdString(e.what()));
        }
    }
    // From here on the compass changes, so checks that can refuse the file belong above this line.
    if (New1)
        ClearInit();
    // A file of no ring that reads (none under the root, or none the ring
    // count names) leaves a reset compass: a compass of no rings saves no
    // ring, so the settings it would keep here could not come back from its
    // own file.
    if (!rings.empty()) {
        // Comes after ClearInit because keys missing from the file leave some settings at their
        // present value.
        if (New1) {
            FCompassName = root.Name();
            ReadRootSettings(root);
        }
        for (auto &layer : rings)
            Add(std::move(layer));
    }
    UpdateCompass(true, -1, false);
}

void TVojCompass::LoadFromStream(QIODevice &Stream, bool New1)
{
    TVojXMLDocument doc;
    // Reads from the beginning wherever the device stands, so the device must be open and
    // seekable.
    Stream.seek(0);
    doc.LoadFromStream(Stream);
    LoadFromDocument(doc, New1);
}

void TVojCompass::LoadFromFile(const QString &FileName, bool New1)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EVojXMLError(QStringLiteral("Cannot open file \"%1\": %2").arg(FileName, file.errorString()));
    LoadFromStream(file, New1);
}

void TVojCompass::LoadFromStrings(const QStringList &List, bool New1)
{
    TVojXMLDocument doc;
    doc.LoadFromStrings(List);
    LoadFromDocument(doc, New1);
}

void TVojCompass::LoadFromString(const QString &Str, bool New1)
{
    LoadFromStrings(Str.split(QLatin1Char('\n')), New1);
}

bool TVojCompass::SaveToFile(const QString &FileName, const TCustomCompassLayer *Layer1, QString *Error) const
{
    TVojXMLDocument doc;
    SaveToDocument(doc, Layer1);
    return doc.SaveToFile(FileName, false, Error);
}

// An empty array means failure; a successful save has at least the root element.
QByteArray TVojCompass::SaveToBytes(const TCustomCompassLayer *Layer1) const
{
    TVojXMLDocument doc;
    SaveToDocument(doc, Layer1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !doc.SaveToStream(buffer))
        return QByteArray();
    return bytes;
}

void TVojCompass::SaveToDocument(TVojXMLDocument &doc, const TCustomCompassLayer *Layer1) const
{
    TVojXMLItem &root = *doc.Root();
    root.SetName(RootName(FCompassName));
    WriteRootSettings(root);
    // Without Layer1 the range is the whole list; on an empty compass b is -1 and the loop is
    // skipped. With Layer1, GetLayerAB sets the range, and a negative bound writes settings
    // without rings.
    int a = 0, b = LayerCount() - 1;
    if (Layer1)
        GetLayerAB(Layer1, a, b);
    if (a >= 0 && b >= 0)
        for (int i = a; i <= b; ++i) {
            TVojXMLItem *child = root.Add();
            // The name carries the index in the compass, not a fresh count: saving just ring 3
            // writes "Layer3".
            child->SetName(QStringLiteral("Layer") + QString::number(i));
            // ReadRings needs this number to create the right class before the ring can load the
            // rest.
            child->SetPropInteger(QStringLiteral("Type"), int(FLayer[size_t(i)]->Kind()));
            FLayer[size_t(i)]->SaveToXML(*child);
        }
}
