// The pop-up menu: entries and headers, choosing, closing, size and side.
#include "FrameHostFixture.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMenuRow.h"
#include "shell/frames/VojInterfaceStyle.h"

#include "controls/style/VojCalloutRectangle.h"
#include "controls/style/VojImageDM.h"
#include "controls/style/VojStyleManager.h"
#include "support/ContrastWalk.h"
#include "support/Pictures.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

class MenuFrameTest : public FrameHostTest
{
protected:
    void TearDown() override
    {
        menu.reset(); // before the form that carries it
        SetInterfaceStyleLight(std::nullopt);
        FrameHostTest::TearDown();
    }
    // Shows the menu with Entries next to Anchor; the close handler records
    // what the owner would read.
    void Show(const QStringList &Entries, const QRectF &Anchor, const QStringList &Buttons = {})
    {
        menu->MenuClear();
        for (int i = 0; i < Entries.size(); ++i)
            menu->AddMenu(Entries[i], Buttons.value(i));
        menu->ShowFrame([this](QObject *) { closes.push_back({menu->MenuIndex, menu->MenuButtonDown}); }, Anchor, 120);
    }
    void TapRow(int Index)
    {
        QCoreApplication::processEvents(); // the list places its rows
        TMenuRow *row = menu->Row(Index);
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(30, row->height() / 2));
    }

    std::unique_ptr<TMenuFrame> menu = std::make_unique<TMenuFrame>();
    std::vector<std::pair<int, bool>> closes;
};

const QRectF UpperAnchor(100, 50, 40, 30);
const QRectF LowerAnchor(100, 420, 40, 30);

TEST_F(MenuFrameTest, HeadersAndItemsCountTogether)
{
    Show({QStringLiteral("開啟"), QStringLiteral("-工具"), QStringLiteral("設定")}, UpperAnchor);
    EXPECT_EQ(menu->MenuAll, 2);
    EXPECT_EQ(menu->MenuCount, 2);
    EXPECT_EQ(menu->HeaderCount, 1);
    EXPECT_EQ(menu->Row(1)->Text->text(), QStringLiteral("工具"));
    EXPECT_TRUE(menu->Row(1)->IsHeader());
    EXPECT_EQ(menu->MenuIndex, -1);
    TapRow(2);
    EXPECT_EQ(closes, (std::vector<std::pair<int, bool>>{{2, false}}));
    Show({QStringLiteral("開啟"), QStringLiteral("-工具"), QStringLiteral("設定")}, UpperAnchor);
    TapRow(1); // a header is never a result
    EXPECT_EQ(closes.back(), (std::pair<int, bool>{-1, false}));
}

TEST_F(MenuFrameTest, AnEntrysButtonIsReportedApartFromItsText)
{
    const QStringList entries{QStringLiteral("甲"), QStringLiteral("乙")};
    const QStringList buttons{QStringLiteral("刪除"), QString()};
    Show(entries, UpperAnchor, buttons);
    EXPECT_TRUE(menu->Row(0)->Button->isVisibleTo(menu->Row(0)));
    EXPECT_FALSE(menu->Row(1)->Button->isVisibleTo(menu->Row(1)));
    QTest::mouseClick(menu->Row(0)->Button, Qt::LeftButton);
    Show(entries, UpperAnchor, buttons);
    TapRow(0);
    EXPECT_EQ(closes, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}}));
}

TEST_F(MenuFrameTest, ResizeTapOutsideAndKeysCloseWithNothingChosen)
{
    const QStringList entries{QStringLiteral("甲"), QStringLiteral("乙")};
    Show(entries, UpperAnchor);
    form->resize(480, 320);
    Show(entries, UpperAnchor);
    QTest::mouseClick(menu->BackRectangle, Qt::LeftButton, {}, QPoint(5, 300));
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Back, Qt::Key_Menu}) {
        Show(entries, UpperAnchor);
        ClickKey(key);
    }
    EXPECT_EQ(closes, (std::vector<std::pair<int, bool>>(5, {-1, false})));
    EXPECT_TRUE(formKeys.empty());
    // Once closed, a resize closes nothing more.
    form->resize(320, 480);
    EXPECT_EQ(closes.size(), 5u);
}

struct SideCase
{
    QRectF Anchor;
    int Entries;
    int ListHeight;
    int Top;
    TCalloutPosition Pointer;
};

class MenuSideTable : public MenuFrameTest, public ::testing::WithParamInterface<SideCase>
{};

TEST_P(MenuSideTable, OpensOnTheSideWithRoom)
{
    const SideCase c = GetParam();
    QStringList entries;
    for (int i = 0; i < c.Entries; ++i)
        entries.append(i == 1 ? QStringLiteral("-群組") : QStringLiteral("項目%1").arg(i));
    Show(entries, c.Anchor);
    EXPECT_EQ(menu->MenuListView->height(), c.ListHeight);
    EXPECT_EQ(menu->MenuCalloutRectangle->height(), c.ListHeight + 21); // callout 11 + 10
    EXPECT_EQ(menu->MenuCalloutRectangle->y(), c.Top);
    EXPECT_EQ(menu->MenuCalloutRectangle->CalloutPosition(), c.Pointer);
}

