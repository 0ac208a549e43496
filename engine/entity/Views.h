#pragma once
// Views: effects an entity shows on its bones, each under a group tag ("smoke"). Nothing is drawn;
// an entity keeps its views and every change is recorded in ViewLog():
//   "add <id> <effect> <bone> <group>", "start <id> <effect>", "remove <id> <effect>",
//   "hide <id> <effect>".
// A definition may list views every instance starts with: {views {view "smoke" "building_smoke" "root"}}
// (group, effect, bone).
#include <vector>

#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/entity/RawId.h"

namespace xBone {
class eBone;
}

namespace xEntity {

class eEntity;

struct eView {
    static constexpr int STATE_ADDED = 0;
    static constexpr int STATE_RUNNING = 1;
    static constexpr int STATE_HIDDEN = 6;

    xRaw::eId effect;
    eTag bone;
    eTag group;
    int state = STATE_ADDED;
    bool visible = true;
};

void AddView(eEntity* entity, const xRaw::eId& effect, const xBone::eBone* bone, const eTag& group);
// mode 0: starts the views of the group (every group for the empty tag); 1: removes them.
void ProcessViews(eEntity* entity, int mode, const eTag& group = eTag());
// The same for the views on one bone only (nothing for a null bone).
void ProcessViews(eEntity* entity, const xBone::eBone* bone, int mode, const eTag& group);
// Hides the views on the bone and every bone below it (state 6, not visible).
void HideViews(eEntity* entity, const xBone::eBone* bone);
const std::vector<eView>& Views(const eEntity* entity);

const std::vector<string>& ViewLog();
void ClearViewLog();

}  // namespace xEntity
