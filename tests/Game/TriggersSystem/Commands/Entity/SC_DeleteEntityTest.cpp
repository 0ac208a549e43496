// "Delete entity" on the sample level: the raw variant over every kingdom deletes each matching unit
// and building once, the kingdom and zone limit it, and the tag, name and script variants.
#include "Game/TriggersSystem/Commands/Entity/SC_DeleteEntity.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "EntityCommandsFixture.h"
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/ScriptContext.h"

namespace {

class DeleteEntityTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    void SetUp() override {
        EntityCommandsFixture::SetUp();
        // A building without the nationality extender, needed to see what a kingdom limit does
        // with an entity that has no kingdom.
        Define("shed", R"({tags "building"} {skeleton {bone "root"}} {extenders {"building"}})");
    }
    // The ids of the entities removed while the text runs, in order.
    static std::vector<unsigned> Deleted(const std::string& text) {
        std::vector<unsigned> ids;
        // The id is read while the removal is being told, when the entity can still be reached
        // through the event. Ids are collected instead of pointers because they stay usable after
        // the deletion.
        KingdomsTest::EventRecorder removed({xEntity::EVENT_ENTITY_REMOVED}, [&](const eEvent& event) {
            if (const auto* data = event.DataAs<xEntity::eEntityEventData>(); data && data->Entity())
                ids.push_back(data->Entity()->Id());
        });
        Run(text);
        return ids;
    }
    static unsigned Id(const xEntity::eEntity* entity) { return entity->Id(); }
    static std::vector<unsigned> Sorted(std::vector<unsigned> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(DeleteEntityTest, TheRawVariantDeletesEachMatchingUnitAndBuildingOnce) {
    Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag("k3")));
    xEntity::eEntity* third = SpawnOf("hero_warrior", "k3");
    xEntity::eEntity* tower = SpawnOf("tower", "k2");
    // The ids are copied now because the pointers must not be followed once the run has deleted
    // the entities.
    const unsigned thirdId = Id(third), towerId = Id(tower);
    const std::vector<unsigned> gone = Deleted(R"({sc_delete_entity_class "hero_warrior tower Hero_Warrior" "" ""})");
    // Comparing sorted lists first separates two questions: whether the right entities went, each
    // once although hero_warrior is named twice in different case, and, further down, in which
    // order.
    EXPECT_EQ(Sorted(gone), Sorted({2, 3, thirdId, towerId})) << "each once";
    EXPECT_NE(Entity(1), nullptr) << "the tavern is of no type named";
    EXPECT_NE(Entity(5), nullptr);
    // Gathered before the first deletion: the order of the gathering.
    EXPECT_EQ(gone, (std::vector<unsigned>{2, 3, thirdId, towerId}));
}

TEST_F(DeleteEntityTest, AKingdomAndAZoneLimitTheRawVariant) {
    xEntity::eEntity* tower = SpawnOf("tower", "k2");
    xEntity::eEntity* shed = SpawnOf("shed", "");
    xEntity::eEntity* far = SpawnOf("hero_warrior", "k1", 60.0f, 60.0f);
    const unsigned towerId = Id(tower), shedId = Id(shed), farId = Id(far);
    xConsole::eCapture console;
    // Each of the others fails one limit: the tower is of k2, the shed has no kingdom, and the far
    // warrior is of k1 but stands outside the yard. That leaves entity 2.
    EXPECT_EQ(Deleted(R"({sc_delete_entity_class "tower shed hero_warrior" "k1" "tavern_yard"})"), (std::vector<unsigned>{2}));
    // Only the shed is written about, since its kingdom is asked for and it has none; the tower is
    // passed over silently.
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Entity with name <shed> and id == " + std::to_string(shedId) + " with out nationality "}));
    EXPECT_EQ(Deleted(R"({sc_delete_entity_class "tower shed" "k1" "nowhere"})"), (std::vector<unsigned>{}));
    // Entity 2 went in the first run. Units come first in the order of the kingdoms, so the far k1
    // warrior precedes entity 3 of k2, and the buildings follow.
    EXPECT_EQ(Deleted(R"({sc_delete_entity_class "tower shed hero_warrior" "" "nowhere"})"),
              (std::vector<unsigned>{farId, 3, towerId, shedId}))
        << "a zone no mission zone has restricts nothing; an empty kingdom takes the shed too";
}

TEST_F(DeleteEntityTest, TagNameAndScriptVariants) {
    EXPECT_EQ(Deleted(R"({sc_delete_entity_tag "hero" "market"})"), (std::vector<unsigned>{}));
    EXPECT_EQ(Deleted(R"({sc_delete_entity_tag "hero" "tavern_yard"})"), (std::vector<unsigned>{2, 3}));
    // An empty zone sets no limit, but both heroes were deleted by the line before, so nothing is
    // left to find.
    EXPECT_EQ(Deleted(R"({sc_delete_entity_tag "hero" ""})"), (std::vector<unsigned>{}));

    EXPECT_EQ(Deleted(R"({sc_delete_entity_name "chest" ""})"), (std::vector<unsigned>{})) << "no entity has the name";
    // Entity 5 is of the type chest, yet the run above did not find it: this variant goes by the
    // name given here, not by the type.
    Name(Entity(5), "chest");
    // The chest stands outside the yard, so it survives this run and is still there for the next,
    // whose unknown zone sets no limit.
    EXPECT_EQ(Deleted(R"({sc_delete_entity_name "chest" "tavern_yard"})"), (std::vector<unsigned>{}));
    EXPECT_EQ(Deleted(R"({sc_delete_entity_name "chest" "nowhere"})"), (std::vector<unsigned>{5}));
    EXPECT_EQ(Game::FindEntityByName("chest"), nullptr) << "the name finds nothing any more";

    EXPECT_EQ(Deleted("{sc_delete_entity_script}"), (std::vector<unsigned>{})) << "a trigger's script runs for nobody";
    {
        // While this object lives, entity 4 is the one the script runs for; the block keeps that
        // from reaching any later run.
        xEntity::eScriptContext running(Entity(4));
        EXPECT_EQ(Deleted("{sc_delete_entity_script}"), (std::vector<unsigned>{4}));
    }
}

}  // namespace
