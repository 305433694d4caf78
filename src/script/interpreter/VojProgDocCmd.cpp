// The commands that move text between the output, variables and files
// ("文檔", "內文", "存檔"), choose a loaded person ("多人") and walk stored
// records ("檔案").
#include "script/interpreter/VojProgDocCmd.h"

#include "core/db/VojDBBirSchema.h"
#include "core/db/VojDBSoft.h"
#include "core/db/VojSQLite.h"
#include "core/settings/VojSettingsText.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojStringBuilder.h"
#include "foundation/text/VojFuncFiles.h"
#include "foundation/text/VojFuncScript.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgFiles.h"
#include "script/interpreter/VojProgInputCmd.h"
#include "script/interpreter/VojProgLimits.h"
#include "script/interpreter/VojProgPaths.h"
#include "script/interpreter/VojProgRecords.h"
#include "script/interpreter/VojProgRegistry.h"
#include "script/interpreter/VojProgStoreWrite.h"
#include "script/interpreter/VojProgValue.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Handlers that the command executor calls through the registry with the item and its prepared
// argument; returning true lets the item's children run. They work on the page text in DocResult,
// the variables, confined files and the current person. Record walking keeps its state per kind in
// a slot: begin keeps the person, a query loads its first row, next loads the following one, and
// end restores the person and drops the rows. Choosing a person and editing the person list share
// MyDataItemIndex.
enum DocCmd { cdFile = 16, cdPerson = 20, cdSave = 24, cdDoc = 30, cdText = 35 };
// The values are positions in Term::ProgFileOper, so the two must keep the same order.
enum RecordOper { roBegin = 0, roEnd = 1, roNext = 2, roSQL = 3 };

QString NotFoundParagraph(const QString &Arg)
{
    return QStringLiteral("<p>") + FormatWord(Translate(QStringLiteral("NotFound")), Arg) + QStringLiteral("</p>");
}

// A file that is refused, missing or unreadable is no error: a paragraph on the page says so and
// the run goes on. Only a failed assignment stops the item.
bool RunDocRead(TVojProg &Prog, TVojXMLItem *Item, const QString &Arg)
{
    const qsizetype eq = Arg.indexOf(u'=');
    // With "name=expression" the path is the value of the expression; without a name before "=",
    // the whole argument is taken literally as the path.
    const bool toVariable = eq > 0;
    const QString given = toVariable ? ProgValue::ToText(Prog.ProgParse(Arg.mid(eq + 1))) : Arg;
    const QString path = ConfinedProgPath(Prog, given);
    QStringList lines;
    if (path.isEmpty() || !QFileInfo(path).isFile() || !ReadTextLines(path, lines)) {
        Prog.DocResult += NotFoundParagraph(Arg);
    } else if (!toVariable) {
        for (const QString &line : std::as_const(lines))
            Prog.DocResult += line + u'\n';
    } else if (!Prog.ProgSetVar(Arg.left(eq + 1) + StringsToArrayText(lines))) {
        Prog.RaiseProgError(Item, 3);
        return false;
    }
    Prog.EmitItemDoc(Item, 0, Arg);
    return true;
}

// ",}" -> "}", ",]" -> "]", "};" -> "}" after the blanks are gone.
void CompactJson(QString &Text)
{
    TStringBuilderHelper::DelSpace(Text);
    // Line feeds go first, so that a comma and a bracket on separate lines become neighbours for
    // the replacements below. For example {"a":[1,2,],}; ends as {"a":[1,2]}.
    Text.remove(u'\n');
    Text.replace(QStringLiteral(",}"), QStringLiteral("}"));
    Text.replace(QStringLiteral(",]"), QStringLiteral("]"));
    Text.replace(QStringLiteral("};"), QStringLiteral("}"));
}

bool RunDocText(TVojProg &Prog, TVojXMLItem *Item, const QString &Arg)
{
    int word = -1;
    QStringList p;
    if (!Prog.ParseCommandParams(Term::ProgDoc, Arg, false, word, p))
        return true;
    // The item's own text joins the page first, so the operation below stores, clears or compacts
    // it as well.
    Prog.EmitItemDoc(Item, 0, Arg);
    QString &doc = Prog.DocResult;
    switch (word) {
    case 0: // 存入
    case 2: // 變數
        // Exactly one name is needed, otherwise the page and the variables stay as they are. The
        // name is used as written, since the parameters were not evaluated. Word 0 moves the page
        // into the variable, word 2 copies it.
        if (p.size() == 1) {
            Prog.Vars().insert(p[0].trimmed(), doc);
            if (word == 0)
                doc.clear();
        }
        break;
    case 1: doc.clear(); break;
    case 3:
        TStringBuilderHelper::DelSpace(doc);
        doc.remove(u'\n');
        break;
    case 4: CompactJson(doc); break;
    default: break;
    }
    return true;
}

