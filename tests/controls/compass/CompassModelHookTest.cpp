// The core object's compass model: made through the factory the controls
// layer registers, owned and freed by the core object, absent without it.
#include "controls/compass/VojCompass.h"
#include "controls/compass/VojCompassModel.h"
#include "core/soft/VojSoft.h"
#include "support/ModulesEnvironment.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

// The modules a core object needs, for this test alone.
class CompassModelHook : public ::testing::Test
{
protected:
    void SetUp() override { modules.SetUp(); }
    void TearDown() override
    {
        UnregisterCompassModel();
        TVojSoft::ConstructionTrace = nullptr;
        modules.TearDown();
    }
    TModulesEnvironment modules;
};

TEST_F(CompassModelHook, CoreObjectOwnsTheRegisteredCompassModel)
{
    RegisterCompassModel();
    QStringList steps;
    TVojSoft::ConstructionTrace = [&](const QString &Step) { steps << Step; };
    QPointer<TVojCompass> model;
    {
        TVojSoft soft(1, false);
        model = SoftCompass(soft);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->parent(), nullptr);
        EXPECT_FALSE(model->isVisible());
        EXPECT_EQ(model->LayerCount(), 0);
        // Made after the house engine, before the person list.
        EXPECT_EQ(steps.indexOf("VojCompass"), steps.indexOf("VojHouse") + 1);
        // Scripts fill and draw it like any compass.
        model->InitCompass_Seat24(true);
        EXPECT_EQ(model->LayerCount(), 5);
        // Core and scripts turn and read the same plate through the core's
        // own face of it, kept in one turn either way.
        model->SetAngle(-30);
        EXPECT_DOUBLE_EQ(soft.VojCompass->Angle(), 330);
        soft.VojCompass->SetAngle(725);
        EXPECT_DOUBLE_EQ(model->Angle(), 5);
    }
    EXPECT_TRUE(model.isNull());
}

TEST_F(CompassModelHook, WithoutFactoryThereIsNoModel)
{
    UnregisterCompassModel();
    TVojSoft soft(1, false);
    EXPECT_EQ(soft.VojCompass, nullptr);
    EXPECT_EQ(SoftCompass(soft), nullptr);
}

} // namespace
