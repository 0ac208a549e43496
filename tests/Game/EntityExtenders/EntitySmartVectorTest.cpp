// The entity list that blanks removed entities: its edits, the removal hook, and copies.
#include "Game/EntityExtenders/EntitySmartVector.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/EntityExtenders/WorldModelFixture.h"
#include "engine/entity/Delete.h"

namespace {

// Records what the removal hook is given, so that a test can check which entities were announced
// and how often. The pointers are compared after the entity's deletion but not dereferenced.
class Announcing : public Utility::EntitySmartVector {
public:
    std::vector<xEntity::eEntity*> removed;

protected:
    void OnEntityRemoved(xEntity::eEntity* entity) override { removed.push_back(entity); }
};

class EntitySmartVectorTest : public WorldModelTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Define("rock", "{radius 1.0}");
    }
};

TEST_F(EntitySmartVectorTest, ARemovedEntityLeavesANullInItsFirstPlaceOnly) {
    xEntity::eEntity* a = Spawn("rock");
    xEntity::eEntity* b = Spawn("rock");
    Announcing list;
    list.push_back(a);
    list.push_back(b);
    // push_back does not look for duplicates, unlike AddUnique, so a stands at index 0 and at
    // index 2.
    list.push_back(a);
    xEntity::Delete(a, 0);
    EXPECT_EQ(list, (std::vector<xEntity::eEntity*>{nullptr, b, a})) << "the size stays; a later entry is left";
    // The hook runs once for the removal, although the entity was listed twice.
    EXPECT_EQ(list.removed, (std::vector<xEntity::eEntity*>{a}));

    Utility::EntitySmartVector copy(list);
    // Closes up the copy, {null, b, a} to {b, a}, while the original keeps its three entries.
    copy.RemoveNulls();
    EXPECT_EQ(copy, (std::vector<xEntity::eEntity*>{b, a}));
    // b now stands first in the copy, so a null in front shows that the copy was told of the
    // removal itself.
    xEntity::Delete(b, 0);
    EXPECT_EQ(copy.front(), nullptr) << "a copy hears removals too";
    Utility::EntitySmartVector assigned;
    assigned = list;
    EXPECT_EQ(assigned.size(), 3u);
}

TEST_F(EntitySmartVectorTest, EditsKeepEachEntityOnceAndTheOrderOfTheOthers) {
    xEntity::eEntity* a = Spawn("rock");
    xEntity::eEntity* b = Spawn("rock");
    xEntity::eEntity* c = Spawn("rock");
    Utility::EntitySmartVector list;
    EXPECT_TRUE(list.AddUnique(a));
    EXPECT_TRUE(list.AddUnique(b));
    EXPECT_FALSE(list.AddUnique(a));
    EXPECT_TRUE(list.AddUnique(c));
    // Remove closes the gap, whereas the deletion of an entity leaves a null and keeps the size.
    EXPECT_TRUE(list.Remove(b));
    EXPECT_FALSE(list.Remove(b));
    EXPECT_EQ(list, (std::vector<xEntity::eEntity*>{a, c}));
    EXPECT_TRUE(list.Contains(c));
}

}  // namespace
