/*
 * Turns a building into a number for a peasant's repair and safety tasks. Evaluate picks the
 * formula by the task id's text, and Task::FindBestCandidate ranks candidates by the result. Load
 * and EditPage work on the same factor, which weighs the repair need alone, not the distance or
 * the visited score.
 */
#include "Game/AI/TargetManager/Managers/PeasantTargetManager.h"

#include <array>
#include <cstring>

#include "Game/AI/TargetManager/AllureTerms.h"
#include "Game/AI/TargetManager/FactorPage.h"
#include "Game/AI/TargetManager/ManagerFactors.h"
#include "Game/AI/TargetManager/Managers/VisitedBy.h"
#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "engine/dda/Declare.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game::AI {

namespace {

constexpr const char* PEASANT_MANAGER_SOURCE = "ai/targetmanager/managers/PeasantTargetManager";

bool IsPeasantTask(const char* taskId, const char* name) { return taskId && std::strcmp(taskId, name) == 0; }

// With a maximum of 100 and a value of 70 the need is 30, and a factor of 1.5 makes the score 45.
// A building at its maximum gives 0, which FindBestCandidate skips for a task that requires a
// positive score.
float RepairNeed(const xEntity::eEntity* candidate) {
    // A candidate without the building part is reported and needs no repair: the scorer goes on.
    const Building* building =
        FindExtenderOrReport<Building>(candidate, PEASANT_MANAGER_SOURCE, __LINE__, MissingExtenderText("Building"));
    if (!building) return 0.0f;
    const auto& mood = building->GetBrownie().Mood();
    return mood.Value() < mood.Max() ? mood.Max() - mood.Value() : 0.0f;
}

}  // namespace

float PeasantTargetManager::Evaluate(xEntity::eEntity* candidate, const char* taskId) {
    // The visit is tested first and its score is not multiplied by the factor, so a low factor
    // cannot pull a peasant off the building it is in.
    if (IsPeasantTask(taskId, "RepairBuildingTask"))
        return IsVisitedBy(candidate, GetOwner(), true) ? VISITED : RepairNeed(candidate) * building;
    // Negated so that nearer ranks higher: -10 beats -30. Such scores pass only for a task whose
    // RequiresPositiveScore returns false.
    if (IsPeasantTask(taskId, "GoSafetyBuildingTask") || IsPeasantTask(taskId, "GoSafetyBuildingFearTask"))
        return -Allure::GroundDistance(GetOwner(), candidate);
    return Allure::UnknownTask(PEASANT_MANAGER_SOURCE, taskId);
}

void PeasantTargetManager::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& block) {
        if (!block.Named() || block.Token() != "allurefactors") return;
        block.consumed = 1;
        const std::array<AllureFactor, 1> factors{{{"building", &building}}};
        ReadManagerFactors(reader, factors);
    });
}

void PeasantTargetManager::EditPage() {
    if (!xDda::SublevelBegin("Allure factors")) return;
    EditFactor("building", building);
    xDda::SublevelEnd();
}

}  // namespace Game::AI
