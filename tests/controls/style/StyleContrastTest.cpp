// Every delivered style lets the user tell apart what must be told apart:
// a contrast ratio of at least 3:1 for each state pair, and the contrast
// style draws those states in exactly these colours.
#include "controls/style/VojContrastStyle.h"
#include "controls/style/VojStyleContrast.h"
#include "controls/style/VojStyleManager.h"

#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QStyleOption>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(StyleContrast, RatioOfKnownColours)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x25, 0x25, 0x25), QColor(0x26, 0x26, 0x26)), 1.0, 0.02);
}

TEST(StyleContrast, EveryDeliveredStyleTellsItsStatesApart)
{
    const QDir styles(testenv::SourceDir() + QStringLiteral("/data/style"));
    const QStringList files = styles.entryList({QStringLiteral("*.fsf")});
    ASSERT_GE(files.size(), 2);
    for (const QString &file : files) {
        const std::unique_ptr<QObject> root = TStyleManager::LoadStyleFile(styles.filePath(file));
        ASSERT_TRUE(root) << file.toStdString();
        for (const TStyleContrastPair &pair : StyleContrastPairs(root.get())) {
            ASSERT_TRUE(pair.Foreground.isValid() && pair.Background.isValid()) << pair.Name.toStdString();
            EXPECT_GE(ContrastRatio(pair.Foreground, pair.Background), 3.0)
                << file.toStdString() << ": " << pair.Name.toStdString() << " " << pair.Foreground.name().toStdString()
                << " on " << pair.Background.name().toStdString();
        }
    }
}

// The pixel at the middle of the left edge of a check box's box, and the
// middle of a checked button: the frame in the text colour, the fill in the
// selection colour.
TEST(StyleContrast, ContrastStyleDrawsTheStatesInTheStyleColours)
{
    TVojContrastStyle style;
    QPalette pal;
    pal.setColor(QPalette::Base, QColor(0x26, 0x26, 0x26));
    pal.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    pal.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    pal.setColor(QPalette::Highlight, QColor(0x64, 0xB5, 0xF6));
    QCheckBox box;
    box.setStyle(&style);
    box.setPalette(pal);
    box.resize(40, 30);
    const QImage boxPicture = box.grab().toImage();
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect indicator = style.subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    EXPECT_EQ(QColor(boxPicture.pixel(indicator.left(), indicator.center().y())).rgb(), QColor(0xF0, 0xF0, 0xF0).rgb());

    QToolButton button;
    button.setStyle(&style);
    button.setPalette(pal);
    button.setCheckable(true);
    button.setChecked(true);
    button.resize(60, 30);
    const QImage buttonPicture = button.grab().toImage();
    EXPECT_EQ(QColor(buttonPicture.pixel(5, 15)).rgb(), QColor(0x64, 0xB5, 0xF6).rgb());
}

// A checked button's label is drawn from a copy of the style option, which
// must be freed as the type it was made (the option has no virtual
// destructor): the text of both kinds of button shows in the selection's
// text colour.
TEST(StyleContrast, CheckedButtonLabelsTakeTheSelectionTextColour)
{
    TVojContrastStyle style;
    QPalette pal;
    pal.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    pal.setColor(QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    pal.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0x00));
    QToolButton tool;
    QPushButton push;
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(&tool), static_cast<QAbstractButton *>(&push)}) {
        button->setStyle(&style);
        button->setPalette(pal);
        button->setText(QStringLiteral("█████"));
        button->setCheckable(true);
        button->setChecked(true);
        button->resize(120, 40);
        const QImage picture = button->grab().toImage();
        bool yellow = false;
        for (int x = 0; x < picture.width() && !yellow; ++x)
            yellow = QColor(picture.pixel(x, picture.height() / 2)).rgb() == QColor(0xFF, 0xFF, 0x00).rgb();
        EXPECT_TRUE(yellow) << button->metaObject()->className();
    }
}

} // namespace
