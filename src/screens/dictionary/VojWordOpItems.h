#pragma once
// The rows of the character page: the field definition text (one row per
// edited column of the record, headers between the groups) and the mapping
// between a record's columns and the values the rows show.
#include "engines/base/VojWord.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class QListWidgetItem;

struct TWordOpItem
{
    QString KeyID;                            // the column, "-" for a header
    QString Text;                             // the caption
    QStringList Items;                        // the choices of a list-valued field
    QVariant Value;                           // a text, or the index into Items (-1: none)
    QListWidgetItem *ListViewItem_ = nullptr; // the row that shows it (not owned)

    bool IsHeader() const { return KeyID == QStringLiteral("-"); }
    bool IsText() const { return Value.typeId() == QMetaType::QString; }
    // The text shown as the row's detail: the text, the chosen item, or
    // nothing (headers, values without an item).
    QString Detail() const;
};

using TOpList = std::vector<std::unique_ptr<TWordOpItem>>;

// The definition text: lines "KeyID,picture,caption,choices...", in the
// script of the current language.
QString WordOpDefinition();
// The rows of the definition, each with its value read from Word.
TOpList WordOpItems(const TVojWord &Word);
// The value a row shows for column KeyID of Word.
QVariant WordToOpValue(const TVojWord &Word, const QString &KeyID);
// Writes a row's value back into column KeyID of Word (headers and unknown
// columns change nothing).
void OpValueToWord(const QString &KeyID, const QVariant &Value, TVojWord &Word);
