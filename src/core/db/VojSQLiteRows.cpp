#include "core/db/VojSQLiteRows.h"

#include <algorithm>
#include <cstring>

namespace {

// Sizes of the blocks: large enough that a list of thousands of rows needs
// few of them, small enough that a query of a few rows stays small.
constexpr int CellsPerBlock = 16 * 1024;
constexpr size_t BytesPerBlock = 256 * 1024;

} // namespace

void TSQLiteRowStore::Reset(int Columns)
{
    // Every cell block has room for CellsPerBlock cells (or one row, when
    // rows are wider), so blocks serve rows of any width without moving.
    FColumns = std::max(Columns, 1);
    FRowsPerBlock = std::max(CellsPerBlock / FColumns, 1);
    for (std::vector<TCell> &block : FCellBlocks)
        block.clear();
    for (TByteBlock &block : FByteBlocks)
        block.Used = 0;
    FByteBlock = 0;
    FRows = 0;
}

void TSQLiteRowStore::Clear()
{
    FCellBlocks.clear();
    FCellBlocks.shrink_to_fit();
    FByteBlocks.clear();
    FByteBlocks.shrink_to_fit();
    FByteBlock = 0;
    FRows = 0;
}

TSQLiteRowStore::TCell *TSQLiteRowStore::AddRow()
{
    const size_t block = size_t(FRows / FRowsPerBlock);
    if (block == FCellBlocks.size()) {
        FCellBlocks.emplace_back();
        FCellBlocks.back().reserve(size_t(std::max(CellsPerBlock, FColumns)));
    }
    std::vector<TCell> &cells = FCellBlocks[block];
    const size_t first = cells.size();
    cells.resize(first + size_t(FColumns));
    ++FRows;
    return cells.data() + first;
}

const char *TSQLiteRowStore::Keep(const void *Data, qsizetype Size)
{
    static const char empty[1] = {0};
    if (Size <= 0)
        return empty;
    char *target = KeepInBlock(size_t(Size));
    std::memcpy(target, Data, size_t(Size));
    return target;
}

char *TSQLiteRowStore::KeepInBlock(size_t Size)
{
    while (FByteBlock < FByteBlocks.size()) {
        TByteBlock &block = FByteBlocks[FByteBlock];
        if (block.Capacity - block.Used >= Size) {
            char *target = block.Data.get() + block.Used;
            block.Used += Size;
            return target;
        }
        // A block that a large value does not fit is left as it is; the
        // value goes into the next one.
        if (block.Used == 0 && block.Capacity < Size)
            break;
        ++FByteBlock;
    }
    TByteBlock block;
    block.Capacity = std::max(BytesPerBlock, Size);
    block.Data = std::make_unique_for_overwrite<char[]>(block.Capacity);
    block.Used = Size;
    char *target = block.Data.get();
    if (FByteBlock < FByteBlocks.size())
        FByteBlocks.insert(FByteBlocks.begin() + qsizetype(FByteBlock), std::move(block));
    else
        FByteBlocks.push_back(std::move(block));
    return target;
}
