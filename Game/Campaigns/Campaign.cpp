/*
 * Looks up levels by name, picks splash images and checks the consistency of the campaign record.
 * Exact lookups turn a text into a pool reference and search levelCache, a list of slot indices
 * ordered by the pool offset of the level names. That order is a precondition of the search, so
 * code that renames, adds or moves levels must restore it with SortLevelCache. Lookups of playable
 * levels bypass the cache and compare texts. ValidateLinks ties the parts together by checking
 * texts, slot indices and the cache order.
 */
#include "Game/Campaigns/Campaign.h"

#include <algorithm>
#include <string>

#include "Game/Campaigns/AssertText.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/StringCase.h"
#include "engine/core/Random.h"

namespace Campaigns {

Campaign::Campaign(Localization::LocalizerText* localizer_) : localizer(localizer_) {}

void Campaign::CopyFrom(const Campaign& source) {
    // References and indices stay valid in the copy because the pool and the level slots are
    // copied along with them. The check runs even when a campaign is copied onto itself.
    if (&source != this)
        *this = source;
    ValidateLinks();
}

void Campaign::SetConditionsChecker(IExtraConditionsChecker* checker) {
    for (Level& level : levels) level.checker = checker;
    ValidateLinks();
}

const Level* Campaign::FindLevel(StdLib::PoolRef levelName) const {
    Assert(charPool.IsIn(levelName));
    // An unordered cache gives null instead of a binary search with an arbitrary result.
    if (levelName.IsEmpty() || !IsCacheSorted())
        return nullptr;
    // Names are interned, so the cache's order by pool position finds a name by its position.
    const int32_t* found = std::lower_bound(levelCache.begin(), levelCache.end(), levelName.offset,
                                            [this](int32_t index, int32_t offset) {
                                                return levels[index].levelName.offset < offset;
                                            });
    if (found == levelCache.end())
        return nullptr;
    // The search yields the first name at or after the wanted offset, so it still has to be
    // compared: with offsets 5, 12 and 30, looking for 13 stops at 30 and gives null.
    const Level& level = levels[*found];
    return level.levelName == levelName ? &level : nullptr;
}

Level* Campaign::FindLevel(StdLib::PoolRef levelName) {
    return const_cast<Level*>(static_cast<const Campaign&>(*this).FindLevel(levelName));
}

const Level* Campaign::FindLevel(std::string_view levelName) const {
    const StdLib::PoolRef ref = charPool.Find(levelName);
    // A text that is not in the pool cannot be the name of a level, so the cache is not searched.
    return ref.IsEmpty() ? nullptr : FindLevel(ref);
}

Level* Campaign::FindLevel(std::string_view levelName) {
    return const_cast<Level*>(static_cast<const Campaign&>(*this).FindLevel(levelName));
}

Level& Campaign::FindLevelStrong(StdLib::PoolRef levelName) {
    Level* level = FindLevel(levelName);
    // The dereference below relies on FatalError not returning.
    if (level == nullptr)
        StdLib::FatalError("Level '%s' no found in campaign '%s'", std::string(Text(levelName)).c_str(),
                           std::string(Name()).c_str());
    return *level;
}

Level& Campaign::FindLevelStrong(std::string_view levelName) {
    Level* level = FindLevel(levelName);
    if (level == nullptr)
        StdLib::FatalError("Level '%s' no found in campaign '%s'", std::string(levelName).c_str(),
                           std::string(Name()).c_str());
    return *level;
}

// Goes through the text, so a level whose name differs only in case is found although its
// reference is another one.
Level* Campaign::FindAvailableLevel(StdLib::PoolRef levelName) { return FindAvailableLevel(Text(levelName)); }

Level* Campaign::FindAvailableLevel(std::string_view levelName) {
    LevelPtrList available;
    CollectAvailableLevels(available);
    for (Level* level : available)
        if (StdLib::EqualsIgnoringCase(Text(level->levelName), levelName))
            return level;
    return nullptr;
}

bool Campaign::IsFinalLevel(const Level& level) const {
    return !level.isMovieOnly && level.showOnStrategicMap && level.children.Empty();
}

StdLib::PoolRef Campaign::GetRandomSplashImage() const {
    // Keeps the generator from being asked for an index into an empty list.
    if (imagesVector.Empty())
        return emptyImage;
    // Only the loading screen shows it: the local generator, which no peer shares.
    return imagesVector[static_cast<int>(xRnd::std.Rand(static_cast<uint32_t>(imagesVector.Size())))];
}

bool Campaign::ValidateLevelPtr(int32_t index) const {
    const bool valid = index >= 0 && index < levels.Size();
    if (!valid)
        Assert(false);
    return valid;
}

// Checks the range of both indices before using them on levels. Equal offsets count as ordered,
// and a list of fewer than two entries is sorted.
bool Campaign::IsCacheSorted() const {
    for (int i = 1; i < levelCache.Size(); ++i) {
        const int32_t previous = levelCache[i - 1];
        const int32_t current = levelCache[i];
        if (previous < 0 || previous >= levels.Size() || current < 0 || current >= levels.Size())
            return false;
        if (levels[current].levelName.offset < levels[previous].levelName.offset)
            return false;
    }
    return true;
}

// Uses the entries as slot indices without a range check, so they must be valid before the call.
// Entries with equal offsets keep their order.
void Campaign::SortLevelCache() {
    std::stable_sort(levelCache.begin(), levelCache.end(), [this](int32_t a, int32_t b) {
        return levels[a].levelName.offset < levels[b].levelName.offset;
    });
}

// Only reports and repairs nothing. The cache's order is checked last, after its indices have been
// checked one by one.
void Campaign::ValidateLinks() const {
    Assert(charPool.IsIn(emptyImage));
    Assert(charPool.IsIn(name));
    Assert(charPool.IsIn(locNameKey));
    Assert(charPool.IsIn(locDescriptionKey));
    Assert(charPool.IsIn(guiSkinName));
    Assert(charPool.IsIn(camaignSelectPicture));
    Assert(charPool.IsIn(strategicMapTexture));
    Assert(charPool.IsIn(strategicMapTextureMini));
    Assert(charPool.IsIn(video));
    Assert(charPool.IsIn(videoIntro));
    selectionParameters.ValidateLinks(charPool);
    campaignCompleteInfo.ValidateLinks(charPool);
    for (const StdLib::PoolRef& corpse : corpsesToCreate) Assert(charPool.IsIn(corpse));
    for (const CorpseTransferDestination& transfer : corpseTransfers) {
        Assert(charPool.IsIn(transfer.corpse));
        Assert(charPool.IsIn(transfer.campaign));
    }
    for (const StdLib::PoolRef& image : imagesVector) Assert(charPool.IsIn(image));
    for (const StdLib::PoolRef& tip : splashTips) Assert(charPool.IsIn(tip));
    for (const StdLib::PoolRef& level : completedLevels) Assert(charPool.IsIn(level));
    for (const Level& level : levels) level.ValidateLinks(*this);
    for (int32_t index : rootLevels) ValidateLevelPtr(index);
    for (int32_t index : levelCache) ValidateLevelPtr(index);
    CAMPAIGN_ASSERT_TEXT(IsCacheSorted(),
                         "(StlUtils::CheckSorted<Level*, LevelPtrListSortCond>(levelCache.begin(), levelCache.size()))");
}

}  // namespace Campaigns
