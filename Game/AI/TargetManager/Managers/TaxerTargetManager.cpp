/*
 * Weighs the gold a building holds against the walk to it, for the tax collector's tasks. Evaluate
 * measures the distance once, then selects a formula by the task id's text; TaxValue supplies the
 * gold or the fixed visited value. Load and EditPage work on the same two factors that Evaluate
 * multiplies by, so an edit shows in the next score.
 */
#include "Game/AI/TargetManager/Managers/TaxerTargetManager.h"

#include <array>
#include <cstring>

#include "Game/AI/TargetManager/AllureTerms.h"
#include "Game/AI/TargetManager/FactorPage.h"
#include "Game/AI/TargetManager/ManagerFactors.h"
#include "Game/AI/TargetManager/Managers/VisitedBy.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "engine/dda/Declare.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game::AI {

namespace {

constexpr const char* TAXER_MANAGER_SOURCE = "ai/targetmanager/managers/TaxerTargetManager";

bool IsTaxerTask(const char* taskId, const char* name) { return taskId && std::strcmp(taskId, name) == 0; }

// The lookup goes from building to cash machine to account, and a null at any step ends in 0. The
// visit check runs with reporting off, so a candidate without a home simply falls through to the
// gold.
float TaxValue(const xEntity::eEntity* candidate, const xEntity::eEntity* owner) {
    if (IsVisitedBy(candidate, owner, false)) return TaxerTargetManager::VISITED;
    const Building* building = Building::FromEntity(candidate);
    const Utils::CashMachine* machine = building ? building->CashMachine() : nullptr;
    const TreasureKeeper* account = machine ? machine->GetAccount(0) : nullptr;
    return account ? account->Get(TreasureKeeper::MONEY) : 0.0f;
}

}  // namespace

float TaxerTargetManager::Evaluate(xEntity::eEntity* candidate, const char* taskId) {
    const float distance = Allure::GroundDistance(GetOwner(), candidate);
    // With both factors at 1, 300 gold at distance 120 scores 180, while 100 gold there scores -20
    // and is skipped if the task requires a positive score. The visited value is also scaled by
    // taxes and reduced by distance, unlike the peasants' flat one.
    if (IsTaxerTask(taskId, "PayDutyTask") || IsTaxerTask(taskId, "CollectDutyTask"))
        return TaxValue(candidate, GetOwner()) * taxes - distance * dist;
    if (IsTaxerTask(taskId, "GoSafetyBuildingTask") || IsTaxerTask(taskId, "GoSafetyBuildingFearTask")) return -(distance * dist);
    return Allure::UnknownTask(TAXER_MANAGER_SOURCE, taskId);
}

void TaxerTargetManager::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& block) {
        if (!block.Named() || block.Token() != "allurefactors") return;
        block.consumed = 1;
        const std::array<AllureFactor, 2> factors{{{"dist", &dist}, {"taxes", &taxes}}};
        ReadManagerFactors(reader, factors);
    });
}

void TaxerTargetManager::EditPage() {
    if (!xDda::SublevelBegin("Allure factors")) return;
    EditFactor("dist", dist);
    EditFactor("taxer", taxes);
    xDda::SublevelEnd();
}

}  // namespace Game::AI
