// How a campaign moves on: completing levels, what can be played, and the exchange of progress
// with the player's profile.
#include <memory>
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
    CompleteLevel(*completedLevel, levelName, result, callback, false);
}

void Campaign::CompleteLevel(Level& completedLevel, std::string_view asked, int32_t result, const CompletionCallback& callback,
                             bool quiet) {
    if (!quiet)
        StdLib::LogStream() << LOG_PREFIX("Campaigns") << "************* MakeComplete: " << asked << " completeResult=" << result
                            << std::endl;
    completedLevel.MakeComplete(levels, result);
    RecordCompletion(completedLevel.levelName, quiet);

    for (const StdLib::PoolRef& shown : completedLevel.assignRules.showLevels)
        if (Level* level = FindLevel(shown))
            level->hidden = false;

    if (IsFinalLevel(completedLevel)) {
        completed = true;
        if (callback)
            callback();
    }
    ValidateLinks();
}

void Campaign::RecordCompletion(StdLib::PoolRef levelName, bool quiet) {
    if (!Contains(completedLevels, levelName)) {
        if (completedLevels.Full()) {
            // Only a list that names some level twice fills up before every level is in it: keep
            // each level's last place.
            LevelNameList last;
            for (int i = 0; i < completedLevels.Size(); ++i) {
                bool later = false;
                for (int j = i + 1; j < completedLevels.Size() && !later; ++j) later = completedLevels[j] == completedLevels[i];
                if (!later)
                    last.Add(completedLevels[i]);
            }
            completedLevels = last;
        }
        completedLevels.Add(levelName);
        return;
    }
    // A level completed again (a repeatable one reopened by another parent): its earlier place is
    // given up when the replay of the list with the level moved to the end gives the same progress,
    // so a level opened and completed over and over does not grow the list. Otherwise it is listed
    // again where that replays and there is room. When neither replays (a level opened again keeps
    // no result to replay), the shorter list is kept.
    LevelNameList moved;
    for (const StdLib::PoolRef& name : completedLevels)
        if (!(name == levelName))
            moved.Add(name);
    moved.Add(levelName);
    if (!quiet && !ReplaysAsNow(moved) && !completedLevels.Full()) {
        LevelNameList listed = completedLevels;
        listed.Add(levelName);
        if (ReplaysAsNow(listed)) {
            completedLevels = listed;
            return;
        }
    }
    completedLevels = moved;
}

bool Campaign::ReplaysAsNow(const LevelNameList& completions) const {
    // A campaign is a large record: the trial copy lives on the heap.
    auto trial = std::make_unique<Campaign>(localizer);
    trial->CopyFrom(*this);
    trial->completedLevels = completions;
    LevelStateList states;
    trial->StoreState(states);
    trial->LoadState(states, true);
    for (int i = 0; i < levels.Size(); ++i) {
        const Level& now = levels[i];
        const Level& replayed = trial->levels[i];
        if (now.state != replayed.state || now.lastCompleteResult != replayed.lastCompleteResult || now.hidden != replayed.hidden)
            return false;
    }
    return true;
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

void Campaign::LoadState(const LevelStateList& states) { LoadState(states, false); }

void Campaign::LoadState(const LevelStateList& states, bool quiet) {
    completed = false;
    ResetState();
    for (const LevelStateInfo& entry : states) {
        // The names come from the player's profile: looking them up must not add them to the
        // pool, whose overflow would end the program.
        Level* level = FindLevel(std::string_view(entry.name));
        if (level == nullptr) {
            if (!quiet)
                StdLib::ErrorStream() << LOG_PREFIX("Server") << "Level \"" << entry.name << "\" not present in campaign"
                                      << std::endl;
            continue;
        }
        level->hidden = entry.hidden;
        if (entry.lastCompleteResult > Level::resultNone) {
            // A profile that does not match the campaign must not trip the completion check.
            Level* available = FindAvailableLevel(level->levelName);
            if (available == nullptr) {
                if (!quiet)
                    StdLib::ErrorStream() << LOG_PREFIX("Server") << "Level \"" << entry.name
                                          << "\" cannot be completed in campaign: it is not available" << std::endl;
                continue;
            }
            CompleteLevel(*available, Text(level->levelName), entry.lastCompleteResult, {}, quiet);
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
