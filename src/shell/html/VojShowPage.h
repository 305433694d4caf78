#pragma once
// The one way a screen shows a page in its own HTML viewer: the viewer takes
// the settings, the screen's panel hides while the page shows and comes back
// when the viewer closes, and the viewer is released on the frame timer.
#include "shell/frames/VojFrameField.h"
#include "shell/html/FrmHtmlView.h"

#include <QString>

class QWidget;

struct TPageShow
{
    QString Caption, FileName, Content;
    bool LocalOnly = false; // script output: no JavaScript, local files only
};

void ShowPageOver(TFrameField<THtmlViewFrame> &Viewer, QWidget *ViewerOwner, QObject *Context, QWidget *Panel,
                  const TPageShow &Page);
