#pragma once
// Escapes of attribute values and entities of CJK text in the program's XML
// files and the script language.
#include <QString>

// Escapes an attribute value: & < > " ' and CR LF become entities; a lone CR
// or LF stays raw.
QString EncodeXMLStr(const QString &S);
// Undoes the named entities, with Numeric also &#39; &#34; &#60; &#62; &#38;,
// and always "&#13;&#10;" to a single line feed.
QString DecodeXMLStr(const QString &S, bool Numeric);

// Every UTF-16 unit from U+4E00 up as "&#<decimal>;".
QString CJKToEntities(const QString &S);
