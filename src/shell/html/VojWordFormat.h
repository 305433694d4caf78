#pragma once
// Fills the marks of a word of the word table ("%s", "%d", "%0.2f": a
// per cent sign, digits or a point, and s, d or f) with Args, in order;
// marks without an argument stay as they are, extra arguments are ignored.
#include <QString>
#include <QStringList>

QString FormatWord(const QString &Pattern, const QStringList &Args);
