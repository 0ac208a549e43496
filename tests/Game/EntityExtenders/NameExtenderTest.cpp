// Unique names on entities: entered in the scene's name manager, numbered when a loaded entity
// brings a name held already, refused with a warning from the editor, stored only where they
// differ from the definition's, and given back when the extender goes. Heroes and taverns draw
// their shown names from the synchronised generator as they spawn.
#include "Game/EntityExtenders/NameExtender.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/NameManager.h"
#include "Game/SceneExtenders/WorldManagersFixture.h"
#include "Game/Utility/LocalizeHeroName.h"
#include "Game/Utility/STDLocFileSystem.h"
#include "Localization/LocalizerText.h"
#include "engine/core/Random.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/Service.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace {

using Game::NameExtender;

// Names are followed through a whole life here: an entity is spawned, named, stored to text,
// loaded again beside the original and looked up through the scene's name manager. Storing and
// loading share the helpers below, so the original stays alive and its name stays held while the
// copy comes in. The derived fixture adds counted name parts for heroes and taverns. Its tests
// read the synchronised generator's counter before and after a step to show whether anything was
// drawn.
class NameExtenderTest : public WorldModelTest::WorldManagersFixture {
protected:
    void SetUp() override {
        WorldManagersFixture::SetUp();
        Define("orc", R"({skeleton {bone "root"}} {extenders {"name"}})");
        Define("chief", R"({skeleton {bone "root"}} {extenders {"name" {name "chief"}}})");
    }
    // For entities with a name extender: the pointer found is dereferenced unchecked.
    static NameExtender& NameOf(xEntity::eEntity* entity) { return *NameExtender::FromEntity(entity); }
    static xEntity::eWorld& World() { return xScene::eScene::the->World(); }
    // The entity's stored block.
    static std::string Store(xEntity::eEntity* entity) {
        xIo::eMemoryStream stream;
        {
            xIo::xSdl::eWriter writer(stream);
            entity->Store(writer);
            // The writer is closed before the stream is taken, so the text is complete.
            writer.Close();
        }
        return stream.Take();
    }
    // Loads the stored entity into the scene's world beside the others, under a new id.
    static xEntity::eEntity* LoadHere(std::string text, unsigned id) {
        // Finds the space after the closing quote of the first quoted word and replaces what
        // follows, up to the line's end, with the new id: a first line ending in "orc" 12 then
        // ends in "orc" 100. The text is passed by value, so the caller can load the same save
        // again.
        const std::size_t from = text.find(' ', text.find('"', text.find('"') + 1));
        text.replace(from + 1, text.find('\n') - from - 1, std::to_string(id));
        auto reader = xIo::xSdl::eReader::FromText(text, "saved");
        // The entity's block has to be entered before the loader reads from it.
        reader.EnterBlock();
        return xEntity::LoadEntity(reader, &World());
    }
};

TEST_F(NameExtenderTest, LoadedDuplicatesAreNumberedAndTheEditorIsRefused) {
    xEntity::eEntity* gate = Spawn("orc");
    NameOf(gate).SetName("gate", false);
    const std::string saved = Store(gate);
    EXPECT_NE(saved.find("{name \"gate\"}"), std::string::npos) << saved;
    // The original still holds "gate", so the first copy gets _2. The second copy finds that one
    // taken as well and gets _3.
    xEntity::eEntity* second = LoadHere(saved, 100);
    xEntity::eEntity* third = LoadHere(saved, 101);
    EXPECT_EQ(NameOf(gate).Name(), "gate");
    EXPECT_EQ(NameOf(second).Name(), "gate_2");
    EXPECT_EQ(NameOf(third).Name(), "gate_3");
    EXPECT_EQ(Game::FindEntityByName("gate_3"), third);

    // Capturing starts after the loads, so just the refusals of SetName are counted.
    xDebug::eCapture warnings;
    NameOf(third).SetName("gate", false);
    EXPECT_EQ(NameOf(third).Name(), "gate_3") << "refused: the name stays";
    EXPECT_EQ(warnings.Texts(), (std::vector<string>{"Entity with name \"gate\" already exists!"}));
    NameOf(third).SetName("gate_3", false);
    EXPECT_EQ(warnings.Texts().size(), 1u) << "its own name changes nothing";
    NameOf(third).SetName("tower", false);
    EXPECT_EQ(Game::FindEntityByName("tower"), third);
    EXPECT_EQ(Game::FindEntityByName("gate_3"), nullptr) << "the old name is given up";
}

