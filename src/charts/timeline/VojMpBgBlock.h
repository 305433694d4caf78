#pragma once
// What every block of the four-pillar charts shares: the core object it
// reads the natal engine, the person and the settings through (not owned),
// and what a tap does once the owner has heard of it.
#include "controls/paint/VojCustomPaint.h"
#include "controls/paint/VojTouchPaint.h"

#include <functional>

class TSysOp;
class TVojFate;
class TVojSoft;
class TPillar;

// Reports a selected pillar: the selector and the pillar.
using TOnNowPPEvent = std::function<void(QObject *Sender, const TPillar &PP1)>;

class TMpBgSoftRef
{
public:
    explicit TMpBgSoftRef(TVojSoft *VojSoft2) : VojSoft_(VojSoft2) {}
    virtual ~TMpBgSoftRef() { VojSoft_ = nullptr; }

    TVojSoft *VojSoft_ = nullptr;

protected:
    TVojFate &Fate() const;
    TSysOp &SysOp() const;
    // The natal engine's effective day master for the person's own date.
    int DayMaster() const;
};

// A block that only paints.
class TVojMpBgPaint : public TVojCustomPaint, public TMpBgSoftRef
{
public:
    TVojMpBgPaint(QWidget *AOwner, TVojSoft *VojSoft2) : TVojCustomPaint(AOwner), TMpBgSoftRef(VojSoft2) {}
};

// A block that reacts to taps. A release while the selection mark shows
// fires the owner's OnSelClick, hides the mark and runs OnTapped (and a
// rebuild when TapRebuilds is set).
class TVojMpBgTouch : public TVojTouchPaint, public TMpBgSoftRef
{
public:
    TVojMpBgTouch(QWidget *AOwner, TVojSoft *VojSoft2) : TVojTouchPaint(AOwner), TMpBgSoftRef(VojSoft2) {}

protected:
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;
    virtual void OnTapped() {}
    bool TapRebuilds = false;
};

// An event of a composite that a block's taps fire: stored in the
// composite's field and given to the block as its OnSelClick.
void ForwardClick(TNotifyEvent &Field, TVojTouchPaint *Block, TNotifyEvent Value);
