// Trees: the fall away from a script's "position" (along (1, 0) from the tree's own), the drawn
// direction and spin from the synchronised generator, the end of the fall (fallen, the dust on the
// ground, the deletion after the fade), the definition's fx check, the saved flag, and the scene
// functions "ZQ_Fallen" and "Spawn" called from entity scripts.
#include "Game/EntityExtenders/Tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/SceneScriptFunctions.h"
#include "Game/EntityExtenders/SoftDeleter.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Random.h"
#include "engine/dda/Context.h"
#include "engine/entity/Entity.h"
#include "engine/entity/NotifyScript.h"
#include "engine/entity/Physics.h"
#include "engine/scene/Land.h"

namespace {

using Game::Nature::Tree;

// Fells its tree while the script notification "fell" is delivered, as the woodcutter's script does.
class Feller : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "feller";
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new Feller; }
    // Subscribing waits for the notification sent after attaching; from then on "fell" reaches
    // OnNotifyScript.
    void OnNotify(xEntity::eNotify& notify) override {
        if (notify.Code() == xEntity::NC_AfterAttach::ID) NotifyScript(eNamedId("fell"));
    }
    // FallDown takes no argument, so it has to run while the script notification is being
    // delivered for the tree to find its "position". The owner must carry a tree extender, as the
    // result is used unchecked.
    void OnNotifyScript(const xEntity::eNotifyScript&) override { Game::FindExtender<Tree>(Owner())->FallDown(); }
};

// Records what "ZQ_Fallen" answers for the notifying entity.
class AskFallen : public xScene::eFunctionScene {
public:
    // Keeps three outcomes apart: "none" for an empty result, "true" only for a value that reads
    // as a true boolean, and "false" for the rest.
    void Call() override {
        xDda::eValue result;
        xScene::CallSceneFunction("ZQ_Fallen", "", &result);
        bool fallen = false;
        answers.push_back(result.Empty() ? "none" : (result.Get(fallen) && fallen ? "true" : "false"));
    }
    // Static because a new AskFallen is made through the registered factory, so an instance could
    // not hand its answers to the test. SetUp clears the list.
    static inline std::vector<std::string> answers;
};

// Scripts in the definitions connect the tests to the code: "fell" makes Feller drop the tree,
// "ask" records the answer of "ZQ_Fallen", and "hit" and "escape" call "Spawn". The scene function
// registry is rebuilt for each test, with AskFallen added beside the game's own functions.
class TreeTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Utility::RegisterEntityExtender<Feller>();
        xScene::eFC_Scene::Reset();
        Game::RegisterSceneScriptFunctions();
        xScene::eFC_Scene::Register(ask);
        AskFallen::answers.clear();
        Define("tree_fall_dust", "{radius 0.5}");
        // The fx name is written in mixed case on purpose, while the dust is defined in lower
        // case; the name must be normalised to find it.
        Define("oak", R"({physics {pillar}} {extenders {"tree_extender" {fadetime 3.0} {fx "Tree_Fall_Dust"} {elapsedtime 3.0}} {"feller"}}
                         {scripts {on "ask" "AskFallen"} {on "hit" "Spawn" {entity "tree_fall_dust"} {effector "x"}}
                                  {on "escape" "Spawn" {entity "../tree_fall_dust"}}})");
        Define("stone", R"({scripts {on "ask" "AskFallen"}})");
        GameMode(true);
    }
    void TearDown() override {
        // Takes AskFallen out of the registry again while the fixture's ask member still exists.
        xScene::eFC_Scene::Reset();
        UnitFixture::TearDown();
    }
    xEntity::eEntity* SpawnAt(const std::string& id, const Vec3& at) {
        return xEntity::eSpawn(xEntity::xRaw::eId(id)).World(&xScene::eScene::the->World()).Position(at).Entity();
    }
    static xEntity::xPhysics::eRigidBody& BodyOf(xEntity::eEntity* e) {
        return Game::FindExtender<xEntity::xPhysics::eSimulator>(e)->Body();
    }
    // With a null from, the notification carries no "position" at all, which is a different case
    // from a position equal to the tree's own.
    static void Fell(xEntity::eEntity* tree, const Vec3* from) {
        xEntity::eNotifyScript fell(eNamedId("fell"));
        if (from) fell.SetVec3("position", *from);
        fell.Send(tree);
    }
    static int Count(const std::string& id) {
        int count = 0;
        for (const xEntity::eEntity* e : xScene::eScene::the->Entities()) count += e && !e->Deleted() && e->RawId().Text() == id;
        return count;
    }
    // Returns every answer since SetUp, not just the newest, so a second call yields two entries.
    static std::vector<std::string> Ask(xEntity::eEntity* entity) {
        xEntity::eNotifyScript(eNamedId("ask")).Send(entity);
        return AskFallen::answers;
    }

    xDda::eFunctionInfo ask{"AskFallen", [] { return static_cast<xDda::eFunction*>(new AskFallen); }};
};

