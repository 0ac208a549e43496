// "Fog of war" on the sample level: the items' texts, labels and selector, the zones variant with a zone the
// mission lacks (at run time and at the mission check), who among the tagged entities opens the fog,
// the named decoration that opens nothing, the script's entity, and a kingdom the mission lacks.
#include "Game/TriggersSystem/Commands/System/SC_FogOfWar.h"

#include <gtest/gtest.h>

#include "../Entity/EntityCommandsFixture.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/FogOfWar/RegisterFogOfWar.h"
#include "Game/Kingdoms/Kingdom.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/dda/PageRequest.h"
#include "engine/entity/ScriptContext.h"
#include "engine/entity/Tags.h"
#include "engine/scene/Fog.h"
#include "engine/scene/MissionCheck.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Zone.h"

namespace {

using namespace Game::TriggerSystem;

// Opens fog for kingdom k1 through the fog calls and asks its fog map which points are still
// covered. Entities 2, 3 and 5 carry small visors, so a cleared position can be traced to the
// entity standing there. Run() carries out a call, and Lines() does the same but returns what the
// console printed. Opened cells stay open within a test, so a check that something is still fogged
// has to come before the call that opens it.
class FogOfWarCommandTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    void SetUp() override {
        EntityCommandsFixture::SetUp();
        Game::RegisterFogOfWar();
        xScene::xFog::eFog::Get()->Enabled(true);
        // Small visors, so that each entity opens its own cells only.
        Game::FogVisor::SetDefaultRadius(1.0f);
        for (unsigned id : {2u, 3u, 5u}) ASSERT_NE(Entity(id)->ExtenderCreate(Game::FogVisor::NAME), nullptr);
        Game::FogVisor::SetDefaultRadius(15.0f);
        // Entity 3 is moved away from the others, so that their visors cannot clear its position
        // and its fog depends on itself alone.
        const Vec3 far{60.0f, 60.0f, 0.0f};
        Entity(3)->SetPlacement(&far, nullptr);
    }
    // Asks the map of k1 whatever kingdom a call named; the kingdom must exist in the mission.
    static bool Fogged(const Vec3& point) { return Kingdoms().FindKingdomByName("k1")->GetFogmap().IsFogged(point); }
    static bool Fogged(unsigned id) { return Fogged(Entity(id)->Position()); }
    // The zone is used unchecked, so only zones that the mission has may be asked for.
    static Vec3 ZoneAt(const char* zone) { return xHelper::eMissionZones::Get()->Find(eTag(zone))->Position(); }
    static std::vector<string> Lines(const std::string& text) {
        xConsole::eCapture console;
        Run(text);
        return console.Lines();
    }
};

TEST_F(FogOfWarCommandTest, EveryVariantCompilesAndLabelsItsParameters) {
    ExpectCompiledAndLabelled("Fog of war", R"({type name} {name boss} {kingdom k1})", R"({sc_fog_name "boss" "k1"})", "N: boss");
    ExpectCompiledAndLabelled("Fog of war", R"({type tag} {tag hero} {kingdom k2})", R"({sc_fog_tag "hero" "k2"})", "T: hero");
    ExpectCompiledAndLabelled("Fog of war", R"({type zone} {zone "a b"} {kingdom k1})", R"({sc_fog_zones "a b" "k1"})", "Z: a b");
    ExpectCompiledAndLabelled("Fog of war", R"({type script})", "{sc_fog_script}", "script");
    // Made without a page, to show the defaults: the name variant with both arguments empty.
    auto item = Item("Fog of war");
    EXPECT_EQ(Compiled(*item), R"({sc_fog_name "" ""})") << "a new item names an entity";
    const xDda::ePage page = xDda::ShowPage(*item);
    ASSERT_FALSE(page.rows.empty());
    EXPECT_EQ(page.rows[0].name, "type");
    // Flag 4 is the bit 1 << 4 = 0x10. It has to be set in the flags and in the mask alike.
    EXPECT_EQ(page.rows[0].info.flags & 0x10, 0x10) << "the selector is shown with the value-information flag 4";
    EXPECT_EQ(page.rows[0].info.mask & 0x10, 0x10);
}

