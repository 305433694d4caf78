/*
 * Turns a character record into the rows of an edit page and writes edited values back. The
 * definition text lists the rows with their captions and choices, and two tables tie column names
 * to the record's integer and text members. WordOpItems parses the definition, translates its
 * words and reads each value through WordToOpValue; OpValueToWord does the reverse for one column.
 * Both directions use the same tables, so an offset changed there stays consistent.
 */
#include "screens/dictionary/VojWordOpItems.h"

#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFunc.h"
#include "shell/settings/VojOpPageWords.h"

namespace {

// Integer columns shown as an index into their choices: Offset is added on
// the way to the page and taken off on the way back.
struct TIntColumn
{
    const char *KeyID;
    int TVojWord::*Field;
    int Offset;
};

// The offset makes the stored number fit the position in the choice list: stroke count 11 is shown
// as index 10, whose text is the choice for 11. For iNameUse a stored -1 becomes index 0, the
// first choice.
const TIntColumn IntColumns[] = {
    {"iRadical", &TVojWord::iRadical, 0}, {"iStroke", &TVojWord::iStroke, -1}, {"iStrokeKX", &TVojWord::iStrokeKX, -1},
    {"iPageKX", &TVojWord::iPageKX, 0},   {"iFive", &TVojWord::iFive, 0},      {"iNameUse", &TVojWord::iNameUse, 1},
    {"iBIG5", &TVojWord::iBIG5, 0},       {"iGB2312", &TVojWord::iGB2312, 0},
};

struct TTextColumn
{
    const char *KeyID;
    QString TVojWord::*Field;
};

const TTextColumn TextColumns[] = {
    {"tCT", &TVojWord::tCT},
    {"tCS", &TVojWord::tCS},
    {"tIWord", &TVojWord::tIWord},
    {"tYWord", &TVojWord::tYWord},
    {"tPinyin", &TVojWord::tPinyin},
    {"tPinyinShow", &TVojWord::tPinyinShow},
    {"tPhonetic", &TVojWord::tPhonetic},
    {"tNote", &TVojWord::tNote},
};

// The pointer leads into the static table and stays valid; nullptr means that KeyID is no integer
// column.
const TIntColumn *FindInt(const QString &KeyID)
{
    for (const TIntColumn &column : IntColumns)
        if (KeyID == QLatin1String(column.KeyID))
            return &column;
    return nullptr;
}

const TTextColumn *FindText(const QString &KeyID)
{
    for (const TTextColumn &column : TextColumns)
        if (KeyID == QLatin1String(column.KeyID))
            return &column;
    return nullptr;
}

QString StrokeChoices()
{
    QStringList choices;
    // The list must start at 1 without gaps, because the offset of -1 relies on count n standing
    // at index n - 1.
    for (int n = 1; n <= 80; ++n)
        choices << Translate(n == 1 ? QStringLiteral("StrokeChoiceOne") : QStringLiteral("StrokeChoice"))
                       .replace(QStringLiteral("%d"), QString::number(n));
    // The choices become part of a comma-separated definition line, so a translated choice that
    // holds a comma would split in two and shift those after it.
    return choices.join(u',');
}

} // namespace

QString TWordOpItem::Detail() const
{
    if (IsHeader())
        return QString();
    if (IsText())
        return Value.toString();
    // An index outside the choices, such as the -1 for none, gives an empty detail.
    const int index = Value.toInt();
    return index >= 0 && index < Items.size() ? Items.at(index) : QString();
}

QString WordOpDefinition()
{
    const QString strokes = StrokeChoices();
    // The order here is the order on the page. A column that is in the tables but has no line
    // here, such as tNote, gets no row.
    const QStringList lines{
        QStringLiteral("iRadical,Word,部首,") + Term::Radical.join(u','),
        QStringLiteral("-,,筆劃"),
        QStringLiteral("iStrokeKX,Word,康熙筆劃,") + strokes,
        QStringLiteral("iStroke,Word,現代筆劃,") + strokes,
        QStringLiteral("-,,簡繁"),
        QStringLiteral("tCT,Word,繁體"),
        QStringLiteral("tCS,Word,簡體"),
        QStringLiteral("-,,命名"),
        QStringLiteral("iNameUse,Word,取名用字,不用,女用字,男用字,男女通用"),
        QStringLiteral("iFive,Word,文字五行 (非納音),木,火,土,金,水"),
        QStringLiteral("tIWord,Word,陰邊 (生肖姓名學)"),
        QStringLiteral("tYWord,Word,陽邊 (生肖姓名學)"),
        QStringLiteral("-,,拼音"),
        QStringLiteral("tPhonetic,Word,注音"),
        QStringLiteral("tPinyin,Word,漢語拼音"),
    };
    const QString text = lines.join(u'\n');
    return GlobalLang ? GlobalLang->ConvertC2C(text, false) : text;
}

QVariant WordToOpValue(const TVojWord &Word, const QString &KeyID)
{
    // The tables are searched in turn; the type of the returned variant later tells
    // TWordOpItem::IsText whether the row is a text or a choice.
    if (const TIntColumn *column = FindInt(KeyID))
        return Word.*(column->Field) + column->Offset;
    if (const TTextColumn *column = FindText(KeyID))
        return Word.*(column->Field);
    return -1;
}

void OpValueToWord(const QString &KeyID, const QVariant &Value, TVojWord &Word)
{
    // The offset is taken off again: index 10 of iStroke is stored as 11. A KeyID in neither
    // table, such as the header's "-", leaves Word as it was.
    if (const TIntColumn *column = FindInt(KeyID))
        Word.*(column->Field) = Value.toInt() - column->Offset;
    else if (const TTextColumn *column = FindText(KeyID))
        Word.*(column->Field) = Value.toString();
}

TOpList WordOpItems(const TVojWord &Word)
{
    // In English the rows' captions and word choices read in English; the
    // radicals and the elements are terms and stay as they are.
    const bool english = GlobalLang && GlobalLang->LangID() == LangEN;
    const QHash<QString, QString> words =
        english ? ReadOpPageWords(GlobalLang->FormPath() + LangIDNames[LangEN] + QStringLiteral("/OpPages.tsv"))
                : QHash<QString, QString>();
    const auto termChoices = [](const QString &Key) { return Key == u"iRadical" || Key == u"iFive"; };
    TOpList list;
    for (const QString &line : WordOpDefinition().split(u'\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList pieces = SplitCommaList(line, true);
        auto item = std::make_unique<TWordOpItem>();
        item->KeyID = pieces.value(0);
        item->Text = TranslateOpText(pieces.value(2), words);
        // From the fourth piece on come the choices; a text column's line has three pieces and so
        // gets an empty list.
        item->Items = pieces.mid(3);
        if (!termChoices(item->KeyID))
            for (QString &choice : item->Items)
                choice = TranslateOpText(choice, words);
        // The value is an index or a text from the record, not a translated word, so translating
        // the choices does not affect it.
        item->Value = WordToOpValue(Word, item->KeyID);
        list.push_back(std::move(item));
    }
    return list;
}
