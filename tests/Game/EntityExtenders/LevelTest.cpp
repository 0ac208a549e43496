// Levels: the table, experience and what a level up tells (the notification, the event, the
// effect, the voice), levels set directly, the unit type's upgrade models, the page's function,
// the saved form and levels above the highest one.
#include "Game/EntityExtenders/Level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/EntityExtenders/EntityPrimeCost.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Sound/AskManager.h"
#include "Game/Sound/RegisterSound.h"
#include "Game/Sound/SampleSounds.h"
#include "Game/Units/ItemsAttachment.h"
#include "Game/Units/RPGParamsDB.h"
#include "Game/Units/UnitDecour.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/CallRequest.h"
#include "engine/dda/PageRequest.h"
#include "engine/entity/Linking.h"
#include "engine/render/Camera.h"

namespace {

using Game::Level;
using Game::LevelChangedNotify;
using KingdomsTest::EventRecorder;
using WorldModelTest::NotifyLog;

// The voices the scene's ask manager queued: "<entity id> <ask>".
std::vector<std::string> Voices() {
    std::vector<std::string> voices;
    const Game::Sound::AskManager* asks = Game::Sound::AskManager::Get();
    // Without an ask manager in the scene the loop does not run and the result is empty, so tests
    // can ask for voices at any time.
    for (int i = 0; asks && i < asks->Queue().Size(); ++i)
        voices.push_back(std::to_string(asks->Queue()[i].actor) + " " + asks->Queue()[i].ask.str());
    return voices;
}

// Fixture for levels. A level up reaches into sound, linked effects, kingdoms and unit models, so
// SetUp prepares all of these around one hero definition, and TearDown puts the global state back.
// What a level change causes is recorded in two ways: Record53 listens on one entity for the
// notification, and levelUps collects the global event.
class LevelTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // A level-up's voice goes to the scene's ask manager, which reads the sample's table: a
        // warrior near the camera speaks "level_up".
        m_sounds = std::make_unique<SoundTest::SampleSounds>();
        Game::RegisterSound();
        OpenScene();
        // The camera is global, so its view is kept here and restored in TearDown.
        m_eye = xRender::cameraPerspective.Position();
        m_target = xRender::cameraPerspective.Target();
        xRender::cameraPerspective.SetView(Vec3(), Vec3(1.0f, 0.0f, 0.0f));
        // Limits the logging extender to the level change and the recolouring, so the codes
        // compared later hold nothing else.
        NotifyLog::Codes() = {Level::NC_LEVEL_CHANGED, Game::EntityNationality::NC_RECOLOR};
        // The table of unit looks is a single shared instance. It is emptied here and again in
        // TearDown so that one test's upgrades do not dress another's hero.
        Game::UnitDecour::Instance().Clear();
        AddKingdoms({"red", "blue"});
        // The current player and the hero are both of the red kingdom, which lets the hero's voice
        // be heard.
        Players().SetCurrentPlayer(Players().CreatePlayer("Alice", Game::KingdomDescriptor(eTag("red"))));
        Define("hero_levelup", "{skeleton {bone \"root\"}}");
        Define("helmet", "{skeleton {bone \"root\" {bone \"plume\"}}}");
        // The head_fx_point bone carries the level-up effect and p_head the models. There is no
        // p_back bone, which a later test relies on.
        Define("hero", R"({skeleton {bone "root" {bone "head_fx_point"} {bone "p_head"}}}
                          {extenders {"entitynationality" {fatherland {kingdomdescriptor "red"}} {havefatherland true}}
                                     {"entityclasses" "warrior"} {"itemsattachment"} {"notify_log"} {"level" {maxlevel 10}}})");
    }
    void TearDown() override {
        xRender::cameraPerspective.SetView(m_eye, m_target);
        // The scene is closed while the sample sounds it was opened with still exist.
        xScene::Close();
        m_sounds.reset();
        Game::UnitDecour::Instance().Clear();
        UnitFixture::TearDown();
    }
    static Level& Of(xEntity::eEntity* entity) { return *Game::FindExtender<Level>(entity); }
    static NotifyLog& Log(xEntity::eEntity* entity) { return *Game::FindExtender<NotifyLog>(entity); }
    // What the entity's extenders heard of 53, as "level flag".
    static void Record53(xEntity::eEntity* entity, std::vector<std::string>& into) {
        // The handler keeps a reference to the caller's list, so the list must live until the
        // entity's last level change.
        Log(entity).onNotify = [&into](xEntity::eNotify& n) {
            if (const auto* level = dynamic_cast<const LevelChangedNotify*>(&n))
                into.push_back(std::to_string(level->level) + (level->byExperience ? " true" : " false"));
        };
    }

    std::vector<std::string> levelUps;
    // Declared after levelUps for the same reason: the handler writes into that list. Each entry
    // reads "id level".
    EventRecorder recorder{{Level::EV_LEVEL_UP}, [this](const eEvent& e) {
                               const auto* data = e.DataAs<Game::LevelUpEventData>();
                               levelUps.push_back(std::to_string(data->entity->ActorId()) + " " + std::to_string(data->level));
                           }};

