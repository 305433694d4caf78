#include "shell/html/VojShowPage.h"

#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"

#include <QPointer>
#include <QWidget>

void ShowPageOver(TFrameField<THtmlViewFrame> &Viewer, QWidget *ViewerOwner, QObject *Context, QWidget *Panel,
                  const TPageShow &Page)
{
    THtmlViewFrame *view = Viewer.Ensure(ViewerOwner);
    view->LocalOnly = Page.LocalOnly;
    const TSysOp *op = CoreSoft ? CoreSoft->SysOp.get() : nullptr;
    QPointer<QWidget> panel = Panel;
    TFrameField<THtmlViewFrame> *viewer = &Viewer;
    view->ShowFrame(
        Page.Caption,
        [panel, viewer, Context](QObject *) {
            if (panel)
                panel->show();
            viewer->DeferRelease(Context);
        },
        QString(), Page.FileName, Page.Content, op && op->IsDocText(), op ? op->HtmlViewScale : 1.0f);
    if (Panel)
        Panel->hide();
}
