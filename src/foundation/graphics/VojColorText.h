#pragma once
// Colour texts: the ARGB colour names of the charts ("Red", with or without
// the "cla" prefix, or "#AARRGGBB"), the older BGR texts ("$BBGGRR", decimal
// numbers, names with the "cl" prefix) and the lenient reader the mark-up
// and style texts use.
#include "foundation/graphics/VojCanvasTypes.h"

#include <stdexcept>

// An unknown colour name given to the ARGB reader.
class EColorConvertError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// The canonical text of an ARGB colour: the name of the named-colour table
// without its prefix ("Red"; "Null" for 0), otherwise "#AARRGGBB".
QString AlphaColorToText(TAlphaColor Color);
// Reads a name of the named-colour table (with or without "cla", any case)
// or "#AARRGGBB" / "#RRGGBB"; anything else throws EColorConvertError.
TAlphaColor TextToAlphaColor(const QString &Text);

// The colour of a mark-up or older style text; opaque black when empty or
// unreadable in the BGR forms. "#RRGGBB" is opaque, "#AARRGGBB" keeps its
// alpha. A name the ARGB reader does not know throws EColorConvertError.
TAlphaColor ColorFromText(const QString &S);
// AlphaColorToText(ColorFromText(S)); "Null" when reading fails.
QString NormalizeColorStr(const QString &S);
// Opaque ARGB from a BGR value (red in the low byte); the top byte is ignored.
TAlphaColor BGRToAlphaColor(quint32 C);
