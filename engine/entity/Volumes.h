#pragma once
// Collision and selection volumes of an entity: the engine's extender "volumes", made from the
// definition's
//
//   {volumes {volume "body" {attributes select overlap contact} {box 0.4 0.4 0.9} {bone "root"} {at 0 0 0.9}}}
//
// Each volume is a box of half extents `box`, centred at `at` relative to its bone (the entity when
// the bone is empty or missing), turned with the entity. Attributes: VA_SELECT (picking), VA_OVERLAP
// (touching another entity's overlap volume sends NC_Overlap to both, once when they begin to touch),
// VA_CONTACT (the collision processor keeps such volumes apart). Every entity with a volume is in the
// spatial storage with mask 1.
#include <array>
#include <vector>

#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Box3.h"
#include "engine/geometry/Matrix34.h"

namespace xBone {
class eBone;
}

namespace xEntity {

class eEntity;

enum eVolumeAttribute : unsigned { VA_SELECT = 0x1, VA_OVERLAP = 0x2, VA_CONTACT = 0x4 };

struct eVolume {
    eTag name;
    unsigned attributes = VA_SELECT;
    Vec3 half;
    eTag bone;
    Vec3 at;

    bool Able(unsigned attribute) const { return (attributes & attribute) != 0; }
};

class alignas(64) eVolumes : public eExtender {
public:
    static constexpr int MAX_BOUNDARY_POINTS = 64;

    static int StaticFastId() {
        static eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return "volumes"; }

    const std::vector<eVolume>& List() const { return m_volumes; }
    eVolume* Find(const eTag& name);
    void Add(const eVolume& volume);
    // The volume's corners in the world (8 a volume).
    std::array<Vec3, 8> Corners(const eVolume& volume) const;
    // The axis-aligned box in the world around the volume.
    xGeometry::eBox3 WorldBox(const eVolume& volume) const;
    // The corners of every volume with the attribute (0: all), at most MAX_BOUNDARY_POINTS.
    std::vector<Vec3> GetBoundaryPoints(unsigned attribute = 0) const;
    // Whether any volume has the attribute.
    bool Able(unsigned attribute) const;
    // The entities whose overlap volumes touch this one's now.
    std::vector<eEntity*> Touching() const;

    // Looks for overlap volumes of other entities that began or stopped touching this one's. The
    // others are asked in ascending id order.
    void UpdateOverlaps();

    void OnNotify(eNotify& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    eResource* NewObject(unsigned long) const override { return new eVolumes; }

private:
    // The last world box worked out for a volume of the list, with what it was worked out from
    // (bit for bit): a volume is boxed for its own move, the storage, and again for every overlap
    // search and contact test among its neighbours, mostly from the same placement.
    struct eBoxMemo {
        Matrix34 parent;
        Vec3 half;
        Vec3 at;
        xGeometry::eBox3 box;
        bool made = false;
    };

    // The first volume's box while it hangs on no bone (a walker's body), kept with the owner's
    // placement stamp, size and offset it came from: one cache line, right after the list, where
    // the full memo above is two lines apart from the object and the owner's matrix is read to
    // check it. A crowd asks for it in each walker's own move and again in the collision pass.
    // The stamp is the owner's own count, so a copy of the extender (another owner) starts without.
    struct alignas(64) eFirstBoxMemo {
        eFirstBoxMemo() = default;
        eFirstBoxMemo(const eFirstBoxMemo&) {}
        eFirstBoxMemo& operator=(const eFirstBoxMemo&) {
            made = false;
            return *this;
        }
        uint64_t stamp = 0;
        Vec3 half;
        Vec3 at;
        xGeometry::eBox3 box;
        bool made = false;
    };

    // The bone's world matrix, else the owner's placement.
    Matrix34 ParentMatrix(const eVolume& volume) const;
    static xGeometry::eBox3 BoxAround(const eVolume& volume, const Matrix34& parent);
    Matrix34 VolumeMatrix(const eVolume& volume) const;
    // The world boxes of the overlap volumes, appended to `boxes`.
    void OverlapBoxes(std::vector<xGeometry::eBox3>& boxes) const;
    bool Touches(const std::vector<xGeometry::eBox3>& mine, const eVolumes& other) const;
    void Forget(const eEntity* other);

    std::vector<eVolume> m_volumes;
    mutable eFirstBoxMemo m_firstBox;
    std::vector<eSoftLink<eEntity>> m_touching;
    mutable std::vector<eBoxMemo> m_boxMemos;  // by place in m_volumes (the first's unused while m_firstBox serves)
    bool m_loadedAny = false;
};

// The entity's volumes, or null.
eVolumes* Volumes(const eEntity* entity);
// Adds a box volume (half extents, bone, position relative to it) with VA_SELECT, making the
// volumes extender when the entity has none. False for a null or deleted entity.
bool VolumeAdd(eEntity* entity, const eTag& name, const Vec3& half, const xBone::eBone* bone, const Vec3& at);

// Where the overlap search finds its candidates: the scene answers from its spatial storage with
// the spawned entities whose volumes' boxes may meet `box` (a superset of those that touch), so a
// spawn or a move does not look at every entity of a large world. Answers false when it cannot
// answer for the owner's world; every spawned entity is then a candidate. The scene installs it
// (xScene::RegisterScene); null until then.
using eOverlapCandidates = bool (*)(const eEntity& owner, const xGeometry::eBox3& box, std::vector<eEntity*>& candidates);
void SetOverlapCandidates(eOverlapCandidates function);

}  // namespace xEntity
