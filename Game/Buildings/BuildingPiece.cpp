/*
 * Runs one piece of a building through its life: hidden, fading in, standing, broken off and
 * falling, fading out, deleted. The building's calls (JoinBuilding, StartAppearing, BreakOff,
 * Rebuild, StartVanishing) mostly set flags, and Quant carries the changes out a step at a time
 * through the shared opacity, fade timer and stop countdown. A standing piece leaves the quant to
 * save work, so whatever starts a change must call Quanted() or nothing will move. The piece
 * depends on its owner building: it joins it at the latest in its first quant and deletes itself
 * when the building is gone.
 */
#include "Game/Buildings/BuildingPiece.h"

#include <algorithm>
#include <cmath>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/LevelSuffix.h"
#include "Game/Buildings/UnitVector.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/EntityExtenders/VisialStateManager.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Notify.h"
#include "engine/entity/NotifyScript.h"
#include "engine/entity/Opacity.h"
#include "engine/entity/Physics.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Views.h"
#include "engine/entity/Volumes.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {
constexpr const char* BUILDING_PIECE_SOURCE = "Buildings\\BuildingPiece";
constexpr float APPEAR_RATE = 0.25f;      // opacity a second while appearing
constexpr float VANISH_SECONDS = 3.0f;    // a vanishing piece fades out in this time
constexpr float BROKEN_FADE_SECONDS = 6.0f;

xEntity::xPhysics::eSimulator* Body(const xEntity::eEntity* entity) {
    return xEntity::Extender<xEntity::xPhysics::eSimulator>(entity);
}

// False without a simulator, so after a true result Body(entity) can be used without a null check,
// as Quant does.
bool Simulating(const xEntity::eEntity* entity) {
    const xEntity::xPhysics::eSimulator* body = Body(entity);
    return body && body->Simulated();
}

}  // namespace

BuildingPiece::BuildingPiece() { m_overlapping.reserve(OVERLAPS_RESERVE); }

BuildingPiece* BuildingPiece::FromEntity(const xEntity::eEntity* entity) {
    return xEntity::Extender<BuildingPiece>(entity);
}

// Ids are kept rather than pointers, so an entry whose entity is gone can still be recognised by
// xEntity::Find.
bool BuildingPiece::Overlapped(unsigned short id) const {
    return std::find(m_overlapping.begin(), m_overlapping.end(), id) != m_overlapping.end();
}

// Without a building the answer is 0, which Quant treats like a destroyed building: a broken piece
// that has faded is then deleted, not kept for rebuilding.
float BuildingPiece::OwnerHealthPercent() const {
    const Building* building = Building::FromEntity(OwnerBuilding());
    return building ? building->HealthPercent() : 0.0f;
}

// --- appearance -----------------------------------------------------------------------------------

void BuildingPiece::SetOpacity(float opacity) {
    // The value is not clamped; the fades in Quant may step past 0 and set the exact end value
    // themselves.
    m_opacity = opacity;
    if (xEntity::eEntity* owner = Owner()) xEntity::xOpacity::Get(this, owner) = opacity;
}

// Undoes the switch-off near the end of Quant: the extender asks for the quant again and the
// entity goes from mode 2 back to mode 1.
void BuildingPiece::Quanted() {
    xEntity::eEntity* owner = Owner();
    QuantUse(true);
    if (!owner) return;
    owner->Quantable(1);
    owner->UpdateQuantUsage();
}

// The countdown is taken down in Quant itself, so the piece has to be quanted for it to run out
// and switch the quant off.
void BuildingPiece::ArmStop() {
    m_stopCountdown = STOP_QUANTS;
    Quanted();
}

void BuildingPiece::Show() {
    xEntity::eEntity* owner = Owner();
    if (!owner || owner->Visible()) return;
    owner->Visible(true);
    if (m_scaffold) Quanted();
}

// Hiding a visible piece arms the stop countdown; a caller that needs the quant to go on must
// clear it afterwards, as StartAppearing does.
void BuildingPiece::Hide() {
    xEntity::eEntity* owner = Owner();
    if (!owner || !owner->Visible()) return;
    owner->Visible(false);
    ArmStop();
}

