#include "engine/entity/Volumes.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <typeinfo>

#include "engine/core/ReusedVector.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"

namespace xEntity {

using xIo::xSdl::endl;

namespace {

eOverlapCandidates g_candidates = nullptr;

void WriteVolumes(xIo::xSdl::eWriter& w, const std::vector<eVolume>& volumes) {
    for (const eVolume& v : volumes) {
        w.begb("volume") << v.name.str() << endl;
        w["attributes"];
        if (v.Able(VA_SELECT)) w << "select";
        if (v.Able(VA_OVERLAP)) w << "overlap";
        if (v.Able(VA_CONTACT)) w << "contact";
        w << endl;
        w["box"] << v.half.x << v.half.y << v.half.z << endl;
        if (!v.bone.str().empty()) w["bone"] << v.bone.str() << endl;
        w["at"] << v.at.x << v.at.y << v.at.z << endl;
        w.endbl();
    }
}

std::string VolumesText(const std::vector<eVolume>& volumes) {
    return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { WriteVolumes(w, volumes); });
}

}  // namespace

eVolume* eVolumes::Find(const eTag& name) {
    for (eVolume& v : m_volumes) {
        if (v.name == name) return &v;
    }
    return nullptr;
}

void eVolumes::Add(const eVolume& volume) {
    m_volumes.push_back(volume);
    if (eEntity* owner = Owner()) owner->SpatialChanged();
}

Matrix34 eVolumes::ParentMatrix(const eVolume& v) const {
    const eEntity* owner = Owner();
    const xBone::eBone* bone = owner && !v.bone.str().empty() ? xBone::eBone::Find(owner->Skeleton(), v.bone) : nullptr;
    return bone ? bone->WorldMatrix() : (owner ? owner->Matrix() : Matrix34::IDENTITY);
}

Matrix34 eVolumes::VolumeMatrix(const eVolume& v) const { return Matrix34(Matrix33::IDENTITY, v.at) * ParentMatrix(v); }

namespace {

std::array<Vec3, 8> CornersOf(const eVolume& v, const Matrix34& m) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[static_cast<size_t>(i)] = m.Transform({(i & 1) ? v.half.x : -v.half.x, (i & 2) ? v.half.y : -v.half.y,
                                                       (i & 4) ? v.half.z : -v.half.z});
    }
    return corners;
}

// Bit for bit: a number that is no number still equals itself here, and -0 differs from 0.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

std::array<Vec3, 8> eVolumes::Corners(const eVolume& v) const { return CornersOf(v, VolumeMatrix(v)); }

xGeometry::eBox3 eVolumes::BoxAround(const eVolume& v, const Matrix34& parent) {
    // The box's own Add, written out here: every overlap and contact test makes such boxes.
    const std::array<Vec3, 8> corners = CornersOf(v, Matrix34(Matrix33::IDENTITY, v.at) * parent);
    Vec3 low = corners[0], high = corners[0];
    for (const Vec3& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
    }
    return xGeometry::eBox3(low, high);
}

xGeometry::eBox3 eVolumes::WorldBox(const eVolume& v) const {
    const std::less<const eVolume*> before;
    const bool listed = !before(&v, m_volumes.data()) && before(&v, m_volumes.data() + m_volumes.size());
    // The first volume on no bone stands on the owner's placement (as ParentMatrix gives it): the
    // same stamp is the same matrix, bit for bit, so the box kept with it is the one it gives.
    const eEntity* owner = Owner();
    if (listed && &v == m_volumes.data() && owner && v.bone.str().empty()) {
        eFirstBoxMemo& memo = m_firstBox;
        const uint64_t stamp = owner->PlacementStamp();
        if (memo.made && memo.stamp == stamp && SameBits(memo.half, v.half) && SameBits(memo.at, v.at)) return memo.box;
        memo.stamp = stamp;
        memo.half = v.half;
        memo.at = v.at;
        memo.box = BoxAround(v, owner->Matrix());
        memo.made = true;
        return memo.box;
    }
    const Matrix34 parent = ParentMatrix(v);
    // A volume of the list is boxed again only when its placement, size or offset changed: the
    // same numbers give the same box.
    if (!listed) return BoxAround(v, parent);
    const size_t place = static_cast<size_t>(&v - m_volumes.data());
    if (m_boxMemos.size() != m_volumes.size()) m_boxMemos.assign(m_volumes.size(), eBoxMemo());
    eBoxMemo& memo = m_boxMemos[place];
    if (memo.made && SameBits(memo.parent, parent) && SameBits(memo.half, v.half) && SameBits(memo.at, v.at)) return memo.box;
    memo = {parent, v.half, v.at, BoxAround(v, parent), true};
    return memo.box;
}

