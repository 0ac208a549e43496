// How a campaign moves on: completing levels, what can be played, and the exchange of progress
// with the player's profile.
#include <string>

#include "Game/Campaigns/AssertText.h"
#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/ListOps.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace Campaigns {
namespace {

// Levels reached from one root: an available level ends its branch, a completed one leads on.
void WalkAvailable(LevelSlots& levels, int32_t index, uint32_t& visited, Campaign::LevelPtrList& out) {
    Level& level = levels[index];
    if (level.IsAvailable()) {
        if (!Contains(out, &level))
            out.Add(&level);
        return;
    }
    if (!level.IsCompleted())
        return;
    const uint32_t bit = 1u << index;
    if (visited & bit)
        return;
    visited |= bit;
    for (int32_t child : level.children) WalkAvailable(levels, child, visited, out);
}

void WalkCompleted(LevelSlots& levels, int32_t index, Campaign::LevelPtrList& out) {
    Level& level = levels[index];
    if (!level.IsCompleted() || Contains(out, &level))
        return;
    out.Add(&level);
    for (int32_t child : level.children) WalkCompleted(levels, child, out);
}

}  // namespace

void Campaign::CompleteLevel(StdLib::PoolRef levelName, int32_t result, const CompletionCallback& callback) {
    CompleteLevel(Text(levelName), result, callback);
}

void Campaign::CompleteLevel(std::string_view levelName, int32_t result, const CompletionCallback& callback) {
    Level* completedLevel = FindAvailableLevel(levelName);
    Assert(completedLevel);
    if (completedLevel == nullptr)
        return;

    StdLib::LogStream() << LOG_PREFIX("Campaigns") << "************* MakeComplete: " << levelName
                        << " completeResult=" << result << std::endl;
    completedLevel->MakeComplete(levels, result);
    // A level completed again (a repeatable one) keeps its first place; its result is the level's
    // own and so the latest. The list stays within one entry per level.
    if (!Contains(completedLevels, completedLevel->levelName))
        completedLevels.Add(completedLevel->levelName);

    for (const StdLib::PoolRef& shown : completedLevel->assignRules.showLevels)
        if (Level* level = FindLevel(shown))
            level->hidden = false;

    if (IsFinalLevel(*completedLevel)) {
        completed = true;
        if (callback)
            callback();
    }
    ValidateLinks();
}

bool Campaign::HasAvalibleLevels() const {
    LevelPath path;
    for (int32_t root : rootLevels)
        if (levels[root].HasAvailableLevels(levels, path))
            return true;
    CAMPAIGN_ASSERT_TEXT(path.Empty(), "path.empty()");
    return false;
}

void Campaign::CollectAvailableLevels(LevelPtrList& out) {
    out.Clear();
    for (int32_t root : rootLevels) {
        uint32_t visited = 0;
        WalkAvailable(levels, root, visited, out);
    }
}

void Campaign::CollectAvailableLevelNames(LevelNameList& out) {
    LevelPtrList available;
    CollectAvailableLevels(available);
    out.Clear();
    for (const Level* level : available) out.Add(level->levelName);
}

void Campaign::CollectCompletedLevels(LevelPtrList& out) {
    out.Clear();
    for (int32_t root : rootLevels) WalkCompleted(levels, root, out);
}

void Campaign::CollectLevels(LevelPtrList& out) {
    out.Clear();
    for (Level& level : levels) out.Add(&level);
}

void Campaign::CollectHiddenLevels(LevelPtrList& out) {
    for (Level& level : levels)
        if (level.hidden)
            out.Add(&level);
}

void Campaign::ResetState() {
    for (Level& level : levels) {
        level.state = Level::stateAvailable;
        level.lastCompleteResult = Level::resultNone;
    }
    completedLevels.Clear();
    ValidateLinks();
}

void Campaign::SetCompleted(bool reset) {
    completed = true;
    if (reset)
        ResetState();
}

void Campaign::ClearCompleted() {
    completed = false;
    ResetState();
}

void Campaign::StoreState(LevelStateList& out) const {
    out.Clear();
    auto add = [&](const Level& level) {
        out.Add(LevelStateInfo{std::string(Text(level.levelName)), level.lastCompleteResult, level.hidden});
    };
    for (const StdLib::PoolRef& completedName : completedLevels)
        if (const Level* level = FindLevel(completedName))
            add(*level);
    for (const Level& level : levels)
        if (!Contains(completedLevels, level.levelName))
            add(level);
}

void Campaign::LoadState(const LevelStateList& states) {
    completed = false;
    ResetState();
    for (const LevelStateInfo& entry : states) {
        // The names come from the player's profile: looking them up must not add them to the
        // pool, whose overflow would end the program.
        Level* level = FindLevel(std::string_view(entry.name));
        if (level == nullptr) {
            StdLib::ErrorStream() << LOG_PREFIX("Server") << "Level \"" << entry.name << "\" not present in campaign"
                                  << std::endl;
            continue;
        }
        level->hidden = entry.hidden;
        if (entry.lastCompleteResult > Level::resultNone) {
            // A profile that does not match the campaign must not trip the completion check.
            if (FindAvailableLevel(level->levelName) == nullptr) {
                StdLib::ErrorStream() << LOG_PREFIX("Server") << "Level \"" << entry.name
                                      << "\" cannot be completed in campaign: it is not available" << std::endl;
                continue;
            }
            CompleteLevel(level->levelName, entry.lastCompleteResult);
        } else {
            level->MakeComplete(levels, entry.lastCompleteResult);
        }
    }
    ValidateLinks();
}

void Campaign::RestoreState(const TXML::Node& stateNode) {
    // Progress comes from a player's file: whatever is wrong with the node is an error for the
    // caller to handle, never the end of the program (the library's own name check and the list's
    // overflow are fatal), and the whole node is read before the state changes.
    if (!stateNode.IsName("Campaign"))
        throw TXML::ENodeNameCheckFailed(stateNode, "Campaign");
    const int count = stateNode.GetNodeCount();
    if (count > kMaxLevels)
        throw TXML::EInvalidArgument(
            stateNode, "RestoreState",
            (std::to_string(count) + " level entries, at most " + std::to_string(kMaxLevels)).c_str());
    LevelStateList states;
    for (int i = 0; i < count; ++i) {
        const TXML::Node& entry = stateNode.GetNode(i);
        states.Add(LevelStateInfo{entry.GetString("name"), entry.GetInt("lastCompleteResult"), false});
    }
    LoadState(states);
}

}  // namespace Campaigns
