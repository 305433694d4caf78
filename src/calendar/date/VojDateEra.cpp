#include "calendar/date/VojDateEra.h"

#include "calendar/date/VojDateEraStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFunc.h"
#include "foundation/text/VojFuncScript.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// Lines end at CR LF, LF or a lone CR, as in every text file the program
// reads.
QStringList TextLines(const QString &Text)
{
    return SplitTextLines(Text);
}

// Reads a text file (UTF-8, or UTF-16 with its byte-order mark).
bool ReadLines(const QString &FileName, QStringList &Lines)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    const auto encoding = QStringConverter::encodingForData(data).value_or(QStringConverter::Utf8);
    QStringDecoder decoder(encoding); // skips a byte-order mark
    Lines = TextLines(decoder.decode(data));
    return true;
}

// Era years are calendar years: a row whose years lie beyond them is refused.
constexpr int MaxEraYear = 9999;

bool YearField(const QString &Text, int &Year)
{
    bool ok = false;
    const int value = Text.trimmed().toInt(&ok);
    Year = ok ? value : 0;
    return Year >= -MaxEraYear && Year <= MaxEraYear;
}

} // namespace

TVojEra::TVojEra(TVojLang *Parent1) : TVojLangItem(Parent1)
{
    InitLang();
}

TVojEra::~TVojEra() = default;

void TVojEra::InitLang()
{
    // The files of a language folder go over what earlier languages left
    // when one is missing, so they are read at once; the built-in tables,
    // which replace the lists whole, when first asked for.
    FPending.SetFor(Parent(), [this](const QString &Folder) { ReadFiles(Folder); });
}

void TVojEra::Settle() const
{
    FPending.Settle([this] { ReadLangTables(); });
}

void TVojEra::ReadLangTables() const
{
    const TVojLang *lang = Parent();
    if (lang)
        SetTables(lang->ConvertC2C(EraChineseStr(), false), lang->ConvertC2C(EraJapanStr(), false));
    else
        SetTables(EraChineseStr(), EraJapanStr());
}

void TVojEra::LoadFromFile(const QString &Path)
{
    // A file read now goes over the tables the language asked for.
    Settle();
    ReadFiles(Path);
}

void TVojEra::ReadFiles(const QString &Path) const
{
    QStringList lines;
    if (ReadLines(Path + QStringLiteral("EraChinese.dat"), lines))
        FEraChineseList = lines;
    if (ReadLines(Path + QStringLiteral("EraJapan.dat"), lines))
        FEraJapanList = lines;
}

void TVojEra::LoadFromStr(const QString &Chinese, const QString &Japan)
{
    FPending.Set(false, [&] { SetTables(Chinese, Japan); });
}

void TVojEra::SetTables(const QString &Chinese, const QString &Japan) const
{
    FEraChineseList = TextLines(Chinese);
    FEraJapanList = TextLines(Japan);
}

bool TVojEra::StrToEra(const QString &Line, TEraData &Data)
{
    const QStringList fields = SplitCommaList(Line, true);
    if (fields.size() != 6)
        return false;
    Data = TEraData();
    Data.Era = fields[0];
    Data.Title = fields[1];
    Data.Emperor = fields[2];
    Data.YearName = fields[3];
    Data.YearStarts = fields[4];
    Data.YearEnds = fields[5];
    return YearField(fields[4], Data.YearStart) && YearField(fields[5], Data.YearEnd);
}

TEraData TVojEra::EraFind(int Kind, int Year)
{
    if ((Kind != 1 && Kind != 2) || Year < -MaxEraYear || Year > MaxEraYear)
        return {};
    Settle();
    QStringList &list = Kind == 1 ? FEraChineseList : FEraJapanList;
    if (list.join(QString()).isEmpty())
        list = TextLines(Kind == 1 ? EraChineseStr() : EraJapanStr());
    for (qsizetype i = list.size() - 1; i >= 1; --i) {
        const QString &line = list[i];
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        TEraData row;
        if (!StrToEra(line, row) || row.YearStart > Year)
            continue;
        if (row.YearName.isEmpty())
            return {};
        row.Year = Year - row.YearStart + 1;
        return row;
    }
    return {};
}

QString TVojEra::EraFormat(const TEraData &Data)
{
    if (Data.Era.isEmpty())
        return {};
    QString text = Data.Era;
    if (!Data.Title.isEmpty())
        text += QStringLiteral(": ") + Data.Title;
    if (!Data.Emperor.isEmpty())
        text += QStringLiteral(" (") + Data.Emperor + QLatin1Char(')');
    if (!Data.YearName.isEmpty())
        text += QLatin1Char(' ') + Data.YearName;
    const QString yearWord = Term::DateLabel.isEmpty() ? QString() : Term::DateLabel.first();
    return text + QString::number(Data.Year) + yearWord +
           QStringLiteral("(%1~%2)").arg(Data.YearStart).arg(Data.YearEnd);
}

QString TVojEra::EraFormatHTML(const TEraData &Data)
{
    if (Data.Era.isEmpty())
        return {};
    return QStringLiteral("<tr align=\"center\" class=\"td0\"><td nowarp>%1</td><td nowarp>%2</td>"
                          "<td nowarp>%3</td><td nowarp>%4</td><td nowarp>(%5~%6)</td></tr>")
        .arg(Data.Era, Data.Title, Data.Emperor, Data.YearName, Data.YearStarts, Data.YearEnds);
}

QString TVojEra::GetEraStr(int Kind, int Year)
{
    return EraFormat(EraFind(Kind, Year));
}
