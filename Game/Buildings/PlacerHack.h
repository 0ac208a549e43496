#pragma once
// The placer of building patterns (Game::BuildingPattern.h): the engine's placer, except that it
// puts the pieces itself on spawn - each spawned with the pattern as spawner, its scene manager
// type, quant mode 1 and no zones, seen by this peer only when the pattern is - and that every
// piece it put there, collected or not, stays on its place bone when the pattern moves and goes
// with the pattern. The rest is the engine placer's.
#include "engine/entity/Placer.h"

namespace Game {

class PlacerHack : public xEntity::xLinkage::ePlacer {
public:
    eResource* NewObject(unsigned long) const override { return new PlacerHack; }
    void OnNotify(xEntity::eNotify& notify) override;

    // Every place whose piece is missing (no id, or an id naming no entity) gets one; places
    // without a definition or with bit 4 in their first flag byte are passed over.
    void PlaceAll();
};

}  // namespace Game
