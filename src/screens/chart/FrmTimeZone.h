#pragma once
// The zone list: every zone of the zone dictionary by its display name, with
// a search box; OK stores the chosen zone in the caller's place and zone.
#include "shell/frames/VojFrame.h"

class QLineEdit;
class QListWidget;
class QToolButton;
class TTopToolBar;
class TVojTimeZone;

class TTimeZoneFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TTimeZoneFrame(QWidget *AOwner = nullptr);

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TVojTimeZone *VojTimeZone1);

    void OkButtonClick();
    void CancelButtonClick();
    void SearchEditChange(const QString &Text);

    TVojTimeZone *VojTimeZone_ = nullptr; // not owned
    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QLineEdit *SearchEdit = nullptr;
    QListWidget *TimeZoneListView = nullptr;

private:
    void FillList();
};
