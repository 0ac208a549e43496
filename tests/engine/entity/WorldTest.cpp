// The world: ids, the entity list, tag lists.
#include <gtest/gtest.h>

#include "engine/entity/Delete.h"
#include "engine/entity/Tags.h"
#include "engine/entity/EntityTestSupport.h"

namespace {

using namespace EntityTest;
using Entities = std::vector<xEntity::eEntity*>;

// The template has a tag and no extenders, so the tests deal only with ids, slots and tags.
class WorldTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        Define("unit", "{tags \"unit\"}");
    }
};

TEST_F(WorldTest, IdsAreUniqueGivenOrNextFree) {
    // Taking id 1 first leaves a hole at 0, so the automatic ids come out as 0 and then 2.
    xEntity::eEntity* given = xEntity::eSpawn(xEntity::xRaw::eId("unit")).Id(1).World(world.get());
    xEntity::eEntity* a = Spawn("unit");
    xEntity::eEntity* b = Spawn("unit");
    EXPECT_EQ(given->Id().Value(), 1);
    EXPECT_EQ(a->Id().Value(), 0);
    EXPECT_EQ(b->Id().Value(), 2) << "the next free id skips one taken";
    EXPECT_EQ(a->ActorId(), 0);
    // Id 2 already belongs to b, so the spawn yields no entity and b stays the one found under it.
    EXPECT_EQ(xEntity::eSpawn(xEntity::xRaw::eId("unit")).Id(2).World(world.get()).Entity(), nullptr);
    EXPECT_EQ(world->Find(2), b);
    EXPECT_EQ(world->Find(eEntityObjectId()), nullptr);
    EXPECT_EQ(world->Find(40000), nullptr);
}

TEST_F(WorldTest, TagListsKeepTheOrderTagsWereGivenAndEmptySlots) {
    xEntity::eEntity* a = Spawn("unit");
    xEntity::eEntity* b = Spawn("unit");
    xEntity::eEntity* c = Spawn("unit");
    // Tagging c before a, against their spawn order, shows that the list follows the order of
    // tagging.
    xEntity::Tagged(c, "zone_1", true);
    xEntity::Tagged(a, "zone_1", true);
    xEntity::Tagged(b, "Zone_1", true);  // tags are case-sensitive
    EXPECT_EQ(xEntity::GetEntitiesByTag("zone_1"), (Entities{c, a}));
    EXPECT_TRUE(xEntity::Tagged(a, "zone_1"));
    EXPECT_FALSE(xEntity::Tagged(b, "zone_1"));

    xEntity::Tagged(c, "zone_1", false);
    // Untagging leaves a null in c's place, so code that walks a tag list must expect null
    // entries.
    EXPECT_EQ(xEntity::GetEntitiesByTag("zone_1"), (Entities{nullptr, a}));
    EXPECT_EQ(xEntity::GetAllTags(), (std::vector<eTag>{"Zone_1", "unit", "zone_1"}));
    xEntity::Delete(a);
    // The tag's name goes with its last holder at once, before FreeDeleted closes up the slots.
    EXPECT_EQ(xEntity::GetAllTags(), (std::vector<eTag>{"Zone_1", "unit"}));
    world->FreeDeleted();
    EXPECT_TRUE(xEntity::GetEntitiesByTag("zone_1").empty());
    EXPECT_EQ(xEntity::GetEntitiesByTag("unit"), (Entities{b, c}));
    EXPECT_EQ(xEntity::Tags(c), (std::vector<eTag>{"unit"}));
}

TEST_F(WorldTest, EntitiesEnteringDuringAQuantAreNotQuantedInIt) {
    Define("spawner", "{extenders {alpha}}");
    Define("child", "{extenders {beta}}");
    xEntity::eEntity* s = Spawn("spawner");
    xEntity::Extender<Alpha>(s)->onNotify = [&](Alpha&, xEntity::eNotify& n) {
        if (n.Code() == xEntity::NC_Quant::Id()) Spawn("child");
    };
    // Clearing drops the lines of the spawner's own arrival, so the log holds just this quant.
    Log().clear();
    world->Quant();
    // The child runs through its whole arrival inside the quant, yet no "beta quant" follows.
    EXPECT_EQ(Log(), (std::vector<std::string>{"alpha quant", "beta attach", "beta MakeInstance", "beta after-attach",
                                               "beta spawn"}));
    EXPECT_EQ(world->Count(), 2);
}

TEST_F(WorldTest, DeletionAfterTheListWasCompactedEmptiesTheEntitysOwnSlot) {
    // Compaction moves entities down the list; a later deletion must still empty the slot of the
    // entity deleted, and only that one.
    Entities e;
    for (int i = 0; i < 6; ++i) e.push_back(Spawn("unit"));
    xEntity::Delete(e[1]);
    xEntity::Delete(e[3]);
    world->FreeDeleted();
    xEntity::eEntity* late = Spawn("unit");
    EXPECT_EQ(world->Entities(), (Entities{e[0], e[2], e[4], e[5], late}));
    // Compaction moved e[4] from slot 4 to slot 2, and slot 4 now holds late; deleting by the old
    // index would empty the wrong one.
    xEntity::Delete(e[4]);
    xEntity::Delete(late);
    xEntity::Delete(e[0]);
    EXPECT_EQ(world->Entities(), (Entities{nullptr, e[2], nullptr, e[5], nullptr}));
    // Five slots remain but two entities live: the count leaves out the emptied slots.
    EXPECT_EQ(world->Count(), 2);
    world->FreeDeleted();
    xEntity::Delete(e[5]);
    EXPECT_EQ(world->Entities(), (Entities{e[2], nullptr}));
    EXPECT_EQ(world->Count(), 1);
}

TEST_F(WorldTest, TwoWorldsKeepTheirOwnIds) {
    xEntity::eEntity* a = Spawn("unit");
    xEntity::eWorld other;
    // Each world numbers from 0, so both entities have the same id and only the pointers tell them
    // apart.
    xEntity::eEntity* b = xEntity::eSpawn(xEntity::xRaw::eId("unit")).World(&other);
    EXPECT_EQ(a->Id(), b->Id());
    EXPECT_EQ(xEntity::Find(a->Id()), a) << "Find looks in the current world";
    EXPECT_EQ(other.Find(b->Id()), b);
}

}  // namespace
