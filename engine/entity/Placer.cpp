/*
 * Fills a structure's places with piece entities and ties those pieces to its bones. Places come
 * from structured data through LoadIt or from a prototype through MakeInstance; on spawn PlaceAll
 * takes back the entity a stored id names or has PlaceOne spawn one. Collect records the result as
 * a link, which Placed reads, and as an id, which Store writes. The collected mark then decides
 * whether placement and destroy notifications act on the piece. The free functions at the end find
 * an entity's placer and edit its data by path.
 */
#include "engine/entity/Placer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/dda/Exchange.h"
#include "engine/dda/ItemNotFound.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/dda/Text.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xEntity::xLinkage {

using xIo::xSdl::endl;

namespace {

// Where a piece stands: its bone's world matrix, second axis row negated.
Matrix34 PieceMatrix(const eEntity& owner, const eTag& bone) {
    // A bone the skeleton lacks falls back to the owner's own matrix. The row is negated in both
    // cases, so (0, 1, 0) becomes (0, -1, 0).
    const xBone::eBone* b = xBone::eBone::Find(owner.Skeleton(), bone);
    Matrix34 m = b ? b->WorldMatrix() : owner.Matrix();
    m.rot.row[1] = -m.rot.row[1];
    return m;
}

}  // namespace

int ePlacer::FindPlace(const eTag& bone) const {
    for (size_t i = 0; i < m_places.size(); ++i) {
        if (m_places[i].bone == bone) return static_cast<int>(i);
    }
    return -1;
}

eEntity* ePlacer::Placed(int place) const {
    if (place < 0 || place >= static_cast<int>(m_places.size())) return nullptr;
    eEntity* e = m_places[static_cast<size_t>(place)].link.Get();
    // A piece marked deleted counts as absent even while the link still reaches it.
    return e && !e->Deleted() ? e : nullptr;
}

std::vector<eEntity*> ePlacer::PlacedEntities() const {
    std::vector<eEntity*> list;
    for (size_t i = 0; i < m_places.size(); ++i) {
        if (eEntity* e = Placed(static_cast<int>(i))) list.push_back(e);
    }
    return list;
}

void ePlacer::Collect(int place, eEntity* entity, bool collected) {
    if (place < 0 || place >= static_cast<int>(m_places.size()) || !entity) return;
    ePlace& p = m_places[static_cast<size_t>(place)];
    // The link serves lookups in play and the id survives storing; both are set together so that
    // Store writes the entity that Placed returns.
    p.link.Set(entity);
    p.entity = entity->Id().Value();
    p.collected = collected;
}

eEntity* ePlacer::PlaceOne(int place) {
    eEntity* owner = Owner();
    if (!owner || owner->Raw() || owner->Deleted() || place < 0 || place >= static_cast<int>(m_places.size())) return nullptr;
    ePlace& p = m_places[static_cast<size_t>(place)];
    if (!p.definition.Valid() || (p.flags[0] & FLAG_SKIP)) return nullptr;
    // DisableSpawn holds the piece's spawn back: its matrix and its place's record are set first,
    // so code run by Spawn already finds it standing on its bone and linked from its place.
    eEntity* piece = eSpawn(p.definition).Spawner(owner, true).Manager(owner->Manager()).World(owner->World()).DisableSpawn();
    if (!piece) return nullptr;
    piece->SetMatrix(PieceMatrix(*owner, p.bone));
    Collect(place, piece, (p.flags[1] & FLAG_NOT_COLLECTED) == 0);
    piece->Spawn();
    return piece;
}

void ePlacer::PlaceAll() {
    eEntity* owner = Owner();
    if (!owner || owner->Raw()) return;
    for (size_t i = 0; i < m_places.size(); ++i) {
        ePlace& p = m_places[i];
        // Keeps a repeated call from doubling pieces: a place whose piece is still there is passed
        // over.
        if (Placed(static_cast<int>(i))) continue;
        // A stored piece that is there already is taken back: a level's goes onto its bone, a
        // saved game's stays where the game left it (debris thrown off a broken structure lies
        // where it fell). One that is not there was removed before the structure was stored (a
        // piece of a saved game that was deleted in play): the place stays as it was then, and
        // keeps the id it stored.
        if (p.entity != NO_ENTITY) {
            eEntity* stored = owner->World() ? owner->World()->Find(eEntityObjectId(p.entity)) : nullptr;
            if (stored) {
                Collect(static_cast<int>(i), stored, (p.flags[1] & FLAG_NOT_COLLECTED) == 0);
                if (m_places[i].collected && !Restoring()) stored->SetMatrix(PieceMatrix(*owner, p.bone));
            }
            continue;
        }
        PlaceOne(static_cast<int>(i));
    }
}

