#pragma once
// One campaign: a graph of at most 28 levels with its texts, presentation, corpses and progress.
//
// The record holds no heap data and no address of itself: texts are positions in its own pool and
// level links are slot indices. It can therefore be copied byte for byte (the campaigns manager
// keeps two of them in its graph record) and laid out field by field in the compiled graph image.
// Every operation that changes the campaign ends by checking its links.
#include <cstdint>
#include <functional>
#include <string_view>

#include "Game/Campaigns/CampaignCompleteInfo.h"
#include "Game/Campaigns/CampaignLimits.h"
#include "Game/Campaigns/CampaignSelectionParameters.h"
#include "Game/Campaigns/CharPool.h"
#include "Game/Campaigns/CorpseTransferDestination.h"
#include "Game/Campaigns/IExtraConditionsChecker.h"
#include "Game/Campaigns/Level.h"
#include "Game/Campaigns/LevelStateInfo.h"
#include "Game/Campaigns/PoolRef.h"
#include "StdLibrary/Std/StackArray.h"

namespace Localization {
class LocalizerText;
}
namespace TXML {
class Node;
}

namespace Campaigns {

class Campaign {
public:
    using LevelPtrList = StackArray<Level*, kMaxLevels>;
    using LevelNameList = StackArray<StdLib::PoolRef, kMaxLevels>;
    using CorpseList = StackArray<StdLib::PoolRef, kMaxCorpses>;
    using CorpseTransferList = StackArray<CorpseTransferDestination, kMaxCorpses>;
    using SplashImageList = StackArray<StdLib::PoolRef, kMaxSplashImages>;
    using SplashTipList = StackArray<StdLib::PoolRef, kMaxSplashTips>;
    // Called once when a completion finishes the campaign.
    using CompletionCallback = std::function<void()>;

    // A level's links by name, kept while level slots move.
    struct LevelRefsInt {
        StdLib::PoolRef name;
        LevelNameList parents;
        LevelNameList children;
    };

    explicit Campaign(Localization::LocalizerText* localizer = nullptr);

    // Copies the whole record, the source's localizer included, and checks the copy.
    void CopyFrom(const Campaign& source);

    // ---- The campaign file ----
    // Fills a newly constructed campaign from the root of its "campaign.xml". Faults of the
    // level list end the program with "Campaign '<name>' loading failed:"; other missing or
    // mistyped values are TXML errors for the caller to report.
    void Load(const TXML::Node& root);
    // Creates the levels of the node "Levels" and links them.
    void CreateLevels(const TXML::Node& levelsNode);
    // Writes the campaign into an empty root node; the version decides what is written.
    void Store(TXML::Node& root) const;
    // The progress as a node "Campaign" with one child "Level" per entry of StoreState, the form
    // RestoreState reads.
    void StoreStateXml(TXML::Node& stateNode) const;

    // ---- Texts ----
    std::string_view Text(StdLib::PoolRef ref) const { return charPool.View(ref); }
    std::string_view Name() const { return Text(name); }

    // ---- Levels ----
    int LevelCount() const { return levels.Size(); }
    Level& LevelAt(int32_t index) { return levels[index]; }
    const Level& LevelAt(int32_t index) const { return levels[index]; }

    // Every level asks `checker` about its extra conditions (null: every condition holds).
    void SetConditionsChecker(IExtraConditionsChecker* checker);

    // The level whose name is this very pool text, or null. A non-empty reference must lie in the
    // pool. The text form looks the text up in the pool without adding it.
    Level* FindLevel(StdLib::PoolRef levelName);
    const Level* FindLevel(StdLib::PoolRef levelName) const;
    Level* FindLevel(std::string_view levelName);
    const Level* FindLevel(std::string_view levelName) const;
    // As FindLevel; a missing level ends the program.
    Level& FindLevelStrong(StdLib::PoolRef levelName);
    Level& FindLevelStrong(std::string_view levelName);
    // The playable level of that name, compared without regard to case, or null.
    Level* FindAvailableLevel(StdLib::PoolRef levelName);
    Level* FindAvailableLevel(std::string_view levelName);

    // Completes the playable level of that name with `result`; the callback runs when this
    // completes the campaign. A level that cannot be played now is a programming error.
    void CompleteLevel(std::string_view levelName, int32_t result, const CompletionCallback& callback = {});
    void CompleteLevel(StdLib::PoolRef levelName, int32_t result, const CompletionCallback& callback = {});

    // Whether a level without grade condition can still be played.
    bool HasAvalibleLevels() const;
    // A level that is shown on the strategic map, is no movie and leads nowhere finishes the campaign.
    bool IsFinalLevel(const Level& level) const;

    void CollectAvailableLevels(LevelPtrList& out);
    void CollectAvailableLevelNames(LevelNameList& out);
    void CollectCompletedLevels(LevelPtrList& out);
    void CollectLevels(LevelPtrList& out);
    // Appends; `out` is not emptied first.
    void CollectHiddenLevels(LevelPtrList& out);

