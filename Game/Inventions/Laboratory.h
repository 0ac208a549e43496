#pragma once
// The laboratory of a building (entity extender "laboratory"): the laboratory (non-global)
// inventions this one building has made, and its own research queue. The inventions extender
// routes every request for a laboratory invention here; global inventions are refused. Research
// advances on the entity's quant, one research at a time; two laboratories research side by side.
//
// Unlike a global invention, one a level above the building's may start while the building is
// upgrading. A definition may list inventions that every such building starts with.
//
// Editor page, functions (with a building extender): "Enum avaliable inventions" writes what the
// current player's kingdom could research here; "Invent" completes its parameter "invention" (one
// of the inventions the building could research) at once - refused in a multiplayer game, where it
// would change one peer's game alone.
//
// Saved form: {inventedinvention "arcane_lore"} per invention made, then per research
//     {inventor "arcane_lore" {building 0x0005} {progress 0.25} {payer 1}}
// A name the data base does not know is reported and passed over.
#include <list>
#include <memory>
#include <vector>

#include "Game/Inventions/Inventor.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {

class Building;
class TreasureKeeper;

class Laboratory : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "laboratory";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new Laboratory; }

    Laboratory() = default;
    ~Laboratory() override;

    // The entity's laboratory, or null.
    static Laboratory* FromEntity(const xEntity::eEntity* entity);

    bool IsInvented(const eTag& name) const;
    bool IsInventing(const eTag& name) const;
    const std::vector<eTag>& GetInvented() const { return m_invented; }
    const std::list<std::unique_ptr<Inventor>>& GetQueue() const { return m_queue; }
    // The inventions of this building's kind (and level), through its building extender.
    void ListForBuilding(std::vector<eTag>& names) const;
    void ListForBuildingLevel(std::vector<eTag>& names, int level) const;

    // Not made and not researched here, known and affordable, every parent made for this building,
    // and at most one level above the building's (also while it upgrades).
    bool CanInvent(const eTag& name, const TreasureKeeper& payer) const;
    // Queues a research when it can be made (it pays at once).
    void Invent(const eTag& name, TreasureKeeper& payer);
    // Completes the invention at once when it could be researched, and announces it (7000403).
    void InventNow(const eTag& name);
    // Removes the first research of the invention; nothing is paid back.
    void Cancel(const eTag& name);
    // False, with a console error, without a building extender or with a name made twice.
    bool Validate() const;

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    Building* GetBuilding() const;
    // A global invention is refused here, with a console error.
    bool RefusedAsGlobal(const eTag& name) const;
    void Quant();
    void Announce(const eTag& name, const KingdomDescriptor& kingdom);

    std::vector<eTag> m_invented;
    std::list<std::unique_ptr<Inventor>> m_queue;
};

}  // namespace Game