std::vector<Vec3> eVolumes::GetBoundaryPoints(unsigned attribute) const {
    std::vector<Vec3> points;
    for (const eVolume& v : m_volumes) {
        if (attribute && !v.Able(attribute)) continue;
        for (const Vec3& c : Corners(v)) {
            if (static_cast<int>(points.size()) >= MAX_BOUNDARY_POINTS) return points;
            points.push_back(c);
        }
    }
    return points;
}

bool eVolumes::Able(unsigned attribute) const {
    return std::any_of(m_volumes.begin(), m_volumes.end(), [&](const eVolume& v) { return v.Able(attribute); });
}

std::vector<eEntity*> eVolumes::Touching() const {
    std::vector<eEntity*> list;
    for (const auto& link : m_touching) {
        if (eEntity* e = link.Get(); e && !e->Deleted()) list.push_back(e);
    }
    return list;
}

void eVolumes::OverlapBoxes(std::vector<xGeometry::eBox3>& boxes) const {
    for (const eVolume& v : m_volumes) {
        if (v.Able(VA_OVERLAP)) boxes.push_back(WorldBox(v));
    }
}

bool eVolumes::Touches(const std::vector<xGeometry::eBox3>& mine, const eVolumes& other) const {
    for (const eVolume& b : other.m_volumes) {
        if (!b.Able(VA_OVERLAP)) continue;
        const xGeometry::eBox3 box = other.WorldBox(b);
        for (const xGeometry::eBox3& a : mine) {
            if (a.Overlaps(box)) return true;
        }
    }
    return false;
}

void eVolumes::Forget(const eEntity* other) {
    m_touching.erase(std::remove_if(m_touching.begin(), m_touching.end(),
                                    [&](const eSoftLink<eEntity>& l) { return !l.Get() || l.Get() == other; }),
                     m_touching.end());
}

void eVolumes::UpdateOverlaps() {
    eEntity* owner = Owner();
    if (!owner || !owner->Spawned() || owner->Deleted() || !owner->World() || !Able(VA_OVERLAP)) return;
    // Both lists reuse their capacity: a crowd moves many times a quant. Nothing below calls out
    // before the messages at the end, which no longer read them.
    static thread_local eReusedVector<xGeometry::eBox3> keptBoxes;
    static thread_local eReusedVector<eEntity*> keptCandidates;
    std::vector<xGeometry::eBox3> mine = keptBoxes.Take();
    OverlapBoxes(mine);
    xGeometry::eBox3 around = mine.front();
    for (const xGeometry::eBox3& box : mine) {
        around.Add(box.min);
        around.Add(box.max);
    }
    // The entities that may touch now, and those that touched before (they may have parted), each
    // once in ascending id order: the pairs that begin to touch hear of it once (both sides), pairs
    // that part forget each other.
    std::vector<eEntity*> candidates = keptCandidates.Take();
    const bool fromStorage = g_candidates && g_candidates(*owner, around, candidates);
    if (!fromStorage) candidates = owner->World()->Entities();
    const size_t found = candidates.size();
    for (const auto& link : m_touching) {
        if (eEntity* e = link.Get()) candidates.push_back(e);
    }
    const auto byId = [](const eEntity* a, const eEntity* b) { return a->Id().Value() < b->Id().Value(); };
    if (fromStorage) {
        // The storage answers live entities of this world in ascending id order, each once, and
        // those touched are live entities of this world too: ids differ, so putting each touched
        // one in its place gives what a sort of the whole list would, without reading every
        // candidate's id again.
        for (size_t i = found; i < candidates.size(); ++i) {
            const auto end = candidates.begin() + static_cast<std::ptrdiff_t>(i);
            std::rotate(std::upper_bound(candidates.begin(), end, *end, byId), end, end + 1);
        }
    } else {
        std::erase(candidates, nullptr);
        std::sort(candidates.begin(), candidates.end(), byId);
    }
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<eSoftLink<eEntity>> began;
    // The candidates' volumes looked up first, in a loop of their own: in a crowd the lookups wait
    // on memory, and apart from the tests below they can wait together.
    static thread_local eReusedVector<eVolumes*> keptVolumes;
    std::vector<eVolumes*> volumes = keptVolumes.Take();
    for (eEntity* e : candidates) {
        eVolumes* other = Volumes(e);
        if (other) __builtin_prefetch(other->m_volumes.data());
        volumes.push_back(other);
    }
    for (size_t i = 0; i < candidates.size(); ++i) {
        eEntity* e = candidates[i];
        if (e == owner || e->Deleted() || !e->Spawned() || e->World() != owner->World()) continue;
        eVolumes* other = volumes[i];
        if (!other || !other->Able(VA_OVERLAP)) continue;
        const bool touching = Touches(mine, *other);
        const bool known = std::any_of(m_touching.begin(), m_touching.end(), [&](const auto& l) { return l.Get() == e; });
        if (touching && !known) {
            m_touching.emplace_back(e);
            other->m_touching.emplace_back(owner);
            began.emplace_back(e);
        } else if (!touching && known) {
            Forget(e);
            other->Forget(owner);
        }
    }
    keptBoxes.Give(std::move(mine));
    keptCandidates.Give(std::move(candidates));
    keptVolumes.Give(std::move(volumes));
    for (auto& link : began) {
        eEntity* other = link.Get();
        if (!other || owner->Deleted()) continue;
        NC_Overlap toOther(owner);
        toOther.Send(other);
        NC_Overlap toOwner(other);
        toOwner.Send(owner);
    }
}

