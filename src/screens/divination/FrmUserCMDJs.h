#pragma once
// The user-set Qi Men page: the four pillars (edited in the record's own
// pillar array, so the form hands it its working copy), a ju for each of
// the four boards and the palace that hosts the centre.
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class TFG4sFrame;
class TMyCMDJ;

class TUserCMDJsFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TUserCMDJsFrame(QWidget *AOwner = nullptr);
    ~TUserCMDJsFrame() override;

    void SetMyCMDJ(TMyCMDJ *MyCMDJ1);
    void OpToForm();
    void FormToOp();

    TMyCMDJ *MyCMDJ_ = nullptr;
    QWidget *FGRectangle = nullptr;
    TFG4sFrame *FG4sFrame = nullptr;
    QLabel *UserGon5Label = nullptr;
    QComboBox *UserGon5CB = nullptr;
    std::array<QComboBox *, 4> UserInningCB{};
};
