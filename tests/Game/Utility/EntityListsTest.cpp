// The editors' entity lists: entity types by folder, building types, effects, cut-scene actors,
// music tracks and scene entities; selectors with their checkers and "name-id" entries; the hero
// name counts made from the same type lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Utility/BrowseLists.h"
#include "Game/Utility/EntitySelectors.h"
#include "Game/Utility/LocalizeHeroName.h"
#include "Game/Utility/RawEntitiesInFolder.h"
#include "Game/Utility/RepositoryFixture.h"
#include "Game/Utility/STDLocFileSystem.h"
#include "Localization/LocalizerText.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/scene/Extender.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace {

using Items = xDda::eBrowseItems;

// Runs the editors' browse functions over a small set of definition files written to a temporary
// folder and mounted as the repository. The type lists depend only on the folder each file lies
// in, so every file shares this bare skeleton as its content. Selector tests also open a scene and
// spawn entities with fixed ids, because entries are built from a name and an id. The hero name
// tests combine the same folders with localisation keys put in by hand.
constexpr const char* BARE = "{skeleton {bone \"root\"}}";

class EntityListsTest : public GameUtilityTest::RepositoryFixture {
protected:
    void SetUp() override {
        RepositoryFixture::SetUp();
        xEntity::xRaw::ResetDefinitions();
        // The paths cover the folder depths that matter: castle lies one folder deep, tavern three
        // and deep four, while stray sits in a top-level "units" folder.
        for (const char* file : {"entity/units/heroes/hero_knight.def", "entity/units/heroes/hero_warrior.def",
                                 "entity/units/monsters/wolf.def", "buildings/guilds/tavern/tavern.def",
                                 "buildings/guilds/tavern/tavern_sign.def", "buildings/castle.def",
                                 "buildings/a/b/c/deep.def", "entity/fx/sparks.def", "entity/css/actor.def", "units/stray.def", "entity/misc/hut.def"})
            data.Write(file, BARE);
        for (const char* file : {"music/main.ogg", "music/loud.OGG", "music/tavern.mp3", "music/notes.txt"}) data.Write(file, "x");
        ASSERT_TRUE(xIo::xRepository::Mount(data.Path().string(), "/"));
    }
    void TearDown() override {
        // The scene goes first, while the definitions its entities were spawned from still exist;
        // the base class empties the repository last.
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
        xScene::eExtender::ResetRegistry();
        RepositoryFixture::TearDown();
    }
    // Runs a browse function in show mode. The context is the selector for those functions that
    // take one, and null means no filter.
    static Items Of(xDda::eBrowseFunction browse, void* context = nullptr) {
        Items items;
        browse(items, context, xDda::GIR_SHOW);
        return items;
    }
    // The extender registry is emptied before registering, so repeated calls start from the same
    // state. The scene is not deleted by the caller: it is reached through eScene::the and taken
    // down by the Close in TearDown.
    static xScene::eScene& OpenScene() {
        xScene::eExtender::ResetRegistry();
        xScene::RegisterScene();
        xScene::Close();
        return *new xScene::eScene(true);
    }
    // Needs an open scene, since eScene::the is used unchecked.
    static xEntity::eEntity* SpawnWithId(const char* type, unsigned short id) {
        return xEntity::eSpawn(xEntity::xRaw::eId(type)).Id(id).World(&xScene::eScene::the->World());
    }

    TestSupport::TempFolder data;
};

