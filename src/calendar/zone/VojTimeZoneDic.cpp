/*
 * Pairs two text files line by line into a lookup from zone identifier to display name, plus two
 * parallel lists that keep the file order. Both files are read before the old contents are
 * cleared, so a failed read loses nothing.
 */
#include "calendar/zone/VojTimeZoneDic.h"

#include "foundation/text/VojFuncScript.h"

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>

#include <optional>

std::unique_ptr<TVojTimeZoneDic> ZoneDictionary;

namespace {

// The lines of a text file: the encoding from a byte-order mark, otherwise
// UTF-8; line ends LF, CR LF or CR.
std::optional<QStringList> ReadLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const auto encoding = QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    QStringDecoder decoder(encoding, QStringDecoder::Flag::ConvertInvalidToNull | QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // A byte-order mark left in the text would become part of the first identifier, which trimming
    // does not remove, and its lookup would fail.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return SplitTextLines(text);
}

} // namespace

bool TVojTimeZoneDic::Init(const QString &timeZoneIDFileName, const QString &timeZoneFileName)
{
    const std::optional<QStringList> ids = ReadLines(timeZoneIDFileName);
    const std::optional<QStringList> names = ReadLines(timeZoneFileName);
    if (!ids || !names)
        return false;
    FIDDic.clear();
    FIDList.clear();
    FNameList.clear();
    // Three identifiers against two names give false with two pairs kept; surplus names are
    // ignored without a complaint.
    bool complete = ids->size() <= names->size();
    for (qsizetype i = 0; i < ids->size() && i < names->size(); ++i) {
        const QString id = ids->at(i).trimmed();
        // The first of repeated identifiers keeps its name. The name on a skipped line is skipped
        // too, so later pairs stay aligned.
        if (id.isEmpty() || FIDDic.contains(id)) {
            complete = false;
            continue;
        }
        FIDDic.insert(id, names->at(i));
        FIDList.append(id);
        FNameList.append(names->at(i));
    }
    return complete;
}

void TVojTimeZoneDic::InitList(QStringList &list) const
{
    list.clear();
    list.reserve(FIDList.size());
    for (qsizetype i = 0; i < FIDList.size(); ++i)
        list.append(QStringLiteral("%1 (%2)").arg(FNameList.at(i), FIDList.at(i)));
}

QString TVojTimeZoneDic::DisplayName(const QString &id) const
{
    return FIDDic.value(id, id);
}