// A birth record written back: every value bound, a failed write reported.
void SaveBirthRecord(TVojProg &Prog, TVojXMLItem *Item)
{
    TVojSoft *soft = Prog.VojSoft_;
    // As every other lasting write of a program: the user says yes first.
    if (!ProgMayWriteStore(Prog))
        return;
    try {
        // Thrown inside the try so that a missing database is reported in the same way as a failed
        // write.
        if (!soft || !soft->VojDB)
            throw std::runtime_error("no record database");
        TMyData &data = soft->MyData();
        const bool isNew = data.Key <= 0;
        const int key = soft->VojDB->MyDataToDB(data, isNew, soft->SysOp->LastBirGroup);
        // The new key is stored only after the write returned; if it throws, the person still
        // counts as new and a later save inserts again.
        if (isNew)
            data.Key = key;
    } catch (const std::exception &e) {
        Prog.ProgError.ProgWarning += Translate(QStringLiteral("DBSaveError")) + u' ' + QString::fromUtf8(e.what()) +
                                      u'\n';
        Prog.RaiseProgError(Item, 1);
    }
}

// A failure only adds a warning and leaves the error ID alone, so the run continues after a file
// that could not be written.
bool WriteConfined(TVojProg &Prog, TVojXMLItem *Item, const QString &File, const QString &Text)
{
    const QString path = ConfinedProgPath(Prog, File);
    if (!path.isEmpty() && WriteTextLines(path, Text))
        return true;
    Prog.ProgError.ProgWarning += Translate(QStringLiteral("DBSaveError")) + u' ' + File + u'\n';
    Q_UNUSED(Item);
    return false;
}

bool RunSave(TVojProg &Prog, TVojXMLItem *Item, const QString &Arg)
{
    int word = -1;
    QStringList p;
    if (!Prog.ParseCommandParams(Term::ProgSave, Arg, true, word, p))
        return true;
    // The text comes first and the file name second; both have already been evaluated.
    if (word == 0 && p.size() == 2)
        WriteConfined(Prog, Item, p[1], p[0]);
    else if (word == 1 && p.size() == 1)
        WriteConfined(Prog, Item, p[0], Prog.GetItemDoc(Item, 0, Arg));
    else if (word == 2)
        SaveBirthRecord(Prog, Item);
    else if (word < 0)
        Prog.SaveToFile(QString(), false);
    // A failed record save has set the error ID, and the item's children are then skipped.
    return Prog.ProgError.ID == 0;
}

bool RunPerson(TVojProg &Prog, TVojXMLItem *Item, const QString &Arg)
{
    double result = 0;
    try {
        const int n = ProgValue::ToInt(Prog.ProgParse(Arg));
        TVojSoft *soft = Prog.VojSoft_;
        // A negative number is a program error, while one past the end of the list is just a false
        // condition with result 0.
        if (n < 0) {
            Prog.RaiseProgError(Item, 1);
            return false;
        }
        if (soft && size_t(n) < soft->MyDataList.size()) {
            // Remembered so that the removal in PersonListOperation acts on the person chosen
            // here.
            ProgRecordState(Prog).MyDataItemIndex = n;
            // The person must be in place before AccFate computes from it and before its stored
            // variables are loaded.
            soft->MyData().Assign(*soft->MyDataList[size_t(n)]);
            soft->AccFate();
            Prog.StrToVar(soft->MyData().VarList.join(u'\n'));
            result = 1;
        }
    } catch (const std::exception &) {
        Prog.RaiseProgError(Item, 1);
        return false;
    }
    return EndAsCondition(Prog, Item, result, true, Arg);
}

// A table without a known schema counts as complete, so its rows are loaded directly.
bool HasAllColumns(const TSQLiteQuery &Row, const QString &Table)
{
    const TVojBirTable *table = FindBirTable(Table);
    if (!table)
        return true;
    for (const TVojBirField &f : table->Fields)
        if (Row.FindField(f.FieldName) < 0)
            return false;
    return true;
}

// A row becomes the current person. A query may name only some columns
// of the birth records: the person is then read whole by its key; a row
// without the key leaves the current person as it was.
void LoadRow(TVojProg &Prog, TProgRecordSlot &Slot, int Kind, const TSQLiteQuery &Row)
{
    TVojSoft &soft = *Prog.VojSoft_;
    // Only kind 0 needs the column check; rows of the other kinds go to their slot as they are.
    if (Kind != 0 || HasAllColumns(Row, QStringLiteral("Bir"))) {
        Slot.Load(soft, Row);
        return;
    }
    // This is the column's position, not the key itself; the value is read from it when the query
    // below is bound.
    const int key = Row.FindField(QStringLiteral("iKey"));
    TSQLiteConnection *db = soft.VojDB ? soft.VojDB->VojBirDB() : nullptr;
    if (key < 0 || !db)
        return;
    TSQLiteQuery whole;
    whole.Open(*db, QStringLiteral("SELECT * FROM Bir WHERE iKey=:iKey"),
               {{QStringLiteral("iKey"), Row.AsInteger(key)}});
    if (!whole.IsEmpty())
        Slot.Load(soft, whole);
}