    // ---- Progress ----
    // Every level available without result, no completed levels; hidden marks and the completed
    // mark stay.
    void ResetState();
    void SetCompleted(bool reset);
    void ClearCompleted();
    void StoreState(LevelStateList& out) const;
    // Replays the progress of a profile. Entries that name no level, or a level that the
    // replay cannot complete, are reported and skipped.
    void LoadState(const LevelStateList& states);
    // The XML form of the progress: a node "Campaign" with one child per level, each with "name"
    // and "lastCompleteResult". A node of another name, a child without those values or more than
    // kMaxLevels children throws a TXML::TXMLException and leaves the state as it was.
    void RestoreState(const TXML::Node& stateNode);

    // A random splash image of the loading screen, or the empty reference.
    StdLib::PoolRef GetRandomSplashImage() const;

    // ---- Editing (true when something changed) ----
    bool SetName(std::string_view newName);
    bool SetLocNameKey(std::string_view newLocKey);
    bool SetLocDescKey(std::string_view newLocKey);
    bool SetSkin(std::string_view skinName);
    bool SetStrategicMapTexture(std::string_view texture);
    bool SetStrategicMapTextureMini(std::string_view texture);
    bool SetVideo(std::string_view newVideo);
    bool SetHasDynamicPicture(bool value);
    // The lists' references must already lie in the used part of the pool.
    bool SetCorpsesToCreate(const CorpseList& corpses);
    bool SetCorpsesTransferList(const CorpseTransferList& transfers);
    bool SetSplashScreens(const SplashImageList& images);
    bool SetSplashTips(const SplashTipList& tips);
    bool SetSelectionParameters(const CampaignSelectionParameters& parameters);
    bool SetLevelName(std::string_view oldName, std::string_view newName);
    // `level`'s texts must be in this campaign's pool and its links name this campaign's slots.
    bool AddLevel(const Level& level);
    bool RemoveLevel(std::string_view levelName);

    // ---- Checks ----
    // Every text lies in the pool, every level link names a used level slot, and the level cache
    // is ordered. Failures are reported as failed checks.
    void ValidateLinks() const;
    bool ValidateLevelPtr(int32_t index) const;
    // Corpses: `incoming` are the corpses other campaigns (or this one) hand to this campaign.
    // Raises CorpseUsingError on the first fault.
    void CheckCorpses(const CorpseNameList& incoming) const;

    // ---- The record ----
    StdLib::CharPool charPool;
    StdLib::PoolRef emptyImage;  // always empty
    LevelSlots levels;
    StdLib::PoolRef name;
    StdLib::PoolRef locNameKey;
    StdLib::PoolRef locDescriptionKey;
    StdLib::PoolRef guiSkinName;  // upper case
    StdLib::PoolRef camaignSelectPicture;
    StdLib::PoolRef strategicMapTexture;      // upper case
    StdLib::PoolRef strategicMapTextureMini;  // upper case
    StdLib::PoolRef video;
    StdLib::PoolRef videoIntro;
    CampaignSelectionParameters selectionParameters;
    CampaignCompleteInfo campaignCompleteInfo;
    CorpseList corpsesToCreate;
    CorpseTransferList corpseTransfers;
    SplashImageList imagesVector;
    SplashTipList splashTips;
    LevelIndexList rootLevels;  // in slot order
    LevelIndexList levelCache;  // every level, ascending by the pool position of its name
    // The completions that replay the progress (LoadState after StoreState): each level once, in
    // the order of its last completion, unless replaying that shorter list would not give the
    // same states, results and hidden marks, when a level completed again is listed again.
    LevelNameList completedLevels;
    int32_t version = 4;
    bool main = false;
    bool hasDynamicPicture = false;
    bool completed = false;
    bool reserved = false;
    Localization::LocalizerText* localizer = nullptr;  // not owned

private:
    // One completion of an available level, logged under the name it was asked by. `quiet` is a
    // trial replay: no log line, and a level completed again simply moves to the end of the
    // completed levels.
    void CompleteLevel(Level& level, std::string_view asked, int32_t result, const CompletionCallback& callback, bool quiet);
    void RecordCompletion(StdLib::PoolRef levelName, bool quiet);
    // Whether replaying these completions on a copy gives every level its present state, result
    // and hidden mark.
    bool ReplaysAsNow(const LevelNameList& completions) const;
    // LoadState; `quiet` reports nothing (a trial replay).
    void LoadState(const LevelStateList& states, bool quiet);
    bool SetText(StdLib::PoolRef& field, std::string_view text);
    bool CheckListRef(StdLib::PoolRef ref, const char* startCheck, const char* endCheck) const;
    bool IsCacheSorted() const;
    void SortLevelCache();
    void SaveLevelRefs(StackArray<LevelRefsInt, kMaxLevels>& refs) const;
    void RestoreLevelRefs(const StackArray<LevelRefsInt, kMaxLevels>& refs);
};

}  // namespace Campaigns
