// The infrequent updates' game-time sections in a saved game's state: stored with their periods,
// due moments and members (by entity and extender), put back when the load ends, refused when
// damaged.
#include "Game/SceneExtenders/InfrequentSections.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/SceneExtenders/WorldManagersFixture.h"
#include "Game/Spawn/KeepPopulation.h"
#include "Game/Spawn/RegisterSpawn.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/scene/SceneEvents.h"

namespace {

using Game::InfrequentQuantManager;

// Saves the manager's game-time sections as text, disturbs them, and checks that loading the text
// restores them. The dens supply the members, since their "keeppopulation" extender subscribes
// itself when they are spawned. Loading takes two steps: Load reads and checks the text, and the
// load-end event then rebuilds the sections. The manager must therefore be installed before any
// den is spawned.
class InfrequentSectionsTest : public WorldModelTest::WorldManagersFixture {
protected:
    void SetUp() override {
        WorldManagersFixture::SetUp();
        manager = std::make_unique<InfrequentQuantManager>();
        InfrequentQuantManager::SetInstance(manager.get());
        Game::RegisterSpawn();
        Define("den", R"({skeleton {bone "root"}} {extenders {"building"} {"keeppopulation" {targetpopulation "rabbit" 1}}})");
    }
    void TearDown() override {
        // The world is torn down while the manager is still installed, so remaining subscribers
        // can leave it. The instance is cleared before the manager is destroyed, so that it never
        // points to a dead object.
        WorldManagersFixture::TearDown();
        InfrequentQuantManager::SetInstance(nullptr);
        manager.reset();
    }
    static Game::InfrequentSections& Sections() { return *Utility::FindSceneExtender<Game::InfrequentSections>(); }
    static std::string State() {
        return StoreText([](xIo::xSdl::eWriter& w) { Sections().StoreTo(w, xScene::PLACE_STATE); });
    }
    static void Load(const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/state.sav");
        Sections().LoadFrom(reader, xScene::PLACE_STATE);
    }
    std::unique_ptr<InfrequentQuantManager> manager;
};

TEST_F(InfrequentSectionsTest, TheSavedSectionsComeBackWhenTheLoadEnds) {
    xEntity::eEntity* first = Spawn("den");
    xEntity::eEntity* second = Spawn("den");
    ASSERT_EQ(manager->Sections(false).size(), 1u);
    ASSERT_EQ(manager->Sections(false)[0]->GetMembers().Size(), 2);
    // A due moment 500 ms ahead can be told apart from the "due at once" that a load leaves
    // behind.
    manager->Sections(false)[0]->SetGameDue(eQuantImpl::current + 500);
    const std::string saved = State();
    // A section is written as its period, its due moment, and then a pair for each member: entity
    // id and extender name.
    EXPECT_EQ(saved, "{section 1.5 " + std::to_string(eQuantImpl::current + 500) + " " + std::to_string(first->Id().Value()) +
                         " \"keeppopulation\" " + std::to_string(second->Id().Value()) + " \"keeppopulation\"}\n");

    // As a load leaves them: every section due at once, the members in an order of their own.
    auto* keeperOne = Game::KeepPopulation::FromEntity(first);
    // Leaving and joining again puts the first den's member behind the second's, so the saved
    // order really has to be restored.
    manager->Unsubscribe(keeperOne);
    manager->Subscribe(keeperOne, 1.5f, false);
    manager->Sections(false)[0]->SetGameDue(eQuantImpl::current);
    Load(saved);
    EXPECT_NE(State(), saved) << "nothing is put back before the load ends";
    eEvent(xScene::EV_LOAD_END).Send();
    EXPECT_EQ(State(), saved);
    EXPECT_EQ(manager->Sections(false)[0]->GameDue(), eQuantImpl::current + 500);
}

TEST_F(InfrequentSectionsTest, DamagedSectionsAreRefused) {
    // Among the refused cases are a negative period, a period that is not a number, a member id
    // without its extender name, a misspelt item, and 17 members where a section takes 16.
    for (const char* damaged : {"{section -1.0 5}", "{section nan 5}", "{section 1.5 5 70000 \"keeppopulation\"}",
                                "{section 1.5 5 3}", "{sektion 1.5 5}",
                                "{section 1.5 5 1 \"a\" 2 \"a\" 3 \"a\" 4 \"a\" 5 \"a\" 6 \"a\" 7 \"a\" 8 \"a\" 9 \"a\" 10 \"a\" "
                                "11 \"a\" 12 \"a\" 13 \"a\" 14 \"a\" 15 \"a\" 16 \"a\" 17 \"a\"}"})
        EXPECT_THROW(Load(damaged), xIo::xSdl::EFormat) << damaged;
}

}  // namespace
