#pragma once
// A building where dead heroes are bought back (entity extender "grave_extender"): the hero is
// revived at its door.
//
//     Game::GraveExtender::Find(guild)->Resurrect(hero, kingdomTreasure);
//
// Its editor page offers the function "Ressurect" (a kingdom and a unit type): the first dead hero
// of that type listed for the kingdom is revived here without charge.
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class TreasureKeeper;

class GraveExtender : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "grave_extender";
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new GraveExtender; }

    static GraveExtender* Find(const xEntity::eEntity* entity);

    // The grave manager's resurrection; when it succeeds the unit is placed at this building.
    bool Resurrect(xEntity::eEntity* deadUnit, TreasureKeeper& payer);

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;

private:
    void PlaceAtDoor(xEntity::eEntity* unit) const;
};

}  // namespace Game
