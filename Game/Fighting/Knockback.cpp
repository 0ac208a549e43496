/*
 * Throws a unit through the air and holds its normal life back until it lands. Start locks the
 * unit and requests the damage animation; a "MASS_FLY" work tag calls Launch, each quant then runs
 * Fly, Land puts the unit on the ground, GiveBack restores what was held, and a "stand_ready" tag
 * calls Finish. m_active spans the whole course and m_flying only the part in the air. m_vector
 * changes its meaning on the way: the impulse until Launch, the last position afterwards. After
 * loading, the first quant cuts the course short.
 */
#include "Game/Fighting/Knockback.h"

#include <cmath>
#include <string>

#include "Game/Death/Death.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/ForcedOrders.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/Fighting/DamageRecordSdl.h"
#include "Game/Fighting/LogicEffects.h"
#include "Game/Flags/OrderFlag.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/SdlNumbers.h"
#include "Game/Weapon/Missile.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Ground.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Physics.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

using Animation::AnimationRequestNotify;
using Animation::WorkNotify;

const eTag kMassDamage("mass_damage");
const eTag kMassFly("MASS_FLY");
const eTag kStandReady("stand_ready");
const eTag kIdle("idle");
const eTag kHeadFx("head_fx_point");
const eTag kRoot("root");
const eTag kFallingFx("falling_units_fx");

constexpr float GRAVITY = 10.0f;
constexpr float ANGULAR_DAMPING = 0.5f;
// Minima this close to 0 are given back as 0.
constexpr float TINY = 1e-6f;

xEntity::xPhysics::eSimulator* PhysicsOf(const xEntity::eEntity* entity) {
    return entity ? xEntity::Extender<xEntity::xPhysics::eSimulator>(entity) : nullptr;
}

bool MoverBlocked(const xEntity::eEntity* entity, const Vec3& at) {
    const AI::eIMover* mover = AI::FindMover(entity);
    return mover && mover->IsPositionBlocked(at);
}

// Holds the lower bound of the bounds at `min` (the value kept inside them).
Utility::ValueBounds<float> WithMin(Utility::ValueBounds<float> bounds, float min) {
    bounds.SetMin(min);
    return bounds;
}

void Put(xEntity::eEntity* entity, const Vec3& at) {
    Matrix34 m = entity->Matrix();
    m.pos = at;
    entity->SetMatrix(m);
}

}  // namespace

Knockback* Knockback::FromEntity(const xEntity::eEntity* entity) { return FindExtender<Knockback>(entity); }

float DrawKnockbackForce() {
    return Knockback::FORCE_BASE + static_cast<float>(xRnd::randomizer->Next()) * Knockback::FORCE_SCALE;
}

// Off while no knock-back is under way, so ordinary animation requests and work tags don't reach
// OnNotify.
void Knockback::Listen(bool on) {
    NotifyEnable(WorkNotify::ID, on);
    NotifyEnable(AnimationRequestNotify::ID, on);
}

void Knockback::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    if (!Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("Fly", xDda::Type<bool>()); function) {
        Vec3 force(100.0f, -300.0f, 300.0f);
        if (Utility::DDAParamVec3("force", &force)) Utility::DDAReadVec3(&force);
        if (!Utility::DDAFunctionPopContext()) return;
        Utility::DDAReturnBool(Start(force, DamageRecord()));
    }
}

bool Knockback::Start(const Vec3& impulse, const DamageRecord& record) {
    xEntity::eEntity* owner = Owner();
    // All refusals come before the first change, so a false return leaves the unit untouched.
    if (!owner || !PhysicsOf(owner) || !Death::IsEntityAlive(owner)) return false;
    if (MoverBlocked(owner, owner->Position())) return false;

    m_record = record;
    // The record's effects are applied at landing, and a knock-back effect left among them would
    // ask for a new throw. The search stops at the first one found, so the shifted indices don't
    // matter.
    for (int i = 0; i < m_record.effects.Size(); ++i)
        if (m_record.effects[i].kind == UnitActions::ActionLogicEffect::KNOCKBACK) {
            m_record.effects.RemoveAt(i);
            break;
        }

    if (Unit* unit = Unit::FromEntity(owner)) unit->LockInteract();
    if (AI::Behaviour* behaviour = AI::FindBehaviour(owner)) AI::LockKnockback(*behaviour);
    // Nothing lowers health or mana in the air: their minima rise to where they stand.
    if (Health* health = FindExtender<Health>(owner)) {
        // The old minimum must be read before it is raised: with 40 of 100 health and a minimum of
        // 0, 0 is kept and the bounds become 40 to 100.
        m_savedHealthMin = health->GetBounds().Min();
        health->SetBounds(WithMin(health->GetBounds(), health->GetValue()));
    }
    if (Mana* mana = Mana::Find(owner)) {
        m_savedManaMin = mana->GetBounds().Min();
        mana->SetBounds(WithMin(mana->GetBounds(), mana->GetValue()));
    }
    if (Level* level = FindExtender<Level>(owner)) level->SetLocked(true);
    if (FogVisor* visor = FogVisor::FromEntity(owner)) visor->SetEnabled(false);
    UnlinkLinkedEntities(owner, kHeadFx, true, true);

    m_vector = impulse;
    m_active = true;
    m_time = 0.0f;
    // The state is set before the request goes out. This object hears its own request, but as long
    // as m_flying is false it doesn't count as a landing.
    Listen(true);
    AnimationRequestNotify(kMassDamage).Send(owner);
    return true;
}

