#pragma once
// The placer of a structure: the engine's extender "structure" (a building drawn as pieces). Its
// places each name a bone of the structure's skeleton, two flag bytes and the definition of the
// piece to put there; the definition writes them as
//
//   {placer {structure} {place "sign" "tavern_sign" {flags 0 0}} ...}
//
// ({structure}: the entity is a structure, IsStructure). On spawn every place whose piece is not
// there yet gets one (a place with no definition, or with bit 4 in its first flag byte, is skipped):
// spawned with the structure as spawner, its manager type, on the place's bone; it is collected
// (follows the structure) unless the second flag byte has bit 2. A place whose stored piece id
// names an existing entity takes that one instead, put on its bone as well - except while a saved
// game is restored (eWorld::Restoring): its pieces stay where they were saved, and a placement
// of the structure then moves none of them. When the structure moves, every collected piece
// takes its bone's world matrix with the second axis row negated (NC_Placement 3). When the
// structure is deleted its collected pieces are deleted too.
//
// The data-definition page has a sub-level "structure" with one string per place, named by its
// bone: the piece's definition. Setting it (SetDataProperty(entity, "structure/<place>", name))
// puts a new piece of that definition at the place (the old piece is left to the caller).
//
// Stored in the entity's block "structure": {place "<bone>" "<definition>" {flags a b} {entity id}}.
#include <cstdint>
#include <vector>

#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/RawId.h"

namespace xEntity {
class eEntity;
}

namespace xEntity::xLinkage {

class ePlacer : public eExtender {
public:
    static constexpr uint8_t FLAG_SKIP = 0x4;         // first byte: no piece is placed here
    static constexpr uint8_t FLAG_NOT_COLLECTED = 0x2;  // second byte: the piece does not follow
    static constexpr unsigned short NO_ENTITY = 65535;

    struct ePlace {
        eTag bone;
        uint8_t flags[2] = {0, 0};
        xRaw::eId definition;
        unsigned short entity = NO_ENTITY;  // the id of the piece put there
        eSoftLink<eEntity> link;             // the piece, while it exists
        bool collected = false;
    };

    static int StaticFastId() {
        static eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return "structure"; }

    bool Structure() const { return m_structure; }
    void Structure(bool structure) { m_structure = structure; }
    // The places, in order (a place may be empty: no definition).
    const std::vector<ePlace>& Places() const { return m_places; }
    int FindPlace(const eTag& bone) const;
    // The piece at a place, or null.
    eEntity* Placed(int place) const;
    // Every piece there now, in place order.
    std::vector<eEntity*> PlacedEntities() const;
    // Makes the entity the piece of the place; collected, it follows the structure.
    void Collect(int place, eEntity* entity, bool collected = true);
    // Puts a piece of the place's definition there (spawning it); the piece, or null.
    eEntity* PlaceOne(int place);
    // Every place without its piece gets one.
    void PlaceAll();
    // Moves every collected piece onto its bone.
    void UpdatePlacement();
    // Deletes every piece there (and forgets them).
    void DestroyPlaced();
    // Sets a place's definition; on a spawned structure a new piece is put there. False for an
    // unknown place.
    bool SetPiece(const eTag& bone, const xRaw::eId& definition);

    void OnNotify(eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    eResource* NewObject(unsigned long) const override { return new ePlacer; }

private:
    // Whether the structure's world is restoring a saved game.
    bool Restoring() const;

    std::vector<ePlace> m_places;
    bool m_structure = false;
};

}  // namespace xEntity::xLinkage

namespace xEntity {

// The entity's placer, or null.
xLinkage::ePlacer* Placer(const eEntity* entity);
// Whether the entity is a structure (its placer says so).
bool IsStructure(const eEntity* entity);
// Sets a value of the entity's data-definition pages by path ("structure/door"): the first of its
// extenders whose page takes it. False, reported through xDebug::Error with
// GetItemNotFoundMsg("Property", path), when none does.
bool SetDataProperty(eEntity* entity, std::string_view path, const string& value);

}  // namespace xEntity
