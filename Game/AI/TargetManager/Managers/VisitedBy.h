#pragma once
// Whether the candidate's home lists the unit among its visitors (the building it is visiting).
// A candidate without a home is reported as a definition error when `report` is set.
namespace xEntity {
class eEntity;
}

namespace Game::AI {

bool IsVisitedBy(const xEntity::eEntity* candidate, const xEntity::eEntity* unit, bool report);

}  // namespace Game::AI
