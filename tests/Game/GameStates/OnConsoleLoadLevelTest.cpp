#include "Game/GameStates/OnConsoleLoadLevel.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "Game/GameStates/StringPairEventData.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Property.h"
#include "engine/io/Repository.h"
#include "engine/scene/Extender.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "support/BoxCapture.h"
#include "support/GameBlockStandIns.h"
#include "support/SampleData.h"

namespace {

class OnConsoleLoadLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        xIo::xRepository::Reset();
        ASSERT_TRUE(TestSupport::MountSampleData()) << "TARVANE_SAMPLE_DATA is not set";
        Reset();
    }
    // The stand-ins leave with the test: the game's own registration, which other tests of this
    // program make once, would otherwise find their names taken and the sample would load without
    // the game's players and kingdoms.
    void TearDown() override {
        Clear();
        xIo::xRepository::Reset();
    }
    static void Clear() {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        xEntity::eProperty::ResetForTests();
        xScene::eExtender::ResetRegistry();
    }
    static void Reset() {
        Clear();
        xScene::RegisterScene();
        // The sample mission's kingdoms and players are not what this area reads.
        TestSupport::RegisterGameBlockStandIns();
    }
};

TEST_F(OnConsoleLoadLevelTest, LoadsTheLocationMadeOfBothTexts) {
    GameStates::OnConsoleLoadLevel(eEvent(7000183, new Game::StringPairEventData("single_missions/sample", "sample")));
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_EQ(xScene::eScene::the->Location(), xScene::eLocation("single_missions/sample:sample"));
}

TEST_F(OnConsoleLoadLevelTest, ALevelThatIsNotThereIsReportedByTheEngine) {
    xDebug::eCapture reports;
    GameStates::OnConsoleLoadLevel(eEvent(7000183, new Game::StringPairEventData("single_missions", "nowhere")));
    EXPECT_FALSE(reports.Errors().empty());
}

TEST_F(OnConsoleLoadLevelTest, AnEventWithoutTheTextsIsAssertedAndLoadsNothing) {
    TestSupport::BoxCapture boxes(xPlatform::IDCANCEL);
    GameStates::OnConsoleLoadLevel(eEvent(7000183));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find("data"), std::string::npos);
    EXPECT_EQ(xScene::eScene::the, nullptr);
}

}  // namespace
