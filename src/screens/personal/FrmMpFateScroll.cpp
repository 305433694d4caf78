#include "screens/personal/FrmMpFate.h"
#include "screens/personal/VojDragScroll.h"

#include "controls/paint/VojCustomPaint.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

void TMpFateFrame::AttachChart(TVojCustomPaint *Chart)
{
    if (Chart->minimumHeight() <= 0) {
        Chart->setParent(MpLayout);
        MpLayout->layout()->addWidget(Chart);
        return;
    }
    if (!MpScrollBox) {
        MpScrollBox = new QScrollArea(MpLayout);
        MpScrollBox->setObjectName(QStringLiteral("MpScrollBox"));
        MpScrollBox->setFrameShape(QFrame::NoFrame);
        MpScrollBox->setWidgetResizable(true);
        MpScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The wheel and the scroll bar move the chart; a finger drags it,
        // and so does a mouse drag up or down, while a tap still selects.
        QScroller::grabGesture(MpScrollBox->viewport(), QScroller::TouchGesture);
        MpDragScroll = new TDragScroll(MpScrollBox);
        MpLayout->layout()->addWidget(MpScrollBox);
    }
    MpScrollBox->setWidget(Chart);
    MpDragScroll->Watch(Chart);
    MpScrollBox->verticalScrollBar()->setValue(0);
    MpScrollBox->show();
}

void TMpFateFrame::TakeChartOut(TVojCustomPaint *Chart)
{
    if (MpScrollBox && MpScrollBox->widget() == Chart) {
        MpDragScroll->Release(Chart);
        MpScrollBox->takeWidget();
        MpScrollBox->hide();
        return;
    }
    MpLayout->layout()->removeWidget(Chart);
}
