#pragma once
// How compass files hold their values: integers and colours (the colour as
// its signed 32-bit value), numbers in the XML item tree's form, Booleans
// "1"/"0", strokes, fills and fonts in their text forms. A stroke or fill
// key may be missing, in which case the older key is tried and, when that
// is missing too, the value stays as it is.
#include "foundation/graphics/VojCanvasTypes.h"

class TVojXMLItem;

namespace compassfile {

int ReadInt(const TVojXMLItem &X, const QString &Name, int Absent);
double ReadFloat(const TVojXMLItem &X, const QString &Name, double Absent);
// True when the integer is not 0.
bool ReadBool(const TVojXMLItem &X, const QString &Name, bool Absent);
// The ordinal of an enumeration of Count values; Absent for a missing key
// and for a number outside the enumeration.
template <typename E>
E ReadEnum(const TVojXMLItem &X, const QString &Name, E Absent, int Count)
{
    const int v = ReadInt(X, Name, int(Absent));
    return v >= 0 && v < Count ? E(v) : Absent;
}
TAlphaColor ReadColor(const TVojXMLItem &X, const QString &Name, TAlphaColor Absent);
// The six-field stroke text, or the four-field pen text of OldName.
void ReadStroke(const TVojXMLItem &X, const QString &Name, const QString &OldName, TStrokeBrush &Stroke);
// The colour-and-kind fill text, or the two-field brush text of OldName
// (where opaque white stood for no fill). True when OldName was read.
bool ReadFill(const TVojXMLItem &X, const QString &Name, const QString &OldName, TBrush &Fill);

void WriteColor(TVojXMLItem &X, const QString &Name, TAlphaColor Color);
void WriteStroke(TVojXMLItem &X, const QString &Name, const TStrokeBrush &Stroke);
void WriteFill(TVojXMLItem &X, const QString &Name, const TBrush &Fill);

} // namespace compassfile
