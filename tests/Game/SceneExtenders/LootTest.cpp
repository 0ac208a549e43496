// Loot: opening once (class, event, animation, sound), the fade and deletion after the vanish
// time, the saved timer, and the scene's list of unopened loot with its console command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/LootPickup.h"
#include "Game/SceneExtenders/LootObserver.h"
#include "Game/SceneExtenders/WorldManagersFixture.h"
#include "Game/Sound/RegisterSound.h"
#include "Game/Sound/SampleSounds.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Animation.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Opacity.h"
#include "engine/script/Console.h"

namespace {

using Game::LootObserver;
using Game::LootPickup;

// Follows a chest from spawning through opening to its deletion, and checks the scene's list of
// unopened loot along the way. Opening takes the chest out of that list and starts its vanish
// timer; the entity itself stays until the timer has run out and the fade is over. Some tests read
// the list directly and others through the console command. The save tests store an opened chest
// and check that it comes back opened, with its timer, and not as new loot.
class LootTest : public WorldModelTest::WorldManagersFixture {
protected:
    void SetUp() override {
        WorldManagersFixture::SetUp();
        // The chest's sound is an instant sound of the scene, from the sample's catalogue.
        Game::RegisterSound();
        // Opened after the sound registration, so this scene starts with the sound classes already
        // known.
        OpenScene();
        sounds = std::make_unique<SoundTest::SampleSounds>();
        // The names given here return in the tests: the class "loot" is taken away on opening, the
        // clip "open" is played, and "sparks" is the opening effect. The rock has no loot extender
        // and serves as the entity that must not be listed.
        Define("chest", "{skeleton {bone \"root\"}} {animations {clip \"open\" {length 1.0}}} "
                        "{extenders {\"entityclasses\" \"loot\"} {\"lootpickup\" {openningfxname \"sparks\"}}}");
        Define("sparks", "{skeleton {bone \"root\"}}");
        Define("rock", "{skeleton {bone \"root\"}}");
    }
    void TearDown() override {
        // The scene is closed before the sample sounds are released, so no scene is left playing
        // from them.
        xScene::Close();
        sounds.reset();
        WorldManagersFixture::TearDown();
    }
    static std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        // An empty entry is written out as "null", so it shows up as a difference in the compared
        // lists.
        for (const xEntity::eEntity* loot : LootObserver::Get()->Loot()) names.push_back(loot ? xEntity::Name(loot) : "null");
        return names;
    }
    static std::vector<std::string> Enumerated() {
        xConsole::eCapture console;
        EXPECT_TRUE(xConsole::ExecString("zqEnumAllLoot"));
        return console.Lines();
    }

    std::unique_ptr<SoundTest::SampleSounds> sounds;
};

TEST_F(LootTest, OpeningTwiceWarnsOnceAndEverythingElseHappensOnlyTheFirstTime) {
    xEntity::eEntity* chest = Spawn("chest");
    LootPickup* loot = LootPickup::Find(chest);
    ASSERT_NE(loot, nullptr);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"chest"}));
    KingdomsTest::EventRecorder events({LootPickup::EV_LOOT_OPENED});
    xDebug::eCapture reports;

    loot->Open();
    loot->Open();
    // The second call does nothing but warn: the event and the sound checked below are each there
    // once.
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Can't LootPickup::Open: it's already opened"}));
    EXPECT_EQ(events.received, (std::vector<int>{LootPickup::EV_LOOT_OPENED}));
    EXPECT_EQ(SoundTest::SampleSounds::Playing(), (std::vector<std::string>{"interface/click.wav"})) << "\"chest_open\" at the chest";
    EXPECT_EQ(xScene::xSound::eSceneSound::Get()->Sounds().front().position, chest->Position());
    EXPECT_FALSE(Game::EntityClasses::EntityHasClass(chest, eTag("loot")));
    EXPECT_NE(xEntity::Animations(chest)->Find(eTag("open")), nullptr);
    EXPECT_TRUE(ListedNames().empty()) << "opened loot leaves the list although the chest stays";

    loot->SpawnOpeningEffect();
    // The count of two is the chest and one effect. No quant runs in this test, so the effect
    // comes from the direct call alone.
    EXPECT_EQ(xScene::eScene::the->EntityCount(), 2) << "the sparks where the chest lies";
}

