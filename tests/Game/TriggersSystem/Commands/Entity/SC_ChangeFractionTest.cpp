// "Change fraction" on the sample level: every entity chosen is announced (7000240) before it
// changes, the zone limits who changes, the raw variant's units before its buildings with repeated
// types announced again, kingdoms the mission lacks, entities without nationality, and the
// mission check's warning of a missing zone.
#include "Game/TriggersSystem/Commands/Entity/SC_ChangeFraction.h"

#include <gtest/gtest.h>

#include "Game/Nationality/EntityKingdom.h"
#include "OrdersFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/entity/Tags.h"
#include "engine/scene/MissionCheck.h"

namespace {

using Game::TriggerSystem::ChangeFractionEventData;
using Game::TriggerSystem::EV_ENTITY_CHANGES_FRACTION;

// Both kinds of event go into one list, so the tests can check their order: an announcement comes
// before the change it belongs to, and one with no "changed" after it means the entity kept its
// kingdom.
class ChangeFractionTest : public OrdersTest::OrdersFixture {
protected:
    // What the text announces, as "<id> <old>-><new>", and what changes, as "<id> changed".
    static std::vector<std::string> Events(const std::string& text) {
        std::vector<std::string> seen;
        // The recorder must be listening before the text runs, and it fills seen by reference. The
        // lambda tells the two events apart by the type of their data, not by their id.
        KingdomsTest::EventRecorder recorder({EV_ENTITY_CHANGES_FRACTION, Game::EntityNationality::EV_FATHERLAND_CHANGED},
                                             [&](const eEvent& event) {
                                                 if (const auto* data = event.DataAs<ChangeFractionEventData>())
                                                     seen.push_back(Id(data->entity) + " " + data->oldKingdom.GetName().str() + "->" +
                                                                    data->newKingdom.GetName().str());
                                                 else if (const auto* changed = event.DataAs<Game::FatherlandChangedEventData>())
                                                     seen.push_back(Id(changed->entity) + " changed");
                                             });
        Run(text);
        return seen;
    }
    static std::string KingdomOf(const xEntity::eEntity* entity) { return Game::GetEntityKingdom(entity).GetName().str(); }
};

TEST_F(ChangeFractionTest, TheTagVariantMovesTheTaggedEntitiesInsideTheZone) {
    xEntity::eEntity* far = SpawnOf("hero_warrior", "k2", 60.0f, 60.0f);
    // The arguments are tag, new kingdom and zone. Entity 2 is of k1 already, so it is announced
    // without a change; entity 3 goes from k2 to k1. The warrior at (60, 60) is not even
    // announced: this variant drops entities outside the zone before it announces.
    EXPECT_EQ(Events(R"({sc_change_fraction_tag "hero" "k1" "tavern_yard"})"),
              (std::vector<std::string>{"2 k1->k1", "3 k2->k1", "3 changed"}))
        << "one already of the kingdom is announced and keeps it";
    EXPECT_EQ(KingdomOf(Entity(3)), "k1");
    EXPECT_EQ(KingdomOf(far), "k2");

    // The mission has no zone of this name, and such a zone limits nothing, so the far warrior is
    // reached too. It is of k2 already, which gives k2->k2 and no change.
    EXPECT_EQ(Events(R"({sc_change_fraction_tag "hero" "k2" "nowhere"})"),
              (std::vector<std::string>{"2 k1->k2", "2 changed", "3 k1->k2", "3 changed", Id(far) + " k2->k2"}));
}

TEST_F(ChangeFractionTest, TheRawVariantTakesUnitsThenBuildingsAndChangesOnlyInsideTheZone) {
    // The positions decide the outcome: (31, 28) and (30, 30) lie in the yard, (60, 60) does not.
    xEntity::eEntity* inside = Soldier("k2", {}, 31.0f, 28.0f);
    xEntity::eEntity* outside = Soldier("k2", {}, 60.0f, 60.0f);
    xEntity::eEntity* tower = SpawnOf("tower", "k2", 30.0f, 30.0f);
    const std::string in = Id(inside), out = Id(outside), tw = Id(tower);
    // The arguments are types, old kingdom, new kingdom and zone. The second soldier pass
    // announces the inside soldier as k1->k1 although k2 was asked for, so the choice of units
    // does not follow the changes made by the first pass. TOWER matches in spite of its case and,
    // being a building, comes after both soldier passes.
    EXPECT_EQ(Events(R"({sc_change_fraction_raw "soldier TOWER soldier" "k2" "k1" "tavern_yard"})"),
              (std::vector<std::string>{in + " k2->k1", in + " changed", out + " k2->k1", in + " k1->k1", out + " k2->k1",
                                        tw + " k2->k1", tw + " changed"}));
    EXPECT_EQ(KingdomOf(outside), "k2") << "announced, but outside the zone";
    EXPECT_EQ(KingdomOf(inside), "k1");
}

TEST_F(ChangeFractionTest, AKingdomTheMissionLacksChangesNothing) {
    // An empty new kingdom counts as missing. In the third case both k9 and nowhere are missing
    // but only k9 is reported: the old kingdom is looked up first, and the first miss ends the
    // command.
    const struct {
        const char* text;
        const char* missing;
    } cases[] = {
        {R"({sc_change_fraction_tag "hero" "nowhere" ""})", "nowhere"},
        {R"({sc_change_fraction_name "rival" "" ""})", ""},
        {R"({sc_change_fraction_raw "hero_warrior" "k9" "nowhere" ""})", "k9"},
        {R"({sc_change_fraction_raw "hero_warrior" "k1" "nowhere" ""})", "nowhere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // This has to exist before Events runs the text, and a new one for each case keeps the
        // lines of the cases apart.
        xConsole::eCapture console;
        EXPECT_TRUE(Events(c.text).empty());
        // The tag, name and raw variants share this text, and each case may write it just once.
        EXPECT_EQ(console.Lines(), (std::vector<string>{std::string("Script command change fraction by tag can not find kingdom <") +
                                                        c.missing + ">. Please check trigger params"}));
    }
}

TEST_F(ChangeFractionTest, TheNameVariantAndAnEntityWithoutNationality) {
    Name(Entity(3), "rival");
    // Entity 3 is not in the market, so the name variant drops it unannounced, as the tag variant
    // does and the raw one does not. The empty zone of the next run sets no limit.
    EXPECT_TRUE(Events(R"({sc_change_fraction_name "rival" "k1" "market"})").empty());
    EXPECT_EQ(Events(R"({sc_change_fraction_name "rival" "k1" ""})"), (std::vector<std::string>{"3 k2->k1", "3 changed"}));

    // Entity 5, the chest, has no nationality; the tag is put on by hand so that the tag variant
    // reaches it.
    xEntity::Tagged(Entity(5), eTag("loot"), true);
    xConsole::eCapture console;
    // Without an old kingdom the name before the arrow is empty. The announcement still goes out,
    // but no change follows.
    EXPECT_EQ(Events(R"({sc_change_fraction_tag "loot" "k1" ""})"), (std::vector<std::string>{"5 ->k1"}));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Entity with name <chest> and id == 5 with out nationality "}));
}

TEST_F(ChangeFractionTest, TheMissionCheckWarnsOfAZoneTheMissionLacks) {
    for (const char* page : {R"({type tag} {zone moon})", R"({type raw} {zone moon})", R"({type name} {zone moon})",
                             R"({type tag} {zone tavern_yard})", R"({type raw} {zone ""})"}) {
        SCOPED_TRACE(page);
        // The item answers the check event itself, so it has to be alive when the event is sent.
        std::unique_ptr<xHelper::eScriptCommand> item = xHelper::CreateCommand("Change fraction");
        LoadProperties(*item, page);
        xConsole::eCapture console;
        eEvent(xHelper::EV_VALIDATE_MISSION_ITEMS).Send();
        const bool missing = std::string(page).find("moon") != std::string::npos;
        std::vector<string> ours;  // the shops of the sample check themselves on the same event
        for (const string& line : console.Lines())
            if (line.starts_with("<Change fraction>")) ours.push_back(line);
        EXPECT_EQ(ours, missing ? std::vector<string>{"<Change fraction> trigger warning: can't find zone <moon>"}
                                           : std::vector<string>{});
        // The warning must not alter the command: the compiled text still names moon. For the
        // other pages this checks that a change fraction command is written at all.
        EXPECT_NE(Compiled(*item).find(missing ? "\"moon\"" : "{sc_change_fraction"), std::string::npos) << "the zone stays";
    }
}

}  // namespace
