#pragma once
// The input frames of one value: a stem, branch or pillar from two lists,
// an angle on the compass, a text, a hexagram on the 8 x 8 table, and a
// choice from a list.
#include "screens/scriptdialogs/FrmInputBase.h"

class TVojSoft;

class QListWidget;
class QPlainTextEdit;
class TVojCompass;
class TVojDivinGrid;

class TInputFGFrame : public TInputFrameBase
{
    Q_OBJECT
public:
    explicit TInputFGFrame(QWidget *AOwner = nullptr);
    void Init(const TProgInput &Input) override;
    void Read(TProgInput &Input) const override;
    // A stem or branch tapped: the other list moves one row down when the
    // two differ in parity, so the pair is always a sexagenary one.
    void TGListViewItemClickEx(int Row);
    void DGListViewItemClickEx(int Row);

    QListWidget *TGListView = nullptr, *DGListView = nullptr;
    int FGInputType = 0; // 0 stem, 1 branch, 2 pillar
private:
    bool NowEdit = false;
};

class TInputCompassFrame : public TInputFrameBase
{
    Q_OBJECT
public:
    explicit TInputCompassFrame(QWidget *AOwner = nullptr);
    void Init(const TProgInput &Input) override;
    void Read(TProgInput &Input) const override;
    // The caption shows the seat and facing angles.
    void VojCompass1Change();

    TVojCompass *VojCompass1 = nullptr;
};

class TInputMemoFrame : public TInputFrameBase
{
    Q_OBJECT
public:
    explicit TInputMemoFrame(QWidget *AOwner = nullptr);
    void Init(const TProgInput &Input) override;
    void Read(TProgInput &Input) const override;
    // A tap on the editor asks for the on-screen keyboard.
    void TextMemoClick();

    QPlainTextEdit *TextMemo = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
};

class TInputDivinFrame : public TInputFrameBase
{
    Q_OBJECT
public:
    explicit TInputDivinFrame(QWidget *AOwner = nullptr);
    void Init(const TProgInput &Input) override;
    void Read(TProgInput &Input) const override;

    TVojDivinGrid *VojDivinGrid1 = nullptr;
};

class TInputListFrame : public TInputFrameBase
{
    Q_OBJECT
public:
    // VojSoft1 tells the interface style; the list takes the question's
    // colour only under a light one.
    explicit TInputListFrame(QWidget *AOwner = nullptr, TVojSoft *VojSoft1 = nullptr);
    void Init(const TProgInput &Input) override;
    void Read(TProgInput &Input) const override;

    QListWidget *MenuListView = nullptr;

private:
    TVojSoft *VojSoft_ = nullptr;
};