private:
    std::unique_ptr<SoundTest::SampleSounds> m_sounds;
    Vec3 m_eye;
    Vec3 m_target;
};

TEST_F(LevelTest, TheTableGrowsWithTheLevelAndFollowsTheHighestLevel) {
    Level& level = Of(Spawn("hero"));
    // The table is indexed by the level itself, with entries 0 to 10, so a highest level of 10
    // needs 11 of them.
    ASSERT_EQ(level.TableSize(), 11);
    EXPECT_EQ(level.NeededFor(2), 122.0f);
    EXPECT_EQ(level.NeededFor(3), 148.0f);
    EXPECT_EQ(level.NeededFor(10), 442.0f);
    EXPECT_EQ(level.NeededFor(1), 0.0f);

    xDebug::eCapture reports;
    // Too high a maximum is dropped without a word, while -2 gives a warning; that is why exactly
    // one is expected for the two calls.
    level.SetMaxLevel(101);
    EXPECT_EQ(level.GetMaxLevel(), 10) << "above 100 is ignored";
    level.SetMaxLevel(-2);
    EXPECT_EQ(level.GetMaxLevel(), 10) << "below -1 is refused";
    EXPECT_EQ(reports.Warnings().size(), 1u);
    // -1 is the lowest value accepted and leaves the table empty.
    level.SetMaxLevel(-1);
    EXPECT_EQ(level.TableSize(), 0);
    level.SetMaxLevel(4);
    EXPECT_EQ(level.TableSize(), 5);
    // A table rebuilt for four levels asks 178 for level 4, the same as the table for ten.
    EXPECT_EQ(level.NeededFor(4), 178.0f);
}

TEST_F(LevelTest, ExperienceAcrossTwoLevelsAnnouncesOnlyTheLevelReached) {
    xEntity::eEntity* hero = Spawn("hero");
    std::vector<std::string> told;
    Record53(hero, told);
    // 300 pays 122 for level 2 and 148 for level 3, leaving 30. The level passed on the way gets
    // neither a notification nor an event of its own.
    Of(hero).AddExperience(300.0f);
    EXPECT_EQ(Of(hero).GetLevel(), 3);
    EXPECT_EQ(Of(hero).GetExperience(), 30.0f) << "122 + 148 = 270";
    EXPECT_EQ(told, (std::vector<std::string>{"3 true"}));
    EXPECT_EQ(levelUps, (std::vector<std::string>{std::to_string(hero->ActorId()) + " 3"}));
    // The progress is measured against the cost of the next level, 178 for level 4, which makes
    // about 16.9 percent.
    EXPECT_NEAR(Of(hero).GetProgressPercent(), 30.0f / 178.0f * 100.0f, 1e-4f);
}

TEST_F(LevelTest, ALevelUpPlaysTheEffectAtTheHeadAndTheVoiceOfTheCurrentPlayersUnitsOnly) {
    xEntity::eEntity* hero = Spawn("hero");
    xEntity::eEntity* foe = Spawn("hero");
    // Both units share a definition, so the kingdom is the only difference that can silence one of
    // them.
    Game::EntityNationality::Find(foe)->SetFatherland(Game::KingdomDescriptor(eTag("blue")));
    // 122 is exactly the cost of level 2: reaching the cost is enough, it need not be exceeded.
    Of(hero).AddExperience(122.0f);
    Of(foe).AddExperience(122.0f);
    EXPECT_EQ(Linked(hero), (std::vector<std::string>{"hero_levelup@head_fx_point"}));
    const xEntity::eEntity* effect = xEntity::Linker(hero)->Linked().front();
    EXPECT_EQ(effect->Manager(), 3);
    // A passing effect must not end up in a saved game together with the hero.
    EXPECT_FALSE(effect->Storeable());
    // The foe shows the effect too; only the voice depends on the player.
    EXPECT_EQ(Linked(foe).size(), 1u);
    EXPECT_EQ(Voices(), (std::vector<std::string>{std::to_string(hero->ActorId()) + " level_up"}));
}

