// Animated dolls: the queue's rules (a request of the same name replaces the queued one, a job or a
// request behind a state finishes the last one, a state stays current), the requests' saved form,
// and the human doll read from an entity definition, which carries nothing out.
#include "Game/AnimatedDoll/Dolls/AbstractDoll.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Game/AnimatedDoll/Dolls/Human.h"
#include "Game/AnimatedDoll/RegisterAnimatedDoll.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace Game::AnimatedDoll;
using Dolls::AbstractDoll;

// A doll that records what the queue asks of it, and reports finish on demand.
class CountingDoll : public AbstractDoll {
public:
    static constexpr const char* NAME = "doll.counting";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new CountingDoll; }
    // The overrides below only count, so the status changes solely through AbstractDoll or through
    // a test that writes it to play the part of a concrete doll.
    int executed = 0, stopped = 0, restarted = 0;

protected:
    void Execute() override { ++executed; }
    void Stop() override { ++stopped; }
    void Restart() override { ++restarted; }
};

// Lists the queue front first, with a star after each active request: "move* rotate" means the
// move is being carried out and the rotate waits.
std::string Names(const AbstractDoll& doll) {
    std::string names;
    for (const auto& r : doll.Requests()) names += (names.empty() ? "" : " ") + r->Name() + (r->active ? "*" : "");
    return names;
}

// The second move takes the slot of the first instead of going to the back, so the rotate keeps
// its place behind it.
TEST(AnimatedDollQueue, AMoveReplacesAQueuedMoveInPlace) {
    CountingDoll doll;
    doll.AddMove({1, 2}, 0.5f);
    doll.AddRotate({3, 4});
    doll.Update();  // the move becomes current
    EXPECT_EQ(Names(doll), "move* rotate");
    doll.AddMove({7, 8}, 1.0f);
    EXPECT_EQ(Names(doll), "move rotate") << "same length, same place; the new move starts inactive";
    // The cast is unchecked and relies on the front request being the move, as the names compared
    // above show. The target proves that the new request is in the slot, not the old one with its
    // flag cleared.
    EXPECT_EQ(static_cast<const MoveRequest&>(*doll.Requests().front()).target, (Point2{7, 8}));
    EXPECT_EQ(doll.restarted, 1) << "the replaced move was active";
}

// The move is dropped inside AddStand, not on the next Update: Stop has run and the status is
// finished before the stand becomes active. Execute counts two, one for the move and one for the
// stand.
TEST(AnimatedDollQueue, AStandBehindAMoveFinishesItAtOnce) {
    CountingDoll doll;
    doll.AddMove({1, 2}, 0.5f);
    doll.Update();
    ASSERT_EQ(doll.status, AbstractDoll::STATUS_WORKING);
    doll.AddStand();
    EXPECT_EQ(Names(doll), "stand");
    EXPECT_EQ(doll.stopped, 1);
    EXPECT_EQ(doll.status, AbstractDoll::STATUS_FINISH);
    doll.Update();
    EXPECT_EQ(Names(doll), "stand*");
    EXPECT_EQ(doll.executed, 2);
}

TEST(AnimatedDollQueue, AStateStaysCurrentUntilSomethingQueuesBehindIt) {
    CountingDoll doll;
    // The type is set by hand to turn a rotate into a state, since the queue goes by the type and
    // not by the kind of request.
    auto state = std::make_unique<RotateRequest>(Point2{1, 1});
    state->type = RequestInterface::TYPE_STATE;
    doll.AddOrReplace(std::move(state));
    doll.Update();
    doll.status = AbstractDoll::STATUS_FINISH;  // the concrete doll reports the turn done
    // Several updates with a finished status must change nothing, because a state has to outlast
    // its own completion.
    for (int i = 0; i < 3; ++i) doll.Update();
    EXPECT_EQ(Names(doll), "rotate*") << "a state is not moved on by a finish";
    // Adding a request is what ends the state: it leaves the queue at once, and the attack stays
    // inactive until the next Update.
    doll.AddMeleeAttack();
    EXPECT_EQ(Names(doll), "melee_attack") << "queued behind a state, which is finished";

    // An action is moved on once the doll reports it finished or failed.
    doll.AddMove({0, 0}, 1.0f);
    // The first Update starts the attack and the second leaves it alone, since only a finished or
    // failed status moves an action on.
    doll.Update();
    EXPECT_EQ(Names(doll), "melee_attack* move");
    doll.Update();
    EXPECT_EQ(Names(doll), "melee_attack* move") << "still working";
    doll.status = AbstractDoll::STATUS_FAILED;
    // One Update does both steps: it removes the failed attack and makes the move behind it
    // current, hence the star straight away.
    doll.Update();
    EXPECT_EQ(Names(doll), "move*");
}

