#pragma once
// Fills the "%s" places of a word of the word table, in order; places
// without an argument stay as they are, extra arguments are ignored.
#include <QString>
#include <QStringList>

QString FormatWord(const QString &Pattern, const QStringList &Args);