void BuildingPiece::StopSmoke() {
    if (xEntity::eEntity* owner = Owner()) xEntity::ProcessViews(owner, 1, eTag(SMOKE_GROUP));
}

void BuildingPiece::ShowAndStopSmoke() {
    Show();
    StopSmoke();
}

void BuildingPiece::HideAndStopSmoke() {
    StopSmoke();
    // Were the flag left set, the next Quant would show the piece again.
    m_appearing = false;
    Hide();
}

// The attribute may be several bits joined with |, as when a broken piece settles. Other bits
// stay: clearing 1 in 5 leaves 4.
void BuildingPiece::SetVolumeAttribute(unsigned attribute, bool on) {
    xEntity::eVolumes* volumes = xEntity::Volumes(Owner());
    if (!volumes) return;
    std::vector<eTag> names;
    for (const xEntity::eVolume& volume : volumes->List()) names.push_back(volume.name);
    for (const eTag& name : names) {
        xEntity::eVolume* volume = volumes->Find(name);
        if (!volume) continue;
        volume->attributes = on ? (volume->attributes | attribute) : (volume->attributes & ~attribute);
    }
}

// Callers return at once afterwards, so nothing more is done to a piece on its way out.
void BuildingPiece::DeleteSelf() {
    if (xEntity::eEntity* owner = Owner()) xEntity::Delete(owner, 0);
}

// --- operations of the building -------------------------------------------------------------------

void BuildingPiece::JoinBuilding(xEntity::eEntity* building, const std::string& place) {
    // The link is set before the check, so joining null clears it, and a quant that then finds no
    // building deletes the piece.
    m_ownerBuilding = building;
    xEntity::eEntity* owner = Owner();
    if (!building || !owner) return;
    m_joined = true;
    building->Manager(JOINED_MANAGER);
    m_placeName = place;
    if (m_static) m_appearing = false;
    SetVolumeAttribute(xEntity::VA_OVERLAP, true);
    SetOpacity(m_opacity);

    Building* logic = Building::FromEntity(building);
    // A building entity without its logic or its health, as a stripped pattern is, gives nothing
    // to decide by; the piece has joined but its visibility stays as it was.
    if (!logic || !FindExtender<Health>(building)) return;
    // A piece that is not static must be built and of a level already reached: at upgrade 1 built
    // pieces of levels 0 and 1 show, one of level 2 stays hidden.
    const bool visible = logic->GetCurrentUpgrade() >= m_level &&
                         ((m_built && !m_static) || (m_static && logic->HealthPercent() < Building::WHOLE_PERCENT));
    if (!visible) {
        Hide();
        // Quant fades in only pieces that are not static, so a static one must be opaque already
        // when it is shown later.
        SetOpacity(m_static ? 1.0f : 0.0f);
        SetVolumeAttribute(xEntity::VA_CONTACT, false);
        return;
    }
    Show();
    if (m_broken) {
        // A piece can join broken, from a saved game for example; without the quant its fade would
        // never go on.
        Quanted();
        logic->AddCurrentPiece(owner);
    } else if (!m_appearing || m_static) {
        SetOpacity(1.0f);
        if (!m_appearing) ArmStop();
    } else {
        Quanted();
        // The opacity is not saved, so a piece loaded in the middle of its appearing starts the
        // fade again from here.
        SetOpacity(APPEAR_OPACITY);
        const char* smoke = EntityClasses::EntityHasClass(building, eTag("magic_construction")) ? "building_smoke_magic"
                                                                                                 : "building_smoke";
        // The smoke gets a group of its own, so StopSmoke can address it without touching the
        // piece's other views.
        xEntity::AddView(owner, xEntity::xRaw::eId(smoke), owner->RootBone(), eTag(SMOKE_GROUP));
        xEntity::ProcessViews(owner, 0, eTag(SMOKE_GROUP));
    }
}

