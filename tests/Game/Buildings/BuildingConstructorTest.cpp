// The building constructor and its patterns: a pattern stripped of its game logic, its pieces, the
// shared generator and ids untouched; the pattern under the cursor, tinted when the result changes
// and after a set; releases by call, by a new pattern, by the building control and by the console.
#include "Game/Buildings/BuildingConstructor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/Buildings/BuildAreaStorage.h"
#include "Game/Buildings/BuildingPattern.h"
#include "Game/Buildings/PlacerHack.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/gui/InterfaceCommands.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Mouse.h"
#include "PlacementFixture.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Opacity.h"
#include "engine/entity/World.h"
#include "engine/entity/Zones.h"
#include "engine/script/Console.h"
#include "engine/ui/CameraControl.h"

namespace {

using Game::BuildingConstructor;
using Game::KingdomDescriptor;

// Drives the building constructor singleton through its public calls, the mouse position, sent
// events and console commands, and reads the result back from the pattern entity it keeps. A
// pattern is set first; a quant then moves it under the cursor, works out whether it can be built
// there and tints it. Soft links taken before a replacement or a release show whether the old
// entity really went. The mouse is a shared instance too, so its state is reset after each test
// before the placement fixture is torn down.
class BuildingConstructorTest : public BuildingsTest::PlacementFixture {
protected:
    void TearDown() override {
        Game::GUI_ZOR_Mouse::ResetForTests();
        PlacementFixture::TearDown();
    }
    static BuildingConstructor& Constructor() { return *BuildingConstructor::Get(); }
    static void Cursor(int x, int y) {
        Game::GUI_ZOR_Mouse::Instance().position = GUI::Point{x, y};
    }
    // Keeps the placer's own order, so the tests that compare the result check the order of the
    // pieces as well as their names. The entity must have a placer, for the pointer is used
    // unchecked.
    static std::vector<std::string> PieceNames(const xEntity::eEntity* pattern) {
        std::vector<std::string> names;
        for (const xEntity::eEntity* piece : xEntity::Placer(pattern)->PlacedEntities()) names.push_back(xEntity::Name(piece));
        return names;
    }
    // An entity without a root bone gives a default colour instead of a crash, so a missing
    // skeleton shows up as a failed colour comparison.
    static eRGBAColor Colour(const xEntity::eEntity* entity) { return entity->RootBone() ? entity->RootBone()->GetColor() : eRGBAColor(); }
};

// The generator and the next id are read before anything is created and compared afterwards: a
// pattern exists for one player only, so a single synced draw or shared id spent on it would show
// here. The missing extenders are then checked one by one, and the build area, which placement
// still needs, must be there.
TEST_F(BuildingConstructorTest, APatternCarriesNoGameLogicAndShowsItsBasePieces) {
    const uint32_t state = xRnd::synced.State();
    const uint32_t draws = xRnd::synced.Counter();
    const unsigned short nextId = xScene::eScene::the->World().NextId();
    xEntity::eEntity* pattern = Game::CreateBuildingPattern(xEntity::xRaw::eId("workshop"));
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(xRnd::synced.State(), state);
    EXPECT_EQ(xRnd::synced.Counter(), draws);
    EXPECT_EQ(xScene::eScene::the->World().NextId(), nextId) << "the shared ids are not touched";
    EXPECT_TRUE(pattern->Local());
    EXPECT_TRUE(pattern->Spawned());
    EXPECT_EQ(pattern->Quantable(), 2);
    EXPECT_EQ(Game::Building::FromEntity(pattern), nullptr);
    EXPECT_EQ(xEntity::Extender<Game::Health>(pattern), nullptr);
    EXPECT_EQ(Game::EntityNationality::Find(pattern), nullptr);
    EXPECT_EQ(xEntity::Extender<Game::AI::Behaviour>(pattern), nullptr);
    EXPECT_EQ(xEntity::Zones(pattern), nullptr);
    // Asserted rather than expected, because the next check reads the area through this pointer.
    ASSERT_NE(Game::BuildAreaStorage::FromEntity(pattern), nullptr);
    EXPECT_EQ(Game::BuildAreaStorage::FromEntity(pattern)->GetArea().extent, Vec2(2.0f, 2.0f));
    EXPECT_NE(dynamic_cast<Game::PlacerHack*>(xEntity::Placer(pattern)), nullptr);
    // Only the level-0 plank that is no scaffold stays, without zones, seen through the fog; the
    // static stone stays too.
    EXPECT_EQ(PieceNames(pattern), (std::vector<std::string>{"plank", "stone"}));
    for (xEntity::eEntity* piece : xEntity::Placer(pattern)->PlacedEntities()) {
        EXPECT_TRUE(piece->Local());
        EXPECT_TRUE(piece->Visible());
        EXPECT_EQ(xEntity::Zones(piece), nullptr);
        EXPECT_EQ(xEntity::xFlags::Get(piece, xEntity::xFlags::not_fogable), 1u);
    }
    // The pieces stay on their bones when the pattern moves.
    const Vec3 moved(10.0f, 20.0f, 0.0f);
    // The pattern goes to x 10 and its first piece is expected at x 11: the plank keeps its offset
    // of 1 from the pattern instead of staying where it was created.
    pattern->SetPlacement(&moved, nullptr);
    EXPECT_EQ(xEntity::Placer(pattern)->PlacedEntities()[0]->Position(), Vec3(11.0f, 20.0f, 0.0f));

    xEntity::eEntity* pending = Game::CreatePendingBuildingPattern(xEntity::xRaw::eId("workshop"));
    ASSERT_NE(pending, nullptr);
    // The pending pattern of the same building shows a different set: the scaffold plank appears
    // and the stone does not, while the ordinary pattern above has the stone and no scaffold.
    EXPECT_EQ(PieceNames(pending), (std::vector<std::string>{"plank", "scaffold_plank"}));
    Game::DeleteEntity(pattern);
    Game::DeleteEntity(pending);
    // Compared with the count from the start of the test, so it also covers creating the pending
    // pattern and deleting both.
    EXPECT_EQ(xRnd::synced.Counter(), draws);
    EXPECT_EQ(Game::CreateBuildingPattern(xEntity::xRaw::eId("no_such_building")), nullptr);
}

// The tint is written only when the answer changes or a new pattern comes, not on every quant.
// Black serves as a marker: the test paints the skeleton black, and if black survives a quant,
// nothing was tinted in it.
TEST_F(BuildingConstructorTest, ThePatternFollowsTheCursorAndIsTintedWhenTheResultChanges) {
    Constructor().SetBuildingPattern(xEntity::xRaw::eId("site"), Game::TreasureKeeper(), KingdomDescriptor(eTag("red")));
    xEntity::eEntity* pattern = Constructor().GetPattern();
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(Constructor().GetPatternId(), xEntity::xRaw::eId("site"));
    Cursor(400, 300);
    Quant();
    // The expected place comes from the same screen point as the cursor, so the pattern must stand
    // exactly where the camera projects (400, 300) into the world.
    const Vec3 under = xSceneControl::ScreenToWorld(Vec2(400.0f, 300.0f));
    EXPECT_EQ(pattern->Position(), under);
    EXPECT_TRUE(Constructor().CanBuild());
    EXPECT_EQ(Colour(pattern), BuildingConstructor::CAN_BUILD_COLOUR);
    EXPECT_EQ(xEntity::xOpacity::Get(pattern), 0.625f);

    // The same result: the tint is left alone.
    xBone::eBone::Color(pattern->Skeleton(), xColors::BLACK);
    Quant();
    EXPECT_EQ(Colour(pattern), xColors::BLACK);

    // A foreign unit where the cursor is: red.
    At("foot", "blue", under);
    Quant();
    EXPECT_FALSE(Constructor().CanBuild());
    EXPECT_EQ(Colour(pattern), BuildingConstructor::CANNOT_BUILD_COLOUR);
    xBone::eBone::Color(pattern->Skeleton(), xColors::BLACK);
    Quant();
    EXPECT_EQ(Colour(pattern), xColors::BLACK);

    // A new pattern is tinted at once although the result did not change; the old one is gone.
    const eSoftLink<xEntity::eEntity> old(pattern);
    Constructor().SetBuildingPattern(xEntity::xRaw::eId("site"), Game::TreasureKeeper(), KingdomDescriptor(eTag("red")));
    EXPECT_EQ(old.Get(), nullptr);
    Quant();
    EXPECT_EQ(Colour(Constructor().GetPattern()), BuildingConstructor::CANNOT_BUILD_COLOUR);
}

// A structure has its looks in its pieces, so colour and opacity go to each of them, while the
// pattern entity itself keeps the full opacity of 1.
TEST_F(BuildingConstructorTest, AStructurePatternIsTintedThroughItsPieces) {
    Constructor().SetBuildingPattern(xEntity::xRaw::eId("workshop"), Game::TreasureKeeper(), KingdomDescriptor(eTag("red")));
    Quant();
    xEntity::eEntity* pattern = Constructor().GetPattern();
    for (const xEntity::eEntity* piece : xEntity::Placer(pattern)->PlacedEntities()) {
        EXPECT_EQ(Colour(piece), BuildingConstructor::CAN_BUILD_COLOUR);
        EXPECT_EQ(xEntity::xOpacity::Get(piece), 0.625f);
    }
    EXPECT_EQ(xEntity::xOpacity::Get(pattern), 1.0f);
}

// Both kinds of lock event can release the pattern. The same control name with 2 leaves it and
// with 3 releases it, so the value decides and not the mere arrival of the event.
TEST_F(BuildingConstructorTest, TheBuildingControlBecomingActiveReleasesThePattern) {
    struct Case {
        std::function<void()> send;
        bool released;
    };
    for (const Case& c : {Case{[] { eEvent(7200030, new Game::Ui::LockEventData({"BuildingControl", 2})).Send(); }, false},
                          Case{[] { eEvent(7200030, new Game::Ui::LockEventData({"BuildingControl", 3})).Send(); }, true},
                          Case{[] { eEvent(7200030, new Game::Ui::InputLockEventData("eAtom_zqLockGuiInput", 3)).Send(); }, true}}) {
        // Each case starts from a fresh pattern, with a cost and a kingdom that are not the
        // defaults; otherwise the zero cost and the empty tag checked below would prove no reset.
        Constructor().SetBuildingPattern(xEntity::xRaw::eId("site"), Game::TreasureKeeper::FromGold(5.0f), KingdomDescriptor(eTag("red")));
        const eSoftLink<xEntity::eEntity> pattern(Constructor().GetPattern());
        c.send();
        // The link shows that the entity is gone, and the next line that the constructor has
        // forgotten it; either could happen without the other.
        EXPECT_EQ(pattern.Get() == nullptr, c.released);
        EXPECT_EQ(Constructor().GetPattern() == nullptr, c.released);
        if (c.released) {
            EXPECT_FALSE(Constructor().GetPatternId().Valid());
            EXPECT_FALSE(Constructor().CanBuild());
            EXPECT_EQ(Constructor().GetCost().Get(Game::TreasureKeeper::MONEY), 0.0f);
            EXPECT_EQ(Constructor().GetKingdom().GetName(), eTag());
        }
    }
}

TEST_F(BuildingConstructorTest, TheConsoleSetsAndReleasesAPatternForThePlayer) {
    // The command takes only the building's id, so the kingdom has to come from the current
    // player. Without this player the check for red would have no source.
    Players().SetCurrentPlayer(Players().CreatePlayer("Rowan", KingdomDescriptor(eTag("red"), true)));
    ASSERT_TRUE(xConsole::ExecString("zqBuildingConstructorSetBuildingPattern site"));
    ASSERT_NE(Constructor().GetPattern(), nullptr);
    EXPECT_EQ(Constructor().GetKingdom().GetName(), eTag("red"));
    ASSERT_TRUE(xConsole::ExecString("zqBuildingConstructorReleaseBuildingPattern"));
    EXPECT_EQ(Constructor().GetPattern(), nullptr);
}

}  // namespace