void Knockback::Launch() {
    xEntity::eEntity* owner = Owner();
    xEntity::xPhysics::eSimulator* physics = PhysicsOf(owner);
    if (!physics) return;
    const Vec3 impulse = m_vector;
    // The impulse is copied out above because m_vector now becomes the position. One unit of lift
    // keeps the first Fly from finding the body at ground height and landing it at once.
    m_vector = owner->Position() + Vec3(0.0f, 0.0f, 1.0f);
    Put(owner, m_vector);

    Vec3 d(impulse.x, impulse.y, 0.0f);
    if (d.SqrLength() <= 1e-10f) d = Vec3(Vec3::K.x, Vec3::K.y, 0.0f);
    else d.Normalize();
    // The impulse acts at a point behind and below the unit, its position minus w. For an impulse
    // of (300, -400, 300), d is (0.6, -0.8) and w about (0.54, -0.72, 0.45).
    const Vec3 w = Vec3(d.x, d.y, 0.5f).Normalized();
    // The engine gives the impulse at the body's next step, after the body is set up below.
    xEntity::xPhysics::ImpulseAtNextStep(owner, owner->Position() - w, impulse);

    xEntity::xPhysics::eRigidBody& body = physics->Body();
    body.linearDamping = 0.0f;
    body.angularDamping = ANGULAR_DAMPING;
    body.gravity = GRAVITY;
    body.angularVelocity = Vec3();
    body.velocity = Vec3();
    body.thrown = true;

    PlayEffectOnBone(owner, eTag(xEntity::Name(owner) + "_flysnd"), kRoot);
    m_flying = true;
    // On from here until GiveBack, so Fly isn't run while the unit waits for its throw or lies on
    // the ground.
    NotifyEnable(xEntity::NC_Quant::ID, true);
}

void Knockback::Fly(float dt) {
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    // m_vector still holds the position of the quant before, which is where a blocked unit is put
    // back. Its speed is dropped too, so it falls from there instead of pressing on.
    if (MoverBlocked(owner, owner->Position())) {
        if (xEntity::xPhysics::eSimulator* physics = PhysicsOf(owner)) {
            physics->Body().velocity = Vec3();
            physics->Body().angularVelocity = Vec3();
        }
        Put(owner, m_vector);
    }
    m_vector = owner->Position();
    if (m_vector.z <= xEntity::GroundHeight(m_vector.x, m_vector.y) || m_vector.z <= 0.0f) {
        Land();
        return;
    }
    m_time += dt;
    // Ends a flight that doesn't reach the ground within MAX_FLIGHT.
    if (m_time > MAX_FLIGHT) Land();
}

void Knockback::Land() {
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    // Cleared first, because GiveBack requests an animation and OnNotify answers a request in the
    // air by calling Land again.
    m_flying = false;
    PlayEffectOnBone(owner, kFallingFx, kRoot);
    m_vector.z = xEntity::GroundHeight(m_vector.x, m_vector.y);
    Put(owner, m_vector);
    if (xEntity::xPhysics::eSimulator* physics = PhysicsOf(owner); physics && physics->Simulated())
        xEntity::xPhysics::SimulationEnd(owner);
    GiveBack();
}

// Undoes what Start held back, except the interaction and behaviour locks, which stay until
// Finish.
void Knockback::GiveBack() {
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    if (FogVisor* visor = FogVisor::FromEntity(owner)) visor->SetEnabled(true);
    if (Flags::OrderFlag* flag = Flags::FindOrderFlag(owner)) flag->Refresh();
    if (Level* level = FindExtender<Level>(owner)) level->SetLocked(false);
    // A saved minimum under TINY, a negative one included, is given back as 0; 5 comes back as 5.
    if (Mana* mana = Mana::Find(owner))
        mana->SetBounds(WithMin(mana->GetBounds(), m_savedManaMin < TINY ? 0.0f : m_savedManaMin));
    if (Health* health = FindExtender<Health>(owner))
        health->SetBounds(WithMin(health->GetBounds(), m_savedHealthMin < TINY ? 0.0f : m_savedHealthMin));

    // Comes after the minima are restored, so a loss brought by an effect isn't stopped by the
    // raised ones.
    if (m_record.effects.Size() > 0) {
        UnitActions::SummonedUnits summoned;
        UnitActions::ApplyRecordEffects(m_record, summoned);
    }
    NotifyEnable(xEntity::NC_Quant::ID, false);
    m_time = 0.0f;
    // A living unit stays active until its "stand_ready" tag; a dead one isn't expected to stand
    // up, so it finishes at once.
    if (Death::IsEntityAlive(owner)) AnimationRequestNotify(kIdle).Send(owner);
    else Finish();
}

