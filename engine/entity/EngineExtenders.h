#pragma once
// The engine's own entity extenders, known by name without registration (definitions make them
// from their items, saves and ExtenderCreate by name): "zones", "volumes", "structure" (the
// placer), "texmodder", "physics". A game class registered under one of these names comes first.
#include <string_view>

#include "engine/entity/ExtenderRegistry.h"

namespace xEntity {

// The engine's record of that name (exact, else without regard to case), or null.
eExtenderEntry* FindEngineExtender(std::string_view name);

}  // namespace xEntity
