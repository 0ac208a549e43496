/*
 * Puts factors and relations on the tuning page, editing a copy of each value so that a refused
 * one never reaches the live factor.
 */
#include "Game/AI/TargetManager/FactorPage.h"

#include <string>

#include "Game/EntityExtenders/DDAParams.h"
#include "engine/core/Debug.h"
#include "engine/dda/Declare.h"

namespace Game::AI {

namespace {

constexpr const char* FACTOR_PAGE_SOURCE = "ai/targetmanager/TargetManager";

void EditNonNegative(std::string_view name, float& value, const char* refusal) {
    float edited = value;
    if (!Utility::DDAParamFloat(name, &edited)) return;
    Utility::DDAReadFloat(&edited);
    // NaN fails this comparison as well, so it is refused like a negative number.
    if (edited >= 0.0f) {
        value = edited;
        return;
    }
    xDebug::Warning(0, FACTOR_PAGE_SOURCE, __LINE__, std::string(refusal) + "(" + std::string(name) + " >= 0.0f)");
}

}  // namespace

void EditFactor(std::string_view name, float& factor) { EditNonNegative(name, factor, "Invalid value, uses: "); }

void EditRelations(std::string_view title, ClassRelations& relations) {
    // The sublevel is ended only when it was begun; an early return here must not reach
    // SublevelEnd.
    if (!xDda::SublevelBegin(title)) return;
    for (auto& [tag, factor] : relations) EditNonNegative(tag.c_str(), factor, "Invalid relation, uses: ");
    xDda::SublevelEnd();
}

}  // namespace Game::AI