void BuildingPiece::BreakOff(const Vec3& impulse, const Vec3& source) {
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    Quanted();
    m_stopCountdown = 0;
    // Nothing would be seen falling, so the piece is deleted outright. This comes before the
    // m_broken check: a broken piece that has faded and been hidden is deleted by the next hit.
    if (!m_built || !owner->Visible() || m_opacity < 1e-6f) {
        DeleteSelf();
        return;
    }
    // A further hit neither pushes the falling piece again nor restarts its fade delay.
    if (m_broken) return;
    if (xEntity::xPhysics::eSimulator* body = Body(owner); body && !body->Simulated()) {
        // The impulse acts one unit away from the piece's position, towards the source, so it can
        // turn the piece as well as move it. With the piece at (0, 0, 0) and the source at (10, 0,
        // 0) it acts at (1, 0, 0).
        const Vec3 direction = UnitOrUp(source - owner->Position());
        xEntity::xPhysics::ImpulsiveForce(owner, owner->Position() + direction, impulse);
        body->Body().flags |= xEntity::xPhysics::eRigidBody::FLAG_SIMULATED;
        body->Body().linearDamping = 0.0f;
    }
    m_fadeTimer.Start(FADE_DELAY);
    m_broken = true;
}

// This entity does not come back itself: the building is asked to put the piece at its place name
// again, and the old one fades out. m_vanishing is set after that call, so whatever reads the
// piece during it finds it built and not broken.
void BuildingPiece::Rebuild() {
    m_built = true;
    m_broken = false;
    xEntity::eEntity* owner = Owner();
    if (Building* building = Building::FromEntity(OwnerBuilding()); building && owner)
        building->RebuildPiece(m_placeName, xEntity::Name(owner), owner);
    m_vanishing = true;
}

void BuildingPiece::StartAppearing() {
    if (m_static) return;
    m_built = true;
    SetOpacity(APPEAR_OPACITY);
    Hide();
    m_appearing = true;
    // Hide above may have armed the countdown; left running, it could take the piece out of the
    // quant in the middle of its appearing.
    m_stopCountdown = 0;
    Quanted();
}

// Tells whether the vanishing began. A scaffold stays while the building is below its level: one
// of level 1 remains at upgrade 0 and goes once upgrade 1 is reached. It then waits FADE_DELAY
// before fading.
bool BuildingPiece::StartVanishing() {
    if (!m_scaffold) return false;
    Quanted();
    const Building* building = Building::FromEntity(OwnerBuilding());
    if (!building || building->GetCurrentUpgrade() < m_level) return false;
    m_vanishing = true;
    m_fadeTimer.Start(FADE_DELAY);
    return true;
}

void BuildingPiece::StopSimulation() {
    // With the timer stopped and the opacity at 0, the fade of broken pieces further down in the
    // same Quant finds the piece faded out and hides it at once.
    m_fadeTimer.Stop();
    SetOpacity(0.0f);
    xEntity::xPhysics::SimulationEnd(Owner());
}

// Reasons to stay in the quant: the piece's own animations or links, or a reference to it held by
// the building's state manager.
bool BuildingPiece::HasAnimationsOrLinks() const {
    const xEntity::eEntity* owner = Owner();
    if (owner && xEntity::HasAnimationsOrLinks(owner)) return true;
    const VisialStateManager* manager = VisialStateManager::Get(OwnerBuilding());
    return manager && manager->IsReferenced(owner);
}

// --- the quant ------------------------------------------------------------------------------------