void Knockback::Finish() {
    Listen(false);
    m_active = false;
    xEntity::eEntity* owner = Owner();
    if (Unit* unit = Unit::FromEntity(owner)) unit->UnlockInteract();
    if (AI::Behaviour* behaviour = AI::FindBehaviour(owner)) AI::UnlockKnockback(*behaviour);
}

void Knockback::OnNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Spawn::ID);
            Notify(WorkNotify::ID);
            Notify(xEntity::NC_Quant::ID);
            NotifyFirst(AnimationRequestNotify::ID);
            // Subscribed once here and then switched off; Start, Launch and a resumed load switch
            // them on.
            Listen(false);
            NotifyEnable(xEntity::NC_Quant::ID, false);
            break;
        case WorkNotify::ID: {
            if (!m_active) break;
            const auto& work = static_cast<const WorkNotify&>(notify);
            if (work.tag == kMassFly) {
                // A second tag during the simulation is ignored, so a throw isn't launched twice.
                if (const auto* physics = PhysicsOf(Owner()); physics && !physics->Simulated()) Launch();
            } else if (work.tag == kStandReady) {
                Finish();
            }
            break;
        }
        case AnimationRequestNotify::ID:
            if (m_active && m_flying) Land();
            break;
        case xEntity::NC_Spawn::ID:
            // True only if loaded or copied state says a knock-back was under way; the work is
            // left to the first quant.
            m_resume = m_active || m_flying;
            if (m_resume) {
                Listen(true);
                NotifyEnable(xEntity::NC_Quant::ID, true);
            }
            break;
        case xEntity::NC_Quant::ID:
            if (m_resume) {
                // A knock-back that was saved and loaded: a unit in the air is put down where it
                // was; one still waiting for its throw stays where it stands. Either way what was
                // held back and the rest of the hit are given before it finishes.
                if (m_flying) Land();
                else if (m_active) GiveBack();
                // GiveBack has already finished a dead unit, which then is no longer active; this
                // ends the rest without waiting for the tag.
                if (m_active) Finish();
                m_resume = false;
            } else if (m_active) {
                Fly(eQuantImpl::delta);
            }
            break;
        default: break;
    }
}

void Knockback::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    if (!m_active) return;
    const auto* p = dynamic_cast<const Knockback*>(prototype);
    writer["active"] << m_active << xIo::xSdl::endl;
    // Written only where it differs from the prototype, whose value MakeInstance copies.
    if (m_savedHealthMin != (p ? p->m_savedHealthMin : 0.0f)) writer["health"] << m_savedHealthMin << xIo::xSdl::endl;
    if (m_savedManaMin != (p ? p->m_savedManaMin : 0.0f)) writer["mana"] << m_savedManaMin << xIo::xSdl::endl;
    if (m_record.effects.Size() > 0) {
        xIo::xSdl::eWriter::eBlock damage(writer, "damage");
        StoreDamageRecord(writer, m_record);
    }
    if (m_time != 0.0f) writer["time"] << m_time << xIo::xSdl::endl;
    // An empty block: its presence alone is the value, as LoadIt reads nothing from it.
    if (m_flying) {
        xIo::xSdl::eWriter::eBlock flying(writer, "flying");
    }
    // Before the launch this is still the impulse, which a resumed unit on the ground doesn't use,
    // since it skips Land.
    writer["last_pos"] << m_vector.x << m_vector.y << m_vector.z << xIo::xSdl::endl;
}

void Knockback::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (!it.Named()) return;
    const std::string& key = it.Token();
    xIo::xSdl::eReader& reader = it.reader;
    it.consumed = 1;
    if (key == "active") reader >> m_active;
    else if (key == "health") m_savedHealthMin = Utility::ReadFiniteFloat(reader, "health");
    else if (key == "mana") m_savedManaMin = Utility::ReadFiniteFloat(reader, "mana");
    else if (key == "damage") LoadDamageRecord(reader, m_record);
    else if (key == "time") m_time = Utility::ReadFiniteFloat(reader, "time");
    else if (key == "flying") m_flying = true;
    else if (key == "last_pos") m_vector = Utility::ReadFinitePoint(reader, "last_pos");
    else it.consumed = 0;
}

// m_resume isn't copied, as the spawn notice works it out from the two flags.
void Knockback::MakeInstance(const eResource* prototype, unsigned long) {
    const auto* source = dynamic_cast<const Knockback*>(prototype);
    if (!source || source == this) return;
    m_active = source->m_active;
    m_savedHealthMin = source->m_savedHealthMin;
    m_savedManaMin = source->m_savedManaMin;
    m_vector = source->m_vector;
    m_record = source->m_record;
    m_time = source->m_time;
    m_flying = source->m_flying;
}

void RegisterKnockback() { Utility::RegisterEntityExtender<Knockback>(); }

}  // namespace Game
