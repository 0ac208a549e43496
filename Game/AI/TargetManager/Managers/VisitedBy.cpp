#include "Game/AI/TargetManager/Managers/VisitedBy.h"

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Home.h"

namespace Game::AI {

bool IsVisitedBy(const xEntity::eEntity* candidate, const xEntity::eEntity* unit, bool report) {
    // A candidate without a home is reported and counts as not visited: the scorer goes on.
    const Home* home = report ? FindExtenderOrReport<Home>(candidate, "ai/targetmanager/managers/PeasantTargetManager", __LINE__,
                                                           MissingExtenderText("Home"))
                              : FindExtender<Home>(candidate);
    return home && home->HasVisitor(unit);
}

}  // namespace Game::AI