TEST_F(LevelTest, TheHighestLevelIsReachedByExperienceOnlyAndThenTakesNoMore) {
    xEntity::eEntity* hero = Spawn("hero");
    std::vector<std::string> told;
    Record53(hero, told);
    Level& level = Of(hero);
    // 10 is the highest level, 1 the one it already has and 11 lies above the table. All three
    // leave the level as it was.
    for (int bad : {10, 1, 11}) {
        level.SetLevel(bad);
        EXPECT_EQ(level.GetLevel(), 1) << bad;
    }
    level.SetLevel(5);
    EXPECT_EQ(level.GetLevel(), 5);
    EXPECT_EQ(level.GetExperience(), 0.0f);
    // The flag is false because the level was set and not earned. Extenders are notified either
    // way, but the event, the effect and the voice belong to earned levels.
    EXPECT_EQ(told, (std::vector<std::string>{"5 false"}));
    EXPECT_TRUE(levelUps.empty());
    EXPECT_TRUE(Linked(hero).empty()) << "no effect";
    EXPECT_TRUE(Voices().empty()) << "no voice";

    // Far more than the remaining levels cost. The climb stops at 10 and the rest is thrown away,
    // not kept as experience.
    level.AddExperience(100000.0f);
    EXPECT_EQ(level.GetLevel(), 10);
    EXPECT_EQ(level.GetExperience(), 0.0f);
    EXPECT_EQ(told.back(), "10 true");
    level.AddExperience(50.0f);
    EXPECT_EQ(level.GetExperience(), 0.0f) << "ignored at the highest level";
    EXPECT_EQ(level.GetProgressPercent(), 0.0f);
}

TEST_F(LevelTest, ALockedLevelNeitherGainsNorChanges) {
    // The keys take effect in the order they are read: the lock comes first here, so the highest
    // level after it is ignored.
    Define("veteran", "{extenders {\"level\" {locked} {maxlevel 10}}}");
    Level& level = Of(Spawn("veteran"));
    EXPECT_EQ(level.GetMaxLevel(), 1) << "the table is not built under the lock";
    // With the lock written last, both numbers before it are taken and stay fixed from then on.
    Define("statue", "{extenders {\"level\" {maxlevel 10} {currentlevel 4} {locked}}}");
    Level& statue = Of(Spawn("statue"));
    statue.AddExperience(1000.0f);
    statue.SetLevel(6);
    statue.SetMaxLevel(3);
    EXPECT_EQ(statue.GetLevel(), 4);
    EXPECT_EQ(statue.GetExperience(), 0.0f);
    EXPECT_EQ(statue.GetMaxLevel(), 10);
}

TEST_F(LevelTest, TheUnitTypesModelsUpToTheLevelAreHungOnceAndTheKingdomRepaintsThem) {
    // Each upgrade gives the level it starts at, the model and the bone. The list is not sorted by
    // level, so a later entry can apply where an earlier one does not yet.
    Game::UnitDecour::Instance().Unit(eTag("hero")).upgrades = {
        {2, "helmet", eTag("p_head")}, {4, "crown", eTag("p_head")}, {3, "cloak", eTag("p_back")}};
    xEntity::eEntity* hero = Spawn("hero");
    Game::ItemsAttachment& items = *Game::ItemsAttachment::Find(hero);
    EXPECT_TRUE(items.Records().empty()) << "level 1 wears nothing";
    EXPECT_EQ(Of(hero).GetLastLevelUpdatedView(), 1);

    // Spawning may have logged codes already; only those of the level up are to be compared.
    Log(hero).codes.clear();
    xDebug::eCapture reports;
    // 270 reaches level 3 exactly. The helmet of level 2 and the cloak of level 3 are due, the
    // crown of level 4 is not.
    Of(hero).AddExperience(122.0f + 148.0f);  // level 3
    ASSERT_EQ(items.Records().size(), 2u);
    EXPECT_EQ(items.Records()[0].model.Text(), "helmet");
    EXPECT_NE(items.Records()[0].attached, nullptr) << "hung on the bone";
    EXPECT_EQ(items.Records()[0].attached->LinkedTo(), xBone::eBone::Find(hero->Skeleton(), eTag("p_head")));
    EXPECT_EQ(items.Records()[1].point, eTag("p_back"));
    // A piece without a bone to hang on keeps its record and is reported, but has nothing
    // attached.
    EXPECT_EQ(items.Records()[1].attached, nullptr);
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Entity hero has no p_back"}));
    // The order matters as well: the level change is announced first, and the recolouring follows
    // once the new pieces are there.
    EXPECT_EQ(Log(hero).codes, (std::vector<unsigned>{53, 84})) << "the new pieces are recoloured";
    EXPECT_EQ(Of(hero).GetLastLevelUpdatedView(), 3);

    // A level dressed before is not dressed again: the helmet hung at level 2 stays as it is.
    const xBone::eSkeleton* helmet = items.Records()[0].attached.get();
    Of(hero).SetLevel(3);
    // Compares addresses, since a helmet that was replaced by an equal one would otherwise look
    // the same.
    EXPECT_EQ(items.Records()[0].attached.get(), helmet);
}

