// The flag painter: the records of a frame (slots, ring, emotes), the colours and the settings.
#include <array>

#include "Game/EntityExtenders/EmotionsManager.h"
#include "Game/EntitySelect/MagnetCursor.h"
#include "Game/EntitySelect/RegisterEntitySelect.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Flags/FlagPainterSettings.h"
#include "Game/Flags/FlagViewPainter.h"
#include "Game/Flags/FlagsFixture.h"
#include "Game/Flags/PaintedEntities.h"
#include "Game/Utility/SelectionEvents.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/EntityEvents.h"
#include "engine/script/Console.h"

namespace {

using namespace Game::Flags;
// Stands for an unused slot. The expected rows below spell out nine codes each, so a slot filled
// by mistake fails the comparison as surely as a wrong code.
constexpr uint8_t E = FlagDrawRecord::EMPTY;
using Frames = std::array<uint8_t, FlagDrawRecord::SLOTS>;

// Each test starts with three coloured kingdoms and one flag without entries, then works through
// the flag's view or through events and reads what the painter made of them. FirstFrames looks at
// the first record alone, so the tests that use it keep to that single flag.
class FlagViewPainterTest : public FlagsTest::FlagsFixture {
protected:
    void SetUp() override {
        FlagsFixture::SetUp();
        // A scene made after the painter is registered.
        OpenScene();
        AddKingdoms({"red", "blue", "green"});
        // The settings outlive a test: the delay test below leaves frameDelayMs at 1, which would
        // break the expectations on a 300 ms delay if they ran after it.
        PainterSettings() = {};
        painter = Utility::FindSceneExtender<ZQFlagViewPainter>();
        // A fatal failure in SetUp keeps the test body from running, so the bodies use the painter
        // without a null check.
        ASSERT_NE(painter, nullptr);
        painter->ValidOnly(false);
        // Only the first element names std::pair: the list's type is deduced from it and the other
        // braces convert to it. The colours decide the indexes that the expected codes are built
        // from.
        for (auto [name, colour] : {std::pair{"red", 0xFFFF635Eu}, {"blue", 0xFF6CABFFu}, {"green", 0xFF8FE1CBu}})
            Kingdom(name).SetColor(colour);
        flag = Spawn("flag_attack");
    }
    // The flag's entries, oldest first (the view shows the newest first).
    FlagView& View() { return *GetFlagView(flag); }
    // Hovers through the event and not through a setter, so the painter's own handling of it is
    // under test as well.
    void Hover() {
        Game::EntitySelect::SelectionItem item = Game::EntitySelect::MakeItem(flag);
        eEvent(Game::EntitySelect::EV_HOVER_ENTERED, new Game::EntitySelect::SelectionItemEventData(item)).Send();
    }
    // Rebuilds the records on every call, so a change to the view shows up in the next call. The
    // size is tested again on return because EXPECT_GE does not stop the function, and reading
    // element 0 of an empty list would be undefined.
    Frames FirstFrames() {
        painter->BuildRecords();
        EXPECT_GE(painter->RecordCount(), 1u);
        return painter->RecordCount() ? painter->Records()[0].frames : Frames{};
    }

