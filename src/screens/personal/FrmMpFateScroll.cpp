#include "screens/personal/FrmMpFate.h"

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
        // The wheel and the scroll bar move the chart; a finger drags it.
        // A mouse drag stays the chart's own (its marks follow the pointer).
        QScroller::grabGesture(MpScrollBox->viewport(), QScroller::TouchGesture);
        MpLayout->layout()->addWidget(MpScrollBox);
    }
    MpScrollBox->setWidget(Chart);
    MpScrollBox->verticalScrollBar()->setValue(0);
    MpScrollBox->show();
}

void TMpFateFrame::DetachChart(TVojCustomPaint *Chart)
{
    if (MpScrollBox && MpScrollBox->widget() == Chart) {
        MpScrollBox->takeWidget();
        MpScrollBox->hide();
        return;
    }
    MpLayout->layout()->removeWidget(Chart);
}
