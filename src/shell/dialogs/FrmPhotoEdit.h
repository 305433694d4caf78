#pragma once
// The photo editor: the picture turned by up to 15 degrees either way, a
// selection with grab handles (optionally held to an aspect ratio) marking
// the part to keep; OK replaces the owner's picture with the turned and
// cropped result, Cancel leaves it. The owner sets PhotoBitmap before
// ShowFrame and keeps the picture; the frame only writes into it.
#include "shell/frames/VojFrame.h"

#include <QImage>

class QSlider;
class QToolButton;
class TCanvas;
class TCalloutRectangle;
class TVojSelection;

class TPhotoEditFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TPhotoEditFrame(QWidget *AOwner = nullptr);

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);

    // The picture edited; not owned.
    QImage *PhotoBitmap = nullptr;
    // The ratio the selection keeps, both -1 for free.
    float NowRatioX = -1, NowRatioY = -1;
    bool FirstRun = true;

    void OkButtonClick();
    void CancelButtonClick();
    void ResetButtonClick();
    void RotateTrackBarChange();
    void RatioButtonClick();
    // A ratio button's text "W:H" (or the free button's) chosen.
    void RatioSBClick(const QString &Text);
    void Layout1Resize();
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;
    void FrameResize() override;

    // Draws part S of Bitmap into D turned by Angle degrees about D's centre
    // and enlarged so that the turned picture still covers D.
    static void DrawRotatedBitmap(TCanvas &Canvas, const QImage &Bitmap, const QRectF &S, const QRectF &D,
                                  double Angle);
    // The enlargement: 1 + |Angle| x long side / short side / 60.
    static double RotateZoom(const QSizeF &S, double Angle);
    // The largest rectangle of ratio RX:RY centred in a picture of Size.
    static QRectF FitRatio(const QSizeF &Size, double RX, double RY);

    QToolButton *OkButton = nullptr, *CancelButton = nullptr;
    QToolButton *RatioButton = nullptr, *ResetButton = nullptr;
    QSlider *RotateTrackBar = nullptr;
    QWidget *Layout1 = nullptr, *PhotoLayout = nullptr, *PhotoPaintBox = nullptr;
    QWidget *RatioBackRectangle = nullptr;
    // The bubble of the ratio buttons, pointing down at RatioButton.
    TCalloutRectangle *RatioCalloutRectangle = nullptr;
    TVojSelection *Selection1 = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void BuildPhotoToolBar(QWidget *Bar);
    void BuildRatioPicker();
    void PaintPhoto();
    // Display pixels per picture pixel.
    double DisplayScale() const;
};
