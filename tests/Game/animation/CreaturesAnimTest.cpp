// Creature idles: the pauses, the guide the creature spawns and follows, water and the ground,
// game mode only, and the guide going with the creature.
#include "Game/animation/CreaturesAnim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>

#include "Game/animation/AnimNotifier.h"
#include "Game/animation/AnimationStart.h"
#include "Game/animation/AnimationFixture.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Land.h"
#include "support/MessageOf.h"

namespace {

using namespace AnimationTest;
using Game::Animation::CreaturesAnim;

constexpr const char* GUIDE = R"({skeleton {bone "root" {bone "traectory_point" {at 2.0 0.0 5.0}}}}
{animations {clip "hop" {length 1.0}}}
{extenders {"anim_notifier"}})";

class CreaturesAnimTest : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        Define("traectory", GUIDE);
        Define("rabbit", Creature("{hydrophobia}"));
        Define("frog", Creature(""));
        Define("statue", R"({skeleton {bone "root"}} {animations {clip "idle" {length 0.1}}}
                           {extenders {"creatures_anim" {min 0.1} {max 0.2}}})");
        land = xScene::xLand::eLand::Get();
        ASSERT_NE(land, nullptr);
    }
    static std::string Creature(const std::string& keys) {
        return R"({skeleton {bone "root"}} {animations {clip "idle" {length 0.1}} {clip "walk" {length 0.5}}}
                  {extenders {"creatures_anim" {anims "hop"} {offset 0.25} {min 0.1} {max 0.2} )" + keys + "}}";
    }
    xEntity::eEntity* SpawnAt(const char* id, const Vec3& position) {
        return xEntity::eSpawn(xEntity::xRaw::eId(id)).Position(position).World(&xScene::eScene::the->World());
    }
    static CreaturesAnim* Of(xEntity::eEntity* entity) { return xEntity::Extender<CreaturesAnim>(entity); }

    xScene::xLand::eLand* land = nullptr;
};

