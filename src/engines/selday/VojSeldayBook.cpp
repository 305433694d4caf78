#include "engines/selday/VojSeldayBook.h"

#include "engines/selday/VojSeldayBookData.h"

#include <algorithm>
#include <QFile>

namespace {

// Copies one run of the generated data into Target (at most Room codes,
// the end mark written where there is room for it); returns the position
// after the run's end mark in the source.
int CopyRun(int At, std::uint8_t *Target, int Room)
{
    int n = 0;
    while (At < SeldayBookRunsSize && SeldayBookRuns[At] != TSeldayBook::EndMark) {
        if (n < Room)
            Target[n++] = SeldayBookRuns[At];
        ++At;
    }
    if (n < Room)
        Target[n] = TSeldayBook::EndMark;
    return At + 1;
}

std::span<const std::uint8_t> UpToMark(const std::uint8_t *First, int Length)
{
    const std::uint8_t *end = std::find(First, First + Length, TSeldayBook::EndMark);
    return {First, static_cast<std::size_t>(end - First)};
}

} // namespace

TSeldayBook::TSeldayBook()
{
    int at = 0;
    for (int month = 1; month <= 12; ++month)
        for (int pillar = 0; pillar < 60; ++pillar) {
            for (int list = 0; list < 3; ++list)
                at = CopyRun(at, &FBytes[UseOffset(month, pillar, list)], ListLength);
            at = CopyRun(at, &FBytes[BadOffset(month, pillar)], BadLength);
        }
}

const TSeldayBook &TSeldayBook::BuiltIn()
{
    static const TSeldayBook book;
    return book;
}

bool TSeldayBook::LoadFromFile(const QString &Path, QString *Error)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (Error)
            *Error = file.errorString();
        return false;
    }
    return LoadFromBytes(file.read(TotalBytes + 1), Error);
}

bool TSeldayBook::LoadFromBytes(const QByteArray &Bytes, QString *Error)
{
    if (Bytes.size() != TotalBytes) {
        if (Error)
            *Error = QStringLiteral("almanac tables must be %1 bytes, not %2").arg(TotalBytes).arg(Bytes.size());
        return false;
    }
    std::copy(Bytes.begin(), Bytes.end(), FBytes.begin());
    return true;
}

int TSeldayBook::UseOffset(int Month, int Pillar, int List)
{
    return (Month - 1) * 60 * 3 * ListLength + Pillar * 3 * ListLength + List * ListLength;
}

int TSeldayBook::BadOffset(int Month, int Pillar)
{
    return UseBytes + (Month - 1) * 60 * BadLength + Pillar * BadLength;
}

std::span<const std::uint8_t> TSeldayBook::UseList(int Month, int Pillar, int List) const
{
    if (Month < 1 || Month > 12 || Pillar < 0 || Pillar > 59 || List < 0 || List > 2)
        return {};
    return UpToMark(&FBytes[UseOffset(Month, Pillar, List)], ListLength);
}

std::span<const std::uint8_t> TSeldayBook::BadRow(int Month, int Pillar) const
{
    if (Month < 1 || Month > 12 || Pillar < 0 || Pillar > 59)
        return {};
    return UpToMark(&FBytes[BadOffset(Month, Pillar)], BadLength);
}
