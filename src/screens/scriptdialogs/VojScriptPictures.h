#pragma once
// The desktop's picture service of running programs: rings of the core
// object's compass model, the compass drawn onto a program's canvas or
// saved as a compass file, and chart controls drawn off screen and saved as
// pictures. Installed once at program start with the dialog service.
#include "script/interpreter/VojProgCanvas.h"

class QWidget;

class TScriptPictureService : public TProgPictureService
{
public:
    void ClearCompass(TVojSoft &Soft) override;
    void AddCompassRing(TVojSoft &Soft, const TProgCompassRing &Ring) override;
    void SetCompassAngle(TVojSoft &Soft, double Angle) override;
    void DrawCompass(TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, double Angle, double CenterSize) override;
    QByteArray CompassFile(TVojSoft &Soft, const QString &Name) override;
    bool SaveChartPicture(TVojSoft &Soft, int Kind, int Width, int Height, double Margin, const QString &File) override;

    // The chart control of a chart kind (1 to 7), owned by the caller.
    static QWidget *NewChartControl(TVojSoft &Soft, int Kind);
};

void InstallScriptPictures();
