#pragma once
// Where units come out of a building: the first bone of its skeleton, depth first from the root,
// whose name holds "door_p" and whose level (LevelSuffix.h: "door_p" is level 0, "door_p_l1"
// level 1) is the building's current upgrade level. Null for a null entity or when there is none.
namespace xBone {
class eBone;
}
namespace xEntity {
class eEntity;
}

namespace Game {

const xBone::eBone* GetDoorPointBone(const xEntity::eEntity* entity);

}  // namespace Game
