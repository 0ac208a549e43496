/*
 * Keeps the painters in construction order in a function-local list, made on first use, so a
 * painter constructed during static initialisation still finds it ready.
 */
#include "engine/scene/PaintEntity.h"

#include <algorithm>

namespace xScene {

namespace {
std::vector<ePaintEntity*>& Painters() {
    static std::vector<ePaintEntity*> painters;
    return painters;
}
}  // namespace

ePaintEntity::ePaintEntity() { Painters().push_back(this); }

ePaintEntity::~ePaintEntity() {
    auto& painters = Painters();
    painters.erase(std::remove(painters.begin(), painters.end(), this), painters.end());
}

const std::vector<ePaintEntity*>& ePaintEntity::All() { return Painters(); }

}  // namespace xScene