TEST_F(TreeTest, ATreeFallsAwayFromThePositionAndAlongOneZeroFromItsOwn) {
    const float minSpin = 1.0681416f;
    xEntity::eEntity* oak = SpawnAt("oak", {10, 0, 0});
    const Vec3 west{5, 0, 0};
    Fell(oak, &west);
    // The spin axis lies at right angles to the fall direction (hx, hy), as (-hy, hx). From (5, 0)
    // to the oak at (10, 0) the direction is (1, 0), so the spin is purely about +y.
    const Vec3 spin = BodyOf(oak).angularVelocity;
    EXPECT_FLOAT_EQ(spin.x, 0.0f);
    EXPECT_GE(spin.y, minSpin) << "tips its top towards +x";
    // The bound is the minimum plus the widest 24-bit draw: 16777216 × 7.490141e-8 is about
    // 1.2566, and 1.0681 + 1.2566 is about 2.3248.
    EXPECT_LT(spin.y, 2.3247787f);
    EXPECT_EQ(BodyOf(oak).linearDamping, 0.0f);
    EXPECT_NE(Game::FindExtender<Game::SoftDeleter>(oak), nullptr) << "the deletion is scheduled before the fall";

    xEntity::eEntity* other = SpawnAt("oak", {3, 3, 0});
    const Vec3 own{3, 3, 0};
    Fell(other, &own);
    // With no distance to take a direction from, the fall uses (1, 0) and a spin of exactly 1,
    // below the minimum of the drawn speeds.
    EXPECT_EQ(BodyOf(other).angularVelocity, Vec3(0, 1, 0)) << "(1, 0) unscaled";
}

TEST_F(TreeTest, WithoutAPositionTheDirectionAndSpinAreFourDrawsOfTheSharedGenerator) {
    xEntity::eEntity* oak = SpawnAt("oak", {0, 0, 0});
    // Seeded after the spawn, so whatever spawning draws cannot shift the sequence. The copy then
    // runs ahead through the same numbers.
    xRnd::randomizer->state = 777;
    xRnd::eGenerator copy = *xRnd::randomizer;
    // The order z, y, x and then the speed is part of the check: the same draws taken in another
    // order would give a different fall and split synchronised games.
    const float z = copy.SignedUnit();
    const float y = copy.SignedUnit();
    const float x = copy.SignedUnit();
    const float speed = static_cast<float>(copy.Next()) * 7.490141e-8f + 1.0681416f;
    Fell(oak, nullptr);
    // Equal states show that the fall took exactly these four draws and no more.
    EXPECT_EQ(xRnd::randomizer->state, copy.state);
    const float length = std::sqrt(x * x + y * y + z * z);
    const float hx = x / length;
    const float hy = y / length;
    // The direction is normalised in three dimensions but only its horizontal part is used, so
    // dividing by that part's length makes the spin exactly as large as the drawn speed.
    const float scale = speed / std::sqrt(hx * hx + hy * hy);
    const Vec3 spin = BodyOf(oak).angularVelocity;
    EXPECT_NEAR(spin.x, -hy * scale, 1e-5f);
    EXPECT_NEAR(spin.y, hx * scale, 1e-5f);
}