bool ePlacer::Restoring() const {
    const eEntity* owner = Owner();
    return owner && owner->World() && owner->World()->Restoring();
}

void ePlacer::UpdatePlacement() {
    eEntity* owner = Owner();
    if (!owner) return;
    for (size_t i = 0; i < m_places.size(); ++i) {
        eEntity* piece = Placed(static_cast<int>(i));
        if (piece && m_places[i].collected) piece->SetMatrix(PieceMatrix(*owner, m_places[i].bone));
    }
}

void ePlacer::DestroyPlaced() {
    for (size_t i = 0; i < m_places.size(); ++i) {
        eEntity* piece = Placed(static_cast<int>(i));
        // The place is cleared before Delete runs, so Placed no longer returns a piece that is
        // being deleted. With the id back at NO_ENTITY, a later PlaceAll can spawn a fresh one.
        m_places[i].link.Set(nullptr);
        m_places[i].entity = NO_ENTITY;
        if (piece) Delete(piece);
    }
}

bool ePlacer::SetPiece(const eTag& bone, const xRaw::eId& definition) {
    const int place = FindPlace(bone);
    if (place < 0) return false;
    m_places[static_cast<size_t>(place)].definition = definition;
    // Before the owner has spawned only the definition changes, and PlaceAll uses it at spawn if
    // the place has no stored id. The result tells that the place exists, not that a piece was
    // made: with an empty definition PlaceOne gives null, yet this returns true.
    if (Owner() && Owner()->Spawned()) PlaceOne(place);
    return true;
}

void ePlacer::OnNotify(eNotify& notify) {
    const unsigned code = notify.Code();
    if (code == NC_Attach::ID) {
        Notify(NC_Spawn::ID);
        Notify(NC_Placement::ID);
        Notify(NC_Destroy::ID);
    } else if (code == NC_Spawn::ID) {
        PlaceAll();
    } else if (code == NC_Placement::ID) {
        // A saved game's structure placed again while it is restored (on ground shaped anew)
        // has not moved: its pieces stay as they were saved.
        if (!Restoring()) UpdatePlacement();
    } else if (code == NC_Destroy::ID) {
        // Uncollected pieces are not deleted along with the structure.
        for (size_t i = 0; i < m_places.size(); ++i) {
            eEntity* piece = Placed(static_cast<int>(i));
            if (piece && m_places[i].collected) Delete(piece);
        }
    }
}

void ePlacer::DDA_Handle() {
    eExtender::DDA_Handle();
    if (!xDda::SublevelBegin("structure")) return;
    for (ePlace& p : m_places) {
        string name = p.definition.Text();
        // When Exchange returns true, the text now in name goes through SetPiece, so an edit on a
        // spawned structure also places a piece.
        if (xDda::Exchange(p.bone.str(), name)) SetPiece(p.bone, xRaw::eId(name));
    }
    xDda::SublevelEnd();
}

void ePlacer::Store(xIo::xSdl::eWriter& w, const eResource* prototype) {
    eExtender::Store(w, prototype);
    const auto* p = dynamic_cast<const ePlacer*>(prototype);
    if (m_structure && !(p && p->m_structure)) w["structure"] << endl;
    // The places when any differs from the prototype's (their pieces always do once placed).
    bool differs = !p || p->m_places.size() != m_places.size();
    for (size_t i = 0; !differs && i < m_places.size(); ++i) {
        const ePlace& a = m_places[i];
        const ePlace& b = p->m_places[i];
        differs = a.bone != b.bone || a.definition != b.definition || a.flags[0] != b.flags[0] ||
                  a.flags[1] != b.flags[1] || a.entity != b.entity;
    }
    if (!differs) return;
    for (const ePlace& place : m_places) {
        w.begb("place") << place.bone.str() << place.definition.Text() << endl;
        // Two zero bytes are the default and are left out; bytes 0 and 2 are written as 0 2.
        if (place.flags[0] || place.flags[1]) w["flags"] << static_cast<int>(place.flags[0]) << static_cast<int>(place.flags[1]) << endl;
        if (place.entity != NO_ENTITY) w["entity"] << static_cast<int>(place.entity) << endl;
        w.endbl();
    }
}

