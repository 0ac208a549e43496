#pragma once
// One mission of a campaign: its texts, the extra conditions under which it opens, its completion
// rules, its links to the levels before and after it, and its progress state.
//
// Links are slot indices into the campaign's level table and texts are positions in the
// campaign's pool, so a level (and the campaign holding it) is a plain record that copies byte for
// byte. Operations that follow links take the level table they live in.
#include <cstdint>
#include <string_view>

#include "Game/Campaigns/CampaignLimits.h"
#include "Game/Campaigns/CharPool.h"
#include "Game/Campaigns/IExtraConditionsChecker.h"
#include "Game/Campaigns/OnCompleteAssignRules.h"
#include "Game/Campaigns/PoolRef.h"
#include "StdLibrary/Std/StackArray.h"

namespace TXML {
class Node;
}

namespace Campaigns {

class Campaign;
class Level;

using LevelSlots = StackArray<Level, kMaxLevels>;
// Slot indices of levels in their campaign's level table.
using LevelIndexList = StackArray<int32_t, kMaxLevels>;
// The levels on the way from a root while searching for something playable.
using LevelPath = StackArray<const Level*, kMaxLevels>;
// Corpse names as texts: they may come from the pools of several campaigns.
using CorpseNameList = StackArray<std::string_view, kMaxCorpses>;

class Level {
public:
    // States.
    static constexpr int32_t stateAvailable = 0;
    static constexpr int32_t stateCompleted = 1;
    static constexpr int32_t stateClosed = 2;
    // Results of a completion; other values count as a completion with that result.
    static constexpr int32_t resultNone = -3;       // not complete
    static constexpr int32_t resultLeaveAsIs = -2;  // completing changes nothing
    static constexpr int32_t resultBronze = 1;
    static constexpr int32_t resultSilver = 2;
    static constexpr int32_t resultGold = 3;
    // Grade conditions: resultNone or a victory grade.
    static constexpr int32_t conditionNone = -3;
    // How the extra conditions combine.
    static constexpr int32_t operatorNone = 0;
    static constexpr int32_t operatorAnd = 1;
    static constexpr int32_t operatorOr = 2;

    struct QuestCompleteType {
        StdLib::PoolRef questName;
        bool done = true;  // true: the quest must be done; false: it must not
        bool reserved = false;

        bool operator==(const QuestCompleteType&) const = default;
    };

    StdLib::PoolRef levelName;
    StdLib::PoolRef levelPicture;  // upper case
    StdLib::PoolRef levelButtonActive;
    StdLib::PoolRef levelButtonPassed;
    StdLib::PoolRef levelTrueFolder;
    StackArray<StdLib::PoolRef, kMaxCorpses> corpsesToPlay;
    StackArray<StdLib::PoolRef, kMaxLevels> levelsToComplete;
    StackArray<QuestCompleteType, kMaxQuestsToComplete> questsToComplete;
    OnCompleteAssignRules assignRules;
    LevelIndexList parents;
    LevelIndexList children;
    float locationX = 0.5f;  // fractions of the strategic map's width and height
    float locationY = 0.5f;
    int32_t lastCompleteResult = resultNone;
    int32_t state = stateAvailable;
    int32_t condition = conditionNone;
    int32_t conditionsOperator = operatorNone;
    bool hasAftermath = true;
    bool showOnStrategicMap = true;
    bool hasStartingShop = true;
    bool isMovieOnly = false;
    bool root = false;
    bool repeatable = true;
    bool hidden = false;
    bool reserved = false;
    IExtraConditionsChecker* checker = nullptr;  // not owned; set by the campaign's owner

    bool IsAvailable() const { return state == stateAvailable; }
    bool IsCompleted() const { return state == stateCompleted; }
    bool IsClosed() const { return state == stateClosed; }

    // Records a completion with `result` and opens or closes the neighbouring levels.
    void MakeComplete(LevelSlots& levels, int32_t result);
    // Whether a playable level without grade condition is reachable from here through completed
    // levels. `path` holds the levels being searched and is left as it was given.
    bool HasAvailableLevels(const LevelSlots& levels, LevelPath& path) const;
    // Whether the extra conditions hold; true when no checker is set.
    bool CheckExtraConditions() const;

    // Append the link unless it is already there.
    void AddChild(int32_t index);
    void AddParent(int32_t index);
    void RemoveParent(int32_t index);
    // Replaces the children, keeping the children's parent lists in step.
    void SetChildren(LevelSlots& levels, const LevelIndexList& newChildren);
    // `newName` must already be in the campaign's pool; the empty name is refused.
    void SetName(StdLib::PoolRef newName);

    // The slot of this level in `levels`.
    int32_t IndexIn(const LevelSlots& levels) const;

    // Reads a level node of a campaign file (its links are the campaign's to make); texts are
    // interned into `pool`. Missing or mistyped values are TXML errors.
    void Load(const TXML::Node& node, StdLib::CharPool& pool);
    // Writes the level into a node named "Level". Version 1 files hold no repeatable mark and no
    // extra conditions.
    void Store(TXML::Node& node, int32_t version, const Campaign& campaign) const;

    // Every text lies in the campaign's pool and every link names one of its levels.
    void ValidateLinks(const Campaign& campaign) const;
    // Every corpse the level uses is one of `known`; raises CorpseUsingError otherwise.
    void CheckCorpses(const StdLib::CharPool& pool, const CorpseNameList& known) const;
};

}  // namespace Campaigns