TEST_F(FogOfWarCommandTest, AMissingZoneIsReportedAndDroppedAtTheCheck) {
    // The yard must be fogged at first, or finding it clear later would prove nothing.
    ASSERT_TRUE(Fogged(ZoneAt("tavern_yard")));
    // The known zone opens even though another one in the list is missing, and the double blank
    // between them does no harm.
    const std::vector<string> lines = Lines(R"({sc_fog_zones "tavern_yard  nowhere" "k1"})");
    EXPECT_FALSE(Fogged(ZoneAt("tavern_yard")));
    EXPECT_TRUE(Fogged(ZoneAt("market")));
    const std::vector<string> missing = {"<fog of war> trigger command warning: Can't find zone <nowhere> in mission zones.",
                                         "Zone name <nowhere> has been deleted from <fog of war> params"};
    // Guards the step two back from the end below. Only the last two lines are compared, so
    // earlier output is allowed.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(std::vector<string>(lines.end() - 2, lines.end()), missing);

    // The item has to be alive when the event is sent, as it is the item that answers the mission
    // check.
    auto item = Item("Fog of war", R"({type zone} {zone "tavern_yard nowhere"} {kingdom k1})");
    xConsole::eCapture console;
    eEvent(xHelper::EV_VALIDATE_MISSION_ITEMS).Send();
    const std::vector<string> checked = console.Lines();
    ASSERT_GE(checked.size(), 2u);
    EXPECT_EQ(std::vector<string>(checked.end() - 2, checked.end()), missing);
    // Only the name is cut out: "tavern_yard nowhere" becomes "tavern_yard " and the blank before
    // the dropped name stays.
    EXPECT_EQ(Compiled(*item), R"({sc_fog_zones "tavern_yard " "k1"})");
    EXPECT_EQ(item->DDA_Export(), "Z: tavern_yard ");
    // An empty list does nothing and says nothing.
    EXPECT_TRUE(Lines(R"({sc_fog_zones "" "k1"})").empty());
}

TEST_F(FogOfWarCommandTest, TheTagPassesOverTheDeadAndTheNameOverEntitiesWithoutDeath) {
    // Three entities now bear the tag: 2 from the level, and 3 and 5 added here. Of these, 3 is
    // killed and 5 has no death extender.
    xEntity::Tagged(Entity(3), eTag("hero"), true);
    xEntity::Tagged(Entity(5), eTag("hero"), true);
    Game::FindExtender<Game::Death>(Entity(3))->Die();
    Name(Entity(5), "box");
    // Has to run before the tag call, which clears the cells round entity 5 and would hide that
    // the name call left them alone.
    Run(R"({sc_fog_name "box" "k1"})");
    EXPECT_TRUE(Fogged(5u)) << "a decoration without a death extender is passed over by name";
    Run(R"({sc_fog_tag "hero" "k1"})");
    EXPECT_FALSE(Fogged(2u));
    EXPECT_FALSE(Fogged(5u)) << "but not by tag";
    EXPECT_TRUE(Fogged(3u)) << "the dead open nothing";
}

TEST_F(FogOfWarCommandTest, TheScriptsEntityOpensForItsOwnKingdomAndAMissingKingdomIsReported) {
    Run("{sc_fog_script}");
    EXPECT_TRUE(Fogged(2u)) << "a trigger's script has no entity";
    {
        xEntity::eScriptContext context(Entity(2));
        Run("{sc_fog_script}");
    }
    EXPECT_FALSE(Fogged(2u));
    for (const char* text : {R"({sc_fog_name "x" "k9"})", R"({sc_fog_tag "hero" "k9"})", R"({sc_fog_zones "market" "k9"})"}) {
        SCOPED_TRACE(text);
        // The whole output must be this one line, so nothing else may be reported once the kingdom
        // is not found.
        EXPECT_EQ(Lines(text), std::vector<string>{"Script command FOG OF WAR can not find kingdom <k9>. Please check trigger params"});
    }
    EXPECT_TRUE(Fogged(ZoneAt("market")));
}

}  // namespace
