/*
 * Scores a candidate for a monster's attack or buff task by summing distance, danger and, for an
 * attack, loot. Load and the edit page set the manager's own factors, and Evaluate multiplies them
 * with the global ones at each call, so an edit shows in the next score.
 */
#include "Game/AI/TargetManager/Managers/HeroMonsterTargetManager.h"

#include <array>
#include <cstring>

#include "Game/AI/TargetManager/FactorPage.h"
#include "Game/AI/TargetManager/HeroMonsterAllureFactors.h"
#include "Game/AI/TargetManager/ManagerFactors.h"
#include "Game/AI/TargetManager/RelationsBlock.h"
#include "engine/dda/Declare.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game::AI {

namespace {

constexpr const char* MONSTER_MANAGER_SOURCE = "ai/targetmanager/managers/HeroMonsterTargetManager";

// strcmp must not get a null pointer; a null id matches no task.
bool IsTask(const char* taskId, const char* name) { return taskId && std::strcmp(taskId, name) == 0; }

}  // namespace

float HeroMonsterTargetManager::Evaluate(xEntity::eEntity* candidate, const char* taskId) {
    const bool attack = IsTask(taskId, "AttackEntityTask") || IsTask(taskId, "AttackEntityInZoneTask");
    const bool buff = IsTask(taskId, "BuffEntityTask");
    // Decided before any lookup, so an unknown task neither reads the global factor file nor asks
    // for the owner's kingdom.
    if (!attack && !buff) return Allure::UnknownTask(MONSTER_MANAGER_SOURCE, taskId);
    const HeroMonsterAllureFactors& m = HeroMonsterAllureFactors::Get();
    xEntity::eEntity* owner = GetOwner();
    const int level = Allure::OwnerLevel(owner);
    const KingdomDescriptor* kingdom = Allure::OwnerKingdom(owner, MONSTER_MANAGER_SOURCE, __LINE__);
    const float dist = -(m.dist * clDist * Allure::GroundDistance(owner, candidate));
    const float danger = Allure::DangerTerm(clDanger, m.danger1, m.danger2, Allure::DangerValue(kingdom, candidate), level);
    // With factors at or above 0 the danger term is 0 or negative, so subtracting it raises the
    // score: dist -5 and danger -4 give -1, and a candidate in a dangerous place is favoured for a
    // buff.
    if (buff) return dist - danger;
    // A prime cost of 200 at level 5 with loot factor 1 gives 200 / 10 = 20, and a matching
    // relation of 2.0 makes it 40. Without a level the -1 leaves a divisor of 4.
    const float loot = Allure::PrimeCost(candidate) * m.loot / static_cast<float>(level + 5) * Allure::RelationFactor(relations, candidate);
    return danger + dist + loot;
}

void HeroMonsterTargetManager::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& block) {
        if (!block.Named()) return;
        if (block.Token() == "allurefactors") {
            block.consumed = 1;
            // The pairs point into this manager, so the values land in its fields directly.
            const std::array<AllureFactor, 2> factors{{{"cl_dist", &clDist}, {"cl_danger", &clDanger}}};
            ReadManagerFactors(reader, factors);
        } else if (block.Token() == "relations") {
            block.consumed = 1;
            ReadRelations(reader, relations);
        }
    });
}

void HeroMonsterTargetManager::EditPage() {
    if (xDda::SublevelBegin("Allure factors")) {
        EditFactor("cl_dist", clDist);
        EditFactor("cl_danger", clDanger);
        xDda::SublevelEnd();
    }
    EditRelations("Relations", relations);
}

}  // namespace Game::AI
