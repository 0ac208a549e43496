#pragma once
// A lord carried through a campaign is now the upgraded unit: the running campaign's entry of the
// current profile drops the old record of the lord and records the new unit under the same id.
// Nothing without a running campaign or a profile manager. The profile manager installs it as the
// delayed upgrade's recorder (DelayedUnitUpgrade::SetUpgradedLordRecorder).
#include <string>

namespace xEntity {
class eEntity;
}

namespace Game {

void RecordUpgradedLord(const std::string& lordId, const xEntity::eEntity* upgraded);

}  // namespace Game