void BuildingPiece::Quant() {
    xEntity::eEntity* owner = Owner();
    if (!owner || !owner->Spawned() || owner->Deleted()) return;
    const float delta = eQuantImpl::delta;
    xEntity::eEntity* building = OwnerBuilding();
    // Whether a piece has joined is not saved, so a loaded one joins here, at the place name read
    // from the save.
    if (!m_joined) {
        if (!building) {
            DeleteSelf();
            return;
        }
        JoinBuilding(building, m_placeName);
    }
    // A scaffold waits for its timer; any other vanishing piece, such as one replaced by Rebuild,
    // fades at once. With a delta of 0.1 s it loses about 0.033 a quant.
    if (m_vanishing && (!m_scaffold || m_fadeTimer.Expired())) {
        SetOpacity(m_opacity - delta / VANISH_SECONDS);
        if (m_opacity <= 0.0f) {
            SetOpacity(0.0f);
            Hide();
            DeleteSelf();
            return;
        }
    }
    if (m_appearing && !m_static) {
        Show();
        SetOpacity(m_opacity + delta * APPEAR_RATE);
        // The end is taken a little early, so rounding cannot hold the piece just below full
        // opacity. With a delta of 0.1 s each quant adds 0.025 and the limit is 0.94: 0.95 is set
        // to 1.
        if (m_opacity >= 0.99f - delta * 0.5f) {
            SetOpacity(1.0f);
            m_appearing = false;
            StopSmoke();
            if (!m_broken) ArmStop();
            // This may have been the last piece the building was waiting for, so the building is
            // asked to look at its static pieces.
            if (Building* logic = Building::FromEntity(building)) logic->ShowStaticPiecesWhenWhole();
        }
    }
    if (m_broken && !m_settled && Simulating(owner)) {
        const xEntity::xPhysics::eRigidBody& body = Body(owner)->Body();
        const float components[PieceSettleDetector::COMPONENTS] = {
            body.velocity.x,        body.velocity.y,        body.velocity.z,
            body.angularVelocity.x, body.angularVelocity.y, body.angularVelocity.z};
        bool settled = false;
        // One component reported as settled is enough, and the loop ends there. The rest need no
        // feeding, since m_settled keeps this block from running again.
        for (int i = 0; i < PieceSettleDetector::COMPONENTS && !settled; ++i)
            settled = m_settle.Feed(i, components[i], eQuantImpl::current);
        if (settled) {
            m_settled = true;
            // Lying debris should no longer touch or block anything, so both bits are cleared at
            // once.
            SetVolumeAttribute(xEntity::VA_OVERLAP | xEntity::VA_CONTACT, false);
            // One draw of the shared generator: every peer leaves the debris of a hit at the same
            // pieces.
            if ((xRnd::randomizer->Step() >> 8) & 1u) {
                StopSimulation();
                xEntity::eSpawn(xEntity::xRaw::eId(Building::DEBRIS)).World(owner->World()).Position(owner->Position()).Entity();
            }
        }
    }
    // The fade waits only while the timer is running and not expired. The timer is not saved, so a
    // broken piece from a saved game starts fading at once.
    if (m_broken && !(m_fadeTimer.Running() && !m_fadeTimer.Expired())) {
        SetOpacity(m_opacity - delta / BROKEN_FADE_SECONDS);
        if (m_opacity <= 0.0f) {
            SetOpacity(0.0f);
            Hide();
            // A destroyed building will not put the piece back, so it can go; while the building
            // has health the hidden piece is kept.
            if (!building || OwnerHealthPercent() <= 0.0f) {
                DeleteSelf();
                return;
            }
            // A hidden broken piece comes through here in each following quant; the flag lets its
            // physics be ended just once.
            if (m_physicsActive) {
                // The piece stays, hidden and still, until the building puts it back.
                m_physicsActive = false;
                if (xEntity::xPhysics::eSimulator* body = Body(owner)) {
                    body->End();
                    body->Body().flags &= ~xEntity::xPhysics::eRigidBody::FLAG_SIMULATED;
                }
            }
        }
    }
    // The countdown stands still for broken pieces and scaffolds, which need the quant. If an
    // animation, a link or the vanishing holds the piece when it reaches 0, the piece stays
    // quanted until ArmStop is called again.
    if (!m_broken && !m_scaffold && m_stopCountdown > 0 && --m_stopCountdown == 0) {
        if (!HasAnimationsOrLinks() && !m_vanishing) {
            QuantUse(false);
            owner->Quantable(2);
            owner->UpdateQuantUsage();
        }
    }
    // Asked anew instead of using the pointer from the start of the quant, as the calls above run
    // code of the building. A joined piece that has lost its building ends here.
    if (!OwnerBuilding()) {
        DeleteSelf();
        return;
    }
    // Keeps a piece thrown upwards from flying on without end.
    if (owner->Position().z >= MAX_HEIGHT && Simulating(owner)) xEntity::xPhysics::SimulationEnd(owner);
}

