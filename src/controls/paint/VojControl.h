#pragma once
// The base of the program's own controls: a widget whose picture is rebuilt
// on request (ShowUpdate), with an update bracket that holds rebuilds back,
// and the picture and layout helpers of every widget.
#include "foundation/graphics/VojCanvasTypes.h"

#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QWidget>
#include <functional>

class QObject;

// An event that only names its sender.
using TNotifyEvent = std::function<void(QObject *Sender)>;

class TVojControl : public QWidget
{
    Q_OBJECT

public:
    explicit TVojControl(QWidget *AOwner = nullptr);

    // Rebuilds the control's picture; nothing in this class. The owner of a
    // chart calls it after changing what the chart shows.
    virtual void ShowUpdate() {}

    // While inside a BeginUpdate / EndUpdate bracket, ShowUpdate is held
    // back; leaving the outermost bracket runs it once when it was asked for.
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }

    // Whether the last rebuild of the picture failed (it could not be
    // allocated or its drawing raised); the previous picture then stays.
    virtual bool PictureFailed() const { return false; }

    // R with each side moved inward by the matching contents margin times
    // ScreenScale.
    QRectF ScalePaddingRect(const QRectF &R) const;

    // The helpers of VojWidgetHelper.h applied to this control.
    QImage ScreenshotScale(float RetinaScale, const QMarginsF &MarginScale, TAlphaColor BackColor1);
    QList<QMarginsF> InitMarginScale(const QRectF &DesRect) const;
    void MarginScale(const QRectF &DesRect, const QList<QMarginsF> &Scales);

protected:
    // For ShowUpdate overrides: true (and the rebuild remembered for the end
    // of the bracket) while inside an update bracket.
    bool DeferShowUpdate();

private:
    int FUpdateCount = 0;
    bool FShowUpdatePending = false;
};
