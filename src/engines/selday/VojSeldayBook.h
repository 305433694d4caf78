#pragma once
// The almanac activity tables: for every solar month (1 寅 .. 12 丑) and day
// pillar (1 甲子 .. 59 壬戌, 0 癸亥), three lists of suitable activities (0 the
// official almanac, 1 the 協紀 tradition, 2 the popular almanac) and one row
// of unsuitable activities. Codes are positions in the term list "SelUse".
//
// The bytes keep the delivered layout: the activity table of 12 x 60 x 3 x 87
// bytes, months in order, then the unsuitable table of 12 x 60 x 20 bytes.
// A list is a run of codes ended by 255 (a list of 87 codes has no end mark);
// the bytes after the mark are 0.
#include <array>
#include <cstdint>
#include <span>
#include <QByteArray>
#include <QString>

class TSeldayBook
{
public:
    static constexpr int ListLength = 87;
    static constexpr int BadLength = 20;
    static constexpr int UseBytes = 12 * 60 * 3 * ListLength;
    static constexpr int BadBytes = 12 * 60 * BadLength;
    static constexpr int TotalBytes = UseBytes + BadBytes;
    static constexpr std::uint8_t EndMark = 255;
    static constexpr int ActivityCount = 154;

    // The name of a delivered almanac in the program's data folder.
    static constexpr const char *DeliveredFileName = "Selday.dat";

    // The built-in (reconstructed) tables.
    TSeldayBook();
    // One process-wide instance of the built-in tables, built on first use.
    static const TSeldayBook &BuiltIn();
    // The process-wide tables the engines read: the delivered file of the
    // data folder when one is present and sound, else the built-in tables.
    // Built at the first engine's start; a refused file leaves a message
    // (StartMessage) and a warning in the log.
    static const TSeldayBook &InUse();
    static QString StartMessage();

    // Takes a delivered file or byte block of exactly TotalBytes bytes whose
    // lists hold activity codes only; anything else (missing, unreadable,
    // another size, a code that names no activity) is refused with the
    // reason and the tables stay as they were.
    bool LoadFromFile(const QString &Path, QString *Error = nullptr);
    bool LoadFromBytes(const QByteArray &Bytes, QString *Error = nullptr);
    // Reads DeliveredFileName from Folder (a path ending in "/") when it is
    // there. False when there is none (Message empty) or when it is refused
    // (Message says which file and why).
    bool LoadDelivered(const QString &Folder, QString *Message);

    // The codes of list List (0..2) of a month and pillar, up to the first
    // end mark or all 87; empty for a month outside 1..12, a pillar outside
    // 0..59 or a list outside 0..2.
    std::span<const std::uint8_t> UseList(int Month, int Pillar, int List) const;
    // The unsuitable codes of a month and pillar, up to the first end mark.
    std::span<const std::uint8_t> BadRow(int Month, int Pillar) const;

    const std::array<std::uint8_t, TotalBytes> &Bytes() const { return FBytes; }

private:
    static int UseOffset(int Month, int Pillar, int List);
    static int BadOffset(int Month, int Pillar);
    static int FirstBadCode(const QByteArray &Bytes);
    std::array<std::uint8_t, TotalBytes> FBytes{};
};