// --- notifications --------------------------------------------------------------------------------

void BuildingPiece::Initialise() {
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    xEntity::xFlags::Set(owner, xEntity::xFlags::dont_store_skeleton_state, 1);
    NotifyScript(xEntity::NS_AnimationEnd);
    // A negative level means the name has not been read yet; a level copied from a prototype by
    // MakeInstance is kept.
    if (m_level < 0) {
        const std::string& name = xEntity::Name(owner);
        m_level = ParseLevelSuffix(name);
        m_scaffold = name.find("scaffold") != std::string::npos;
        if (m_scaffold) {
            // A scaffold counts as built from the start; otherwise its spawn would hide it and
            // BreakOff would delete it without a fall.
            m_built = true;
            Quanted();
        }
    }
    owner->ConstrainMode(0);
}

// Does two separate things: it remembers the other intact pieces this one touches, and it lets an
// enemy "destroyer" bring the building down.
void BuildingPiece::OnOverlap(xEntity::eEntity* other) {
    if (!other) return;
    const BuildingPiece* otherPiece = FromEntity(other);
    if (otherPiece && !m_broken && !otherPiece->m_broken && !Overlapped(other->Id())) {
        // The place of a piece that is gone is taken first.
        const auto gone = std::find_if(m_overlapping.begin(), m_overlapping.end(),
                                       [](unsigned short id) { return xEntity::Find(id) == nullptr; });
        if (gone != m_overlapping.end())
            *gone = other->Id();
        else
            m_overlapping.push_back(other->Id());
    }
    if (m_broken) return;
    xEntity::eEntity* building = OwnerBuilding();
    const EntityNationality* theirs = EntityNationality::Find(other);
    const EntityNationality* ours = EntityNationality::Find(building);
    if (!theirs || !ours || !EntityClasses::EntityHasClass(other, eTag("destroyer"))) return;
    bool enemy = false;
    // The relation lookup throws when a kingdom is not known; such a pair is not treated as
    // hostile.
    try {
        enemy = EntityNationality::IsRelationWith(*ours, other, Diplomacy::ENEMY);
    } catch (const Diplomacy::EKingdomNotFound&) {
        return;
    }
    if (!enemy) return;
    // The touch of one piece takes all the health of the whole building, not just that piece.
    if (Health* health = FindExtender<Health>(building)) health->SetValue(0.0f);
}

void BuildingPiece::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        // The codes asked for here are the ones the cases below depend on; a new case of that kind
        // needs its line here too.
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Quant::ID);
            Notify(xEntity::NC_Overlap::ID);
            Notify(xEntity::NC_DownlinkDetach::ID);
            Notify(xEntity::NC_Spawn::ID);
            Notify(xEntity::NC_Destroy::ID);
            break;
        case xEntity::NC_AfterAttach::ID: Initialise(); break;
        case xEntity::NC_Spawn::ID:
            // A built level-0 piece that is not static stays visible; the others wait hidden until
            // JoinBuilding or the appearing shows them.
            if (xEntity::eEntity* owner = Owner(); owner && (!m_built || m_level > 0 || m_static)) owner->Visible(false);
            break;
        case xEntity::NC_Quant::ID: Quant(); break;
        case xEntity::NC_Destroy::ID:
            if (Building* building = Building::FromEntity(OwnerBuilding())) building->OnPieceRemoved(Owner());
            break;
        case xEntity::NC_DownlinkDetach::ID:
            if (VisialStateManager* manager = VisialStateManager::Get(OwnerBuilding()))
                if (const auto* detached = dynamic_cast<const xEntity::eNotifyEntity*>(&notify))
                    manager->ReleaseLinksTo(detached->Other());
            break;
        case xEntity::NC_Overlap::ID:
            if (const auto* overlap = dynamic_cast<const xEntity::eNotifyEntity*>(&notify)) OnOverlap(overlap->Other());
            break;
        default: break;
    }
}

