#include "Game/EntityTrading/TradingTunables.h"

#include <cmath>
#include <memory>
#include <set>

#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/SetRegistry.h"

namespace Game::Trading {

namespace {

// A coefficient scales prices: a negative one or no number would make them below 0 or no number,
// and the building coefficient divides them, so 0 would make them endless. Such a value is taken
// back at once.
void RefuseOutOfRange(xSet::eFloat& variable, bool zeroAllowed) {
    static std::set<const xSet::eFloat*> guarded;
    if (!guarded.insert(&variable).second) return;
    auto accepted = std::make_shared<float>(variable.Get());
    variable.Listen([&variable, accepted, zeroAllowed](xSet::eAbstract&) {
        const float value = variable.Get();
        if (std::isfinite(value) && (value > 0.0f || (zeroAllowed && value == 0.0f))) {
            *accepted = value;
            return;
        }
        xConsole::eWriter(xConsole::MODE_ERROR) << variable.Name() << ": " << variable.Text() << " refused, the coefficient must be a number "
                                                << (zeroAllowed ? "of 0 or more" : "above 0") << xConsole::endl;
        variable.Set(*accepted);
    });
}

}  // namespace

xSet::eFloat& BuildingCostChangeCoefficient() { return xSet::RegisterFloat("zqBuildingCostChangeCoefficient", 1.0f); }
xSet::eFloat& UpgradeCostCoefficient1() { return xSet::RegisterFloat("zqUpgradeCostCoefficient_1", 0.5f); }
xSet::eFloat& UpgradeCostCoefficient2() { return xSet::RegisterFloat("zqUpgradeCostCoefficient_2", 0.5f); }

void RegisterTradingTunables() {
    RefuseChangesInMultiplayer(BuildingCostChangeCoefficient());
    RefuseOutOfRange(BuildingCostChangeCoefficient(), false);
    for (xSet::eFloat* upgrade : {&UpgradeCostCoefficient1(), &UpgradeCostCoefficient2()}) {
        RefuseChangesInMultiplayer(*upgrade);
        RefuseOutOfRange(*upgrade, true);
    }
}

}  // namespace Game::Trading
