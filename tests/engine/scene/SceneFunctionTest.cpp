// Entity scripts calling scene functions by name: parameters from the definition, the notifying
// entity, the result, and unknown functions.
#include <gtest/gtest.h>

#include "engine/core/DebugCapture.h"
#include "engine/dda/Context.h"
#include "engine/dda/Exchange.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/NotifyScript.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/SceneFunction.h"
#include "SceneTestSupport.h"

namespace {

using namespace SceneTest;

// Spawns its "entity" at the notification's "position" for the notifying entity; answers the new
// entity's id.
class SpawnHere : public xScene::eFunctionScene {
public:
    // Ties the definition key "entity" to the member of the same name, so {entity "hero_warrior"}
    // has filled it before Call reads it.
    void Parameters() override { xDda::Exchange("entity", entity); }
    void Call() override {
        const xEntity::eNotifyScript* notify = xEntity::eNotifyScript::Current();
        // Needs a running notification and a target. Without them it returns before touching the
        // value, so the caller's result stays empty; the direct call below relies on this.
        if (!notify || !notify->IsValidForDdaCall(0) || !Target()) return;
        xEntity::eEntity* made = xEntity::eSpawn(xEntity::xRaw::eId(entity)).Position(notify->GetVec3("position"))
                                     .Spawner(xEntity::eNotifyScript::Entity(), true);
        // The result is set only when the spawn succeeded, while the call is recorded either way.
        if (made) xDda::eContext::current->value.Set(static_cast<int>(made->Id().Value()));
        calls.push_back(entity + " for " + std::to_string(xEntity::eNotifyScript::Entity()->Id().Value()));
    }
    std::string entity;
    // Static because the tests never hold the instance, which the factory in the fixture creates.
    // It outlives each test, so SetUp clears it.
    static inline std::vector<std::string> calls;
};

class SceneFunctionTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Empties the registry first, so that SpawnHere is the only scene function registered here
        // and "zq_no_function" is unknown.
        xScene::eFC_Scene::Reset();
        xScene::eFC_Scene::Register(info);
        SpawnHere::calls.clear();
        ASSERT_TRUE(Load("single_missions/sample"));
        // Two scripts answer the same "hit": the first names a registered function, the second an
        // unknown one. One notification thus covers both success and failure, and shows that one
        // does not stop the other.
        auto reader = xIo::xSdl::eReader::FromText(
            "{scripts {on \"hit\" \"SpawnHere\" {entity \"hero_warrior\"}} {on \"hit\" \"zq_no_function\"}}", "dummy.def");
        xEntity::xRaw::Install(xEntity::xRaw::eId("dummy"), reader);
    }
    void TearDown() override {
        // Emptied while the fixture still exists, since the registered info is one of its members.
        xScene::eFC_Scene::Reset();
        SceneFixture::TearDown();
    }
    xDda::eFunctionInfo info{"SpawnHere", [] { return static_cast<xDda::eFunction*>(new SpawnHere); }};
};

TEST_F(SceneFunctionTest, AScriptCallsTheFunctionForTheNotifyingEntity) {
    xEntity::eEntity* dummy = xEntity::eSpawn(xEntity::xRaw::eId("dummy"));
    ASSERT_NE(dummy, nullptr);
    // Counted after the dummy is spawned, so the number is also the index at which the next entity
    // appears.
    const int before = xScene::eScene::the->EntityCount();
    xDebug::eCapture capture;
    xEntity::eNotifyScript hit(eNamedId("hit"));
    // Set before Send, because SpawnHere reads "position" while the notification is being sent.
    hit.SetVec3("position", {7, 8, 0});
    hit.Send(dummy);
    EXPECT_EQ(SpawnHere::calls, (std::vector<std::string>{"hero_warrior for " + std::to_string(dummy->Id().Value())}));
    ASSERT_EQ(xScene::eScene::the->EntityCount(), before + 1);
    EXPECT_EQ(xScene::eScene::the->Entity(before)->Position(), Vec3(7, 8, 0));
    // Exactly one error: the registered function must not report anything, and the unknown one
    // reports once.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0].text, "scene function \"zq_no_function\" is not registered");
    EXPECT_FALSE(hit.IsValidForDdaCall(0)) << "only while the scripts run";

    // Another notification runs nothing.
    xEntity::eNotifyScript other(eNamedId("fallen"));
    other.Send(dummy);
    EXPECT_EQ(SpawnHere::calls.size(), 1u);
}

TEST_F(SceneFunctionTest, CalledDirectlyWithParametersAndAResult) {
    xDda::eValue result;
    // Outside a notification the function does nothing: no result.
    EXPECT_TRUE(xScene::CallSceneFunction("spawnhere", "{entity \"tavern_sign\"}", &result));
    EXPECT_TRUE(result.Empty());
    xDebug::eCapture capture;
    // The closing brace is missing, so the parameters cannot be read and the call answers false.
    // The capture begins after the first call and sees only this failure.
    EXPECT_FALSE(xScene::CallSceneFunction("SpawnHere", "{entity 1 2", &result));
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].text.find("scene function \"SpawnHere\" failed"), std::string::npos);
}

}  // namespace
