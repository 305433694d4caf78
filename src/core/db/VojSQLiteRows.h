#pragma once
// The rows a query has read, kept as SQLite gave them. Each row lies whole in
// one stretch of a large block: a word of 8 bytes per column (an integer, the
// bits of a real, or where a text or blob lies in the row and how long it
// is), then one type byte per column, then the bytes of its texts and blobs.
// Reading a long list so writes each value once, about half as many bytes as
// cells of pointer, size and type would take, and never moves what was read
// before; a query that is opened again reuses the blocks it already has.
#include <QtGlobal>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

struct sqlite3_stmt;

class TSQLiteRowStore
{
public:
    // One value as read back: an integer, a real, or the bytes of a text (as
    // UTF-8) or blob, never null for them; Type is SQLITE_INTEGER ...
    // SQLITE_NULL, 0 outside the rows.
    struct TCell
    {
        union
        {
            qint64 Number = 0;
            double Real;
        };
        const char *Bytes = nullptr;
        qint32 Size = 0;
        quint8 Type = 0;
    };

    // Forgets the rows and sets the number of columns; the blocks stay for
    // the next rows.
    void Reset(int Columns);
    // Frees every block.
    void Clear();

    // Keeps the statement's current result row (Columns values). False when
    // SQLite could not give a value (out of memory); nothing is kept then.
    bool AddRow(sqlite3_stmt *Statement);

    int RowCount() const { return int(FRowStarts.size()); }
    // Row and Column must lie inside the rows.
    TCell At(int Row, int Column) const
    {
        const char *row = FRowStarts[size_t(Row)];
        TCell cell;
        cell.Type = quint8(row[FTypesAt + size_t(Column)]);
        quint64 word;
        std::memcpy(&word, row + size_t(Column) * sizeof(word), sizeof(word));
        if (cell.Type == TextType || cell.Type == BlobType) {
            cell.Bytes = row + size_t(word & 0xFFFFFFFFu);
            cell.Size = qint32(word >> 32);
        } else if (cell.Type == FloatType) {
            std::memcpy(&cell.Real, &word, sizeof(word));
        } else {
            cell.Number = qint64(word);
        }
        return cell;
    }

private:
    // SQLITE_FLOAT, SQLITE_TEXT and SQLITE_BLOB, without SQLite's header
    // here.
    static constexpr quint8 FloatType = 2;
    static constexpr quint8 TextType = 3;
    static constexpr quint8 BlobType = 4;

    // A value of the row being read, before the row's room is taken: the
    // word of an integer or real, or SQLite's bytes of a text or blob.
    struct TSource
    {
        quint64 Word = 0;
        const void *Bytes = nullptr;
        int Size = 0;
        quint8 Type = 0;
    };
    struct TBlock
    {
        std::unique_ptr<char[]> Data;
        size_t Capacity = 0;
        size_t Used = 0;
    };
    bool ReadSources(sqlite3_stmt *Statement, size_t &RowSize);
    void WriteRow(char *Row) const;
    char *TakeRoom(size_t Size);

    int FColumns = 0;
    size_t FTypesAt = 0; // where the type bytes begin in a row
    size_t FBytesAt = 0; // where the texts' bytes begin in a row
    std::vector<TSource> FSources;
    std::vector<const char *> FRowStarts;
    std::vector<TBlock> FBlocks; // filled in order
    size_t FBlock = 0;           // the block being filled
};