TEST_F(NameExtenderTest, TheDefinitionsNameIsNotStoredAndAGoneExtenderGivesItsNameBack) {
    xEntity::eEntity* chief = Spawn("chief");
    EXPECT_EQ(NameOf(chief).Name(), "chief");
    EXPECT_EQ(Game::FindEntityByName("chief"), chief);
    EXPECT_EQ(Store(chief).find("{name \"chief\"}"), std::string::npos) << Store(chief);
    // A name from the definition is refused like one from the editor, not numbered as a loaded one
    // is. The second chief is left with an empty name.
    xEntity::eEntity* second = Spawn("chief");
    EXPECT_EQ(NameOf(second).Name(), "") << "refused: held by the first";
    EXPECT_EQ(Game::FindEntityByName("chief"), chief);
    Game::DeleteEntity(chief);
    // Frees the deleted entity together with its extender, which is what gives the name back.
    World().FreeDeleted();
    EXPECT_EQ(Game::FindEntityByName("chief"), nullptr);
    NameOf(second).SetName("chief", false);
    EXPECT_EQ(Game::FindEntityByName("chief"), second) << "the name is free again";
}

TEST_F(NameExtenderTest, TheShownNameIsKeptAsItsReferencesAndComposedAgain) {
    Define("hero_orc", R"({skeleton {bone "root"}} {extenders {"entityclasses" "unit" "hero"} {"name"}})");
    xEntity::eEntity* hero = Spawn("hero_orc");
    // A reference into the extender, so the fields set below are the ones stored.
    Game::LocalizeUnitName& locname = NameOf(hero).GetLocName();
    locname.prefixid = 2;
    locname.nameid = 5;
    locname.name = "Brann";
    locname.surname = ", the Bold";
    const std::string saved = Store(hero);
    EXPECT_NE(saved.find("{prefixid 2}"), std::string::npos) << saved;
    EXPECT_NE(saved.find("{surname \", the Bold\"}"), std::string::npos) << saved;
    // The parts are joined with blanks: an empty prefix, "Brann" and ", the Bold" give " Brann ,
    // the Bold" before the blanks are tidied.
    xEntity::eEntity* loaded = LoadHere(saved, 100);
    EXPECT_EQ(NameOf(loaded).GetLocName().nameid, 5);
    EXPECT_EQ(NameOf(loaded).GetLocalizedName(), "Brann, the Bold") << "composed as the hero spawns; leading blanks cut, \" ,\" made \",\"";

    Game::LocalizeUnitName nameless;
    // A prefix alone is not enough to compose from, so the text already there must survive.
    nameless.prefix = "#orcP1";
    nameless.localizedName = "kept";
    nameless.ComposeLocalizedName();
    EXPECT_EQ(nameless.localizedName, "kept") << "nothing is composed without a name reference";
}

// The localization's name parts: knight P1..P3, N1..N2, no surnames; archer P1..P3, no names,
// S1..S5; the tavern N1..N4.
class HeroNamesTest : public NameExtenderTest {
protected:
    void SetUp() override {
        NameExtenderTest::SetUp();
        xRnd::Reset();
        Game::STDLocFileSystem files;
        Localization::LocalizerText loc(&files);
        // Just the keys matter for the counting; the text "x" is the same for each.
        for (const char* key : {"#knightP1", "#knightP2", "#knightP3", "#knightN1", "#knightN2", "#archerP1", "#archerP2", "#archerP3",
                                "#archerS1", "#archerS2", "#archerS3", "#archerS4", "#archerS5", "#tavernN1", "#tavernN2",
                                "#tavernN3", "#tavernN4"})
            loc.PutKeyValueComment(key, 0, "x", "", "t.xml", nullptr);
        // The counts live in one shared instance. They are cleared before counting, and again in
        // TearDown, so that they do not leak into other tests.
        Utility::LocalizeHeroName& names = Utility::LocalizeHeroName::Instance();
        names.Clear();
        // The parts are counted before a hero is spawned, because a hero draws his names at the
        // spawn.
        for (const char* heroClass : {"knight", "archer", "tavern"}) names.CountNameParts(loc, heroClass);
        Define("hero_knight", R"({skeleton {bone "root"}} {extenders {"entityclasses" "unit" "hero"} {"name"}})");
    }
    void TearDown() override {
        Utility::LocalizeHeroName::Instance().Clear();
        xRnd::Reset();
        NameExtenderTest::TearDown();
    }
};