void RecordOperation(TVojProg &Prog, int Kind, const QStringList &P)
{
    TVojSoft *soft = Prog.VojSoft_;
    if (!soft)
        return;
    TProgRecordState &state = ProgRecordState(Prog);
    // Kind indexes the slots unchecked; RunFile passes only 0 to 8 and guarantees that P has a
    // first entry.
    TProgRecordSlot &slot = *state.Slots[size_t(Kind)];
    switch (IndexOfStr(Term::ProgFileOper, P[0].trimmed())) {
    case roBegin: slot.Keep(*soft); break;
    case roEnd:
        slot.Restore(*soft);
        slot.Rows.reset();
        break;
    case roNext:
        // Without an open query that has records, next does nothing.
        if (HasQueryRecords(slot.Rows.get())) {
            try {
                slot.Rows->Next();
            } catch (const std::exception &e) {
                // Stopped or failed half-way: the walk ends on the row it
                // had, and so does the run.
                slot.Rows.reset();
                // False from RaiseQueryFault is reported here as a stopped query, whereas a new
                // query that fails the same way gives only a warning.
                if (!RaiseQueryFault(Prog, QString::fromUtf8(e.what())))
                    Prog.RaiseLimit(ProgLimits::QueryStoppedMessage());
                break;
            }
            // Past the last row nothing is loaded, so the current person stays that of the last
            // row. A warning tells the user when the row limit cut the result short.
            if (!slot.Rows->Eof())
                LoadRow(Prog, slot, Kind, *slot.Rows);
            else if (slot.Rows->Truncated())
                Prog.ProgError.ProgWarning += ProgLimits::QueryRowLimitMessage() + u'\n';
        }
        break;
    case roSQL: {
        TSQLiteConnection *db = soft->VojDB ? soft->VojDB->VojBirDB() : nullptr;
        if (P.size() != 2 || !db || !db->Connected())
            break;
        // The old rows go before the new text is evaluated, so if that fails no earlier result is
        // left to walk.
        slot.Rows.reset();
        const QString sql = ProgValue::ToText(Prog.ProgParse(P[1]));
        if (Kind == 0)
            state.BirSQL = sql;
        QString why;
        // The callback lets the query notice a stop request while it is running.
        slot.Rows = RunRecordQuery(*db, sql, why, [&Prog] { return Prog.PollStopRequest(true); });
        slot.SQL = sql;
        slot.Total = -1;
        if (!slot.Rows && !RaiseQueryFault(Prog, why))
            Prog.AddIncompatibleWarning(sql);
        else if (HasQueryRecords(slot.Rows.get()))
            LoadRow(Prog, slot, Kind, *slot.Rows);
        break;
    }
    default: break;
    }
}

void PersonListOperation(TVojProg &Prog, const QStringList &P)
{
    TVojSoft *soft = Prog.VojSoft_;
    if (!soft)
        return;
    int &index = ProgRecordState(Prog).MyDataItemIndex;
    auto &list = soft->MyDataList;
    switch (IndexOfStr(Term::ProgFileMulti, P[0].trimmed())) {
    case 0: list.push_back(std::make_unique<TMyData>(soft->MyData())); break;
    case 1:
        if (index >= 0 && size_t(index) < list.size()) {
            // The index now names the entry that followed. Of three entries, removing index 1
            // leaves it on the former third; removing index 2 leaves two entries, so it becomes
            // -1.
            list.erase(list.begin() + index);
            if (size_t(index) >= list.size())
                index = -1;
        }
        break;
    case 2:
        soft->MyDataList_Clear();
        index = -1;
        break;
    default: break;
    }
}

// Only the files directly in the picture folder, or a folder inside it.
void DeletePictures(TVojProg &Prog, const QString &Folder)
{
    const QString path = ConfinedPicturePath(Prog, ProgValue::ToText(Prog.ProgParse(Folder)));
    if (!path.isEmpty() && QFileInfo(path).isDir())
        ClearFolderNoLinks(path);
}

bool RunFile(TVojProg &Prog, TVojXMLItem *Item, const QString &Arg)
{
    int kind = -1;
    QStringList p;
    // A parameter is required even for operations that need only a word, because the branches
    // below read p[0].
    if (!Prog.ParseCommandParams(Term::ProgFile, Arg, false, kind, p) || p.isEmpty()) {
        Prog.RaiseProgError(Item, 2);
        return false;
    }
    if (kind >= 0 && kind <= 8)
        RecordOperation(Prog, kind, p);
    else if (kind == 9)
        PersonListOperation(Prog, p);
    else if (kind == 10)
        DeletePictures(Prog, p[0]);
    // Emitted after the operation, so templates in the item's text see the person just loaded or
    // restored.
    Prog.EmitItemDoc(Item, 0, Arg);
    return true;
}

} // namespace

void RegisterProgDocCommands(TProgRegistry &Registry)
{
    // The codes must match the positions in Term::ProgCmd. A named command without a handler here
    // or in the executor only gives a warning when it runs.
    Registry.RegisterCommand(cdFile, RunFile);
    Registry.RegisterCommand(cdPerson, RunPerson);
    Registry.RegisterCommand(cdSave, RunSave);
    Registry.RegisterCommand(cdDoc, RunDocRead);
    Registry.RegisterCommand(cdText, RunDocText);
}
