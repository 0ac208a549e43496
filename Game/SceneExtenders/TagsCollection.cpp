/*
 * Gathers tag names and offers them as choice lists. Tags arrive through AddTag, from the
 * collection's own page or from TagParameter, and stay in m_added. GetAllTags merges them with the
 * tags the engine reports, and the browse functions copy the result out as text. GetTags works
 * without a collection too, falling back on the engine's list alone.
 */
#include "Game/SceneExtenders/TagsCollection.h"

#include <algorithm>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/dda/Context.h"
#include "engine/dda/Declare.h"
#include "engine/dda/Request.h"
#include "engine/entity/Tags.h"

namespace Game {

namespace {

// The page edits tags only in the editor (its page, not a load or store of the level).
bool Editing() {
    const xDda::eContext* context = xDda::eContext::current;
    return context && context->Has(0x800) && !context->Has(0x10000);
}

}  // namespace

TagsCollection* TagsCollection::Get() { return Utility::FindSceneExtender<TagsCollection>(); }

const xScene::eExtender::eIR_Info& TagsCollection::E_StaticInfo() const { return Utility::SceneExtenderRecord<TagsCollection>(); }

void TagsCollection::AddTag(const eTag& tag) {
    if (std::find(m_added.begin(), m_added.end(), tag) == m_added.end()) m_added.push_back(tag);
}

// Rebuilds m_all at each call and returns a reference to it, so a later call changes the list an
// earlier caller still holds. With entity tags b, a and added tags a, c the list is b, a, c before
// the sort: the second a is not repeated.
const std::vector<eTag>& TagsCollection::GetAllTags() {
    m_all = xEntity::GetAllTags();
    for (const eTag& tag : m_added)
        if (std::find(m_all.begin(), m_all.end(), tag) == m_all.end()) m_all.push_back(tag);
    std::sort(m_all.begin(), m_all.end());
    return m_all;
}

void TagsCollection::BrowseTags(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason) {
    items.emplace_back();
    // Without a context the list holds just the empty entry.
    if (auto* collection = static_cast<TagsCollection*>(context))
        for (const eTag& tag : collection->GetAllTags()) items.push_back(tag.str());
}

void TagsCollection::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (!Editing()) return;
    if (xDda::SublevelBegin("Add_tag")) {
        string typed;
        if (Utility::DDAParamString("Tag", &typed)) {
            Utility::DDAReadString(&typed);
            AddTag(eTag(typed));
        }
        // Inside the branch, so that a sublevel is ended only when its begin answered true.
        xDda::SublevelEnd();
    }
    // Shown for choosing; a choice changes nothing.
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.browse = &TagsCollection::BrowseTags;
    // BrowseTags casts this pointer straight back to TagsCollection, so it must be the collection
    // itself and not one of its bases.
    info.browseContext = this;
    string shown;
    Utility::DDAParamString("Tags", &shown, info);
}

void GetTags(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    TagsCollection* collection = TagsCollection::Get();
    for (const eTag& tag : collection ? collection->GetAllTags() : xEntity::GetAllTags()) items.push_back(tag.str());
}

void GetTagsWithSpace(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason) {
    items.emplace_back();
    GetTags(items, context, reason);
}

void TagEntity(const string& name, xEntity::eEntity* entity) {
    if (!entity || name.empty()) return;
    xEntity::Tagged(entity, eTag(name), true);
}

void TagParameter(string& tag) {
    const xDda::eValueInfo info = xDda::eValueInfo::WithFlag(1, !tag.empty());
    if (Utility::DDAParamString("tag", &tag, info)) Utility::DDAReadString(&tag);
    // Done at every call, whether or not the text was just edited, so a value the caller already
    // had is collected as well; AddTag drops the repeats.
    if (TagsCollection* collection = TagsCollection::Get()) collection->AddTag(eTag(tag));
}

}  // namespace Game
