#pragma once
// The frame of every composite four-pillar chart: it creates its blocks as
// child controls (later ones lie on top), places them on a cell grid in
// every paint, draws its background and a thick outline, and passes
// rebuilds and the picture switch on to the blocks. A hidden block (the
// timeline's months lie hidden over its detail strip until a year is
// chosen) is not rebuilt with the others: nobody sees its picture, which
// costs as much as a visible block's. It is rebuilt when it is shown.
#include "charts/timeline/VojMpBgBlock.h"
#include "foundation/graphics/VojTextGrid.h"

#include <QEvent>
#include <QList>
#include <QSet>

// Places a child on the cell block (X, Y, W, H) of Grid (control units).
void PlaceBlock(QWidget *Block, const TTextGrid &Grid, double X, double Y, double W, double H);

template <typename TBase>
class TVojMpBgCompositeT : public TBase, public TMpBgSoftRef
{
public:
    TVojMpBgCompositeT(QWidget *AOwner, TVojSoft *VojSoft2) : TBase(AOwner), TMpBgSoftRef(VojSoft2) {}

    // The composite's own picture, then every block in creation order. A
    // block that the new layout resized is still rebuilt only once.
    void ShowUpdate() override
    {
        for (TVojCustomPaint *block : FBlocks)
            block->BeginUpdate();
        TBase::ShowUpdate();
        UpdateBlocks();
        for (TVojCustomPaint *block : FBlocks)
            block->EndUpdate();
    }
    void SetUseBitmap(bool Value) override
    {
        TBase::SetUseBitmap(Value);
        for (TVojCustomPaint *block : FBlocks)
            block->SetUseBitmap(Value);
    }
    const QList<TVojCustomPaint *> &Blocks() const { return FBlocks; }
    // Rows of the cell grid the blocks are placed on.
    int GridRows() const { return GridY; }

protected:
    // Creates a block owned by the composite and remembers it.
    template <typename TBlock>
    TBlock *AddBlock()
    {
        auto *block = new TBlock(this, VojSoft_);
        FBlocks.append(block);
        block->installEventFilter(this);
        return block;
    }
    // Rebuilds a block now, or, while it is hidden, once it is shown.
    void UpdateBlock(TVojCustomPaint *Block)
    {
        if (Block->isHidden()) {
            FStale.insert(Block);
            return;
        }
        FStale.remove(Block);
        Block->ShowUpdate();
    }
    // A block is shown (to its parent, whether or not the composite is on
    // screen yet) within setVisible, before anyone can look at its picture.
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::ShowToParent && FStale.remove(Watched))
            static_cast<TVojCustomPaint *>(Watched)->ShowUpdate();
        return TBase::eventFilter(Watched, Event);
    }
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override
    {
        TBase::DoPaintCanvas(Sender, Canvas, ARect);
        BeforeBlocks(Canvas, ARect);
        LayoutBlocks(TTextGrid(QRectF(this->rect()), GridX, GridY, GridMargin, false));
        TTextGrid(ARect, GridX, GridY, GridMargin, false).DrawBorder(Canvas, 3, 0);
    }
    // Rebuilds the blocks after the composite's own picture.
    virtual void UpdateBlocks()
    {
        for (TVojCustomPaint *block : FBlocks)
            UpdateBlock(block);
    }
    // What the composite draws under its blocks; nothing by default.
    virtual void BeforeBlocks(TCanvas &, const QRectF &) {}
    // Gives every block its bounds on Grid, laid over the control.
    virtual void LayoutBlocks(const TTextGrid &Grid) = 0;

    int GridX = 14, GridY = 22;
    double GridMargin = 0.5;

private:
    QList<TVojCustomPaint *> FBlocks;
    // Hidden blocks that missed a rebuild.
    QSet<QObject *> FStale;
};

using TVojMpBgComposite = TVojMpBgCompositeT<TVojCustomPaint>;
