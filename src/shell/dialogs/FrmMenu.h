#pragma once
// The pop-up menu: a bubble with a list of entries that points at the
// control that opened it. Owners add entries (a text beginning with "-" is
// a group header), show the menu next to an anchor rectangle and read
// MenuIndex (-1: nothing chosen) and MenuButtonDown in their close handler.
// The menu closes on an item tap, Return on the highlighted item, a tap outside, Back, Esc, the menu key,
// and on any resize of the window after it has shown.
#include "shell/frames/VojFrame.h"

#include <QStringList>

class QListWidget;
class QListWidgetItem;
class TCalloutRectangle;
class TMenuRow;

class TMenuFrame : public TVojFrame
{
    Q_OBJECT
public:
    // Heights of the list's rows.
    static constexpr int ItemHeight = 44;
    static constexpr int HeaderHeight = 24;
    // The default interface style's file.
    static constexpr const char *DefaultStyleFile = "Android.fsf";

    explicit TMenuFrame(QWidget *AOwner = nullptr);

    QRectF DesRect;          // the anchor in form coordinates
    bool RsizeClose = false; // the next resize closes the menu
    int MenuCount = 0;       // ordinary items shown
    int HeaderCount = 0;     // group headers shown
    int MenuAll = -1;        // index of the last entry added
    QStringList MenuAry;
    QStringList MenuButtonAry;
    int MenuIndex = -1;          // result: the chosen entry, -1 for none
    bool MenuButtonDown = false; // result: the entry's button was tapped
    int Tag = 0;                 // the owner's base number

    void MenuClear();
    void AddMenu(const QString &Str, const QString &HaveButton = QString());
    // Shows or hides the rows' pictures (from the shared menu picture list).
    void ImageVisible(bool Visible1);
    // 0xFF000000 dark (after creation), 0xFFFFFFFF light; others nothing.
    void SetMenuColor(quint32 C);
    // The picture of row Index: ImageIndex of the shared menu list (0 marks
    // the current item), -1 for none. Rows are rebuilt by every showing.
    void SetItemImageIndex(int Index, int ImageIndex);

    // Shows the menu Width1 wide next to DesRect1; StyleFile1 is the
    // interface style in use. FullScreen1 changes nothing.
    void ShowFrame(TNotifyEvent DoClose1, const QRectF &DesRect1, float Width1, bool FullScreen1 = false,
                   const QString &StyleFile1 = QString());

    void FrameResize() override;
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;
    void FrameClick();
    void MenuListViewItemClickEx(int Row, bool OnButton);
    void MenuListViewButtonClick(int Row);

    TCalloutRectangle *MenuCalloutRectangle = nullptr;
    QListWidget *MenuListView = nullptr;

    // The item text colour of this showing (invalid when not set).
    QColor ItemTextColor() const { return textColor_; }
    TMenuRow *Row(int Index) const;

private:
    // The callout's width for the rows: Width1 at least, the window at most.
    int MenuWidth(float Width1) const;
    void SizeMenu();
    void RebuildList();
    void CloseMenu();
    QColor TextColorFor(const QString &StyleFile) const;

    bool imagesShown_ = false;
    QColor textColor_;
    QSize shownSize_;
};
