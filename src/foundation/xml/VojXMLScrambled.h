#pragma once
// The scrambled ("PK") form of documents: a scrambled header (the document's
// name) and the zlib stream of the UTF-16LE text in the system's base64.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Key with which document names are scrambled; a file-format constant that
// stored files rely on, not a secret.
QString FileFormKey();

// Largest document text that unscrambling inflates to; beyond it the text is
// refused as an invalid file.
inline constexpr qsizetype MaxInflatedBytes = 64 * 1024 * 1024;

// The UTF-16LE document text of an RFC 1950 stream, inflated a megabyte at a
// time. A damaged or truncated stream, one inflating beyond MaxInflatedBytes,
// or one holding more tags than a document the reader takes, throws
// EVojXMLError. Inflated receives the bytes inflated, also when refused.
QByteArray InflateDocumentText(const QByteArray &Stream, qsizetype &Inflated);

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
