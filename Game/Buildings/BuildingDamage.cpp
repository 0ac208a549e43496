// The building's health shown on the building: fire and smoke at marked bones, breakable pieces
// thrown off towards the blow's far side, pieces put back from the bottom up as it is repaired, and
// the fall at zero health.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingPiece.h"
#include "Game/Buildings/UnitVector.h"
#include "Game/EntityExtenders/SoftDeleter.h"
#include "Game/EntityExtenders/VisialStateManager.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Sound/EntitySoundEvent.h"
#include "Game/Sound/SoundEventName.h"
#include "Game/Units/FXAttachment.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Placer.h"
#include "engine/entity/Zones.h"

namespace Game {

namespace {
constexpr const char* BUILDING_DAMAGE_SOURCE = "Buildings\\Building";
// Pieces break between these: 85 = 95 - 10.
constexpr float BREAK_RANGE = Building::WHOLE_PERCENT - Building::ALL_BROKEN_PERCENT;
// Where a blow from nowhere comes from: high above the building.
constexpr float DEFAULT_SOURCE_HEIGHT = 1000.0f;
constexpr float IMPULSE_SCALE = 256.0f;
constexpr float IMPULSE_EXPONENT = 0.33f;
// Keeps the price RebuildPieces divides by above zero: when the last percent is already at or
// above WHOLE_PERCENT, the plain division gives zero or a negative number.
constexpr float MIN_PIECE_PRICE = 1e-7f;
// The health at or below which no fire burns any more, and at or below which the collapse sounds.
constexpr float NO_FIRE_PERCENT = 0.001f;
constexpr float COLLAPSE_PERCENT = 1.1920929e-7f;
constexpr uint8_t ZONE_LEVEL_BOUND = 0x40;
constexpr uint32_t ZONE_ENABLED = 0x1;

// A health threshold and the start of the names of the bones that burn below it.
// AttachDamageEffects reads the effect letter at index 8, so a prefix has to stay exactly eight
// characters long.
struct FireMark {
    float percent;
    const char* prefix;
};
// In the order they are lit as health falls.
constexpr FireMark FIRE_MARKS[] = {{25.0f, "fire_25_"}, {50.0f, "fire_50_"}, {75.0f, "fire_75_"}};

// The search is allowed to match at position 0 only, so a prefix found further inside the text
// does not count.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }


// The square orders distances just as the distance does, so no root is taken.
float SquaredDistance(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Sorts by rising key; equal keys go by entity id, because std::sort gives no fixed order to equal
// elements. The order decides which pieces break or return first, so it must not depend on how the
// set happened to be walked.
void SortBy(std::vector<xEntity::eEntity*>& pieces, float (*key)(const xEntity::eEntity*, const Vec3&), const Vec3& from) {
    std::sort(pieces.begin(), pieces.end(), [&](const xEntity::eEntity* a, const xEntity::eEntity* b) {
        const float ka = key(a, from);
        const float kb = key(b, from);
        if (ka != kb) return ka < kb;
        return a->Id() < b->Id();
    });
}

float DistanceFrom(const xEntity::eEntity* piece, const Vec3& from) { return SquaredDistance(piece->Position(), from); }
float Height(const xEntity::eEntity* piece, const Vec3&) { return piece->Position().z; }

// Removes the entry only if the id still leads to this very piece. An id that now belongs to
// another entity keeps its entry, which matters when a replacement piece is already registered.
void Erase(Building::PieceSet& set, const xEntity::eEntity* piece) {
    const auto at = set.find(piece->Id());
    if (at != set.end() && at->second == piece) set.erase(at);
}
}  // namespace

// Copies the set into a vector, so callers can go through the pieces while breaking, rebuilding or
// deleting them changes the set itself. The copy does not follow those changes: a piece that
// leaves the set during the walk is still in the vector.
std::vector<xEntity::eEntity*> Building::Walk(const PieceSet& set) const {
    if (static_cast<int>(set.size()) > MAX_PIECES) {
        const xEntity::eEntity* owner = Owner();
        xDebug::Error(BUILDING_DAMAGE_SOURCE, 0,
                      format("Building \"%1%\" has more than %2% pieces", owner ? xEntity::Name(owner) : string(), MAX_PIECES));
    }
    // The walk goes through a fixed array, as every peer does: too many pieces end the program.
    StackArray<xEntity::eEntity*, MAX_PIECES> array;
    array.Resize(static_cast<int>(set.size()));
    int i = 0;
    for (const auto& [id, piece] : set) array[i++] = piece;
    return std::vector<xEntity::eEntity*>(array.begin(), array.end());
}

// --- health processing ----------------------------------------------------------------------------

void Building::OnHealthChanged(const Vec3& impulse, const Vec3& source, float) {
    xEntity::eEntity* owner = Owner();
    if (!owner || !owner->Spawned()) return;
    const float percent = HealthPercent();
    if (m_setsNeedBuilding) {
        InitPieceSets();
        m_setsNeedBuilding = false;
    }
    // Destruction is final: nothing is processed after it (no sounds or draws every quant while the
    // pieces fall).
    if (m_destroyed) return;
    const float was = m_lastUpdatedHealthPercent;
    if (std::fabs(was - percent) < MIN_HEALTH_CHANGE) {
        // An upgrade step that adds no health starts at full health: nothing changes, and it is
        // finished all the same.
        if (m_inBuild && percent >= 100.0f) FinishConstruction();
        return;
    }
    // Fires and sounds compare the old and new percent and come before the pieces move. The static
    // pieces are hidden on the way down through WHOLE_PERCENT, before any piece breaks, so that
    // the separate pieces are the ones seen flying off.
    UpdateFireEffects(was, percent);
    PlayHealthSounds(was, percent, !m_inBuild, m_destroyed);
    if (percent < WHOLE_PERCENT && was >= WHOLE_PERCENT && m_hasStatic && m_staticShown) HideStaticPieces(false);
    // Computed for a rise in health too, although only breaking and destruction use the result:
    // the call also passes the percent to the visual state manager and may draw from the shared
    // generator. Moving it into the falling branch would change the number of draws.
    const Vec3 blow = ComputeImpulse(percent, impulse);
    if (percent > 0.0f) {
        if (percent < was)
            BreakPieces(percent, blow, source);
        else
            RebuildPieces(percent);
        // Stored last, since BreakPieces and RebuildPieces work out their piece counts from the
        // old value.
        m_lastUpdatedHealthPercent = percent;
    } else {
        OnDestroyed(blow, source);
    }
}

// Sorts the pieces without joining them to the building. m_setsNeedBuilding stays true, so the
// first health change still runs InitPieceSets in full.
void Building::FillPieceSets() {
    const xEntity::eEntity* owner = Owner();
    if (!m_setsNeedBuilding || !owner || !owner->Spawned() || !xEntity::IsStructure(owner)) return;
    SortPieces(false);
}

// One placed piece is enough to give the owner the manager of joined pieces; the search ends at
// the first one found.
void Building::TakeJoinedPiecesManager() {
    xEntity::eEntity* owner = Owner();
    if (!owner || !owner->Spawned() || !xEntity::IsStructure(owner)) return;
    const xEntity::xLinkage::ePlacer* placer = xEntity::Placer(owner);
    for (int i = 0; i < static_cast<int>(placer->Places().size()); ++i)
        if (BuildingPiece::FromEntity(placer->Placed(i))) return owner->Manager(BuildingPiece::JOINED_MANAGER);
}

// Files each placed piece by its state. The owner must exist and be a structure, which the callers
// check. With join set, each piece is also tied to the building under the name of its place's
// bone.
void Building::SortPieces(bool join) {
    xEntity::eEntity* owner = Owner();
    m_broken.clear();
    m_intact.clear();
    m_current.clear();
    m_unbuilt.clear();
    const xEntity::xLinkage::ePlacer* placer = xEntity::Placer(owner);
    const auto& places = placer->Places();
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        xEntity::eEntity* entity = placer->Placed(i);
        BuildingPiece* piece = BuildingPiece::FromEntity(entity);
        if (!piece) continue;
        if (join) piece->JoinBuilding(owner, places[static_cast<std::size_t>(i)].bone.str());
        const unsigned short id = entity->Id();
        // A piece of a level not reached yet goes to m_future alone, so breaking, rebuilding and
        // the static display pass it over.
        if (GetCurrentUpgrade() < piece->Level()) {
            m_future[id] = entity;
            continue;
        }
        m_current[id] = entity;
        // Unbuilt is tested before broken, so a piece is in one of the three state sets at most. A
        // built, whole piece that cannot break is in m_current only and takes no part in the break
        // count.
        if (!piece->IsBuilt())
            m_unbuilt[id] = entity;
        else if (piece->IsBroken())
            m_broken[id] = entity;
        else if (piece->IsBreakable())
            m_intact[id] = entity;
    }
}

// Sets the starting percent for later comparisons. An owner that is no structure has no pieces to
// sort: a restored one passes its saved percent to the visual state manager, a new one starts from
// -1.
void Building::InitPieceSets() {
    xEntity::eEntity* owner = Owner();
    if (!xEntity::IsStructure(owner)) {
        if (m_healthPercentRestored) {
            if (VisialStateManager* manager = VisialStateManager::Get(owner)) manager->SetHealth(m_lastUpdatedHealthPercent);
            return;
        }
        // With -1 as the old value, the first percent counts as a rise from below zero, so it is
        // processed instead of being taken as the starting point.
        m_lastUpdatedHealthPercent = -1.0f;
        return;
    }
    // A building a saved game restored has its pieces as they stood at the save, which the saved
    // percent describes: the change since then is processed as the saved game would have (its
    // pieces, its sounds, the draws of its impulse), not taken as the starting point.
    const bool restored = m_healthPercentRestored && m_lastUpdatedHealthPercent > 0.0f;
    const float percent = restored ? m_lastUpdatedHealthPercent : HealthPercent();
    SortPieces(true);
    m_lastUpdatedHealthPercent = percent;
    if (percent >= 100.0f) m_inBuild = false;
    // The sets must be sorted by now, because both calls walk m_current. They are forced, as
    // m_staticShown may already hold the wanted value while the pieces themselves have not been
    // switched.
    if (m_hasStatic) {
        if (percent >= WHOLE_PERCENT)
            ShowStaticPieces(true);
        else
            HideStaticPieces(true);
    }
    if (VisialStateManager* manager = VisialStateManager::Get(owner)) manager->SetHealth(m_lastUpdatedHealthPercent);
}

// Breaks as many intact pieces as the fall in health costs, those nearest to the source first.
// Each piece stands for an equal share of the range from 95 down to 10. With 17 pieces a share is
// 5: a fall from 95 to 72 takes the number kept from 17 to 12 (62 / 5, cut down), so five pieces
// break.
void Building::BreakPieces(float percent, const Vec3& impulse, Vec3 source) {
    // A new fall voids the price per piece; the next repair works it out again from the pieces
    // missing then.
    m_onePieceHealthPercent = -1.0f;
    const int count = static_cast<int>(m_broken.size() + m_intact.size());
    if (count == 0) return;
    const float share = BREAK_RANGE / static_cast<float>(count);
    // How many stay intact at a health percent. Above 95 % all of them (the plain formula would
    // give more than there are once a building has more than 17 pieces).
    const auto keep = [&](float x) {
        return std::min(count, static_cast<int>(std::max(x - ALL_BROKEN_PERCENT, 0.0f) / share));
    };
    int keepWas = keep(m_lastUpdatedHealthPercent);
    const int keepNow = keep(percent);
    // A source of exactly zero means that none was given. The point high above the building then
    // makes the upper pieces tend to go first.
    if (source.x == 0.0f && source.y == 0.0f && source.z == 0.0f)
        source = Owner()->Position() + Vec3(0.0f, 0.0f, DEFAULT_SOURCE_HEIGHT);
    std::vector<xEntity::eEntity*> order = Walk(m_intact);
    SortBy(order, &DistanceFrom, source);
    for (xEntity::eEntity* entity : order) {
        if (keepWas == keepNow) break;
        const unsigned short id = entity->Id();
        if (BuildingPiece* piece = BuildingPiece::FromEntity(entity)) piece->BreakOff(impulse, source);
        // A piece that deleted itself has left the sets already.
        if (m_intact.erase(id) != 0) m_broken[id] = entity;
        --keepWas;
    }
}

// Puts back the pieces the rise in health pays for: broken ones first, then unbuilt ones, each
// group from the lowest up. With 8 missing pieces at 55 percent the price is (95 - 55) / 8 = 5. A
// rise to 70 takes the number left from 8 to 5, so three pieces return.
void Building::RebuildPieces(float percent) {
    const int count = static_cast<int>(m_broken.size() + m_unbuilt.size());
    if (count > 0) {
        // The price is fixed at the first rise and kept through the following ones. Taken anew at
        // each step, it would change as the count of missing pieces shrinks.
        if (m_onePieceHealthPercent < 0.0f)
            m_onePieceHealthPercent =
                std::max((WHOLE_PERCENT - m_lastUpdatedHealthPercent) / static_cast<float>(count), MIN_PIECE_PRICE);
        const float price = m_onePieceHealthPercent;
        const auto left = [&](float x) {
            // Rounds the number of missing pieces up, so a piece returns only when it is fully
            // paid for. The 0.001 brings the result to 0 at exactly 95 percent; without it one
            // piece would still be counted as missing.
            return static_cast<int>(std::max((WHOLE_PERCENT - x + price - 0.001f) / price, 0.0f));
        };
        int leftWas = left(m_lastUpdatedHealthPercent);
        const int leftNow = left(percent);
        std::vector<xEntity::eEntity*> order = Walk(m_broken);
        SortBy(order, &Height, Vec3());
        std::vector<xEntity::eEntity*> unbuilt = Walk(m_unbuilt);
        SortBy(unbuilt, &Height, Vec3());
        order.insert(order.end(), unbuilt.begin(), unbuilt.end());
        for (xEntity::eEntity* entity : order) {
            if ((m_broken.empty() && m_unbuilt.empty()) || leftWas == leftNow) break;
            // Taken out of both sets before Rebuild, so whatever that call does to the sets finds
            // the piece no longer listed as missing.
            Erase(m_broken, entity);
            Erase(m_unbuilt, entity);
            if (BuildingPiece* piece = BuildingPiece::FromEntity(entity)) piece->Rebuild();
            --leftWas;
        }
    }
    if (m_inBuild && percent >= 100.0f) FinishConstruction();
}

// Writes the new piece's name into the owner's structure data, then looks up what stands at the
// place. The old piece leaves the sets before the new one enters. The new one starts appearing,
// joins the building and takes its fatherland.
void Building::RebuildPiece(const std::string& place, const std::string& pieceName, xEntity::eEntity* old) {
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    xEntity::SetDataProperty(owner, "structure/" + place, pieceName);
    const xEntity::xLinkage::ePlacer* placer = xEntity::Placer(owner);
    const int index = placer ? placer->FindPlace(eTag(place)) : -1;
    xEntity::eEntity* fresh = index >= 0 ? placer->Placed(index) : nullptr;
    if (old) {
        Erase(m_current, old);
        Erase(m_intact, old);
    }
    BuildingPiece* piece = BuildingPiece::FromEntity(fresh);
    if (!piece || fresh == old) return;
    m_current[fresh->Id()] = fresh;
    if (piece->IsBreakable()) m_intact[fresh->Id()] = fresh;
    piece->StartAppearing();
    piece->JoinBuilding(owner, place);
    const EntityNationality* ours = EntityNationality::Find(owner);
    EntityNationality* theirs = EntityNationality::Find(fresh);
    if (ours && theirs && ours->HasFatherland()) theirs->SetFatherland(ours->GetFatherland());
}

// Drops the piece from all five sets. When no current piece is left the building itself is
// deleted; pieces of future levels do not keep it alive.
void Building::OnPieceRemoved(xEntity::eEntity* piece) {
    if (!piece) return;
    for (PieceSet* set : {&m_broken, &m_intact, &m_current, &m_unbuilt, &m_future}) Erase(*set, piece);
    xEntity::eEntity* owner = Owner();
    if (m_current.empty() && owner && !owner->Deleted()) xEntity::Delete(owner, 0);
}

// The piece enters as broken, so it counts among the missing ones in RebuildPieces.
void Building::AddCurrentPiece(xEntity::eEntity* piece) {
    if (!piece) return;
    m_current[piece->Id()] = piece;
    m_broken[piece->Id()] = piece;
}

// Breaks off all current pieces, ends the fires, announces the removal and settles how the owner
// goes. An owner that is no structure is deleted after REMOVE_DELAY. A structure without current
// pieces goes at once; otherwise OnPieceRemoved deletes it when the last piece has left.
void Building::OnDestroyed(const Vec3& impulse, const Vec3& source) {
    if (m_removalAnnounced) return;
    xEntity::eEntity* owner = Owner();
    for (xEntity::eEntity* entity : Walk(m_current))
        if (BuildingPiece* piece = BuildingPiece::FromEntity(entity); piece && !entity->Deleted()) piece->BreakOff(impulse, source);
    if (xEntity::eEntity* stamp = m_stampEntity.Get()) SoftDeleter::ScheduleDelete(stamp, REMOVE_DELAY);
    m_stampEntity = nullptr;
    if (xEntity::eZones* zones = xEntity::Zones(owner)) {
        // Clears the enabled bit of the zones flagged as level bound and leaves the others as they
        // are. The areas and the pnet are refreshed once, after all the bits have changed.
        for (xEntity::eZone* zone : zones->Zones())
            if (zone && (zone->Flags() & ZONE_LEVEL_BOUND)) zone->Word(zone->Word() & ~ZONE_ENABLED);
        zones->UpdateAreas();
        zones->UpdatePnet();
    }
    // A new percent of 0 is under NO_FIRE_PERCENT, so this call removes fires and lights none.
    UpdateFireEffects(100.0f, 0.0f);
    // Set before the announcement, so that a health change arriving during it is ignored by
    // OnHealthChanged.
    m_destroyed = true;
    AnnounceRemoval();
    if (!owner || owner->Deleted()) return;
    if (!xEntity::IsStructure(owner))
        SoftDeleter::ScheduleDelete(owner, REMOVE_DELAY);
    else if (m_current.empty())
        xEntity::Delete(owner, 0);
}

// Gives the direction and strength of the throw, and tells the visual state manager whether health
// rises or falls. It needs the old percent still in m_lastUpdatedHealthPercent.
Vec3 Building::ComputeImpulse(float percent, const Vec3& impulse) {
    const float drop = m_lastUpdatedHealthPercent - percent;
    if (VisialStateManager* manager = VisialStateManager::Get(Owner())) {
        if (drop < 0.0f)
            manager->SetBuildingHealth(percent);
        else
            manager->SetBrokingHealth(percent);
    }
    Vec3 direction;
    if (impulse.x == 0.0f && impulse.y == 0.0f && impulse.z == 0.0f) {
        // A blow from nowhere goes a random way, mostly down; three draws of the shared generator.
        const uint32_t r1 = xRnd::randomizer->Next();
        const uint32_t r2 = xRnd::randomizer->Next();
        const uint32_t r3 = xRnd::randomizer->Next();
        direction = UnitOrUp(Vec3(5.0f - static_cast<float>(r3 % 10), 5.0f - static_cast<float>(r2 % 10),
                                    -5.0f - static_cast<float>((r1 % 10) % 5)));
    } else {
        direction = UnitOrUp(impulse);
    }
    // The strength grows much more slowly than the damage: a drop of 1 percent gives 512, a drop
    // of 8 about 764. Without a drop it is the bare 256.
    const float scale = drop > 0.0f ? (std::pow(drop, IMPULSE_EXPONENT) + 1.0f) * IMPULSE_SCALE : IMPULSE_SCALE;
    return direction * scale;
}

// --- fire and sounds ------------------------------------------------------------------------------

void Building::UpdateFireEffects(float was, float now) {
    if (IsBuilding()) return;
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    FXAttachment* effects = FXAttachment::Find(owner);
    if (!effects) effects = dynamic_cast<FXAttachment*>(owner->ExtenderCreate("FXAttachment"));
    if (!effects) return;
    const auto removeFires = [&](const char* prefix) {
        // The bones are collected first, because removing an attachment while going through the
        // list would change the list being walked.
        std::vector<eTag> burning;
        for (const auto& [bone, effect] : effects->Attachments())
            if (StartsWith(bone.str(), prefix)) burning.push_back(bone);
        for (const eTag& bone : burning) effects->RemoveAttachment(bone);
    };
    if (IsUpgrading() || now <= NO_FIRE_PERCENT) {
        for (const FireMark& mark : FIRE_MARKS) removeFires(mark.prefix);
        return;
    }
    for (const FireMark& mark : FIRE_MARKS) {
        if (now <= was) {
            if (was >= mark.percent && mark.percent > now) AttachDamageEffects(mark.prefix, *effects, owner->RootBone());
        } else if (was < mark.percent && mark.percent <= now) {
            removeFires(mark.prefix);
        }
    }
}

// Goes down the whole bone tree, also below bones that do not match. The ninth character of the
// name picks the effect, so a bone starting with fire_50_l gets the light one; an unknown letter
// gets none.
void Building::AttachDamageEffects(const char* prefix, FXAttachment& effects, const xBone::eBone* bone) {
    if (!bone) return;
    const std::string name = bone->Name().str();
    if (StartsWith(name, prefix) && name.size() > 8) {
        const char* effect = nullptr;
        switch (name[8]) {
            case 'h': effect = "damage_heavy"; break;
            case 'l': effect = "damage_light"; break;
            case 'm': effect = "damage_medium"; break;
            case 's': effect = "damage_smoke"; break;
            default: break;
        }
        if (effect) effects.SetAttachment(xEntity::xRaw::eId(effect), bone->Name(), false);
    }
    for (const xBone::eBone* child : bone->Children()) AttachDamageEffects(prefix, effects, child);
}

void Building::PlayHealthSounds(float was, float now, bool built, bool destroyed) {
    xEntity::eEntity* owner = Owner();
    // Compares the percents rounded up, so small changes stay silent until a whole percent is
    // crossed: 80.2 to 80.1 gives 81 both times, 80.2 to 79.9 gives 81 and 80.
    if (built && std::fabs(std::ceil(now) - std::ceil(was)) >= 1.0f) Sound::OnBuildingHealthChanged(owner, was, now);
    // Whole again: the building sound ends.
    if (now >= 100.0f)
        Sound::StopEntitySoundEvent(owner, Sound::SE_BUILDING_IS_BUILDING);
    else if (now > was && !built)
        Sound::HandleEntitySoundEvent(owner, Sound::SE_BUILDING_IS_BUILDING, false);
    if (now <= COLLAPSE_PERCENT && !destroyed) Sound::HandleEntitySoundEvent(owner, Sound::SE_BUILDING_DESTROIED, true);
}

// --- static pieces --------------------------------------------------------------------------------

void Building::ShowStaticPieces(bool force) {
    if (m_staticShown && !force) return;
    m_staticShown = true;
    for (xEntity::eEntity* entity : Walk(m_current)) {
        BuildingPiece* piece = BuildingPiece::FromEntity(entity);
        if (!piece) continue;
        piece->SetOpacity(1.0f);
        if ((piece->IsStatic() && piece->Level() <= GetCurrentUpgrade()) || piece->IsScaffold() || piece->HasAnimationsOrLinks())
            piece->ShowAndStopSmoke();
        else
            piece->HideAndStopSmoke();
        entity->UpdateQuantUsage();
    }
}

void Building::HideStaticPieces(bool force) {
    if (!m_staticShown && !force) return;
    m_staticShown = false;
    for (xEntity::eEntity* entity : Walk(m_current)) {
        BuildingPiece* piece = BuildingPiece::FromEntity(entity);
        if (!piece) continue;
        if (piece->IsStatic())
            piece->HideAndStopSmoke();
        else
            piece->ShowAndStopSmoke();
    }
}

// Brings the static look back after a repair, which RebuildPieces does not do itself.
void Building::ShowStaticPiecesWhenWhole() {
    if (HealthPercent() >= WHOLE_PERCENT && m_hasStatic && !m_staticShown) ShowStaticPieces(false);
}

}  // namespace Game