// Each request is stored, loaded into a fresh object and stored again. Equal texts alone would not
// show a member that neither Save nor Load handles, so the move's members are also compared
// directly.
TEST(AnimatedDollRequests, PassTheStoreLoadStoreCheck) {
    // All three numbers are exact in binary, so the expected text needs no rounding.
    MoveRequest move({1.5f, -2.25f}, 0.75f);
    move.stop = true;
    move.active = true;
    RotateRequest rotate({3.0f, 4.0f});
    StandRequest stand;
    MeleeAttackRequest melee;
    auto store = [](RequestInterface& r, xIo::xSdl::eWriter& w) { r.Save(w); };
    auto load = [](RequestInterface& r, xIo::xSdl::eReader& reader) { r.Load(reader); };
    std::string text;
    MoveRequest freshMove;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore<RequestInterface>(move, freshMove, store, load, &text));
    // Flags are written as bare blocks only when set: the stand further down has neither {stop}
    // nor {activate}. The member "active" is saved under the name "activate".
    EXPECT_EQ(text, "{base\n\t{type \"action\"}\n\t{stop}\n\t{activate}\n}\n{target 1.5 -2.25}\n{distance 0.75}\n");
    EXPECT_EQ(freshMove.target, move.target);
    EXPECT_TRUE(freshMove.stop && freshMove.active);
    RotateRequest freshRotate;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore<RequestInterface>(rotate, freshRotate, store, load));
    StandRequest freshStand;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore<RequestInterface>(stand, freshStand, store, load, &text));
    EXPECT_EQ(text, "{base\n\t{type \"job\"}\n}\n");
    MeleeAttackRequest freshMelee;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore<RequestInterface>(melee, freshMelee, store, load));
}

class HumanDollTest : public testing::Test {
protected:
    // Definitions and the extender registry are global, so they are cleared before registering as
    // well as in TearDown. The scene and doll extenders are registered before the scene is created
    // and before any definition naming "doll.human" is spawned.
    void SetUp() override {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        xScene::RegisterScene();
        Game::RegisterAnimatedDoll();
        // The pointer is not kept: Spawn reaches the scene through eScene::the, and xScene::Close
        // ends it.
        new xScene::eScene(true);
    }
    void TearDown() override {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
    }
    // A spawned human doll that then reads its block of a level (the data of the puppet placed
    // there): the doll takes nothing from its definition.
    static Dolls::Human* Spawn(const std::string& id, const std::string& block) {
        auto definition = xIo::xSdl::eReader::FromText("{extenders {\"doll.human\"}}", id + ".def");
        // The definition must be installed under the id before eSpawn looks it up. The doll's own
        // data is loaded afterwards from a separate text.
        xEntity::xRaw::Install(xEntity::xRaw::eId(id), definition);
        xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(id)).World(&xScene::eScene::the->World());
        Dolls::Human* human = xEntity::Extender<Dolls::Human>(entity);
        // A null result means the entity did not get the extender; the tests assert on it before
        // using the doll.
        if (human) {
            auto reader = xIo::xSdl::eReader::FromText(block, "/map/test/test.mi");
            human->Load(reader);
        }
        return human;
    }
};

TEST_F(HumanDollTest, ReadsItsRequestsAndKeepsThemAsLoaded) {
    EXPECT_EQ(AbstractDoll::FullName("human"), "doll.human");
    // An empty short name gives the bare prefix, without a trailing dot.
    EXPECT_EQ(AbstractDoll::FullName(""), "doll");
    Dolls::Human* human = Spawn("puppet",
                                "{pathhandle 7} {status \"finish\"}"
                                " {requests {move {base {type \"action\"}} {target 1 2} {distance 3}}"
                                " {meleeattack} {rotate {target 5 6}} {stand}}");
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(human->pathHandle, 7u);
    EXPECT_EQ(human->status, AbstractDoll::STATUS_FINISH);
    // The saved block is called "meleeattack" while the request's Name is "melee_attack". Loading
    // keeps the file's order and applies none of the queue rules: added through AddStand, the
    // stand would have finished a request in front of it, but here all four remain and none is
    // active.
    EXPECT_EQ(Names(*human), "move melee_attack rotate stand");
    human->Update();  // the human doll carries nothing out
    EXPECT_EQ(human->Requests().size(), 4u);
}

TEST_F(HumanDollTest, UnknownStatusAndTypeNamesReadAsTheFirstEntry) {
    // The capture has to exist before Spawn, because the warnings are raised while the block is
    // loaded. One is expected for the status and one for the type.
    xDebug::eCapture reports;
    Dolls::Human* human = Spawn("odd", "{status \"dancing\"} {requests {move {base {type \"dream\"}}}}");
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(human->status, AbstractDoll::STATUS_FREE);
    EXPECT_EQ(human->Requests().front()->type, RequestInterface::TYPE_STATE);
    EXPECT_EQ(reports.Warnings().size(), 2u);
}

}  // namespace
