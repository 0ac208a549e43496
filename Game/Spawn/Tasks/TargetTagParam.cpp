/*
 * Exchanges the tag under the key "target_tag", offering the scene's tags as choices, for several
 * default tasks.
 */
#include "Game/Spawn/Tasks/TargetTagParam.h"

#include "Game/SceneExtenders/TagsCollection.h"
#include "engine/dda/Exchange.h"

namespace Game {

void DDAHandleTargetTag(string& tag) {
    xDda::eValueInfo info = xDda::eValueInfo::WithFlag(1, !tag.empty());
    info.browse = &GetTags;
    xDda::Exchange("target_tag", tag, info);
}

}  // namespace Game
