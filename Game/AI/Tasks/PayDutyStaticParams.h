#pragma once
// What a tax collector or a caravan gives PayDutyTask: the building classes where it may pay in
// ("castle" and "tower_guard" for collectors, "market" or "castle" for caravans) and whether the
// unit vanishes once it has paid (`isDie`, the caravans). Nothing of it is saved.
#include <utility>
#include <vector>

#include "Game/AI/Task/StaticParams.h"
#include "engine/core/Tag.h"

namespace Game::AI {

class PayDutyStaticParams : public StaticParams {
public:
    PayDutyStaticParams() = default;
    PayDutyStaticParams(bool isDie, std::vector<eTag> classes) : isDie(isDie), classes(std::move(classes)) {}

    bool isDie = false;
    std::vector<eTag> classes;
};

}  // namespace Game::AI