TEST_F(HeroNamesTest, PartsAreDrawnFromTheTypesCountsAndComposed) {
    struct Case {
        const char* type;
        bool hero;
        bool prefix, name, surname;  // which references are made
    };
    // The cases cover a type with each mix of counted parts, then an orc that is neither hero nor
    // tavern, and a hero class for which nothing was counted.
    for (const Case& c : {Case{"hero_knight", true, true, true, false}, Case{"hero_archer", true, true, false, true},
                          Case{"tavern", false, false, true, false}, Case{"orc", false, false, false, false},
                          Case{"hero_nobody", true, false, false, false}}) {
        Game::LocalizeUnitName locname;
        // Drops the five letters of "hero_", so "hero_knight" gives "knight", the word the
        // references are built from.
        const std::string type = std::string(c.type).substr(c.hero ? 5 : 0);
        const std::string& shown = locname.Choose(c.type, c.hero);
        EXPECT_EQ(!locname.prefix.empty(), c.prefix) << c.type << " " << locname.prefix;
        EXPECT_EQ(!locname.name.empty(), c.name) << c.type << " " << locname.name;
        EXPECT_EQ(!locname.surname.empty(), c.surname) << c.type << " " << locname.surname;
        if (c.prefix) {
            EXPECT_EQ(locname.prefix, "#" + type + "P" + std::to_string(locname.prefixid)) << c.type;
        }
        if (c.name) {
            EXPECT_EQ(locname.name, "#" + type + "N" + std::to_string(locname.nameid)) << c.type;
        }
        // The archer shows the difference: his prefix and surname are drawn, yet the shown name
        // stays empty.
        EXPECT_EQ(shown.empty(), !c.name) << c.type << ": composing needs a personal name";
    }

    // An archer without names of his own: prefix and surname drawn, his nameid stays 0.
    Game::LocalizeUnitName archer;
    // The ids count from 1 up to the number of parts, 3 prefixes and 5 surnames here; 0 means that
    // no part was chosen.
    archer.Choose("hero_archer", true);
    EXPECT_GE(archer.prefixid, 1);
    EXPECT_LE(archer.prefixid, 3);
    EXPECT_EQ(archer.nameid, 0);
    EXPECT_GE(archer.surnameid, 1);
    EXPECT_LE(archer.surnameid, 5);

    // A composed name is kept; a loaded one comes back from its ids without a draw.
    Game::LocalizeUnitName loaded;
    loaded.prefixid = 2;
    loaded.nameid = 1;
    loaded.surnameid = 0;
    loaded.name = "Brann";
    // Read before the first Choose, so the later checks measure draws from this point.
    const uint32_t draws = xRnd::synced.Counter();
    loaded.Choose("tavern", false);
    EXPECT_EQ(xRnd::synced.Counter(), draws) << "the tavern counts names only: a surname id of 0 is no part to choose";
    loaded.nameid = 0;
    // A composed name would be kept as it is, so it is emptied to make Choose work again.
    loaded.localizedName.clear();
    loaded.Choose("tavern", false);
    // The tavern has one counted kind of part, hence one draw. The draw sets the id but leaves the
    // reference "Brann" in place, as the check further down shows.
    EXPECT_EQ(xRnd::synced.Counter(), draws + 1) << "a counted part of id 0 draws the counted parts anew";
    EXPECT_GE(loaded.nameid, 1);
    loaded.prefixid = 2;
    loaded.nameid = 3;
    // No surnames are counted for knights, but an id other than 0 still yields a reference,
    // "#knightS1".
    loaded.surnameid = 1;
    loaded.prefix.clear();
    loaded.localizedName.clear();
    loaded.Choose("hero_knight", true);
    EXPECT_EQ(xRnd::synced.Counter(), draws + 1) << "every id set: nothing drawn";
    EXPECT_EQ(loaded.prefix, "#knightP2") << "an empty reference is made from its id";
    EXPECT_EQ(loaded.name, "Brann") << "a reference given stays";
    EXPECT_EQ(loaded.localizedName, "#knightP2 Brann #knightS1");
}

