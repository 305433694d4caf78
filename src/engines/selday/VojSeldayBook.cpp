/*
 * Keeps the almanac's activity codes for each month and day pillar, three use lists and one bad
 * row, in one fixed-size byte array. The constructor unpacks the generated data into it; the
 * shared book behind InUse then tries to replace the whole array with a delivered file. Lookups
 * compute an offset and return the codes up to the end mark. A rejected file leaves the array as
 * it was.
 */
#include "engines/selday/VojSeldayBook.h"

#include "engines/selday/VojSeldayBookData.h"

#include "foundation/platform/VojFolders.h"

#include <algorithm>
#include <QFile>
#include <QtDebug>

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
        // Moves on even when Target is full, so that the next run is still read from its own
        // start.
        ++At;
    }
    if (n < Room)
        Target[n] = TSeldayBook::EndMark;
    return At + 1;
}

// A list that fills its whole Length has no end mark; the search then stops at the end and every
// code counts.
std::span<const std::uint8_t> UpToMark(const std::uint8_t *First, int Length)
{
    const std::uint8_t *end = std::find(First, First + Length, TSeldayBook::EndMark);
    return {First, static_cast<std::size_t>(end - First)};
}

} // namespace

TSeldayBook::TSeldayBook()
{
    // One position runs through all the data, so these loops must keep the order in which the runs
    // are stored.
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

namespace {

// Book already holds the built-in tables when the constructor body runs, so a failed load still
// leaves a usable book.
struct TStartedBook
{
    TSeldayBook Book;
    QString Message;

    TStartedBook()
    {
        if (!Book.LoadDelivered(DataFolder(), &Message) && !Message.isEmpty())
            qWarning().noquote() << Message;
    }
};

// Built once, on first use; a file delivered later is not noticed by the running program.
const TStartedBook &Started()
{
    static const TStartedBook started;
    return started;
}

} // namespace

const TSeldayBook &TSeldayBook::InUse()
{
    return Started().Book;
}

QString TSeldayBook::StartMessage()
{
    return Started().Message;
}

// False with an empty Message means there is no file to load; false with text means it was
// rejected. Message must not be null, unlike Error in the loaders below.
bool TSeldayBook::LoadDelivered(const QString &Folder, QString *Message)
{
    Message->clear();
    const QString path = Folder + QLatin1String(DeliveredFileName);
    if (Folder.isEmpty() || !QFile::exists(path))
        return false;
    QString error;
    if (LoadFromFile(path, &error))
        return true;
    *Message = QStringLiteral("The almanac file %1 is damaged and was not used (%2); the built-in almanac stays.")
                   .arg(path, error);
    return false;
}

bool TSeldayBook::LoadFromFile(const QString &Path, QString *Error)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (Error)
            *Error = file.errorString();
        return false;
    }
    // One byte beyond the expected size is enough for an oversized file to fail the size check
    // without being read whole.
    return LoadFromBytes(file.read(TotalBytes + 1), Error);
}

bool TSeldayBook::LoadFromBytes(const QByteArray &Bytes, QString *Error)
{
    if (Bytes.size() != TotalBytes) {
        if (Error)
            *Error = QStringLiteral("almanac tables must be %1 bytes, not %2").arg(TotalBytes).arg(Bytes.size());
        return false;
    }
    const int bad = FirstBadCode(Bytes);
    if (bad >= 0) {
        if (Error)
            *Error = QStringLiteral("byte %1 holds %2, which names no activity").arg(bad).arg(std::uint8_t(Bytes[bad]));
        return false;
    }
    // Copied only after every check has passed, so the tables are never half replaced.
    std::copy(Bytes.begin(), Bytes.end(), FBytes.begin());
    return true;
}

// The offset of the first code before an end mark that names no activity,
// -1 when every list and row holds codes only.
int TSeldayBook::FirstBadCode(const QByteArray &Bytes)
{
    // Bytes after an end mark are not checked, since lookups never return them.
    const auto check = [&](int From, int Length) {
        for (int i = From; i < From + Length && std::uint8_t(Bytes[i]) != EndMark; ++i)
            if (std::uint8_t(Bytes[i]) >= ActivityCount)
                return i;
        return -1;
    };
    for (int month = 1; month <= 12; ++month)
        for (int pillar = 0; pillar < 60; ++pillar) {
            for (int list = 0; list < 3; ++list)
                if (const int at = check(UseOffset(month, pillar, list), ListLength); at >= 0)
                    return at;
            if (const int at = check(BadOffset(month, pillar), BadLength); at >= 0)
                return at;
        }
    return -1;
}

int TSeldayBook::UseOffset(int Month, int Pillar, int List)
{
    // Month 1, pillar 2, list 1 starts at (6 + 1) * ListLength.
    return (Month - 1) * 60 * 3 * ListLength + Pillar * 3 * ListLength + List * ListLength;
}

int TSeldayBook::BadOffset(int Month, int Pillar)
{
    // The bad rows follow all the use lists, hence the UseBytes base.
    return UseBytes + (Month - 1) * 60 * BadLength + Pillar * BadLength;
}

// Arguments out of range give an empty span. The result points into this book, so it must not
// outlive it, and a later load changes what it shows.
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
