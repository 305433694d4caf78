#pragma once
// Translatable texts that a widget keeps outside its Qt properties, such as
// the label of a tab page, which Qt stores in the tab bar rather than in the
// page. The language manager works on plain QObject trees and so cannot see
// them; the widget-side library installs a source that names them.
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

struct TLangExtraText
{
    // The attribute name of the translation file ("Text", "Hint", ...).
    QString Attribute;
    std::function<QString()> Read;
    std::function<void(const QString &)> Write;
};

using TLangExtraTextSource = std::function<QList<TLangExtraText>(QObject *Object)>;

// Replaces the source; an empty function removes it.
void SetLangExtraTextSource(TLangExtraTextSource Source);
// The extra texts of Object; none without a source.
QList<TLangExtraText> LangExtraTexts(QObject *Object);
