/*
 * Moves a campaign's progress from level to level and keeps the links between levels paired.
 * MakeComplete records a result and then sets the state of siblings and children in the table it
 * is given, asking CheckExtraConditions before it opens a child. HasAvailableLevels only reads
 * those states, walking down from a level to find something playable. Links are slot indices, so a
 * level has to sit in the table passed in, and SetChildren changes both ends of a link together.
 */
#include "Game/Campaigns/Level.h"

#include <algorithm>

#include "Game/Campaigns/AssertText.h"
#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/ListOps.h"
#include "StdLibrary/Std/Assert.h"

namespace Campaigns {

void Level::MakeComplete(LevelSlots& levels, int32_t result) {
    // The two special results differ: resultLeaveAsIs changes nothing, while resultNone overwrites
    // the last result but leaves the state and the neighbours alone.
    if (result == resultLeaveAsIs)
        return;
    lastCompleteResult = result;
    if (result == resultNone)
        return;
    state = stateCompleted;

    // Completing one of several ways out of a parent closes the other ways; bonus levels (with a
    // grade condition) are not alternatives and stay as they are.
    if (condition == conditionNone) {
        for (int32_t parentIndex : parents) {
            Level& parent = levels[parentIndex];
            for (int32_t siblingIndex : parent.children) {
                Level& sibling = levels[siblingIndex];
                if (&sibling == this || sibling.condition != conditionNone)
                    continue;
                // A finished level that can't be repeated keeps its completed state; a finished
                // repeatable one is closed like an open one.
                if (sibling.IsCompleted() && !sibling.repeatable)
                    continue;
                sibling.state = stateClosed;
            }
        }
    }

    // Children come after siblings, so a level that is both ends up with the state chosen here.
    for (int32_t childIndex : children) {
        Level& child = levels[childIndex];
        if (child.IsCompleted() && !child.repeatable)
            continue;
        // Grades compare as numbers: after silver (2) a gold child (3) closes and a bronze child
        // (1) may open. conditionNone is -3, below the victory grades, so it doesn't hold a child
        // back.
        if (child.condition > result) {
            child.state = stateClosed;
        } else if (child.CheckExtraConditions()) {
            child.state = stateAvailable;
            // A repeatable child that was completed starts afresh, so its old result goes too.
            child.lastCompleteResult = resultNone;
            child.hidden = false;
        } else {
            child.state = stateClosed;
        }
    }
}

bool Level::HasAvailableLevels(const LevelSlots& levels, LevelPath& path) const {
    if (IsAvailable() && condition == conditionNone)
        return true;
    // An available level that has a grade condition also ends here, since it isn't completed.
    if (!IsCompleted())
        return false;
    path.Add(this);
    bool found = false;
    for (int32_t childIndex : children) {
        const Level* child = &levels[childIndex];
        // Links may form a circle; skipping levels already on the path keeps the recursion finite.
        if (Contains(path, child))
            continue;
        if (child->HasAvailableLevels(levels, path)) {
            found = true;
            // Leaving the loop instead of returning lets the path be restored on success too.
            break;
        }
    }
    CAMPAIGN_ASSERT_TEXT(path.Size() > 0 && path[path.Size() - 1] == this, "path.back() == this");
    if (path.Size() > 0)
        path.RemoveLast();
    return found;
}

bool Level::CheckExtraConditions() const {
    if (checker == nullptr)
        return true;
    // Each condition's value either settles the answer or lets the next one decide.
    bool result = true;
    // Returns true once the answer is settled: AND stops at the first false value, OR at the first
    // true one. With OR and the values false, false, nothing settles and the last false is the
    // answer.
    auto offer = [&](bool value) {
        switch (conditionsOperator) {
            case operatorAnd:
                result = value;
                return !value;
            case operatorOr:
                result = value;
                return value;
            default:
                result = true;
                return true;
        }
    };
    for (const StdLib::PoolRef& name : levelsToComplete)
        if (offer(checker->IsLevelComplete(name)))
            return result;
    // A quest marked done = false counts as met while the checker says it isn't done.
    for (const QuestCompleteType& quest : questsToComplete)
        if (offer(checker->IsQuestDone(quest.questName) == quest.done))
            return result;
    return result;
}

void Level::AddChild(int32_t index) {
    if (!Contains(children, index))
        children.Add(index);
}

void Level::AddParent(int32_t index) {
    if (!Contains(parents, index))
        parents.Add(index);
}

void Level::RemoveParent(int32_t index) {
    const int32_t* foundParent = std::find(parents.begin(), parents.end(), index);
    Assert(foundParent != parents.end());
    if (foundParent != parents.end())
        EraseAt(parents, static_cast<int>(foundParent - parents.begin()));
}

void Level::SetChildren(LevelSlots& levels, const LevelIndexList& newChildren) {
    const int32_t self = IndexIn(levels);
    // Old links are undone before the list is cleared, since the list names the levels to visit.
    // `newChildren` must not be this level's own list, which is empty by the time it is read.
    for (int32_t childIndex : children) levels[childIndex].RemoveParent(self);
    children.Clear();
    for (int32_t childIndex : newChildren) {
        AddChild(childIndex);
        levels[childIndex].AddParent(self);
    }
}

void Level::SetName(StdLib::PoolRef newName) {
    Assert(!newName.IsEmpty());
    if (newName.IsEmpty() || newName == levelName)
        return;
    levelName = newName;
}

int32_t Level::IndexIn(const LevelSlots& levels) const {
    const Level* first = levels.begin();
    // Works by address, so a copy of a level outside the table has no index. The bound is the
    // table's capacity, not its used size.
    Assert(this >= first && this < first + kMaxLevels);
    return static_cast<int32_t>(this - first);
}

void Level::ValidateLinks(const Campaign& campaign) const {
    const StdLib::CharPool& pool = campaign.charPool;
    Assert(pool.IsIn(levelName));
    Assert(pool.IsIn(levelPicture));
    Assert(pool.IsIn(levelButtonActive));
    Assert(pool.IsIn(levelButtonPassed));
    Assert(pool.IsIn(levelTrueFolder));
    for (const StdLib::PoolRef& corpse : corpsesToPlay) Assert(pool.IsIn(corpse));
    // Only the text's place in the pool is checked, not whether a level of that name exists.
    for (const StdLib::PoolRef& level : levelsToComplete) Assert(pool.IsIn(level));
    for (const QuestCompleteType& quest : questsToComplete) Assert(pool.IsIn(quest.questName));
    assignRules.ValidateLinks(pool);
    for (int32_t parent : parents) campaign.ValidateLevelPtr(parent);
    for (int32_t child : children) campaign.ValidateLevelPtr(child);
}

}  // namespace Campaigns