void ePlacer::MakeInstance(const eResource* prototype, unsigned long flags) {
    eExtender::MakeInstance(prototype, flags);
    const auto* p = dynamic_cast<const ePlacer*>(prototype);
    if (!p) return;
    m_structure = p->m_structure;
    m_places.clear();
    // The entity id, link and collected mark are not copied: they belong to the prototype's own
    // pieces, and an instance holding such an id would look for that entity in PlaceAll instead of
    // spawning its own.
    for (const ePlace& place : p->m_places) {
        ePlace copy;
        copy.bone = place.bone;
        copy.flags[0] = place.flags[0];
        copy.flags[1] = place.flags[1];
        copy.definition = place.definition;
        m_places.push_back(copy);
    }
}

void ePlacer::LoadIt(xIo::xSdl::eReaderIterator& it) {
    xIo::xSdl::eReader& reader = it.reader;
    if (it.Named() && it.Token() == "structure") {
        m_structure = reader.End() ? true : reader.GetBool();
        it.consumed = 1;
    } else if (it.Named() && it.Token() == "place") {
        reader.ListItem();
        const eTag bone(reader.GetString());
        const string definition = reader.End() ? string() : reader.GetString();
        // An empty definition is accepted and leaves the place without a piece; any other name
        // must be a known definition.
        if (!definition.empty() && !xRaw::Known(xRaw::eId(definition)))
            reader.Fail("structure: the place \"" + bone.str() + "\" names the unknown definition \"" + definition + "\"");
        // A bone already listed, for example one copied from the prototype, is updated where it
        // stands, so loading keeps one place per bone.
        int place = FindPlace(bone);
        if (place < 0) {
            m_places.emplace_back();
            place = static_cast<int>(m_places.size()) - 1;
            m_places.back().bone = bone;
        }
        ePlace& p = m_places[static_cast<size_t>(place)];
        p.definition = xRaw::eId(definition);
        reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
            if (!item.Named()) return;
            if (item.Token() == "flags") {
                int a = 0;
                int b = 0;
                reader >> a;
                if (!reader.End()) reader >> b;
                p.flags[0] = static_cast<uint8_t>(a);
                p.flags[1] = static_cast<uint8_t>(b);
            } else if (item.Token() == "entity") {
                reader >> p.entity;
            }
        });
        it.consumed = 1;
    }
    eExtender::LoadIt(it);
}

}  // namespace xEntity::xLinkage

namespace xEntity {

xLinkage::ePlacer* Placer(const eEntity* entity) { return Extender<xLinkage::ePlacer>(entity); }

bool IsStructure(const eEntity* entity) {
    const xLinkage::ePlacer* placer = Placer(entity);
    return placer && placer->Structure();
}

bool SetDataProperty(eEntity* entity, std::string_view path, const string& value) {
    if (entity) {
        xDda::ePath target;
        size_t from = 0;
        // For "structure/door" (14 characters) the slash is at 9, giving "structure"; from becomes
        // 10, the missing second slash is clamped to 14, giving "door", and from = 15 ends the
        // loop. An empty path still yields one empty part.
        while (from <= path.size()) {
            const size_t slash = std::min(path.find('/', from), path.size());
            target.push_back({xDda::LowerCase(path.substr(from, slash - from)), 0});
            from = slash + 1;
        }
        xDda::eValue v;
        v.Set(value);
        for (eExtender* x : entity->Extenders().List()) {
            if (xDda::EditValue(*x, target, v)) return true;
        }
    }
    // A null entity skips the search and ends in the same error report as a path no extender
    // takes.
    xDebug::Error("engine/entity/Placer", __LINE__, xDda::GetItemNotFoundMsg("Property", path));
    return false;
}

}  // namespace xEntity
