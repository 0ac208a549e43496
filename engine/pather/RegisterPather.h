#pragma once
namespace xPather {

// After xScene::RegisterScene: the scene extender "pather" (the path network, stored with the
// map), the writer of entities' obstacles (xEntity::eZones::UpdatePnet) and the profiles of
// "/set/path_profiles.set" (a fault in that file is reported naming it; the profiles read before
// stay). Calling it again reads the profiles again and changes nothing else.
void RegisterPather();

}  // namespace xPather
