// Where entities stand in lists, found by id: every list that holds an entity, the place checked
// against the list when asked (an emptied entry is no place), and a table built again.
#include "Game/EntityExtenders/EntityPlaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "Game/EntityExtenders/WorldModelFixture.h"
#include "engine/entity/Delete.h"

namespace {

using Place = std::pair<const Utility::EntitySmartVector*, std::size_t>;

class EntityPlacesTest : public WorldModelTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Define("rock", "{radius 1.0}");
    }
    static std::vector<Place> PlacesOf(const Utility::EntityPlaces& places, const xEntity::eEntity* entity) {
        std::vector<Place> found;
        places.ForEach(entity, [&](const Utility::EntitySmartVector& list, std::size_t index) { found.emplace_back(&list, index); });
        std::sort(found.begin(), found.end(), [](const Place& a, const Place& b) { return a.second < b.second; });
        return found;
    }
};

TEST_F(EntityPlacesTest, FindsEveryListHoldingTheEntityAndNoEmptiedEntry) {
    xEntity::eEntity* a = Spawn("rock");
    xEntity::eEntity* b = Spawn("rock");
    xEntity::eEntity* c = Spawn("rock");
    Utility::EntitySmartVector first, second;
    for (xEntity::eEntity* entity : {a, static_cast<xEntity::eEntity*>(nullptr), b}) first.push_back(entity);
    for (xEntity::eEntity* entity : {c, b}) second.push_back(entity);
    Utility::EntityPlaces places;
    places.Add(first);
    places.Add(second);
    EXPECT_EQ(PlacesOf(places, a), (std::vector<Place>{{&first, 0}}));
    EXPECT_EQ(PlacesOf(places, b), (std::vector<Place>{{&second, 1}, {&first, 2}}));
    EXPECT_TRUE(PlacesOf(places, nullptr).empty());

    xEntity::Delete(b, 0);
    EXPECT_EQ(first[2], nullptr);
    EXPECT_TRUE(PlacesOf(places, b).empty()) << "an emptied entry is checked, not believed";

    // The lists close up: the table is built again and finds the new places.
    first.RemoveNulls();
    places.Clear();
    places.Add(first);
    places.Add(second);
    EXPECT_EQ(PlacesOf(places, a), (std::vector<Place>{{&first, 0}}));
    EXPECT_EQ(PlacesOf(places, c), (std::vector<Place>{{&second, 0}}));
    places.Clear();
    EXPECT_TRUE(PlacesOf(places, a).empty());
}

}  // namespace
