#pragma once
// The tag names a level uses (scene extender "tags_collection"), for the level editor's choice
// lists: every tag some entity carries, plus the tags designers typed into tag parameters or
// added by hand on the collection's page ("Add_tag"). Nothing is saved: the added tags live as
// long as the scene.
//
//     Game::TagEntity("raiders", orc);          // spawners tag what they spawn
//     Game::TagParameter(m_tag);                // a page's "tag" parameter; its value is collected
//     TagsCollection::Get()->GetAllTags();      // sorted, entities' and added tags together
#include <vector>

#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/dda/ValueInfo.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class TagsCollection : public xScene::eExtenderDDA {
public:
    static constexpr const char* NAME = "tags_collection";

    // The current scene's collection, or null.
    static TagsCollection* Get();

    // Appends the tag unless it was added before.
    void AddTag(const eTag& tag);
    const std::vector<eTag>& AddedTags() const { return m_added; }
    // Every tag an entity carries, merged with the added ones, in ascending order.
    const std::vector<eTag>& GetAllTags();

    // The "Tags" choice list: an empty entry, then GetAllTags (context: the collection).
    static void BrowseTags(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

    void DDA_Handle() override;
    string DDA_Name() const override { return NAME; }
    int DdaFlags() const override { return 2; }
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    const eIR_Info& E_StaticInfo() const override;

private:
    std::vector<eTag> m_all;
    std::vector<eTag> m_added;
};

// The editors' tag lists: every tag of the scene's entities and of its collection, ascending
// (without a collection the entities' tags); WithSpace has an empty entry first.
void GetTags(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void GetTagsWithSpace(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
// Tags the entity with the name; nothing for null or an empty name.
void TagEntity(const string& name, xEntity::eEntity* entity);
// The string parameter "tag" of the current page, bound to `tag` (set only when not empty);
// then, with a scene, the value joins the scene's collection.
void TagParameter(string& tag);

}  // namespace Game
