// Scene-extender registration and life: indexes, lookups, Init/Destroy order, game mode events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DebugCapture.h"
#include "engine/core/EventLog.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/SceneEvents.h"
#include "engine/scene/State.h"
#include "SceneTestSupport.h"

namespace {

// Registers small traced extenders beside the engine's own, builds scenes from them and checks
// indexes, lookups, life order and game mode events. Each Named type writes its Init and Destroy
// into one shared trace, which the fixture empties before a test. A record has to be registered
// before the scene is constructed, because the scene creates its instances from the registry at
// that moment. The static lookups then go to the current scene.
std::vector<std::string>& ExtenderTrace() {
    static std::vector<std::string> trace;
    return trace;
}

// Each NAME makes a separate type with its own static_info, so one template gives several
// independent records.
template <const char* NAME>
class Named : public xScene::eExtender {
public:
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    void Init() override { ExtenderTrace().push_back(std::string("Init ") + NAME); }
    void Destroy() override { ExtenderTrace().push_back(std::string("Destroy ") + NAME); }
    static xScene::eExtender* Create() { return new Named; }
};
template <const char* NAME>
xScene::eExtender::eIR_Info Named<NAME>::static_info;

// A named array is needed here: a string literal cannot be a template argument.
constexpr char kOne[] = "One";
constexpr char kTwo[] = "two";
using One = Named<kOne>;
using Two = Named<kTwo>;

class ExtenderTest : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The trace outlives the tests, and closing an earlier test's scene may have added Destroy
        // lines to it.
        ExtenderTrace().clear();
    }
};

TEST_F(ExtenderTest, IndexIsThePositionInTheList) {
    // With an empty registry One and Two take places 0 and 1, ahead of the engine's records, whose
    // quant control then gets 2. The -1 passed in is replaced by the position.
    xScene::eExtender::ResetRegistry();
    xScene::eExtender::RegisterStaticInfo(One::static_info, {-1, "One", &One::Create, nullptr, 0});
    xScene::eExtender::RegisterStaticInfo(Two::static_info, {-1, "two", &Two::Create, nullptr, 1});
    xScene::RegisterScene();
    EXPECT_EQ(One::static_info.index, 0);
    EXPECT_EQ(Two::static_info.index, 1);
    EXPECT_EQ(xScene::eQuantControl::static_info.index, 2);
    EXPECT_EQ(One::static_info.flag, 0);
    // Again: nothing moves.
    xScene::eExtender::RegisterStaticInfo(One::static_info, {-1, "One", &One::Create, nullptr, 0});
    EXPECT_EQ(One::static_info.index, 0);
    // One, Two and eleven records of the engine; the repeated registration added none.
    EXPECT_EQ(xScene::eExtender::IR_Infos().Count(), 13u);
    // The name is compared without regard to case, and the result is the registered object itself,
    // not a copy.
    EXPECT_EQ(xScene::eExtender::FindInfo("ONE"), &One::static_info);
}

TEST_F(ExtenderTest, LookupsNeedAScene) {
    xScene::eExtender::RegisterStaticInfo(One::static_info, {-1, "One", &One::Create, nullptr, 1});
    EXPECT_EQ(xScene::eExtender::SE_Get(One::static_info), nullptr);
    auto* scene = new xScene::eScene();
    xScene::eExtender* one = xScene::eExtender::SE_Get(One::static_info);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(xScene::eExtender::SE_Find(One::static_info.index), one);
    EXPECT_EQ(scene->Extenders().E_Find("one"), one);
    EXPECT_STREQ(one->Name(), "One");
    EXPECT_EQ(scene->Extenders().E_Find("nothing"), nullptr);
    EXPECT_EQ(xScene::eExtender::SE_Find(99), nullptr);
    // A record registered after the scene was built has no instance in it.
    xScene::eExtender::RegisterStaticInfo(Two::static_info, {-1, "two", &Two::Create, nullptr, 1});
    EXPECT_EQ(xScene::eExtender::SE_Get(Two::static_info), nullptr);
}

TEST_F(ExtenderTest, InitInRegistrationOrderDestroyLastFirst) {
    xScene::eExtender::RegisterStaticInfo(One::static_info, {-1, "One", &One::Create, nullptr, 1});
    xScene::eExtender::RegisterStaticInfo(Two::static_info, {-1, "two", &Two::Create, nullptr, 1});
    new xScene::eScene();
    xScene::Close();
    const std::vector<std::string> expected = {"Init One", "Init two", "Destroy two", "Destroy One"};
    EXPECT_EQ(ExtenderTrace(), expected);
    EXPECT_EQ(xScene::eScene::the, nullptr);
}

TEST_F(ExtenderTest, FailedCreationIsReportedAndLeavesAnEmptyPlace) {
    // Static because the registry keeps the record's address after this function has returned.
    static xScene::eExtender::eIR_Info failing;
    xScene::eExtender::RegisterStaticInfo(failing, {-1, "failing", [] { return static_cast<xScene::eExtender*>(nullptr); }, nullptr, 1});
    xScene::eExtender::RegisterStaticInfo(Two::static_info, {-1, "two", &Two::Create, nullptr, 1});
    xDebug::eCapture capture;
    auto* scene = new xScene::eScene();
    ASSERT_EQ(capture.Reports().size(), 1u);
    EXPECT_NE(capture.Reports()[0].text.find("\"failing\""), std::string::npos);
    EXPECT_EQ(xScene::eExtender::SE_Get(failing), nullptr);
    EXPECT_NE(xScene::eExtender::SE_Get(Two::static_info), nullptr);
    // The null instance keeps its place. Leaving it out would move Two down by one, and its index
    // would no longer lead to it.
    EXPECT_EQ(scene->Extenders().Count(), static_cast<int>(xScene::eExtender::IR_Infos().Count()));
}

TEST_F(ExtenderTest, GameModeSendsItsEventsOnChangeOnly) {
    auto* scene = new xScene::eScene();
    eEventLog::Clear();
    eEventLog::Enable(true);
    scene->GameMode(true);
    // The mode is already on, so this call sends nothing and only one evGameModeSet is expected.
    scene->GameMode(true);
    EXPECT_TRUE(xScene::state.GameMode());
    scene->GameMode(false);
    eEventLog::Enable(false);
    const std::vector<int> expected = {xScene::evGameModeSet, xScene::evGameModeReset};
    EXPECT_EQ(eEventLog::Ids(), expected);
    EXPECT_TRUE(xScene::state.SceneExist());
    // A scene exists, but no level was loaded into it, so the state is not ready.
    EXPECT_FALSE(xScene::state.Ready());
}

}  // namespace
