/*
 * Turns charts into pictures for saving or laying over a photo, and serves the title question,
 * memo writes and option sections around them. Both picture functions change the live widget, draw
 * it and then put back part of its state, so the order of their steps matters. The memo and
 * section functions turn the database or settings exceptions they catch into a plain failure
 * result.
 */
#include "screens/chart/VojChartOutput.h"

#include "screens/chart/FrmChartScreen.h"

#include "shell/dialogs/FrmListView.h"

#include "charts/house/VojMpHouse.h"
#include "controls/compass/VojCompass.h"
#include "controls/paint/VojWidgetHelper.h"
#include "core/db/VojDB.h"
#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSettingsError.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojScreenScaleScope.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QInputDialog>
#include <QPainter>
#include <QWidget>

#include <exception>

QRectF ChartMenuAnchor(const QWidget *Widget)
{
    // The position is relative to the top-level window, not to the screen.
    const QWidget *top = Widget->window();
    return QRectF(Widget->mapTo(top, QPoint(0, 0)), QSizeF(Widget->size()));
}

float ChartMenuScale(const TVojSoft &Soft)
{
    return Soft.SysOp->FontScale > 0 ? Soft.SysOp->FontScale : 1;
}

QImage ChartPicture(const TVojSoft &Soft, QWidget *Source, bool IsPage)
{
    if (!Source)
        return QImage();
    ShowWaitIndicator();
    const TSideMargins &m = Soft.SysOp->SnapMpMarginScale;
    // Lines and texts of a chart at print resolution.
    const float scale = IsPage ? 1.0f : 300.0f / 96.0f;
    // A paper ratio gives the picture the paper's proportions.
    const QRect geometry = Source->geometry();
    // The widget itself takes the paper's proportions for the drawing, which is why its geometry
    // was saved first. At 300/96 = 3.125, a chart 800 wide is drawn 2500 wide before margins.
    const QSize paper = TChartScreenFrame::PaperPictureSize(Source->size(), Soft.SysOp->PaperScale);
    if (paper != Source->size())
        Source->resize(paper);
    QImage picture;
    {
        // The scope object lives to the end of this block, so the geometry is put back while the
        // print scale is still in force.
        const TScreenScaleScope printScale(scale);
        picture = ScreenshotScale(*Source, scale, QMarginsF(m.Left, m.Top, m.Right, m.Bottom), 0xFFFFFFFF);
        Source->setGeometry(geometry);
    }
    HideWaitIndicator();
    return picture;
}

namespace {
// The side of the chart's picture laid over a photo, before the drawing
// scale.
constexpr int OverlaySide = 600;
} // namespace

QImage ChartOverlayPicture(TVojCustomPaint &Chart, TVojCompass *Luopan, double Angle)
{
    // Both colours are read before they are overwritten, as they are put back after the drawing.
    // The size is not: the chart is still 600 x 600 on return.
    const TAlphaColor ground = Chart.BackgroundColor();
    const TAlphaColor face = Luopan ? Luopan->Color() : 0;
    auto *plan = qobject_cast<TVojMpHouse *>(&Chart);
    if (plan)
        plan->SetTransparent(true);
    Chart.SetBackgroundColor(0);
    if (Luopan) {
        Luopan->SetColor(0);
        // A seat of exactly 60 degrees is drawn a tenth of a degree on.
        Luopan->SetAngle(qFuzzyCompare(Angle, 60.0) ? 60.1 : Angle);
    }
    Chart.resize(OverlaySide, OverlaySide);
    Chart.ShowUpdate();
    // A luopan fits itself to its rings as it rebuilds; the picture is
    // fitted to the control when drawn.
    Chart.resize(OverlaySide, OverlaySide);
    const float scale = ScreenScale();
    // The picture is taken while the grounds are still transparent, so the shadow follows the
    // drawn shapes and not a filled square. At a drawing scale of 2 it is 1200 x 1200.
    QImage picture = WithDropShadow(Chart.ScreenshotScale(scale, QMarginsF(), 0), scale);
    if (plan)
        plan->SetTransparent(false);
    Chart.SetBackgroundColor(ground);
    if (Luopan) {
        Luopan->SetColor(face);
        Luopan->SetAngle(Angle);
    }
    return picture;
}