    ZQFlagViewPainter* painter = nullptr;
    xEntity::eEntity* flag = nullptr;
};

// Colour indexes: red 3, blue 0, green 2.
TEST_F(FlagViewPainterTest, EntriesFillTheSlotsAndAHoveredFlagPutsItsRingSecond) {
    View().AddEmote(K("blue"), KIND_ATTACK);
    View().AddEmote(K("green"), KIND_PROTECT);
    View().AddEmote(K("red"), KIND_EXPLORE);
    // A code is the kind's row times six plus the colour index, with rows attack 0, protect 1,
    // fear 2 and explore 3. The newest entry leads: red's explore 3*6+3 = 21, then green's protect
    // 8, then blue's attack 0.
    EXPECT_EQ(FirstFrames(), (Frames{3 * 6 + 3, 1 * 6 + 2, 0 * 6 + 0, E, E, E, E, E, E}));
    Hover();
    EXPECT_EQ(painter->Hovered(), flag->ActorId());
    // The ring is inserted, not written over an entry: 21 stays first while 8 and 0 each move one
    // slot on.
    EXPECT_EQ(FirstFrames(), (Frames{3 * 6 + 3, CODE_RING, 1 * 6 + 2, 0 * 6 + 0, E, E, E, E, E}));
}

TEST_F(FlagViewPainterTest, ThePlayersOwnEntryMovesToTheFirstSlot) {
    Players().SetCurrentPlayer(Players().CreatePlayer("player", K("red")));
    View().AddEmote(K("red"), KIND_ATTACK);
    View().AddEmote(K("blue"), KIND_FEAR);
    // Blue's fear (12) is the newer entry and would lead by age. Red's attack (3) comes first only
    // because the current player is of red.
    EXPECT_EQ(FirstFrames(), (Frames{0 * 6 + 3, 2 * 6 + 0, E, E, E, E, E, E, E}));
}

TEST_F(FlagViewPainterTest, AnUnseenFlagShowsOnlyItsExploreEntries) {
    View().AddEmote(K("blue"), KIND_EXPLORE);
    View().AddEmote(K("green"), KIND_ATTACK);
    flag->Visible(false);
    // Green's attack is the newest entry and would lead on a visible flag. Hidden, it leaves no
    // gap: blue's explore, 3*6+0 = 18, takes the first slot.
    EXPECT_EQ(FirstFrames(), (Frames{3 * 6 + 0, E, E, E, E, E, E, E, E}));
}

TEST_F(FlagViewPainterTest, ValidOnlyModeWithoutCurrentKingdomSkipsInactiveEntries) {
    View().AddEmote(K("blue"), KIND_ATTACK);
    View().AddEmote(K("green"), KIND_ATTACK);
    View().SetEmoteActive(K("green"), KIND_ATTACK, false);
    painter->ValidOnly(true);
    // The 0 is a filled slot, blue's attack at 0*6+0. Green's attack would stand before it as 2 if
    // it were still active.
    EXPECT_EQ(FirstFrames(), (Frames{0, E, E, E, E, E, E, E, E}));
}

TEST_F(FlagViewPainterTest, ColoursTakeTheNearestReferenceAndBlackComparesAsTheZVector) {
    // Black has no length and so no direction to compare, which is why it needs a fixed substitute
    // vector.
    EXPECT_EQ(NearestColour(0xFF000000u), 0);
    EXPECT_EQ(NearestColour(0x00DD9BFFu), 5) << "the alpha byte takes no part";
    EXPECT_EQ(NearestColour(0xFFFF9F62u), 4);
    // The channels are 144, 96 and 96, a dim colour in the ratio 3:2:2.
    EXPECT_EQ(NearestColour(0xFF906060u), 1) << "the direction counts, not the brightness";
}

TEST_F(FlagViewPainterTest, TheSelectionRingCyclesThroughEightFramesAndTheDelayIsAtLeastAMillisecond) {
    EXPECT_EQ(AnimationFrame(0), 0);
    EXPECT_EQ(AnimationFrame(299), 0);
    // With the delay of 300 ms the frame is the time divided by 300, modulo eight: 299 gives 0,
    // 300 gives 1, 2399 gives 7, and 2400 gives 8, which wraps to 0.
    EXPECT_EQ(AnimationFrame(300), 1);
    EXPECT_EQ(AnimationFrame(2399), 7);
    EXPECT_EQ(AnimationFrame(2400), 0);
    xConsole::ExecString("zqFlagAnimFrameDelay 0.0001");
    EXPECT_EQ(PainterSettings().frameDelayMs, 1);
    // At one millisecond a frame, 13 is one full cycle of eight and five more.
    EXPECT_EQ(AnimationFrame(13), 5);
}

TEST_F(FlagViewPainterTest, AnEmoteFadesInAndOutOfEachShowing) {
    Define("smiler", R"({properties {"emotiocons"}})");
    xEntity::eEntity* unit = Spawn("smiler");
    Game::AI::EmotionsManager::Find(unit)->Set(eTag("quest"), 10.0f);
    // One showing lasts a second: 0.3 to fade in, 0.4 at full strength, 0.3 to fade out. So 10.15
    // is halfway in, 10.85 halfway out, and 11.3 is full again because the next showing began at
    // 11.0.
    const struct {
        float now;
        float alpha;
    } cases[] = {{10.0f, 0.0f}, {10.15f, 0.5f}, {10.3f, 1.0f}, {10.5f, 1.0f}, {10.7f, 1.0f}, {10.85f, 0.5f}, {11.3f, 1.0f}};
    for (const auto& c : cases) {
        // Starts at a value that no case expects, so a call that left alpha unwritten would fail.
        float alpha = -1.0f;
        EXPECT_EQ(EmoteFrame(unit, c.now, alpha), 4) << c.now;
        EXPECT_NEAR(alpha, c.alpha, 1e-3f) << c.now;
    }
    Game::AI::EmotionsManager::Find(unit)->Set(eTag("dance"), 10.0f);
    float alpha = 0.0f;
    EXPECT_EQ(EmoteFrame(unit, 10.5f, alpha), -1) << "not one of the seven emotes";
}

TEST_F(FlagViewPainterTest, TheSelectionEventsSetAndDropTheSelectedFlag) {
    View().AddEmote(K("blue"), KIND_ATTACK);
    using namespace Game::EntitySelect;
    eEvent(EV_SELECTION_MADE, new SelectionListEventData({MakeItem(flag)}, 0)).Send();
    EXPECT_EQ(painter->Selected(), flag->ActorId());
    eEvent(EV_SELECTION_DROPPED, new PickModeEventData(0)).Send();
    EXPECT_EQ(painter->Selected(), ZQFlagViewPainter::NO_ENTITY);
    // The drop just before cleared the selection, so this check cannot pass on what the list event
    // had set.
    eEvent(EV_SELECTION_SET, new SelectionItemEventData(MakeItem(flag))).Send();
    EXPECT_EQ(painter->Selected(), flag->ActorId());
}

TEST_F(FlagViewPainterTest, AnIdLeavesThePaintedListWhenItsEntityLeavesTheScene) {
    Define("smiler", R"({properties {"emotiocons"}})");
    xEntity::eEntity* unit = Spawn("smiler");
    const unsigned short id = unit->ActorId();
    eEvent(xEntity::EVENT_ENTITY_ENTERED, new xEntity::eEntityEventData(unit)).Send();
    auto listed = [&] {
        const auto& ids = PaintedEntities();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    EXPECT_TRUE(listed());
    // Only the announcement is sent and the unit is not deleted here, so it is the event that
    // takes the id off the list.
    eEvent(xEntity::EVENT_ENTITY_REMOVED, new xEntity::eEntityEventData(unit)).Send();
    EXPECT_FALSE(listed());
}

TEST_F(FlagViewPainterTest, TheScaleCommandWritesNearAndFar) {
    xConsole::eCapture console;
    xConsole::ExecString("zqFlagScale 2 0.25");
    xConsole::ExecString("zqFlagScaleValue");
    EXPECT_EQ(console.Lines(), (std::vector<string>{"near: 2.0 far: 0.25"}));
    // Leaves near 1 and far 0.5 behind, not this test's 2 and 0.25, for whatever runs later in the
    // same process.
    xConsole::ExecString("zqFlagScale 1 0.5");
}

}  // namespace