TEST_F(LevelTest, ThePageShowsTheTableReadOnlyAndRefusesNegativeExperience) {
    xEntity::eEntity* hero = Spawn("hero");
    Level& level = Of(hero);
    const xDda::ePage page = xDda::ShowPage(level);
    const xDda::ePageRow* ten = page.Find(xDda::MakePath({"Levels points", "10"}));
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->value, xDda::eValue::Of(442.0f));
    EXPECT_FALSE(xDda::EditValue(level, xDda::MakePath({"current"}), xDda::eValue::Of(7))) << "read-only";

    xDebug::eCapture reports;
    // The page call itself succeeds even with a negative amount. The extender refuses the number
    // with a warning and leaves the experience alone.
    ASSERT_TRUE(xDda::CallFunction(level, "AddExperience", {xDda::eValue::Of(-1.0f)}));
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Warnings()[0].text, "Invalid experiens, uses: (experience >= 0.0f)");
    EXPECT_EQ(reports.Warnings()[0].line, 159);
    // 130 pays the 122 for level 2 and leaves 8, so the page's function works like a direct call.
    ASSERT_TRUE(xDda::CallFunction(level, "AddExperience", {xDda::eValue::Of(130.0f)}));
    EXPECT_EQ(level.GetLevel(), 2);
    EXPECT_EQ(level.GetExperience(), 8.0f);
}

TEST_F(LevelTest, TheSavedFormKeepsTheLevelAndTheDressedViewAndReadsTheOlderKey) {
    const Level* prototype = PrototypeOf<Level>("hero");
    ASSERT_NE(prototype, nullptr);
    Level& level = Of(Spawn("hero"));
    std::string text;
    EXPECT_TRUE(RoundTrip(level, prototype, &text));
    // Level 1 and no experience are left out, but the view the unit was last dressed for is
    // written even for a fresh hero.
    EXPECT_EQ(text, "{lastlevelupdatedview 1}\n");
    level.AddExperience(300.0f);
    EXPECT_TRUE(RoundTrip(level, prototype, &text));
    EXPECT_EQ(text, "{currentlevel 3}\n{currentexperience 30.0}\n{lastlevelupdatedview 3}\n");

    Level older;
    // Takes over the definition's settings first, so the loaded level 2 is measured against a
    // highest level of 10.
    older.MakeInstance(prototype, 0);
    LoadInto(older, "{currentlevel 2} {currentexperiens 12.5} {locked}");
    EXPECT_EQ(older.GetExperience(), 12.5f);
    EXPECT_TRUE(older.IsLocked());
    EXPECT_TRUE(RoundTrip(older, prototype, &text));
    // The older spelling is read but the current one is written. The view is 0 because this
    // extender was only loaded and belongs to no spawned unit that could have been dressed.
    EXPECT_EQ(text, "{currentlevel 2}\n{currentexperience 12.5}\n{locked}\n{lastlevelupdatedview 0}\n");
}

