#pragma once
// String lists in the record database are stored as their whole text: each
// item followed by a line feed. Reading accepts CR LF, CR or LF.
#include <QString>
#include <QStringList>

QString StringsToText(const QStringList &List);
// The last line break ends the last item; it adds no empty item.
QStringList TextToStrings(const QString &Text);
