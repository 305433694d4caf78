#pragma once
// Text routines of the XML layer and the script language: attribute escapes,
// number parsing as stored files expect it, decimal entities for CJK text,
// the CRC register, the string scrambler with its hexadecimal form, a base64
// coding with the system's own alphabet, and the scrambled ("PK") text form
// of documents. Free functions over constant tables.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// Escapes an attribute value: & < > " ' and CR LF become entities; a lone CR
// or LF stays raw.
QString EncodeXMLStr(const QString &S);
// Undoes the named entities, with Numeric also &#39; &#34; &#60; &#62; &#38;,
// and always "&#13;&#10;" to a single line feed.
QString DecodeXMLStr(const QString &S, bool Numeric);

// Integer text as stored files hold it: leading blanks, a sign, then decimal
// digits, or hexadecimal after "$" or "0x" (up to 32 bits, wrapping to
// negative). Default for anything else, trailing characters included.
int StrToIntDef(QStringView S, int Default);
// Decimal text with "." as separator and an optional exponent; Default when
// it is not a number.
double StrToFloatDef(QStringView S, double Default);
// General form with 15 significant digits, "." as separator, scientific
// ("1E-6", "1.5E20") only below 0.00001 or beyond 15 integer digits.
QString FloatToStr(double Value);

// Hexadecimal digits with or without a leading "$"; 0 when empty or invalid.
int HexToInt(const QString &S);
// Every UTF-16 unit from U+4E00 up as "&#<decimal>;".
QString CJKToEntities(const QString &S);

// Reflected CRC-32 register step (polynomial 0xEDB88320).
quint32 Crc32Update(quint8 B, quint32 C);
// Register after all bytes, started at 0xFFFFFFFF, without the final
// inversion (the usual CRC-32 is its complement).
quint32 Crc32OfBytes(const QByteArray &Bytes);

// Each UTF-16 unit of S as ((unit - 1) xor key unit), at least Width upper
// case hex digits; never an all-zero group. Empty when S or Key is empty.
QString ScrambleHexStr(const QString &S, const QString &Key, int Width);
QString UnscrambleHexStr(const QString &H, const QString &Key, int Width);

// Base64 grouping with the system's alphabet, no padding: ceil(8n/6) chars.
QString EncodeCustomBase64(const QByteArray &Bytes);
// Stops at the first character outside the alphabet; left-over bits dropped.
QByteArray DecodeCustomBase64(QStringView S);

// Key with which document names are scrambled; a file-format constant that
// stored files rely on, not a secret.
QString FileFormKey();

// Largest document text that unscrambling inflates to; beyond it the text is
// refused as an invalid file.
inline constexpr qsizetype MaxInflatedBytes = 64 * 1024 * 1024;

// "PK" + scrambled header + "PK" + custom base64 of the zlib stream of the
// UTF-16LE text. Level 0 none, 1 fastest, 2 default, 3 best.
QString ScrambleXMLText(const QString &Text, const QString &Header, int Level);
// The document text and its header; both empty when S is not in the
// scrambled form. A damaged compressed part, or one inflating beyond
// MaxInflatedBytes, throws EVojXMLError.
QString UnscrambleXMLText(const QString &S, QString &Header);
// True, with the header, when the file begins with the scrambled form, however
// long the name. Throws EVojXMLError when the file cannot be opened.
bool ReadScrambledHeader(const QString &FileName, QString &Header);
