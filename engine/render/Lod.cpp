/*
 * Answers null for every entity, so callers must test the pointer first.
 */
#include "engine/render/Lod.h"

namespace xView::xLod {

const eInfo* GetInfo(const xEntity::eEntity*) { return nullptr; }

}  // namespace xView::xLod
