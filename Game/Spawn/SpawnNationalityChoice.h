#pragma once
// For which kingdom a spawn program spawns: the spawner's own ("Same", the default), or the first
// kingdom of the mission, in list order, that stands in the chosen relation to the spawner's
// kingdom, is no human player's and does not prohibit the type both as a building and as a unit.
// No such kingdom gives an empty descriptor, and nothing is spawned.
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/entity/RawId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SpawnNationalityChoice {
public:
    KingdomDescriptor Choose(const xEntity::eEntity* spawner, const xEntity::xRaw::eId& type) const;
    // "Nationality" on the editor page.
    void DDA_Handle();

    int GetRelation() const { return m_relation; }
    void SetRelation(int relation) { m_relation = relation; }

private:
    int m_relation = 3;
};

}  // namespace Game