TEST_F(TreeTest, TheFallenTreeSpawnsItsDustOnTheGroundAndGoesAfterTheFade) {
    xScene::xLand::eLand::Get()->SetHeight(2.0f);
    xEntity::eEntity* oak = SpawnAt("oak", {4, 5, 2});
    // The tree deletes itself during this test, so the soft link tells whether the raw oak pointer
    // may still be used.
    const eSoftLink<xEntity::eEntity> alive(oak);
    EXPECT_EQ(Ask(oak), (std::vector<std::string>{"false"}));
    const Vec3 from{0, 5, 0};
    Fell(oak, &from);
    // Runs up to 100 steps of 50 ms, 5 seconds, and stops at the first quant that finds the tree
    // fallen. The link is tested before oak is touched.
    for (int i = 0; i < 100 && alive.Get() && !Game::FindExtender<Tree>(oak)->Fallen(); ++i) Quant(1, 50);
    ASSERT_TRUE(alive.Get() && Game::FindExtender<Tree>(oak)->Fallen());
    ASSERT_EQ(Count("tree_fall_dust"), 1);
    for (const xEntity::eEntity* e : xScene::eScene::the->Entities()) {
        if (e && e->RawId().Text() == "tree_fall_dust") {
            EXPECT_EQ(e->Position(), Vec3(4, 5, 2));
        }
    }
    EXPECT_EQ(Ask(oak), (std::vector<std::string>{"false", "true"}));
    // The fade lasts 3 seconds from the end of the fall: 59 steps make 2.95 s, two more make 3.05
    // s. A deletion still counted from the start of the fall would come too early for the first
    // check.
    Quant(59, 50);
    EXPECT_NE(alive.Get(), nullptr) << "fading";
    Quant(2, 50);
    EXPECT_EQ(alive.Get(), nullptr) << "gone after the fade that the end of the fall scheduled again";
}

TEST_F(TreeTest, ZQFallenAnswersFalseForANonTreeAndNothingOutsideAScript) {
    EXPECT_EQ(Ask(SpawnAt("stone", {0, 0, 0})), (std::vector<std::string>{"false"}));
    xDda::eValue result;
    // The call itself succeeds, as the function is known, but with no notifying entity there is
    // nothing to answer for.
    EXPECT_TRUE(xScene::CallSceneFunction("ZQ_Fallen", "", &result));
    EXPECT_TRUE(result.Empty());
}

TEST_F(TreeTest, SpawnMakesItsEntityAtThePositionOrTheOriginAndNeverOutsideTheRepository) {
    xEntity::eEntity* oak = SpawnAt("oak", {9, 9, 0});
    xEntity::eNotifyScript hit(eNamedId("hit"));
    hit.SetVec3("position", {1, 2, 0});
    hit.Send(oak);
    // The second hit has no position, so its dust lands at the origin and not at the oak's own (9,
    // 9, 0).
    xEntity::eNotifyScript(eNamedId("hit")).Send(oak);
    std::vector<Vec3> at;
    for (const xEntity::eEntity* e : xScene::eScene::the->Entities())
        if (e && e->RawId().Text() == "tree_fall_dust") at.push_back(e->Position());
    EXPECT_EQ(at, (std::vector<Vec3>{{1, 2, 0}, {0, 0, 0}}));
    xEntity::eNotifyScript(eNamedId("escape")).Send(oak);
    // Still the two from the hits: a name that climbs out with ".." makes no entity.
    EXPECT_EQ(Count("tree_fall_dust"), 2);

    xDda::eValue result;
    EXPECT_TRUE(xScene::CallSceneFunction("Spawn", "{entity \"tree_fall_dust\"}", &result));
    EXPECT_TRUE(result.Empty()) << "outside a notification";
    EXPECT_EQ(Count("tree_fall_dust"), 2);
}

TEST_F(TreeTest, TheDefinitionReportsAMissingFxAndTheFallenFlagIsSavedWhenItDiffers) {
    xConsole::eCapture console;
    // In the raw string the doubled backslash is an escape of the definition's text, so the name
    // read is "no\Such_Dust". The stored fx turns this into lower case with a forward slash, while
    // the error message keeps the spelling as written.
    Define("pine", R"({extenders {"tree_extender" {fx "no\\Such_Dust"}}})");
    const Tree* pine = PrototypeOf<Tree>("pine");
    ASSERT_NE(pine, nullptr);
    EXPECT_EQ(pine->Fx().Text(), "no/such_dust");
    EXPECT_NE(console.Text().find("Error while loading tree extender. Fx \"no\\Such_Dust\" not found"), std::string::npos) << console.Text();

    const Tree* prototype = PrototypeOf<Tree>("oak");
    EXPECT_EQ(prototype->FadeTime(), 3.0f);
    EXPECT_EQ(prototype->Fx().Text(), "tree_fall_dust");
    Tree fallen;
    fallen.MakeInstance(prototype, 0);
    // A tree equal to its prototype stores nothing. Once fallen is true, that flag is all that is
    // written, without the fade time or fx that the definition already gives.
    EXPECT_EQ(StoreOf(fallen, prototype), "");
    LoadInto(fallen, "{fallen true}");
    std::string text;
    EXPECT_TRUE(RoundTrip(fallen, prototype, &text));
    EXPECT_EQ(text, "{fallen true}\n");
}

}  // namespace