TEST_F(HeroNamesTest, ARenamedLordLoadsWithItsSurnameBackFromItsId) {
    xEntity::eEntity* lord = Spawn("hero_knight");
    Game::LocalizeUnitName& locname = NameOf(lord).GetLocName();
    // The ids are set by hand; 3 is a surname id that a knight would not draw himself, since none
    // are counted for him.
    locname.prefixid = 2;
    locname.nameid = 1;
    locname.surnameid = 3;
    locname.SetLocalizedName("Bob");
    ASSERT_EQ(locname.surname, "");
    // Taken after the lord's spawn, which draws, so the comparison covers storing and loading
    // alone.
    const uint32_t draws = xRnd::synced.Counter();
    xEntity::eEntity* loaded = LoadHere(Store(lord), 100);
    EXPECT_EQ(NameOf(loaded).GetLocName().surname, "#knightS3") << "rebuilt from its id as the lord spawns";
    // The prefix is read back from the loaded lord because his own spawn may have drawn another
    // reference than id 2 stands for.
    EXPECT_EQ(NameOf(loaded).GetLocalizedName(loaded), NameOf(loaded).GetLocName().prefix + " Bob #knightS3");
    EXPECT_EQ(xRnd::synced.Counter(), draws) << "nothing drawn";
}

// Knights have no surnames, so a knight's surnameid stays 0: his saved name comes back as it was,
// with the same ids and no draw.
TEST_F(HeroNamesTest, AHeroOfATypeWithoutSurnamesLoadsWithHisIdsAndNoDraw) {
    // A fixed state makes the drawn ids the same on every run.
    xRnd::synced.SetState(20261214);
    xEntity::eEntity* knight = Spawn("hero_knight");
    // A copy, so the comparison does not depend on the living knight.
    const Game::LocalizeUnitName saved = NameOf(knight).GetLocName();
    // An id of 0 here would mean that nothing was drawn, and the comparisons after the load would
    // prove little.
    ASSERT_NE(saved.prefixid, 0);
    ASSERT_EQ(saved.surnameid, 0);
    const std::string text = Store(knight);
    const uint32_t draws = xRnd::synced.Counter();
    xEntity::eEntity* loaded = LoadHere(text, 100);
    EXPECT_EQ(xRnd::synced.Counter(), draws) << "nothing drawn";
    EXPECT_EQ(NameOf(loaded).GetLocName().prefixid, saved.prefixid);
    EXPECT_EQ(NameOf(loaded).GetLocName().nameid, saved.nameid);
    EXPECT_EQ(NameOf(loaded).GetLocName().prefix, saved.prefix);
}

TEST_F(HeroNamesTest, ASpawnedHeroIsNamedAlikeFromOneSeed) {
    std::vector<std::string> names;
    for (int run = 0; run < 2; ++run) {
        // Set again before each spawn: the second hero must start from the same state as the first
        // to draw the same parts. Both stay in the world, so shown names need not be unique as
        // entity names are.
        xRnd::synced.SetState(20261213);
        xEntity::eEntity* hero = Spawn("hero_knight");
        names.push_back(NameOf(hero).GetLocalizedName());
        EXPECT_FALSE(names.back().empty()) << "named at its spawn";
    }
    EXPECT_EQ(names[0], names[1]);
    EXPECT_TRUE(NameOf(Spawn("orc")).GetLocalizedName().empty()) << "no hero, no tavern: no name";
}

}  // namespace