void BuildingPiece::OnNotifyScript(const xEntity::eNotifyScript& notify) {
    xEntity::eExtender::OnNotifyScript(notify);
    VisialStateManager* manager = VisialStateManager::Get(OwnerBuilding());
    // Without a "flag_id" in the notification the manager gets -1.
    if (manager && notify.Name() == xEntity::NS_AnimationEnd) manager->OnAnimationEnd(notify.GetInt("flag_id", -1));
}

// --- saving ---------------------------------------------------------------------------------------

void BuildingPiece::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    using xIo::xSdl::endl;
    // Values equal to the prototype's are left out, so a loaded piece relies on MakeInstance
    // having copied them first. Opacity, timer, countdown and the joined state are not written at
    // all.
    xEntity::eExtender::Store(writer, prototype);
    const BuildingPiece* p = Utility::PrototypeAs<BuildingPiece>(prototype);
    Utility::StoreIfDiffers(writer, "breakable", *this, p, &BuildingPiece::m_breakable);
    Utility::StoreIfDiffers(writer, "broken", *this, p, &BuildingPiece::m_broken);
    Utility::StoreIfDiffers(writer, "built", *this, p, &BuildingPiece::m_built);
    if (const xEntity::eEntity* building = m_ownerBuilding.Get())
        Utility::StoreEntityId(writer, "ownerbuilding", building);
    Utility::StoreIfDiffers(writer, "placename", *this, p, &BuildingPiece::m_placeName);
    // The key is spelled the same way in LoadIt; changing one side alone would lose the state on
    // loading.
    Utility::StoreIfDiffers(writer, "wanishing", *this, p, &BuildingPiece::m_vanishing);
    if (!m_static) Utility::StoreIfDiffers(writer, "appearing", *this, p, &BuildingPiece::m_appearing);
}

void BuildingPiece::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("breakable")) {
        reader >> m_breakable;
    } else if (cursor.Accept("broken")) {
        reader >> m_broken;
    } else if (cursor.Accept("built")) {
        // The bare key without a value means true; "static" below is read the same way.
        m_built = reader.End() ? true : reader.GetBool();
    } else if (cursor.Accept("static")) {
        m_static = reader.End() ? true : reader.GetBool();
    } else if (cursor.Accept("ownerbuilding")) {
        // A missing building is reported but does not stop the loading; if the link stays empty,
        // the piece deletes itself in its first quant.
        if (!Utility::ReadBuildingLink(reader, m_ownerBuilding)) {
            const xEntity::eEntity* owner = Owner();
            xDebug::Error(BUILDING_PIECE_SOURCE, 498,
                          format("Building piece %1%[%2%]: missing owner building!", owner ? xEntity::Name(owner) : string(),
                                 owner ? owner->Id().Value() : 0));
        }
    } else if (cursor.Accept("placename")) {
        reader >> m_placeName;
    } else if (cursor.Accept("wanishing")) {
        reader >> m_vanishing;
    } else if (cursor.Accept("appearing")) {
        // The value is read in any case, so that the reader moves past it, and then dropped for a
        // static piece. This works only when "static" is already known from the prototype or an
        // earlier key.
        bool appearing = false;
        reader >> appearing;
        if (!m_static) m_appearing = appearing;
    }
    xEntity::eExtender::LoadIt(it);
}

void BuildingPiece::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const BuildingPiece* p = Utility::PrototypeAs<BuildingPiece>(prototype);
    // A prototype of another kind or the piece itself leaves the fields as they are after the base
    // class's copy.
    if (!p || p == this) return;
    m_breakable = p->m_breakable;
    m_broken = p->m_broken;
    m_built = p->m_built;
    m_placeName = p->m_placeName;
    m_ownerBuilding = p->m_ownerBuilding.Get();
    m_vanishing = p->m_vanishing;
    m_appearing = p->m_appearing;
    // With level and scaffold flag copied, Initialise does not read the name again. The joined
    // state is not copied, so the new piece still joins its building by itself.
    m_level = p->m_level;
    m_scaffold = p->m_scaffold;
    m_static = p->m_static;
    m_stopCountdown = p->m_stopCountdown;
}

}  // namespace Game