TEST_F(EntityListsTest, TypesAreListedByTheirFolders) {
    struct Case {
        const char* name;
        xDda::eBrowseFunction browse;
        Items expected;
    };
    const Case cases[] = {
        {"units", &Utility::GetRawUnits, {"hero_knight", "hero_warrior", "wolf"}},
        {"units with space", &Utility::GetRawUnitsWithSpace, {"", "hero_knight", "hero_warrior", "wolf"}},
        {"buildings: three parts, the first buildings", &Utility::GetRawBuildings, {"tavern", "tavern_sign"}},
        {"units and buildings", &Utility::GetRawUnitsAndBuildings, {"hero_knight", "hero_warrior", "wolf", "tavern", "tavern_sign"}},
        {"units and buildings with space", &Utility::GetRawUnitsAndBuildingsWithSpace,
         {"", "hero_knight", "hero_warrior", "wolf", "tavern", "tavern_sign"}},
        {"effects", &Utility::GetRawFxList, {"", "sparks"}},
        {"cut-scene actors", &Utility::GetCSSEntities, {"actor"}},
        {"comparisons", &Utility::GetBoolOperations, {"==", "!=", "<<", "<<=", ">", ">="}},
        // Resource names are canonical (lower case): "loud.OGG" is "loud.ogg".
        {"music: the extension ogg or mp3", &Utility::GetMusicTracks, {"/music/loud.ogg", "/music/main.ogg", "/music/tavern.mp3"}},
        {"no scene, no zones", &Utility::GetZones, {""}},
        {"no scene, no waypoints", &Utility::GetWaypointsGroups, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Of(c.browse), c.expected) << c.name;

    Items types;
    Utility::GetRawBuildingTypes(types);
    // Here four folders are enough as well, so deep appears, while the building list above wants
    // exactly three and leaves it out. Castle has one and is in neither.
    EXPECT_EQ(types, (Items{"deep", "tavern", "tavern_sign"})) << "at least three parts";
    Items heroes;
    Utility::GetRawEntitiesInFolder(heroes, nullptr, "/entity/units/heroes/");
    EXPECT_EQ(heroes, (Items{"hero_knight", "hero_warrior"}));
    Items stray;
    // The name matches a folder in the middle of a path, so the files below entity/units are
    // found, but units/stray.def is not.
    Utility::GetRawEntitiesInFolder(stray, nullptr, "units");
    EXPECT_EQ(stray, (Items{"hero_knight", "hero_warrior", "wolf"})) << "a folder of one part is never listed";
}

// Accepts the types whose name holds a text.
class NameHolds : public Utility::EntityChecker {
public:
    explicit NameHolds(std::string text) : m_text(std::move(text)) {}
    bool Check(const Utility::EntityLink& entity) const override {
        // The link is tested before its name is read, so an empty link is refused.
        return entity.Get() && xEntity::Name(entity.Get()).find(m_text) != std::string::npos;
    }

private:
    std::string m_text;
};

TEST_F(EntityListsTest, ASelectorFiltersAndNamesTheEntries) {
    OpenScene();
    // The ids are decimal here and hexadecimal in the entries: 31 is 1f and 32 is 20.
    xEntity::eEntity* hut = SpawnWithId("hut", 31);
    xEntity::eEntity* tavern = SpawnWithId("tavern", 32);
    SpawnWithId("wolf", 7);
    Utility::EntityNameWithIDModifier withId;
    EXPECT_EQ(withId.Name(hut), "hut-1f");
    EXPECT_EQ(withId.Find("hut-1f").Get(), hut);
    // Hexadecimal 21 is 33, an id no entity has; the matching name alone is not enough.
    EXPECT_EQ(withId.Find("hut-21").Get(), nullptr);

    Utility::EntitiesSelectorTraits everything;
    EXPECT_TRUE(everything.Check(Utility::EntityLink())) << "no checkers: even an empty link";
    EXPECT_FALSE(Utility::EntityChecker().Check(Utility::EntityLink()));
    EXPECT_TRUE(Utility::EntityChecker().Check(Utility::EntityLink(hut)));
    EXPECT_EQ(everything.Find("hut-1f").Get(), nullptr) << "without a modifier nothing is found";
    // The ids are plain decimal text, and 7 comes last, so the list is not in numerical order.
    EXPECT_EQ(Of(&Utility::GetSceneEntities), (Items{"31", "32", "7"})) << "without a selector: the ids";

    NameHolds hero("hero");
    NameHolds tav("tav");
    Utility::EntitiesSelectorTraits selector;
    // The selector holds plain pointers to the modifier and the checkers, so these locals must
    // outlive its use.
    selector.modifier = &withId;
    Utility::EntityVector::AddUnique(selector.checkers, &tav);
    // Adding the same checker again leaves a single entry.
    Utility::EntityVector::AddUnique(selector.checkers, &tav);
    EXPECT_EQ(selector.checkers.size(), 1u);
    EXPECT_EQ(Of(&Utility::GetSceneEntities, &selector), (Items{"tavern-20"}));
    EXPECT_EQ(selector.Find("tavern-20").Get(), tavern);
    // The same selector also filters type lists, where each type's prototype is checked. With no
    // id of its own it shows ffff, which is 65535.
    EXPECT_EQ(Of(&Utility::GetRawUnitsAndBuildings, &selector), (Items{"tavern-ffff", "tavern_sign-ffff"}))
        << "a type's prototype has no id";
    // No name holds both "hero" and "tav", so the list becomes empty.
    Utility::EntityVector::AddUnique(selector.checkers, &hero);
    EXPECT_TRUE(Of(&Utility::GetSceneEntities, &selector).empty()) << "every checker must accept";
}

TEST_F(EntityListsTest, AnEntryGivesTheHexadecimalIdAfterItsLastHyphen) {
    struct Case {
        const char* entry;
        unsigned short id;
    };
    // Without a hyphen the whole text is read, so "1F" gives 31. Nothing after the hyphen, a
    // character that is no hex digit, or a fifth digit gives 0 instead of a partial or cut value;
    // four digits reach up to 65535.
    for (const Case& c : {Case{"a-b-10", 16}, Case{"hut-1f", 31}, Case{"1F", 31}, Case{"", 0}, Case{"hut-", 0},
                          Case{"hut-xyz", 0}, Case{"hut-12345", 0}, Case{"hut-ffff", 65535}})
        EXPECT_EQ(Game::ParseObjectIdFromName(c.entry), c.id) << c.entry;
}

TEST_F(EntityListsTest, HeroNamePartsAreCountedPerClassToTheFirstGap) {
    Game::STDLocFileSystem files;
    Localization::LocalizerText loc(&files);
    // A key is the class, a letter for prefix, name or surname, and a number counted from 1. The
    // warrior has S1, S2 and S4, so counting stops at the missing S3 and gives 2.
    for (const char* key : {"#knightP1", "#knightP2", "#knightN1", "#warriorS1", "#warriorS2", "#warriorS4", "#tavernN1"})
        loc.PutKeyValueComment(key, 0, "x", "", "t.xml", nullptr);
    // A hero type without any name keys, to provoke the report. The repository is emptied and
    // mounted again after the file is written.
    data.Write("entity/units/heroes/rogue.def", BARE);
    xIo::xRepository::Reset();
    ASSERT_TRUE(xIo::xRepository::Mount(data.Path().string(), "/"));

    Utility::LocalizeHeroName& names = Utility::LocalizeHeroName::Instance();
    // The instance is shared by the whole process and keeps its counts until cleared, so the test
    // clears it before and after use.
    names.Clear();
    xDebug::eCapture reports;
    names.CalculateHeroInfo(loc);
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_NE(reports.Errors()[0].text.find("\"rogue\""), std::string::npos) << reports.Errors()[0].text;
    EXPECT_EQ(names.GetHeroInfo("rogue"), nullptr) << "reported and skipped";

    struct Case {
        const char* heroClass;
        int prefixes, names, surnames;
    };
    for (const Case& c : {Case{"knight", 2, 1, 0}, Case{"warrior", 0, 0, 2}, Case{"tavern", 0, 1, 0}}) {
        const Utility::LocalizeHeroName::HeroInfo* info = names.GetHeroInfo(c.heroClass);
        ASSERT_NE(info, nullptr) << c.heroClass;
        EXPECT_EQ(info->prefixes, c.prefixes) << c.heroClass;
        EXPECT_EQ(info->names, c.names) << c.heroClass;
        EXPECT_EQ(info->surnames, c.surnames) << c.heroClass;
    }
    // The wolf is a unit but lies outside the heroes folder, so it gets no entry.
    EXPECT_EQ(names.GetHeroInfo("wolf"), nullptr);

    // A fresh count would now find three prefixes; the old 2 shows that the stored result is kept
    // until Clear.
    loc.PutKeyValueComment("#knightP3", 0, "x", "", "t.xml", nullptr);
    names.CalculateHeroInfo(loc);
    EXPECT_EQ(names.GetHeroInfo("knight")->prefixes, 2) << "a second call changes nothing";
    names.Clear();
}

TEST_F(EntityListsTest, TheTavernIsCountedWithoutAnyHero) {
    // With the repository empty there are no hero types, and the localizer has no keys. The tavern
    // still gets an entry, with all counts zero.
    xIo::xRepository::Reset();
    Game::STDLocFileSystem files;
    Localization::LocalizerText loc(&files);
    Utility::LocalizeHeroName& names = Utility::LocalizeHeroName::Instance();
    names.Clear();
    names.CalculateHeroInfo(loc);
    const Utility::LocalizeHeroName::HeroInfo* tavern = names.GetHeroInfo("tavern");
    ASSERT_NE(tavern, nullptr);
    EXPECT_EQ(tavern->prefixes + tavern->names + tavern->surnames, 0);
    names.Clear();
}

}  // namespace
