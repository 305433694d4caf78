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

#include <QDir>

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

} // namespace