TEST_F(LootTest, OpenedLootFadesFromItsVanishTimeAndIsGoneASecondLater) {
    xEntity::eEntity* chest = Spawn("chest");
    // The soft link reads as null once the entity is deleted, which lets the loop below watch a
    // chest that disappears during a quant.
    const eSoftLink<xEntity::eEntity> alive(chest);
    GameMode(true);
    Quant(10);
    const uint32_t openedAt = eQuantImpl::current;
    LootPickup::Find(chest)->Open();
    EXPECT_EQ(LootPickup::Find(chest)->WanishTimer().Due(), openedAt + 7500);
    uint32_t fadeStart = 0;
    // The limit ends the loop if the chest is never deleted. The expected end, 7500 ms plus a fade
    // of 1000 ms, lies well before it.
    while (alive.Get() && eQuantImpl::current < openedAt + 10000) {
        Quant();
        // The link is tested again because the quant just run may have deleted the chest.
        if (alive.Get() && fadeStart == 0 && xEntity::xOpacity::Get(chest) < 1.0f) fadeStart = eQuantImpl::current;
    }
    EXPECT_FALSE(alive.Get());
    EXPECT_GE(fadeStart, openedAt + 7500);
    // The fade must start in the first quant at or after the due moment, so it can be late by less
    // than one quant of 16 ms.
    EXPECT_LT(fadeStart, openedAt + 7500 + 16);
    EXPECT_NEAR(static_cast<double>(eQuantImpl::current - fadeStart), 1000.0, 32.0) << "an opacity of 1 fades in one second";
}

TEST_F(LootTest, TheSavedFormKeepsTheVanishTimerOnceOpened) {
    xEntity::eEntity* chest = Spawn("chest");
    LootPickup& loot = *LootPickup::Find(chest);
    const LootPickup* prototype = PrototypeOf<LootPickup>("chest");
    // The saved form holds only what differs from the prototype, and before opening nothing does.
    EXPECT_EQ(StoreOf(loot, prototype), "") << "unopened loot saves nothing of its own";

    Quant(5);
    loot.Open();
    std::string text;
    EXPECT_TRUE(RoundTrip(loot, prototype, &text));
    // Five quanta of 16 ms put the opening at 80 ms; with the 7500 ms vanish time the timer is due
    // at 7580.
    EXPECT_EQ(text, "{opened true}\n{wanishtimer 7580}\n");

    LootPickup restored;
    // The instance is made from the prototype before the text is read, because the text lacks
    // whatever matches the definition, such as the effect's name.
    restored.MakeInstance(prototype, 0);
    LoadInto(restored, text);
    EXPECT_TRUE(restored.Opened());
    EXPECT_EQ(restored.WanishTimer().Due(), 7580u);
    EXPECT_EQ(restored.OpeningEffect().Text(), "sparks") << "from the definition";
}

TEST_F(LootTest, TheObserverListsLootAsItEntersAndTheConsolePrintsIt) {
    EXPECT_TRUE(Enumerated().empty()) << "a scene without loot prints nothing";
    xEntity::eEntity* first = Spawn("chest");
    Spawn("rock");
    xEntity::eEntity* second = Spawn("chest");
    EXPECT_EQ(Enumerated(), (std::vector<std::string>{"chest", "chest"}));
    xEntity::Delete(first, xEntity::DM_DEFAULT);
    // Deleting a chest takes it out of the list at once, without a quant in between.
    EXPECT_EQ(LootObserver::Get()->Loot().size(), 1u);
    LootPickup::Find(second)->Open();
    EXPECT_TRUE(Enumerated().empty());
}

TEST_F(LootTest, AnOpenedChestLoadedFromASaveIsNotLootAgain) {
    xEntity::eEntity* chest = Spawn("chest");
    LootPickup::Find(chest)->Open();
    const std::string saved = StoreText([&](xIo::xSdl::eWriter& w) { chest->Store(w); });
    // A new scene starts with an empty list, so an entry found below could only come from the
    // loaded chest.
    OpenScene();
    auto reader = xIo::xSdl::eReader::FromText(saved, "@/saves/test.sav");
    reader.EnterBlock();
    ASSERT_NE(xEntity::LoadEntity(reader, &xScene::eScene::the->World()), nullptr);
    EXPECT_TRUE(LootObserver::Get()->Loot().empty());
}

}  // namespace
