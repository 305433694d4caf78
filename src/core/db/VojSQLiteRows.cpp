#include "core/db/VojSQLiteRows.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// Size of a block: large enough that a list of thousands of rows needs few
// of them, small enough that a query of a few rows stays small. A row larger
// than a block gets a block of its own size.
constexpr size_t BytesPerBlock = 256 * 1024;
constexpr size_t WordSize = sizeof(quint64);
// Places in a row are kept in 32 bits.
constexpr size_t LargestRow = 0xFFFFFFFFu;

size_t WholeWords(size_t Size)
{
    return (Size + WordSize - 1) / WordSize * WordSize;
}

quint64 RealWord(double Real)
{
    quint64 word;
    std::memcpy(&word, &Real, sizeof(word));
    return word;
}

} // namespace

static_assert(SQLITE_FLOAT == 2 && SQLITE_TEXT == 3 && SQLITE_BLOB == 4, "type codes of the row store");

void TSQLiteRowStore::Reset(int Columns)
{
    FColumns = std::max(Columns, 0);
    FTypesAt = size_t(FColumns) * WordSize;
    FBytesAt = WholeWords(FTypesAt + size_t(FColumns));
    FSources.resize(size_t(FColumns));
    FRowStarts.clear();
    for (TBlock &block : FBlocks)
        block.Used = 0;
    FBlock = 0;
}

void TSQLiteRowStore::Clear()
{
    FRowStarts.clear();
    FRowStarts.shrink_to_fit();
    FBlocks.clear();
    FBlocks.shrink_to_fit();
    FBlock = 0;
}

bool TSQLiteRowStore::AddRow(sqlite3_stmt *Statement)
{
    size_t size = FBytesAt;
    if (!ReadSources(Statement, size))
        return false;
    char *row = TakeRoom(WholeWords(size));
    WriteRow(row);
    FRowStarts.push_back(row);
    return true;
}

// Takes each value of the row once, as one sqlite3_value, and reads it with
// the value functions, which need no further call through the statement.
// Values of a result row may be read that way when the connection has no
// mutex of its own, as ours are opened (SQLITE_OPEN_NOMUTEX).
bool TSQLiteRowStore::ReadSources(sqlite3_stmt *Statement, size_t &RowSize)
{
    for (int c = 0; c < FColumns; ++c) {
        TSource &source = FSources[size_t(c)];
        sqlite3_value *value = sqlite3_column_value(Statement, c);
        source.Type = quint8(sqlite3_value_type(value));
        switch (source.Type) {
        case SQLITE_INTEGER: source.Word = quint64(sqlite3_value_int64(value)); break;
        case SQLITE_FLOAT: source.Word = RealWord(sqlite3_value_double(value)); break;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            // The text first, then its size: a text stored as UTF-16 is
            // converted by the first call, and the size is the UTF-8 one.
            source.Bytes = source.Type == SQLITE_TEXT ? static_cast<const void *>(sqlite3_value_text(value))
                                                      : sqlite3_value_blob(value);
            source.Size = sqlite3_value_bytes(value);
            // Only a conversion that ran out of memory leaves a text
            // without bytes.
            if (source.Type == SQLITE_TEXT && !source.Bytes)
                return false;
            RowSize += size_t(source.Size);
            break;
        default: source.Word = 0; break;
        }
    }
    return RowSize <= LargestRow;
}

void TSQLiteRowStore::WriteRow(char *Row) const
{
    char *types = Row + FTypesAt;
    size_t at = FBytesAt;
    for (int c = 0; c < FColumns; ++c) {
        const TSource &source = FSources[size_t(c)];
        quint64 word = source.Word;
        if (source.Type == SQLITE_TEXT || source.Type == SQLITE_BLOB) {
            const size_t size = size_t(source.Size);
            if (size > 0)
                std::memcpy(Row + at, source.Bytes, size);
            word = quint64(at) | quint64(size) << 32;
            at += size;
        }
        std::memcpy(Row + size_t(c) * WordSize, &word, WordSize);
        types[c] = char(source.Type);
    }
}

char *TSQLiteRowStore::TakeRoom(size_t Size)
{
    while (FBlock < FBlocks.size()) {
        TBlock &block = FBlocks[FBlock];
        if (block.Capacity - block.Used >= Size) {
            char *target = block.Data.get() + block.Used;
            block.Used += Size;
            return target;
        }
        // A block that a large row does not fit even empty is left as it
        // is; the row goes into a new one before it.
        if (block.Used == 0 && block.Capacity < Size)
            break;
        ++FBlock;
    }
    TBlock block;
    block.Capacity = std::max(BytesPerBlock, Size);
    block.Data = std::make_unique_for_overwrite<char[]>(block.Capacity);
    block.Used = Size;
    char *target = block.Data.get();
    FBlocks.insert(FBlocks.begin() + qsizetype(FBlock), std::move(block));
    return target;
}
