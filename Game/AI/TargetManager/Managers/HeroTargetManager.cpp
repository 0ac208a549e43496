/*
 * Scores a candidate for the task a hero considers: a table turns the task's id into a kind of
 * score, and Evaluate sums the terms of that kind. Most weights are the product of a global factor
 * and the manager's own, which Load and the edit page set. Danger, flag and loot are lambdas, so a
 * kind pays only for the terms it uses. Casting and safety leave early, before lookups they do not
 * need.
 */
#include "Game/AI/TargetManager/Managers/HeroTargetManager.h"

#include <array>
#include <cstring>
#include <string>

#include "Game/AI/TargetManager/AllureFactorFile.h"
#include "Game/AI/TargetManager/FactorPage.h"
#include "Game/AI/TargetManager/HeroAllureFactors.h"
#include "Game/AI/TargetManager/ManagerFactors.h"
#include "Game/AI/TargetManager/RelationsBlock.h"
#include "Game/AI/TargetManager/TargetManagerTunables.h"
#include "Game/Flags/FlagKind.h"
#include "engine/core/Debug.h"
#include "engine/dda/Declare.h"
#include "engine/io/Sdl/Reader.h"

namespace Game::AI {

namespace {

constexpr const char* HERO_MANAGER_SOURCE = "ai/targetmanager/managers/HeroTargetManager";

// There are fewer kinds than task ids: paying duty, buying and treatment, for example, all weigh
// only the road.
enum class HeroScore { ATTACK_QUEST, PROTECT_QUEST, EXPLORE_QUEST, THEFT, LOOT, ROAD, CASTING, BUFF, HEAL, SAFETY };

// An id has to match the task's name character for character; one that is not listed here is
// reported and scored 0.
constexpr struct {
    const char* id;
    HeroScore score;
} HERO_SCORES[] = {
    {"AttackQuest", HeroScore::ATTACK_QUEST},         {"ProtectQuest", HeroScore::PROTECT_QUEST},
    {"ExploreQuest", HeroScore::EXPLORE_QUEST},       {"TheftTask", HeroScore::THEFT},
    {"AttackEntityTask", HeroScore::LOOT},            {"AttackEntityInZoneTask", HeroScore::LOOT},
    {"CollectLootTask", HeroScore::LOOT},             {"PayDutyTask", HeroScore::ROAD},
    {"PurchaseTask", HeroScore::ROAD},                {"UndergoTreatmentTask", HeroScore::ROAD},
    {"CastingTask", HeroScore::CASTING},              {"BuffEntityTask", HeroScore::BUFF},
    {"HealEntityTask", HeroScore::HEAL},              {"GoSafetyBuildingTask", HeroScore::SAFETY},
    {"GoSafetyBuildingFearTask", HeroScore::SAFETY},
};

// A task's id is its registered name's one static string: equal names are the same task.
const HeroScore* FindHeroScore(const char* taskId) {
    // A null id must not reach strcmp; the caller handles it like an unknown task.
    if (!taskId) return nullptr;
    for (const auto& entry : HERO_SCORES)
        if (std::strcmp(entry.id, taskId) == 0) return &entry.score;
    return nullptr;
}

// One list for both Load and EditPage, whose entries appear in this order. The pointers lead into
// the manager and are valid only as long as it lives.
std::array<AllureFactor, 9> ClFactors(HeroTargetManager& m) {
    return {{{"cl_dist", &m.clDist},
             {"cl_danger", &m.clDanger},
             {"cl_flag_attack", &m.clFlagAttack},
             {"cl_flag_protect", &m.clFlagProtect},
             {"cl_flag_explore", &m.clFlagExplore},
             {"cl_loot", &m.clLoot},
             {"cl_theft", &m.clTheft},
             {"cl_building", &m.clBuilding},
             {"cl_research", &m.clResearch}}};
}

}  // namespace

float HeroTargetManager::Evaluate(xEntity::eEntity* candidate, const char* taskId) {
    const HeroScore* score = FindHeroScore(taskId);
    if (!score) return Allure::UnknownTask(HERO_MANAGER_SOURCE, taskId);
    // The casting score is a tunable alone and depends on neither owner nor candidate.
    if (*score == HeroScore::CASTING) return CastingTaskTotalAllure().Get();
    const HeroAllureFactors& f = HeroAllureFactors::Get();
    xEntity::eEntity* owner = GetOwner();
    const float dist = -(f.dist * clDist * Allure::GroundDistance(owner, candidate));
    // Leaves before the kingdom is looked up, so an owner without one causes no report for this
    // kind.
    if (*score == HeroScore::SAFETY) return dist;
    const int level = Allure::OwnerLevel(owner);
    const KingdomDescriptor* kingdom = Allure::OwnerKingdom(owner, HERO_MANAGER_SOURCE, __LINE__);
    auto danger = [&] { return Allure::DangerTerm(clDanger, f.danger1, f.danger2, Allure::DangerValue(kingdom, candidate), level); };
    auto flag = [&](int kind, float globalFactor, float ownFactor) {
        const float value = Allure::FlagValue(kingdom, candidate, kind, level, MaxHeroLevel().Get());
        // No flag, no order or no prize: the search for a statue is spared.
        if (value == 0.0f) return 0.0f;
        const float statue = Allure::KingdomHasStatue(kingdom) ? StatueAllure().Get() : 1.0f;
        // A value of 10 with factors 1 and 2 gives 20; a statue with a tunable of 1.5 makes it 30.
        return value * globalFactor * ownFactor * statue;
    };
    auto loot = [&] {
        // A prime cost of 300 at level 10 gives 300 / 15 = 20 with both factors at 1. The + 5
        // keeps the divisor at 4 when the owner has no level.
        float value = Allure::PrimeCost(candidate) * f.loot * clLoot / static_cast<float>(level + 5);
        if (value > 0.0f) value *= Allure::RelationFactor(lootRelations, candidate);
        return value;
    };
    switch (*score) {
        case HeroScore::ATTACK_QUEST: return danger() + flag(Flags::KIND_ATTACK, f.flagAttack, clFlagAttack) + dist;
        case HeroScore::PROTECT_QUEST: return danger() + flag(Flags::KIND_PROTECT, f.flagProtect, clFlagProtect) + dist;
        // Danger is left out here, so an explore flag in a dangerous place scores the same as one
        // in a quiet place at equal distance.
        case HeroScore::EXPLORE_QUEST: return flag(Flags::KIND_EXPLORE, f.flagExplore, clFlagExplore) + dist;
        case HeroScore::THEFT: {
            // Theft builds on the loot value, so the loot relations count as well as the theft
            // relations: loot 20 with theft factors 1 and 0.5 gives 10, and a theft relation of
            // 2.0 makes it 20. A candidate without gold keeps only the road's terms.
            float theft = Allure::CarriesGold(candidate) ? loot() * f.theft * clTheft : 0.0f;
            if (theft > 0.0f) theft *= Allure::RelationFactor(theftRelations, candidate);
            return dist + danger() + theft;
        }
        case HeroScore::LOOT: return dist + danger() + loot();
        case HeroScore::ROAD: return dist + danger();
        // The danger term is not positive while the factors are at or above 0, so subtracting it
        // favours candidates in danger.
        case HeroScore::BUFF: return dist - danger();
        // An ally at 40 percent health adds 60, which a distance of 60 cancels when both distance
        // factors are 1.
        case HeroScore::HEAL: return dist + danger() + Allure::HealNeed(owner, candidate);
        // Both were answered before the switch; they are listed so that it names every kind.
        case HeroScore::CASTING:
        case HeroScore::SAFETY: break;
    }
    return dist;
}

void HeroTargetManager::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& block) {
        if (!block.Named()) return;
        if (block.Token() == "allurefactors") {
            block.consumed = 1;
            // The temporary array lives until the call returns, which is as long as the span over
            // it is used.
            ReadManagerFactors(reader, ClFactors(*this));
        } else if (block.Token() == "loot_relations") {
            block.consumed = 1;
            ReadRelations(reader, lootRelations);
        } else if (block.Token() == "theft_relations") {
            block.consumed = 1;
            ReadRelations(reader, theftRelations);
        }
    });
}

void HeroTargetManager::EditPage() {
    if (xDda::SublevelBegin("Allure factors")) {
        for (const AllureFactor& factor : ClFactors(*this)) EditFactor(factor.key, *factor.value);
        xDda::SublevelEnd();
    }
    // The relations open sublevels of their own, beside the factors' one, so they are offered even
    // when that one is closed.
    EditRelations("Loot relations", lootRelations);
    EditRelations("Theft relations", theftRelations);
}

}  // namespace Game::AI