TEST_F(CreaturesAnimTest, PausesAreTenthsBetweenMinAndMax) {
    std::set<long> seen;
    for (int i = 0; i < 500; ++i) seen.insert(std::lround(Game::Animation::RandomStep(1.0f, 2.0f) * 10.0f));
    EXPECT_EQ(seen, (std::set<long>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(Game::Animation::RandomAnimName({}), eTag());
}

TEST_F(CreaturesAnimTest, ACreatureSpawnsItsGuideOnTheGroundAndIdlesInGameModeOnly) {
    land->SetHeight(1.0f);
    xEntity::eEntity* rabbit = SpawnAt("rabbit", Vec3(10.0f, 10.0f, 7.0f));
    CreaturesAnim* creature = Of(rabbit);
    ASSERT_NE(creature, nullptr);
    EXPECT_FLOAT_EQ(rabbit->Position().z, 1.25f) << "the ground plus its offset";
    xEntity::eEntity* guide = creature->Guide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(xEntity::Name(guide), "traectory");
    EXPECT_FALSE(guide->Storeable());
    EXPECT_EQ(xEntity::Extender<Game::Animation::AnimNotifier>(guide)->creature, rabbit->Id());

    Quant(5);
    EXPECT_EQ(creature->Phase(), CreaturesAnim::NewCycle) << "the editor does not cycle";
    GameMode(true);
    Quant();
    EXPECT_EQ(creature->Phase(), CreaturesAnim::Waiting);
    EXPECT_NE(xEntity::Animations(rabbit)->Find(eTag("idle")), nullptr);
    const float pause = creature->PauseLeft();
    EXPECT_TRUE(std::fabs(pause - 0.1f) < 1e-6f || std::fabs(pause - 0.19f) < 1e-6f || (pause > 0.1f && pause < 0.19f));
}

TEST_F(CreaturesAnimTest, ACreatureFollowsItsTrajectoryOverTheGround) {
    land->SetHeight(1.0f);
    xEntity::eEntity* frog = SpawnAt("frog", Vec3(10.0f, 10.0f, 0.0f));
    GameMode(true);
    ASSERT_TRUE(QuantUntil([&] { return Of(frog)->Phase() == CreaturesAnim::Moving; }));
    Quant();
    // The bone lies 2 ahead and 5 up: the frog stands 2 ahead, on the ground plus its offset.
    EXPECT_FLOAT_EQ(frog->Position().x, 12.0f);
    EXPECT_FLOAT_EQ(frog->Position().y, 10.0f);
    EXPECT_FLOAT_EQ(frog->Position().z, 1.25f);
    EXPECT_NE(xEntity::Animations(frog)->Find(eTag("walk")), nullptr);
    // Water does not stop it.
    land->SetWater(true, 5.0f);
    Quant();
    EXPECT_EQ(Of(frog)->Phase(), CreaturesAnim::Moving);
    // Its trajectory ends: a new cycle, the walk stopped.
    ASSERT_TRUE(QuantUntil([&] { return Of(frog)->Phase() == CreaturesAnim::Waiting; }));
    EXPECT_EQ(xEntity::Animations(frog)->Find(eTag("walk")), nullptr);
    EXPECT_FALSE(xEntity::Animations(Of(frog)->Guide())->Running());
}

TEST_F(CreaturesAnimTest, AHydrophobicCreatureStopsAtWater) {
    xEntity::eEntity* rabbit = SpawnAt("rabbit", Vec3(10.0f, 10.0f, 0.0f));
    GameMode(true);
    ASSERT_TRUE(QuantUntil([&] { return Of(rabbit)->Phase() == CreaturesAnim::Moving; }));
    Quant();
    EXPECT_FLOAT_EQ(rabbit->Position().x, 12.0f);
    land->SetWater(true, 5.0f);
    Quant();
    EXPECT_EQ(Of(rabbit)->Phase(), CreaturesAnim::Waiting) << "stopped and idling again";
    EXPECT_FLOAT_EQ(rabbit->Position().x, 12.0f);
    EXPECT_EQ(xEntity::Animations(rabbit)->Find(eTag("walk")), nullptr);
}

TEST_F(CreaturesAnimTest, ACreatureWithoutTrajectoriesNeverMoves) {
    xEntity::eEntity* statue = SpawnAt("statue", Vec3(3.0f, 4.0f, 0.0f));
    GameMode(true);
    Quant(200);
    EXPECT_FLOAT_EQ(statue->Position().x, 3.0f);
    EXPECT_NE(Of(statue)->Phase(), CreaturesAnim::Moving);
}

// What a creature does, quant by quant: its phase, the pause left, where it stands and what the
// shared generator has drawn.
struct Step {
    int phase;
    float pause;
    Vec3 position;
    uint32_t draws;
    bool operator==(const Step&) const = default;
};

void PrintTo(const Step& s, std::ostream* os) {
    *os << "{phase " << s.phase << ", pause " << s.pause << ", at " << s.position.x << " " << s.position.y << ", draws "
        << s.draws << "}";
}

// A creature saved in the middle of its cycle and restored (the clock and the generator put back
// as a restore puts them) goes on quant by quant as the saved one did: it waits out the pause left
// without a new draw and walks the rest of its trajectory from where the guide set out; the saved
// form comes back unchanged. A save without the cycle (older) begins a new one.
TEST_F(CreaturesAnimTest, ARestoredCreatureGoesOnWithItsCycleAsTheSavedOne) {
    Define("hopper", Creature("{rand}"));
    const auto play = [&](xEntity::eEntity* creature, int quanta) {
        std::vector<Step> steps;
        const eSoftLink<xEntity::eEntity> alive(creature);
        for (int i = 0; i < quanta && alive.Get(); ++i) {
            Quant();
            steps.push_back({Of(creature)->Phase(), Of(creature)->PauseLeft(), creature->Position(), xRnd::synced.Counter()});
        }
        return steps;
    };
    const auto store = [](xEntity::eEntity* entity) {
        return StoreText([&](xIo::xSdl::eWriter& w) { entity->Store(w); });
    };
    const auto restore = [](const std::string& saved) {
        auto reader = xIo::xSdl::eReader::FromText(saved, "@/saves/test.sav");
        reader.StrictWalks(true);
        reader.EnterBlock();
        return xEntity::LoadEntity(reader, &xScene::eScene::the->World());
    };
    // A walk leaves the creature mirrored (the trajectory bone's placement), which its heading
    // alone does not give back: the next walk turns from it.
    const struct {
        const char* name;
        int walks;                    // walked to their ends first
        CreaturesAnim::ePhase phase;  // reached, then a few quanta more, before the save
        int more;
    } cases[] = {{"pausing", 0, CreaturesAnim::Waiting, 2},
                 {"walking", 0, CreaturesAnim::Moving, 20},
                 {"pausing after a walk", 1, CreaturesAnim::Waiting, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameMode(true);
        xEntity::eEntity* hopper = SpawnAt("hopper", Vec3(10.0f, 10.0f, 0.0f));
        for (int walk = 0; walk < c.walks; ++walk) {
            ASSERT_TRUE(QuantUntil([&] { return Of(hopper)->Phase() == CreaturesAnim::Moving; }));
            ASSERT_TRUE(QuantUntil([&] { return Of(hopper)->Phase() != CreaturesAnim::Moving; }));
        }
        ASSERT_TRUE(QuantUntil([&] { return Of(hopper)->Phase() == c.phase; }));
        Quant(c.more);
        ASSERT_EQ(Of(hopper)->Phase(), c.phase);
        const std::string saved = store(hopper);
        EXPECT_NE(saved.find("{cycle"), std::string::npos) << saved;
        const uint32_t clock = eQuantImpl::current;
        const xRnd::eGenerator generator = xRnd::synced;
        const std::vector<Step> straight = play(hopper, 200);

        xEntity::Delete(hopper, 0);
        Quant();
        eQuantImpl::current = clock;
        xRnd::synced = generator;
        xEntity::eEntity* restored = restore(saved);
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(store(restored), saved);
        EXPECT_EQ(play(restored, 200), straight);
        xEntity::Delete(restored, 0);
        Quant();
    }
    // An older save: no cycle, so the creature begins one at its first quant.
    xEntity::eEntity* hopper = SpawnAt("hopper", Vec3(10.0f, 10.0f, 0.0f));
    std::string older = store(hopper);
    EXPECT_EQ(older.find("{cycle"), std::string::npos) << "nothing begun, nothing saved: " << older;
    xEntity::Delete(hopper, 0);
    Quant();
    xEntity::eEntity* restored = restore(older);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(Of(restored)->Phase(), CreaturesAnim::NewCycle);
    Quant();
    EXPECT_EQ(Of(restored)->Phase(), CreaturesAnim::Waiting);
}

TEST_F(CreaturesAnimTest, TheGuideGoesWithTheCreature) {
    xEntity::eEntity* rabbit = SpawnAt("rabbit", Vec3(10.0f, 10.0f, 0.0f));
    const eEntityObjectId guideId = Of(rabbit)->Guide()->Id();
    xEntity::Delete(rabbit, 0);
    EXPECT_EQ(xScene::eScene::the->FindEntity(guideId), nullptr);
    Quant();
}

// The game writes a cycle whole (its phase, pause left and matrix) and its animators are the
// creature's own clips: a saved cycle that lacks one of those or names an animator the creature
// lacks is none the game wrote, and is refused naming the file, the line and the block.
TEST_F(CreaturesAnimTest, ASavedCycleTheGameNeverWritesIsRefused) {
    GameMode(true);
    xEntity::eEntity* frog = SpawnAt("frog", Vec3(10.0f, 10.0f, 0.0f));
    ASSERT_TRUE(QuantUntil([&] { return Of(frog)->Phase() == CreaturesAnim::Moving; }));
    const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { frog->Store(w); });
    ASSERT_NE(saved.find("{animator \"walk\""), std::string::npos) << saved;
    xEntity::Delete(frog, 0);
    Quant();
    const auto without = [&](const std::string& key) {
        std::string text = saved;
        const std::size_t at = text.find("{" + key + " ");
        text.erase(at, text.find('}', at) + 1 - at);
        return text;
    };
    std::string unknown = saved;
    unknown.replace(unknown.find("{animator \"walk\""), 17, "{animator \"swim\"");
    const struct {
        const char* name;
        std::string text;
        const char* refusal;  // empty: loads
    } cases[] = {
        {"as stored", saved, ""},
        {"without its phase", without("phase"), "a creature's cycle without its phase"},
        {"without its pause", without("pause_left"), "a creature's cycle without its pause_left"},
        {"without its matrix", without("matrix"), "a creature's cycle without its matrix"},
        {"an animator the creature lacks", unknown, "the animator \"swim\", which the creature lacks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reader = xIo::xSdl::eReader::FromText(c.text, "@/saves/test.sav");
        reader.StrictWalks(true);
        reader.EnterBlock();
        xEntity::eEntity* restored = nullptr;
        const std::string what =
            TestSupport::MessageOf<xIo::xSdl::EFormat>([&] { restored = xEntity::LoadEntity(reader, &xScene::eScene::the->World()); });
        if (*c.refusal == '\0') {
            EXPECT_EQ(what, "<nothing thrown>");
            EXPECT_NE(restored, nullptr);
        } else {
            EXPECT_TRUE(TestSupport::Holds(what, {c.refusal, "/saves/test.sav", "cycle"}));
        }
        if (restored) xEntity::Delete(restored, 0);
        Quant();
    }
}

}  // namespace
