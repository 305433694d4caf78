// The name chart of the personal screen over the delivered dictionary: a
// name whose characters the dictionary knows fills every grid of the
// chart, the person, earth and total grids included.
#include "DictionaryFixture.h"

#include "screens/personal/FrmMpFate.h"

#include "charts/name/VojMpName.h"
#include "controls/paint/VojCustomPaint.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "support/Pictures.h"

#include "support/Pictures.h"

#include "charts/bazi/VojMpShowBase.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "core/settings/VojSysOp.h"

#include <QDir>

#include <algorithm>

namespace {

TEST_F(DictionaryTest, TheNameChartFillsEveryGridOfANameTheDictionaryKnows)
{
    soft->UseBirDB = true;
    TMyData &data = soft->MyData();
    data.NameSrc = QStringLiteral("陳大文");
    data.SurName = 1;
    data.FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
    soft->NowVojSoft = 6;
    soft->SysOp->LastMp[6] = 0;
    soft->AccName();
    // 陳 16, 大 3, 文 4 strokes: heaven 17, person 19, earth 7, total 23,
    // outer 5.
    const TNameLayout &layout = soft->VojFate->NameLayout;
    ASSERT_EQ(layout.NameAll, 3);
    const int grids[] = {17, 19, 7, 23, 5};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(layout.Layout[i].NumSrc, grids[i]) << i;
    TMpFateFrame frame;
    frame.ShowFrame(QString(), [](QObject *) {});
    const auto charts = frame.MpLayout->findChildren<TVojCustomPaint *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(charts.size(), 1);
    ASSERT_NE(dynamic_cast<TVojMpName *>(charts.front()), nullptr);
    testpics::Save(form.get(), QStringLiteral("name-chart-grids"));
    frame.CancelButtonClick();
}

// The chart's painting on a recording canvas.
struct TNameChartProbe : TVojMpName
{
    using TVojMpName::TVojMpName;
    QStringList Texts(const QSizeF &Size)
    {
        TRecordingCanvas canvas;
        DoPaintCanvas(this, canvas, QRectF(QPointF(0, 0), Size));
        return canvas.Texts();
    }
};

TEST_F(DictionaryTest, ANameWithCharactersTheDictionaryLacksSaysSoInsteadOfGrids)
{
    soft->UseBirDB = true;
    TMyData &data = soft->MyData();
    data.SurName = 1;
    data.FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
    soft->NowVojSoft = 6;
    soft->SysOp->LastMp[6] = 0;
    TNameChartProbe chart(nullptr, soft.get());
    const QString hexagramCaption = Translate(TermAt(Term::MpNameMisc, 19));
    const QString message = Translate(QStringLiteral("NameUnknownChars"));
    struct Case
    {
        const char *Name, *Unknown;
    };
    for (const Case &c : {Case{"王😀明🐉", "😀🐉"}, Case{"陳大文", ""}}) {
        SCOPED_TRACE(c.Name);
        data.NameSrc = QString::fromUtf8(c.Name);
        soft->AccName();
        const TNameLayout &layout = soft->VojFate->NameLayout;
        EXPECT_EQ(layout.Unknown, QString::fromUtf8(c.Unknown));
        const QStringList texts = chart.Texts(QSizeF(640, 880));
        const bool told = std::any_of(texts.begin(), texts.end(),
                                      [&](const QString &T) { return T == message.arg(QString::fromUtf8(c.Unknown)); });
        EXPECT_EQ(told, layout.Unknown.size() > 0);
        // The grids and the hexagram only for a name whose strokes are known.
        EXPECT_EQ(texts.contains(hexagramCaption), layout.Unknown.isEmpty());
        EXPECT_EQ(layout.Layout[NameTotal].NumSrc > 0, layout.Unknown.isEmpty());
    }
    data.NameSrc = QString::fromUtf8("王😀明🐉");
    soft->AccName();
    TMpFateFrame frame;
    frame.ShowFrame(QString(), [](QObject *) {});
    testpics::Save(form.get(), QStringLiteral("name-chart-unknown-characters"));
    frame.CancelButtonClick();
}

} // namespace
