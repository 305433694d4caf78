#pragma once
// The image data module: the shared picture lists of the user interface,
// created once at start before the main form. Screens take tool-bar glyphs,
// module pictures and menu marks from it by list and index.
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TImageList
{
public:
    TImageList(QString Name, int Count, int Size);

    const QString &Name() const { return name_; }
    int Count() const { return int(images_.size()); }
    int Size() const { return size_; }
    // The picture at Index (a null image outside the list).
    QImage Bitmap(int Index) const;
    // The picture's name (module pictures: "a" and the module number).
    QString ImageName(int Index) const;
    // Index of the picture named Name, -1 when none.
    int IndexOf(const QString &Name) const;

    void SetImage(int Index, const QString &Name, QImage Image);

private:
    QString name_;
    int size_;
    std::vector<QImage> images_;
    QStringList names_;
};

class TImageDM
{
public:
    // Draws every list's pictures.
    TImageDM();

    TImageList ButtonImageList{QStringLiteral("ButtonImageList"), 22, 48};
    TImageList A08MenuImageList{QStringLiteral("A08MenuImageList"), 8, 48};
    TImageList SoftImageList{QStringLiteral("SoftImageList"), 41, 144};
    TImageList MenuImageList{QStringLiteral("MenuImageList"), 1, 48};
    TImageList DivinImageList{QStringLiteral("DivinImageList"), 12, 48};
    TImageList GvDivinImageList{QStringLiteral("GvDivinImageList"), 11, 300};
    TImageList StorageImageList{QStringLiteral("StorageImageList"), 7, 128};
    TImageList PowerLuckButtonImageList{QStringLiteral("PowerLuckButtonImageList"), 4, 50};

    // The eight lists in their order.
    std::array<const TImageList *, 8> Lists() const;
    // The list named Name, null when none.
    const TImageList *ListByName(const QString &Name) const;
};

// The one module of the program (null before InitImageDM and after
// DoneImageDM).
extern TImageDM *ImageDM;
void InitImageDM();
void DoneImageDM();