TEST_F(LevelTest, ADefinitionsHighestLevelIsTruncatedAndALevelAboveItTakesNoExperience) {
    // 7.9 becomes 7 and not 8: the fraction is cut off, not rounded.
    Define("squire", "{extenders {\"level\" {maxlevel 7.9}}}");
    EXPECT_EQ(Of(Spawn("squire")).GetMaxLevel(), 7);

    Level& level = Of(Spawn("hero"));
    xDebug::eCapture reports;
    // The table ends at 10, so there is no cost to look up for level 12. The level is reported and
    // kept, and experience added later is ignored.
    LoadInto(level, "{currentlevel 12} {currentexperience 5.0}");
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Invalid: currentLevel > maxLevel."}));
    EXPECT_EQ(level.GetLevel(), 12) << "kept as loaded";
    level.AddExperience(10000.0f);
    EXPECT_EQ(level.GetLevel(), 12);
    EXPECT_EQ(level.GetExperience(), 5.0f) << "no experience past the table";
    EXPECT_EQ(level.GetProgressPercent(), 0.0f);

    // Level 0 and numbers that are not finite make the block unreadable, unlike the level above
    // the table, which only warns.
    for (const char* bad : {"{currentlevel 0}", "{currentexperience nan}", "{maxlevel inf}"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(LoadInto(level, bad), xIo::xSdl::EFormat);
    }
}

TEST_F(LevelTest, TheMissingGetterNamesItsSource) {
    Define("rock", "{radius 1.0}");
    xDebug::eCapture reports;
    EXPECT_THROW(Game::GetLevelExtender(Spawn("rock")), Game::EMissingExtender);
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(reports.Errors()[0].file, "EntityExtenders/Level");
    EXPECT_EQ(reports.Errors()[0].line, 101);
    // This lookup answers -1 for no entity or no level extender, where the getter above reports
    // and throws.
    EXPECT_EQ(Level::GetEntityLevel(nullptr), -1);
    EXPECT_EQ(Level::GetEntityLevel(Spawn("rock")), -1);
    EXPECT_EQ(Level::GetEntityLevel(Spawn("hero")), 1);
}

}  // namespace

namespace {

// The sample level as the game loads it: its hero and tavern carry the world model's extenders.
// The hero's maxima follow its role-playing module (the "hero_warrior" record of the sample's unit
// parameter table), and it starts at full health and mana.
TEST_F(LevelTest, TheSampleHeroAndTavernCarryHealthManaLevelAndWorth) {
    ASSERT_TRUE(MountSample());
    Game::RPGParamsDB table;
    table.Load();
    // The table is a local object, registered only while the level loads. It is taken out again
    // before the first assertion that could end the test, so the global pointer does not outlive
    // it.
    Game::RPGParamsDB::SetInstance(&table);
    const bool loaded = LoadLevel("single_missions/sample");
    Game::RPGParamsDB::SetInstance(nullptr);
    ASSERT_TRUE(loaded);
    xEntity::eEntity* hero = xScene::eScene::the->FindEntity(eEntityObjectId(2));
    xEntity::eEntity* tavern = xScene::eScene::the->FindEntity(eEntityObjectId(1));
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(tavern, nullptr);
    const Game::RPGModule* module = Game::RPGModule::Find(hero);
    ASSERT_NE(module, nullptr);
    // Rules out a module that was never filled, for which the equality below could hold without
    // proving anything.
    EXPECT_GT(module->GetMaxHealth(), 1.0f);
    EXPECT_EQ(Game::GetHealthExtender(hero)->GetValue(), module->GetMaxHealth());
    // The tavern's health is a plain number from its own data, while the hero's is compared with
    // its module.
    EXPECT_EQ(Game::GetHealthExtender(tavern)->GetValue(), 1500.0f);
    EXPECT_EQ(Game::Mana::Find(hero)->GetValue(), module->GetMaxMana());
    EXPECT_EQ(Game::GetLevelExtender(hero)->GetMaxLevel(), 10);
    EXPECT_EQ(Game::GetLevelExtender(tavern)->GetLevel(), 1);
    EXPECT_EQ(Game::FindExtender<Game::EntityPrimeCost>(hero)->GetCost(), 150.0f);
    EXPECT_EQ(Game::FindExtender<Game::EntityPrimeCost>(tavern)->GetCost(), 400.0f);
    // A level up shows its effect on the head.
    Of(hero).AddExperience(122.0f);
    EXPECT_EQ(Linked(hero), (std::vector<std::string>{"hero_levelup@head_fx_point"}));
}

}  // namespace
