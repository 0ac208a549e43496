#pragma once
// The money of a thing in the world (entity extender "treasures"): a building's cash, a unit's or
// a lair's money - a treasure keeper of its own that the definition or a save fills in. Paying
// into and out of the entity goes through it.
//
// Definition: {"allowed" "money"} per kind it deals in (kinds are never disabled by loading), and
// {treasurekeeper "money" 50.0}. Saved form: {treasurekeeper <the keeper's saved form>}; a saved
// game's block enables the kinds it names (the enabled ones when it was saved).
#include "Game/Kingdoms/TreasureKeeper.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {

class TreasureKeeperExtender : public TreasureKeeper, public xEntity::eExtender {
public:
    static constexpr const char* NAME = "treasures";
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }
    eResource* NewObject(unsigned long) const override { return new TreasureKeeperExtender; }

    // The keeper of the entity's extender, or null (also for no entity).
    static TreasureKeeper* Get(const xEntity::eEntity* entity);
    // The same, creating the extender when the entity has none (null when that fails).
    static TreasureKeeper* GetOrCreate(xEntity::eEntity* entity);

    // Both bases read a block: as an extender it is the resource's load (the keeper's own block is
    // "treasurekeeper").
    void Load(xIo::xSdl::eReader& reader) override { xEntity::eExtender::Load(reader); }

    void OnNotify(xEntity::eNotify& notify) override;
    // One amount per enabled kind ("money", "wood").
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
};

}  // namespace Game
