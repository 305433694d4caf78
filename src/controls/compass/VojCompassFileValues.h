#pragma once
// How compass files hold their values: integers and colours (the colour as
// its signed 32-bit value), numbers in the XML item tree's form, Booleans
// "1"/"0", strokes, fills and fonts in their text forms. A stroke or fill
// key may be missing, in which case the older key is tried and, when that
// is missing too, the value stays as it is. A file the program could not
// draw (a number that is not finite, a ring or plate beyond the largest the
// program draws) is refused with EVojXMLError.
#include "foundation/graphics/VojCanvasTypes.h"

#include <vector>

class TVojXMLItem;

namespace compassfile {

int ReadInt(const TVojXMLItem &X, const QString &Name, int Absent);
// A NaN or infinite number refuses the file.
double ReadFloat(const TVojXMLItem &X, const QString &Name, double Absent);
// A number in Low .. High, else the file is refused.
double ReadBoundedFloat(const TVojXMLItem &X, const QString &Name, double Absent, double Low, double High);
int ReadBoundedInt(const TVojXMLItem &X, const QString &Name, int Absent, int Low, int High);

// The largest ring band, and the largest radius of the rings of one file,
// in compass units: a plate of twice that fits the largest picture drawn.
inline constexpr double MaxCompassRadius = 2000;
// The most concentric divisions a sector draws across its ring.
inline constexpr int MaxGridV = 256;

// The children named Prefix + i (i = 0 .. Count - 1, written as a plain
// decimal), in the order of i; of two children with one name the first.
// The work is bounded by the children the element holds, whatever Count
// says.
std::vector<const TVojXMLItem *> NumberedChildren(const TVojXMLItem &X, const QString &Prefix, int Count);

// Throws the readers' error for a file that cannot be read.
[[noreturn]] void RefuseFile();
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
