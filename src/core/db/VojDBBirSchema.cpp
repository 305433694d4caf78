#include "core/db/VojDBBirSchema.h"

#include <QHash>

namespace {

// Column kinds, by the short code used in the table lists below.
const QHash<QString, QString> &DataTypes()
{
    static const QHash<QString, QString> types{
        {QStringLiteral("K"), QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")},
        {QStringLiteral("I"), QStringLiteral("INTEGER DEFAULT 0")},
        {QStringLiteral("I1"), QStringLiteral("INTEGER DEFAULT 1")},
        {QStringLiteral("I-"), QStringLiteral("INTEGER DEFAULT -1")},
        {QStringLiteral("R"), QStringLiteral("REAL DEFAULT 0")},
        {QStringLiteral("R10"), QStringLiteral("REAL DEFAULT 10")},
        {QStringLiteral("N"), QStringLiteral("NVARCHAR")},
        {QStringLiteral("T"), QStringLiteral("TEXT")},
        {QStringLiteral("B"), QStringLiteral("BLOB")},
        {QStringLiteral("F"), QStringLiteral("INTEGER DEFAULT 0 REFERENCES Bir(iKey) ON DELETE CASCADE")},
        {QStringLiteral("FA"), QStringLiteral("INTEGER DEFAULT 0 REFERENCES %s(iKey) ON DELETE CASCADE")},
    };
    return types;
}

// "name code, name code, ..." to column definitions.
QList<TVojBirField> Columns(const QString &List)
{
    QList<TVojBirField> fields;
    for (const QString &entry : List.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.simplified().split(u' ');
        Q_ASSERT(parts.size() == 2 && DataTypes().contains(parts[1]));
        fields.append({parts[0], DataTypes().value(parts[1])});
    }
    return fields;
}

TVojBirTable Table(const char *Name, const QString &List, const QString &Indexed, const char *Probe = "tItem")
{
    return {QString::fromLatin1(Name), Columns(List), Indexed.split(u' ', Qt::SkipEmptyParts),
            QString::fromLatin1(Probe)};
}

const QString BirColumns = QStringLiteral(
    "iKey K, iGroup I, tNo N, tName N, tEName N, tAliasName N, tSpouseName N, iSurName I1, iSex I, iBlood I, "
    "rCreateDate R, rBirDate R, iYearDays I, iYearFG I, iMonthFG I, iDayFG I, iHourFG I, iMonthGv I, iDayGv I, "
    "iUseFG I, iHourGood I, iNoBir I, rLongitude R, rLatitude R, tToponym N, tTimeZone N, iUseTimeZone I, "
    "iHouseSys I, rThermometer R, rHumidity R, tID N, tWork N, tTitle N, tMarriage N, tChild N, tIntroducer N, "
    "tHomeAddress N, tHomeZipCode N, tHomeTel N, tHomeFax N, tTelAct N, tCompany N, tCompanySub N, "
    "tCompanyAddress N, tCompanyZipCode N, tCompanyTel N, tCompanyFax N, tEMail N, tWWW N, tAdjName N, "
    "tAdjComp N, iAttachCount I, iDivinCount I, iPlumCount I, iHouseCount I, iCMDJCount I, iGoldCount I, "
    "iSixzCount I, iSealCount I, iBgDivinCount I, iGvDivinCount I, tUndergo T, tMemo T, tNote T, tSenior T, "
    "tSeal T, tVar T, tTag T, tData T, bPhoto B, bPhotos B");

// Place, attachment count, creation moment and the texts closing most
// chart tables.
const QString PlaceColumns =
    QStringLiteral("rLongitude R, rLatitude R, tToponym N, tTimeZone N, iUseTimeZone I, iAttachCount I, rCreateDate R");
const QString NoteColumns = QStringLiteral("tMemo T, tNote T, tVar T, tTag T, tData T");

QString DivinColumns(const char *SixthLine)
{
    return QStringLiteral("iKey K, iBirKey F, tClass N, tItem N, iUseGod I, iUseFG I, rDate R, iYearFG I, "
                          "iMonthFG I, iDayFG I, iHourFG I, iSex I, iGetType I, iGetN1 I, iGetN2 I, iGetN3 I, "
                          "rGetDate R, %1, iGetSrcUp I, iGetSrcDown I, iGetChgUp I, iGetChgDown I, %2, %3")
        .arg(QString::fromLatin1(SixthLine), PlaceColumns, NoteColumns);
}

QString Chart(const char *Middle, const char *Tail = "")
{
    return QStringLiteral("iKey K, iBirKey F, tClass N, tItem N, rDate R, iSex I, %1%2, %3%4")
        .arg(QString::fromLatin1(Middle), PlaceColumns, NoteColumns, QString::fromLatin1(Tail));
}

// The attachment template: the key column is the placeholder "?" and its
// type names the owner as "%s".
const QString AttachColumns = QStringLiteral("iKey K, ? FA, tItem N, tFileName N, bAttach B");

TVojBirTable Attachment(const char *Name, const char *KeyField, const char *Owner)
{
    TVojBirTable table = Table(Name, AttachColumns, QString::fromLatin1(KeyField));
    for (TVojBirField &field : table.Fields) {
        if (field.FieldName == u"?")
            field.FieldName = QString::fromLatin1(KeyField);
        field.DataType.replace(QStringLiteral("%s"), QString::fromLatin1(Owner));
    }
    return table;
}

QList<TVojBirTable> BuildTables()
{
    const QString chartIndexes = QStringLiteral("iBirKey rDate");
    return {
        Table("Bir", BirColumns, QStringLiteral("iGroup tNo tName tEName rBirDate"), "tNo"),
        Table("BirLink", QStringLiteral("iKey K, iBirKey F, iLinkBir I, tDoc N"), QStringLiteral("iBirKey"), "tDoc"),
        Table("BirDivin", DivinColumns("iGet6 I"), chartIndexes),
        Table("BirPlum", DivinColumns("tGetText N"), chartIndexes),
        Table("BirBgDivin", Chart(""), chartIndexes),
        Table("BirGvDivin", Chart("iGetType I, iCardType I, iFrontType I, ", ", bImage B"), chartIndexes),
        Table("BirCMDJ",
              QStringLiteral("iKey K, iBirKey F, tClass N, tItem N, rDate R, iUseFG I, iYearFG I, iMonthFG I, "
                             "iDayFG I, iHourFG I, iSex I, iUserGon5 I, iUserInningYear I, iUserInningMonth I, "
                             "iUserInningDay I, iUserInningHour I, %1, %2, bDraw B")
                  .arg(PlaceColumns, NoteColumns),
              chartIndexes),
        Table("BirGold",
              Chart("iHourType I, iDF I, iUserGold I, iUserMonthGen I, iUserYearFG I, iUserMonthDG I, "
                    "iUserDayFG I, iUserHourDG I, iUserFlowYearDG I-, "),
              chartIndexes),
        Table("BirSixz",
              Chart("iHourType I, iUserSixz I, iUserMonthGen I, iUserYearFG I, iUserMonthDG I, iUserDayFG I, "
                    "iUserHourDG I, iUserFlowYearDG I-, iUserTGGod I-, iUserLayoutNum I-, "),
              chartIndexes),
        Table("Selday",
              QStringLiteral("iKey K, iSeldayType I, tClass N, tItem N, rDate R, iSex I, iPaperID I, "
                             "iPaperWidth I, iPaperHeight I, iOrientation I, rMarginTop R10, rMarginBottom R10, "
                             "rMarginLeft R10, rMarginRight R10, %1, %2")
                  .arg(PlaceColumns, NoteColumns),
              QStringLiteral("iSeldayType rDate")),
        Table("BirHouse",
              QStringLiteral("iKey K, iBirKey F, tClass N, tItem N, rDate R, iSex I, tAddress N, tTel N, rAngle R, "
                             "%1, tUndergo T, %2, bDraw B")
                  .arg(PlaceColumns, NoteColumns),
              chartIndexes),
        Table("BirSeal",
              QStringLiteral("iKey K, iBirKey F, tClass N, tItem N, rDate R, iSex I, iDPI I, %1, bImage B, "
                             "tSeal T, tData T")
                  .arg(PlaceColumns),
              chartIndexes),
        Attachment("BirAttach", "iBirKey", "Bir"),
        Attachment("BirDivinAttach", "iDivinKey", "BirDivin"),
        Attachment("BirPlumAttach", "iPlumKey", "BirPlum"),
        Attachment("BirBgDivinAttach", "iBgDivinKey", "BirBgDivin"),
        Attachment("BirGvDivinAttach", "iGvDivinKey", "BirGvDivin"),
        Attachment("BirCMDJAttach", "iCMDJKey", "BirCMDJ"),
        Attachment("BirGoldAttach", "iGoldKey", "BirGold"),
        Attachment("BirSixzAttach", "iSixzKey", "BirSixz"),
        Attachment("SeldayAttach", "iSeldayKey", "Selday"),
        Attachment("BirHouseAttach", "iHouseKey", "BirHouse"),
        Attachment("BirSealAttach", "iSealKey", "BirSeal"),
    };
}

} // namespace

const QList<TVojBirTable> &BirTables()
{
    static const QList<TVojBirTable> tables = BuildTables();
    return tables;
}

const TVojBirTable *FindBirTable(const QString &Name)
{
    for (const TVojBirTable &table : BirTables())
        if (table.Name == Name)
            return &table;
    return nullptr;
}

QString BirFieldDefinitions(const TVojBirTable &Table)
{
    QStringList definitions;
    for (const TVojBirField &field : Table.Fields)
        definitions << field.FieldName + u' ' + field.DataType;
    return definitions.join(u',');
}

QString BirFieldNames(const TVojBirTable &Table)
{
    QStringList names;
    for (const TVojBirField &field : Table.Fields)
        names << field.FieldName;
    return names.join(u',');
}

QString BirIndexName(const TVojBirTable &Table, const QString &Field, bool Rebuilt)
{
    return Table.Name + (Rebuilt ? QStringLiteral("__") : QStringLiteral("_")) + Field;
}

QString BirOrderByText(TBirOrderBy Order)
{
    static const char *const texts[] = {"tName ASC",     "tName DESC",      "rBirDate ASC",
                                        "rBirDate DESC", "rCreateDate ASC", "rCreateDate DESC"};
    return QString::fromLatin1(texts[int(Order)]);
}
