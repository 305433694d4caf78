#pragma once
// The rows a query has read, kept as SQLite gave them. Cells lie in blocks
// of whole rows and the bytes of texts and blobs in blocks of their own, so
// that reading a long list never moves what was read before, and a query
// that is opened again reuses the room it already has.
#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <vector>

class TSQLiteRowStore
{
public:
    // One value: an integer, the bits of a real, or the bytes of a text (as
    // UTF-8) or blob; Type is SQLITE_INTEGER ... SQLITE_NULL, 0 outside the
    // rows.
    struct TCell
    {
        union {
            qint64 Number = 0;
            double Real;
            const char *Bytes;
        };
        qint32 Size = 0;
        quint8 Type = 0;
    };

    // Forgets the rows and sets the number of cells per row; the blocks
    // stay for the next rows.
    void Reset(int Columns);
    // Frees every block.
    void Clear();

    // Room for the cells of one more row, each an empty cell.
    TCell *AddRow();
    // A copy of Size bytes that stays in place until the next Reset; never
    // null, also for no bytes.
    const char *Keep(const void *Data, qsizetype Size);

    int RowCount() const { return FRows; }
    // Row and Column must lie inside the rows.
    const TCell &At(int Row, int Column) const
    {
        return FCellBlocks[size_t(Row / FRowsPerBlock)][size_t(Row % FRowsPerBlock) * size_t(FColumns) + size_t(Column)];
    }

private:
    struct TByteBlock
    {
        std::unique_ptr<char[]> Data;
        size_t Capacity = 0;
        size_t Used = 0;
    };
    char *KeepInBlock(size_t Size);

    int FColumns = 0;
    int FRowsPerBlock = 1;
    int FRows = 0;
    std::vector<std::vector<TCell>> FCellBlocks; // FRowsPerBlock rows each
    std::vector<TByteBlock> FByteBlocks;         // filled in order
    size_t FByteBlock = 0;                       // the block being filled
};