void eVolumes::OnNotify(eNotify& notify) {
    if (notify.Code() == NC_Attach::ID) {
        Notify(NC_Placement::ID);
        Notify(NC_Spawn::ID);
    } else if (notify.Code() == NC_Placement::ID || notify.Code() == NC_Spawn::ID) {
        UpdateOverlaps();
    }
}

void eVolumes::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    eExtender::Store(writer, prototype);
    const auto* p = dynamic_cast<const eVolumes*>(prototype);
    if (p && VolumesText(p->m_volumes) == VolumesText(m_volumes)) return;
    WriteVolumes(writer, m_volumes);
}

void eVolumes::MakeInstance(const eResource* prototype, unsigned long flags) {
    eExtender::MakeInstance(prototype, flags);
    if (const auto* p = dynamic_cast<const eVolumes*>(prototype)) m_volumes = p->m_volumes;
}

void eVolumes::LoadIt(xIo::xSdl::eReaderIterator& it) {
    xIo::xSdl::eReader& reader = it.reader;
    if (it.First()) m_loadedAny = false;
    if (it.Named() && it.Token() == "volume") {
        reader.ListItem();
        if (!m_loadedAny) {
            m_volumes.clear();
            m_loadedAny = true;
        }
        eVolume v;
        v.name = eTag(reader.GetString());
        reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
            if (!item.Named()) return;
            const string& key = item.Token();
            if (key == "attributes") {
                v.attributes = 0;
                while (!reader.End()) {
                    const string a = reader.GetString();
                    if (a == "select") v.attributes |= VA_SELECT;
                    else if (a == "overlap") v.attributes |= VA_OVERLAP;
                    else if (a == "contact") v.attributes |= VA_CONTACT;
                    else reader.Fail("volumes: unknown attribute \"" + a + "\"");
                }
            } else if (key == "box") {
                // Half sizes of a box in the world.
                v.half.x = reader.ReadRadius("box");
                v.half.y = reader.ReadRadius("box");
                v.half.z = reader.ReadRadius("box");
            } else if (key == "bone") {
                v.bone = eTag(reader.GetString());
            } else if (key == "at") {
                v.at.x = reader.ReadCoordinate("at");
                v.at.y = reader.ReadCoordinate("at");
                if (!reader.End()) v.at.z = reader.ReadCoordinate("at");
            }
        });
        m_volumes.push_back(v);
        it.consumed = 1;
    } else if (it.Last() && Owner()) {
        Owner()->SpatialChanged();
    }
    eExtender::LoadIt(it);
}

eVolumes* Volumes(const eEntity* entity) {
    // The exact type answers without the general cast: every overlap and contact test asks.
    eExtender* extender = ExtenderAt(entity, eVolumes::StaticFastId());
    if (extender && typeid(*extender) == typeid(eVolumes)) return static_cast<eVolumes*>(extender);
    return dynamic_cast<eVolumes*>(extender);
}

bool VolumeAdd(eEntity* entity, const eTag& name, const Vec3& half, const xBone::eBone* bone, const Vec3& at) {
    if (!entity || entity->Deleted() || entity->Raw()) return false;
    auto* volumes = dynamic_cast<eVolumes*>(entity->ExtenderCreate("volumes"));
    if (!volumes) return false;
    eVolume v;
    v.name = name;
    v.half = half;
    v.bone = bone ? bone->Name() : eTag();
    v.at = at;
    volumes->Add(v);
    return true;
}

void SetOverlapCandidates(eOverlapCandidates function) { g_candidates = function; }

}  // namespace xEntity
