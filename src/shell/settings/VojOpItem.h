#pragma once
// One row of a settings page and the reading of a page's descriptor text.
// A descriptor is one line per row: key, icon kind, caption and, for a
// choice row, the captions of its values, split at commas outside single
// quotes. Widget-free, so the page format is tested without a screen.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

struct TOpItem
{
    QString KeyID;     // "-" for a heading
    QString Kind;      // icon resource name, "v" for a check row, empty for none
    QString Text;      // caption
    QStringList Items; // choice captions; empty for a row that opens something
    QVariant Value = -1;
    int DgHide = -1; // branch of a "DgHideData." row
    int C4TG = -1;   // stem of a "C4." row
    int Font = -1;   // font number of a "SysFont." row

    bool IsHeading() const { return KeyID == QLatin1String("-"); }
    // The row opens something (arrow accessory) instead of showing a value.
    bool More() const { return Items.isEmpty(); }
};

// A key cut at its first point: "GodShow.12" is ("GodShow", "12"); a key
// without a point has an empty rest.
struct TOpKeyParts
{
    QString Prefix, Rest;
};
TOpKeyParts SplitOpKey(const QString &Key);

// Character I of Text, Default past its end.
inline QChar CharAt(const QString &Text, int I, QChar Default = QChar())
{
    return I >= 0 && I < Text.size() ? Text.at(I) : Default;
}

// The rest of a key as a plain decimal index (digits only), else -1.
int OpKeyIndex(const QString &Rest);

struct TOpPage
{
    std::vector<TOpItem> Items;
    bool CheckMode = false; // a "v" row was met: the page is a check list
    int FirstCheckRow = -1; // rows from here on get no icon
    bool HaveDgHideData = false;

    bool ShowsIcon(int Row) const { return FirstCheckRow < 0 || Row < FirstCheckRow; }
};

// Reads a descriptor text; empty lines are skipped. Values are left at -1:
// the screen reads them through the option mapping.
TOpPage ParseOpPage(const QString &OpStr);
