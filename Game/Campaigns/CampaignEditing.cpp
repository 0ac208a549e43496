// Changes made by the campaign editor: texts, lists and the level set.
#include <string>

#include "Game/Campaigns/AssertText.h"
#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/ListOps.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/StringCase.h"

namespace Campaigns {

// Accepts a reference only when it is non-empty, starts at zero or later and ends before the
// pool's size. A failed check also returns false, so the setters refuse the list even where
// execution goes on after the assertion.
bool Campaign::CheckListRef(StdLib::PoolRef ref, const char* startCheck, const char* endCheck) const {
    // The lists given whole to the setters are made of references that the caller interned first.
    const bool starts = !ref.IsEmpty() && ref.offset >= 0;
    CAMPAIGN_ASSERT_TEXT(starts, startCheck);
    if (!starts)
        return false;
    // The sum is widened to 64 bits first, so a large offset plus a length cannot wrap to a small
    // value and pass. The end must stay below the pool size: in a pool of 100, offset 90 with
    // length 9 passes (99), with length 10 it fails (100).
    const bool ends = ref.len > 0 && static_cast<int64_t>(ref.offset) + ref.len < charPool.GetPoolSize();
    CAMPAIGN_ASSERT_TEXT(ends, endCheck);
    return ends;
}

// Compares texts rather than references, so setting the same text again neither interns anything
// nor counts as a change. True means the field now refers to the new text.
bool Campaign::SetText(StdLib::PoolRef& field, std::string_view text) {
    if (Text(field) == text)
        return false;
    field = charPool.Intern(text);
    ValidateLinks();
    return true;
}

// The emptiness test is repeated after the assertion so that the old name survives if execution
// goes on. False therefore means either refused or unchanged.
bool Campaign::SetName(std::string_view newName) {
    Assert(!newName.empty());
    return !newName.empty() && SetText(name, newName);
}

bool Campaign::SetLocNameKey(std::string_view newLocKey) {
    Assert(!newLocKey.empty());
    return !newLocKey.empty() && SetText(locNameKey, newLocKey);
}

bool Campaign::SetLocDescKey(std::string_view newLocKey) {
    Assert(!newLocKey.empty());
    return !newLocKey.empty() && SetText(locDescriptionKey, newLocKey);
}

bool Campaign::SetSkin(std::string_view skinName) {
    Assert(!skinName.empty());
    return !skinName.empty() && SetText(guiSkinName, skinName);
}

// Unlike the name, the text keys and the skin, a texture may be set to an empty text, which clears
// it.
bool Campaign::SetStrategicMapTexture(std::string_view texture) { return SetText(strategicMapTexture, texture); }

bool Campaign::SetStrategicMapTextureMini(std::string_view texture) {
    return SetText(strategicMapTextureMini, texture);
}

bool Campaign::SetVideo(std::string_view newVideo) { return SetText(video, newVideo); }

bool Campaign::SetHasDynamicPicture(bool value) {
    if (hasDynamicPicture == value)
        return false;
    hasDynamicPicture = value;
    ValidateLinks();
    return true;
}

// Every reference is checked before the list is replaced, so one bad entry leaves the old list
// whole. An empty list has nothing to check and can be used to clear the corpses.
bool Campaign::SetCorpsesToCreate(const CorpseList& corpses) {
    for (const StdLib::PoolRef& corpse : corpses)
        if (!CheckListRef(corpse, "(size_t)corpse.str > (size_t)&charPool",
                          "(size_t)corpse.str + corpse.len <= ((size_t)&charPool) + charPool.GetPoolSize()"))
            return false;
    if (SameElements(corpsesToCreate, corpses))
        return false;
    corpsesToCreate = corpses;
    ValidateLinks();
    return true;
}

bool Campaign::SetCorpsesTransferList(const CorpseTransferList& transfers) {
    for (const CorpseTransferDestination& transfer : transfers) {
        // Both halves of a transfer must be in this campaign's pool, including the name of the
        // receiving campaign.
        if (!CheckListRef(transfer.corpse, "(size_t)transfer.corpse.str > (size_t)&charPool",
                          "(size_t)transfer.corpse.str + transfer.corpse.len <= ((size_t)&charPool) + charPool.GetPoolSize()"))
            return false;
        if (!CheckListRef(transfer.campaign, "(size_t)transfer.campaign.str > (size_t)&charPool",
                          "(size_t)transfer.campaign.str + transfer.campaign.len <= ((size_t)&charPool) + charPool.GetPoolSize()"))
            return false;
    }
    if (SameElements(corpseTransfers, transfers))
        return false;
    corpseTransfers = transfers;
    ValidateLinks();
    return true;
}

bool Campaign::SetSplashScreens(const SplashImageList& images) {
    for (const StdLib::PoolRef& image : images)
        if (!CheckListRef(image, "(size_t)image.str > (size_t)&charPool",
                          "(size_t)image.str + image.len <= ((size_t)&charPool) + charPool.GetPoolSize()"))
            return false;
    if (SameElements(imagesVector, images))
        return false;
    imagesVector = images;
    ValidateLinks();
    return true;
}

// CheckListRef refuses empty references, so a single blank tip refuses the whole list.
bool Campaign::SetSplashTips(const SplashTipList& tips) {
    for (const StdLib::PoolRef& tip : tips)
        if (!CheckListRef(tip, "(size_t)tip.str > (size_t)&charPool",
                          "(size_t)tip.str + tip.len <= ((size_t)&charPool) + charPool.GetPoolSize()"))
            return false;
    if (SameElements(splashTips, tips))
        return false;
    splashTips = tips;
    ValidateLinks();
    return true;
}

bool Campaign::SetSelectionParameters(const CampaignSelectionParameters& parameters) {
    if (selectionParameters == parameters)
        return false;
    selectionParameters = parameters;
    ValidateLinks();
    return true;
}

bool Campaign::SetLevelName(std::string_view oldName, std::string_view newName) {
    Level* level = FindLevel(oldName);
    if (level == nullptr) {
        StdLib::ErrorStream() << LOG_PREFIX("Campaigns") << "Level '" << oldName << "' not found" << std::endl;
        return false;
    }
    // Tested after the lookup, so an unknown level is reported even when both names are the same.
    if (oldName == newName)
        return false;
    const StdLib::PoolRef newRef = charPool.Intern(newName);
    level->SetName(newRef);
    if (newRef.IsEmpty())
        return false;
    // A changed name can move the level's place in the cache, which is sorted before lookups by
    // name elsewhere too.
    SortLevelCache();
    // Conditions written by hand may spell the name in another case.
    for (Level& other : levels) {
        if (&other == level)
            continue;
        // Parents and children are slot indices and survive a rename, but these conditions hold
        // names and must be rewritten. With the old name "CAVE", an entry "Cave" is replaced as
        // well.
        for (StdLib::PoolRef& required : other.levelsToComplete)
            if (StdLib::EqualsIgnoringCase(Text(required), oldName))
                required = newRef;
    }
    ValidateLinks();
    return true;
}

// Nothing is interned here, so the level's texts must already be references into this campaign's
// pool.
bool Campaign::AddLevel(const Level& level) {
    if (levels.Full())
        return false;
    levels.Add(level);
    // Saving and restoring the links rebuilds the cache and the root list with the new slot in
    // them, and drops links of the new level that point outside the list.
    StackArray<LevelRefsInt, kMaxLevels> refs;
    SaveLevelRefs(refs);
    RestoreLevelRefs(refs);
    ValidateLinks();
    return true;
}

bool Campaign::RemoveLevel(std::string_view levelName) {
    int slot = -1;
    // The search stops at the first exact match, because the loop condition fails once slot is
    // set.
    for (int i = 0; i < levels.Size() && slot < 0; ++i)
        if (Text(levels[i].levelName) == levelName)
            slot = i;
    if (slot < 0)
        return false;
    // The links must be saved as names before the erase, because erasing changes the slots they
    // point to. With levels A, B and C, removing B moves C from slot 2 to slot 1; a link saved as
    // "C" is then resolved to 1, and a link to B finds nothing and is dropped.
    StackArray<LevelRefsInt, kMaxLevels> refs;
    SaveLevelRefs(refs);
    EraseAt(levels, slot);
    RestoreLevelRefs(refs);
    ValidateLinks();
    return true;
}

// Writes one entry per level in slot order, turning link indices into names that stay meaningful
// while slots move.
void Campaign::SaveLevelRefs(StackArray<LevelRefsInt, kMaxLevels>& refs) const {
    refs.Clear();
    for (const Level& level : levels) {
        LevelRefsInt& saved = refs.Add(LevelRefsInt{});
        saved.name = level.levelName;
        // An index outside the list has no name to save and is left out instead of being read past
        // the slots.
        for (int32_t parent : level.parents)
            if (parent >= 0 && parent < levels.Size())
                saved.parents.Add(levels[parent].levelName);
        for (int32_t child : level.children)
            if (child >= 0 && child < levels.Size())
                saved.children.Add(levels[child].levelName);
    }
}

// The cache is refilled with every current slot and sorted first, since the lookups below go
// through FindLevel.
void Campaign::RestoreLevelRefs(const StackArray<LevelRefsInt, kMaxLevels>& refs) {
    levelCache.Clear();
    for (int32_t i = 0; i < levels.Size(); ++i) levelCache.Add(i);
    SortLevelCache();

    // An entry whose level has been removed is skipped; for the others the old indices are cleared
    // before the names are resolved to new ones.
    for (const LevelRefsInt& saved : refs) {
        Level* level = FindLevel(saved.name);
        if (level == nullptr)
            continue;
        level->parents.Clear();
        level->children.Clear();
        for (const StdLib::PoolRef& parentName : saved.parents)
            if (const Level* parent = FindLevel(parentName))
                level->AddParent(parent->IndexIn(levels));
        for (const StdLib::PoolRef& childName : saved.children)
            if (const Level* child = FindLevel(childName))
                level->AddChild(child->IndexIn(levels));
    }

    // Root slots may have moved too, so the list is rebuilt from each level's own flag.
    rootLevels.Clear();
    for (int32_t i = 0; i < levels.Size(); ++i)
        if (levels[i].root)
            rootLevels.Add(i);
}

}  // namespace Campaigns
