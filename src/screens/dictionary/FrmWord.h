#pragma once
// The page of one character: its dictionary fields as rows (a tap edits a
// row in place, by a text query or a drop-down list) and, when the
// documentation database is open, its Kangxi entry. OK hands the edited
// record back to the opener, which writes it; Cancel drops the edits.
#include "screens/dictionary/VojWordOpItems.h"

#include "shell/frames/VojFrame.h"

#include <functional>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QUrl;
class TTopToolBar;

class TWordFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TWordFrame(QWidget *AOwner = nullptr);
    ~TWordFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TCharCode U);
    void OkButtonClick();
    void CancelButtonClick();
    void OpListViewItemClickEx(QListWidgetItem *Item);
    void OpCBChange(int Index);
    // A tapped link of the Kangxi page: only an http or https address goes
    // to the browser (false for anything else).
    bool HtPanel1LinkClick(const QUrl &Url);

    // The text query of a text row: Caption, the current text; true with
    // the entered text on OK. Tests may replace it.
    using TInputQuery = std::function<bool(const QString &Caption, QString &Value)>;
    static void SetInputQuery(TInputQuery Query);

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QTabWidget *WordTabControl = nullptr;
    QWidget *WordTab = nullptr;
    QWidget *KangXiTab = nullptr;
    QListWidget *OpListView = nullptr;
    QComboBox *OpCB = nullptr;
    QTextBrowser *HtPanel1 = nullptr;

    TVojWord VojWord1;
    TOpList OpList;
    TWordOpItem *NowOpItem = nullptr;
    bool NowEdit = false;

private:
    void FillRows();
    void ShowValues();
    void ShowKangXi();
};

// The Kangxi page of a character's Kangxi text.
QString KangXiPage(const QString &KXDoc, float HtmlViewScale, const QString &FontFamily);