INSTANTIATE_TEST_SUITE_P(Anchors, MenuSideTable,
                         ::testing::Values(
                             // Three entries (two items of 44, a header of 24): 112 high.
                             SideCase{UpperAnchor, 3, 112, 80, TCalloutPosition::Top},
                             SideCase{LowerAnchor, 3, 112, 420 - 133, TCalloutPosition::Bottom},
                             // Twelve entries need 11 x 44 + 24 = 508: shortened to the room less 26.
                             SideCase{UpperAnchor, 12, 400 - 21 - 5, 80, TCalloutPosition::Top},
                             SideCase{LowerAnchor, 12, 420 - 21 - 5, 5, TCalloutPosition::Bottom}));

TEST_F(MenuFrameTest, ItemTextColourFollowsTheStyleAndReadsOnTheBubble)
{
    // The style's colour, as far lighter or darker as it must be to reach
    // 4.5:1 on the dark bubble: its hue is kept, a colour that reads already
    // is kept whole.
    struct Row
    {
        bool Light;
        QString StyleFile;
        quint32 Designed;
        bool Kept;
    };
    for (const Row &r :
         {Row{true, QStringLiteral("Light.fsf"), 0xFF000000, false},
          Row{false, QStringLiteral("Dark.fsf"), 0xFFFFFFFF, true},
          Row{true, QStringLiteral("Android.fsf"), 0xFFFFFF00, true}, Row{false, QString(), 0xFF0000FF, false}}) {
        SCOPED_TRACE(r.StyleFile.toStdString());
        SetInterfaceStyleLight(r.Light);
        menu->MenuClear();
        menu->AddMenu(QStringLiteral("甲"));
        menu->ShowFrame({}, UpperAnchor, 120, false, r.StyleFile);
        const QColor colour = menu->ItemTextColor();
        const QColor designed = QColor::fromRgba(r.Designed);
        EXPECT_GE(ContrastRatio(colour, menu->MenuCalloutRectangle->FillColor()), 4.5) << colour.name().toStdString();
        EXPECT_EQ(colour.rgba() == r.Designed, r.Kept) << colour.name().toStdString();
        EXPECT_EQ(colour.hslHue(), designed.hslHue());
        const QLabel *text = menu->Row(0)->Text;
        EXPECT_EQ(text->palette().color(text->foregroundRole()), colour);
        menu->FrameClick();
    }
}

TEST_F(MenuFrameTest, EveryTextOfAMenuReadsInBothDeliveredStyles)
{
    // Items, a header, a row's button and a chosen row, as the main form
    // shows them with each delivered style's file.
    for (const QString &style : contrastwalk::DeliveredStyles) {
        SCOPED_TRACE(style.toStdString());
        const contrastwalk::TDeliveredStyle delivered(style);
        ASSERT_TRUE(delivered.Loaded);
        SetInterfaceStyleLight(style == QLatin1String("Light"));
        menu->MenuClear();
        for (const QString &entry : {QStringLiteral("開啟"), QStringLiteral("-工具"), QStringLiteral("設定"),
                                     QStringLiteral("Backup records")})
            menu->AddMenu(entry, entry == QStringLiteral("設定") ? QStringLiteral("刪除") : QString());
        menu->ShowFrame({}, UpperAnchor, 160, false, style + QStringLiteral(".fsf"));
        menu->MenuListView->setCurrentRow(3);
        const QStringList faint = contrastwalk::Faint(menu.get());
        EXPECT_TRUE(faint.isEmpty()) << faint.join(QLatin1Char('\n')).toStdString();
        testpics::Save(form.get(), QStringLiteral("menu-") + style);
        menu->FrameClick();
    }
}

TEST_F(MenuFrameTest, ColourPresetsAndPictures)
{
    EXPECT_EQ(menu->MenuCalloutRectangle->FillColor().rgba(), 0xFF595959u); // dark after creation
    menu->SetMenuColor(0xFFFFFFFF);
    EXPECT_EQ(menu->MenuCalloutRectangle->FillColor().rgba(), 0xFFFFFFFFu);
    menu->SetMenuColor(0xFF123456); // not a preset: nothing changes
    EXPECT_EQ(menu->MenuCalloutRectangle->FillColor().rgba(), 0xFFFFFFFFu);
    InitImageDM();
    menu->ImageVisible(true);
    Show({QStringLiteral("甲"), QStringLiteral("乙")}, UpperAnchor);
    menu->SetItemImageIndex(1, 0);
    EXPECT_TRUE(menu->Row(1)->Image->isVisibleTo(menu->Row(1)));
    EXPECT_FALSE(menu->Row(0)->Image->isVisibleTo(menu->Row(0)));
    EXPECT_EQ(menu->Row(1)->Text->x(), 30); // 20 further right with pictures shown
    menu->ImageVisible(false);
    EXPECT_EQ(menu->Row(1)->Text->x(), 8);
    DoneImageDM();
}

} // namespace
