#pragma once
// The number page: one to three whole numbers of a rice or plum-blossom
// number cast, typed, drawn at random (1..999) or drawn by shaking. The
// record form hides the pairs it does not ask for; a hidden edit keeps the
// record's value.
#include "calendar/stems/VojFatePalaces.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class TShakeInput;

class TDivin3Frame : public QWidget
{
    Q_OBJECT
public:
    explicit TDivin3Frame(QWidget *AOwner = nullptr);

    // Shows the first Count (1..3) numbers, hides the others.
    void ShowCount(int Count);
    void OpToForm(const TDivin3Type &Divin3);
    void FormToOp(TDivin3Type &Divin3);
    // Tag 0..2 draws that number, 3 every visible one.
    void GetDivin3AutoButtonClick(int Tag);
    void GetDivin3Edit1ChangeTracking(int Tag);

    bool NowEdit = false;
    std::array<QLineEdit *, 3> GetDivin3Edit{};
    std::array<QPushButton *, 3> GetDivin3Button{};
    QPushButton *GetDivin3AutoButton = nullptr;
    QWidget *ShakeRectangle = nullptr;
    QLabel *ShakeLabel = nullptr;
    TShakeInput *Shake = nullptr;

private:
    bool Shown(int Tag) const;
    void DrawNumber(int Tag);
};
