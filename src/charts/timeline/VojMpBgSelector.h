#pragma once
// The common part of the three timeline selectors: a grid of timeline
// pillar cells over the control, one of which is selected. The selection
// follows the pointer while it is pressed and stays after the release, so
// every tap inside the control reaches OnSelClick.
#include "charts/timeline/VojMpBgBlock.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/graphics/VojTypes.h"

#include <QPoint>

class TVojDate;

class TVojMpBgSelector : public TVojMpBgTouch
{
public:
    TVojMpBgSelector(QWidget *AOwner, TVojSoft *VojSoft2);

    // The last layout over the control, for hit tests and the selection mark.
    TTextGrid TextGrid;
    // The date whose day stem is the fallback day master (not owned).
    TVojDate *ShowDate_ = nullptr;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void RepaintSelRectangle() override;
    void SelectAtPoint(float X, float Y) override;
    // The selection stays after a tap.
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;
    // Stores a changed selection and repaints (the picture stays).
    void ChangeSelection(int Slot);
    // Stores a changed layout value and rebuilds the picture.
    template <typename T>
    void ChangeLayout(T &Field, T Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        ShowUpdate();
    }

    // Columns and rows of the layout; cells are slots 0..Cells() - 1.
    virtual QPoint Layout() const = 0;
    virtual int Cells() const = 0;
    // The cell of a slot in reading order, before the flow order mirrors it.
    virtual QPoint ReadingCell(int Slot) const = 0;
    virtual void DrawCell(TCanvas &Canvas, const QRectF &Cell, int Slot, int DayMaster) = 0;
    // The selected slot, -1 for none; the selection is stored as the
    // subclass counts it.
    virtual int SelectedSlot() const = 0;
    virtual void StoreSlot(int Slot) = 0;
    // Run at the end of every rebuild.
    virtual void AfterCells() {}

    // The cell of a slot on the grid, mirrored when the flow order runs
    // from the right.
    QPoint CellOf(int Slot) const;
    // The day master of the cells: the engine's, else ShowDate_'s day stem.
    int CellDayMaster() const;
};
