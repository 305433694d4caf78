/*
 * Rebuilds a list widget from the installed font families, with an empty entry put in front for
 * the default font. Each row keeps the family name as data, and the row to select is found during
 * the same pass.
 */
#include "foundation/widgets/VojFontListBox.h"

#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFuncFont.h"

#include <QListWidget>

void FillFontListBox(QListWidget *ListView, const QString &CurrentFont, const QString &Sample)
{
    if (!ListView)
        return;
    QStringList entries;
    GetFontFamilyList(entries, true);
    entries.insert(0, QString()); // the system's default font

    ListView->setUpdatesEnabled(false);
    ListView->clear();
    int selected = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        // An entry is a bare name or name=local: "A=B" gives name A and local name B, while "A"
        // leaves the local name empty.
        const qsizetype eq = entry.indexOf(u'=');
        const QString name = eq < 0 ? entry : entry.left(eq);
        const QString local = eq < 0 ? QString() : entry.mid(eq + 1);
        auto *item = new QListWidgetItem(ListView);
        QFont font = ListView->font();
        if (!name.isEmpty())
            font.setFamilies({name});
        font.setPointSize(20);
        item->setFont(font);
        item->setText(i == 0 ? Translate(QStringLiteral("DefFont")) : Sample + (local.isEmpty() ? name : local));
        item->setData(FontItemDetailRole, name);
        // Row 0 stays selected unless a family matches; among equal names the last one wins.
        if (i > 0 && name == CurrentFont)
            selected = int(i);
    }
    ListView->setCurrentRow(selected);
    ListView->setUpdatesEnabled(true);
}