QImage WithDropShadow(const QImage &Picture, float Scale)
{
    if (Picture.isNull())
        return Picture;
    QGraphicsScene scene;
    auto *item = scene.addPixmap(QPixmap::fromImage(Picture));
    // The item takes ownership of the effect and the scene that of the item, so both go with the
    // local scene.
    auto *shadow = new QGraphicsDropShadowEffect;
    shadow->setColor(QColor(0, 0, 0, 153));
    // Offset and blur grow with the picture: at Scale 2 the shadow is moved by 6 pixels and
    // blurred over 16.
    shadow->setOffset(3 * Scale, 3 * Scale);
    shadow->setBlurRadius(8 * Scale);
    item->setGraphicsEffect(shadow);
    // The result keeps the picture's size, so shadow falling past the right or bottom edge is cut
    // off.
    QImage out(Picture.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    const QRectF whole(QPointF(0, 0), QSizeF(Picture.size()));
    scene.render(&painter, whole, whole);
    return out;
}

void AskChartItemText(QWidget *Parent, const QString &Preset, std::function<void(const QString &)> Done)
{
    auto *dialog = new QInputDialog(Parent);
    dialog->setObjectName(QStringLiteral("ItemTextQuery"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The question is the dialog's caption; its one field has no prompt.
    dialog->setWindowTitle(Translate(QStringLiteral("InputItemText")));
    dialog->setLabelText(QString());
    dialog->setTextValue(Preset);
    // The signal comes only on acceptance, so Done is not called after a cancel. With Parent as
    // context, the connection also ends when Parent is destroyed.
    QObject::connect(dialog, &QInputDialog::textValueSelected, Parent,
                     [Done = std::move(Done)](const QString &Text) { Done(Text); });
    dialog->open();
}

bool WriteChartMemo(TVojSoft &Soft, const QString &Table, const QString &Column, const QString &Text, int Key)
{
    // Only the fixed table and column names of the chart records reach the
    // statement; the text and the key travel as bound values.
    bool knownTable = false;
    // SQL cannot bind a table or column name, so Table must equal a name in ModuleTable. Rows
    // without a table are skipped, or an empty Table would match them.
    for (const TVojSoftData &row : ModuleTable)
        knownTable = knownTable || (!row.BirsDB.isEmpty() && row.BirsDB == Table);
    const bool knownColumn = Column == QLatin1String("tMemo") || Column == QLatin1String("tUndergo") ||
                             Column == QLatin1String("tNote");
    TSQLiteConnection *connection = Soft.VojDB ? Soft.VojDB->VojBirDB() : nullptr;
    if (!knownTable || !knownColumn || !connection || !connection->Connected())
        return false;
    try {
        TSQLiteQueryPtr query;
        // The column name doubles as the parameter name: tMemo gives "SET tMemo=:tMemo WHERE
        // iKey=:iKey".
        RunSQL(connection, query,
               QStringLiteral("UPDATE ") + Table + QStringLiteral(" SET ") + Column + QStringLiteral("=:") + Column +
                   QStringLiteral(" WHERE iKey=:iKey"),
               {{Column, Text}, {QStringLiteral("iKey"), Key}});
    } catch (const EVojDBError &) {
        return false;
    }
    return true;
}

void ShowOptionSections(TListViewFrame &Frame, const TVojSoft &Soft, quint32 Colour,
                        std::function<void(QObject *)> Done)
{
    Frame.ListViewType = 1;
    // The flags come as std::vector<bool> and are copied by iterator into the QList that InitList
    // takes.
    const std::vector<bool> selected = Soft.SysOp->MpOpSectItemSel();
    Frame.InitList(Soft.SysOp->MpOpSectItemAry(), QList<bool>(selected.begin(), selected.end()), false,
                   Translate(QStringLiteral("MenuOp")));
    Frame.ShowFrame(Translate(QStringLiteral("Option")), std::move(Done), Colour, 300, 300, QString(), true);
}

QString ApplyOptionSection(TVojSoft &Soft, int Chosen, QString &Error)
{
    // The message is fetched before the switch, while the settings still stand on the previous
    // section.
    const QString message = Soft.SysOp->MpOpSectSwitchMsg(Chosen);
    // Failure arrives either as a false return, with Error passed along by pointer, or as an
    // exception whose text is copied into Error. Both end in an empty message, which the caller
    // can test.
    try {
        if (!Soft.OpSectSwitch(Chosen, &Error))
            return QString();
    } catch (const EVojSettingsError &e) {
        Error = e.Message();
        return QString();
    } catch (const std::exception &e) {
        Error = QString::fromUtf8(e.what());
        return QString();
    }
    return message;
}
