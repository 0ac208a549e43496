/*
 * Moves rigid bodies under gravity, damping and impulses, and tips pillars over by a quarter turn.
 * Impulses enter through the free functions, which start the simulator; Start turns on quant use,
 * a quant then leads to Step, and Step calls End once the motion is over. Velocities, held
 * impulses and the simulated flag live together in one eRigidBody, which Store writes out and
 * LoadIt reads back.
 */
#include "engine/entity/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NamedId.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Ground.h"
#include "engine/entity/Notify.h"
#include "engine/entity/NotifyScript.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xEntity::xPhysics {

using xIo::xSdl::endl;

namespace {

constexpr float QUARTER_TURN = 1.57079632679489662f;
constexpr float REST = 0.01f;

// The rotation by `angle` about the unit axis (row vectors: v' = v * R).
Matrix33 AxisRotation(const Vec3& axis, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float t = 1.0f - c;
    const float x = axis.x, y = axis.y, z = axis.z;
    // Columns of the usual (column-vector) matrix become rows here.
    return Matrix33({t * x * x + c, t * x * y + s * z, t * x * z - s * y},
                    {t * x * y - s * z, t * y * y + c, t * y * z + s * x},
                    {t * x * z + s * y, t * y * z - s * x, t * z * z + c});
}

// The mass an impulse is divided by (1 for a mass that is no positive number).
float MassOf(const eRigidBody& body) { return body.mass > 1e-6f && std::isfinite(body.mass) ? body.mass : 1.0f; }

// Changes the velocities at once, without a time step, and divides the torque by the mass as well,
// with no inertia tensor. With mass 2 a force of 10 adds 5 to the velocity.
void Push(eRigidBody& body, const Vec3& force, const Vec3& torque) {
    const float mass = MassOf(body);
    body.velocity += force / mass;
    body.angularVelocity += torque / mass;
}

// Gives null for a null, deleted or raw entity, so the free functions below need only this one
// test.
eSimulator* SimulatorOf(eEntity* entity) {
    return entity && !entity->Deleted() && !entity->Raw() ? Extender<eSimulator>(entity) : nullptr;
}

void WriteVec(xIo::xSdl::eWriter& w, const char* key, const Vec3& v) { w[key] << v.x << v.y << v.z << endl; }

Vec3 ReadVec(xIo::xSdl::eReader& r) {
    Vec3 v;
    r >> v.x >> v.y >> v.z;
    return v;
}

}  // namespace

bool eSimulator::Start() {
    if (Simulated() || !Owner()) return false;
    m_body.flags |= eRigidBody::FLAG_SIMULATED;
    QuantUse(true);
    Owner()->UpdateQuantUsage();
    return true;
}

void eSimulator::End() {
    m_body.flags &= ~eRigidBody::FLAG_SIMULATED;
    m_body.thrown = false;
    QuantUse(false);
    if (Owner()) Owner()->UpdateQuantUsage();
}

void eSimulator::Step(float dt) {
    eEntity* owner = Owner();
    if (!owner) return;
    Matrix34 m = owner->Matrix();
    if (m_body.impulseHeld) {
        m_body.impulseHeld = false;
        Push(m_body, m_body.heldForce, m_body.heldTorque);
        m_body.heldForce = Vec3();
        m_body.heldTorque = Vec3();
    }
    // Gravity changes the velocity before the position uses it, so this step already moves with
    // the new speed.
    m_body.velocity.z -= m_body.gravity * dt;
    m.pos += m_body.velocity * dt;
    // The clamp keeps a long step from reversing the motion: damping 4 with dt 0.5 would give a
    // factor of -1, and gives 0 instead.
    m_body.velocity *= std::max(0.0f, 1.0f - m_body.linearDamping * dt);
    const float spin = m_body.angularVelocity.Length();
    // The test also guards the division that makes the axis a unit vector. Multiplying on the
    // right applies the turn after the present orientation, hence about fixed axes and not the
    // body's own.
    if (spin > 0.0f) m.rot = m.rot * AxisRotation(m_body.angularVelocity / spin, spin * dt);
    m_body.angularVelocity *= std::max(0.0f, 1.0f - m_body.angularDamping * dt);
    const float ground = GroundHeight(m.pos.x, m.pos.y);
    bool grounded = false;
    if (m.pos.z <= ground) {
        m.pos.z = ground;
        // Without this, gravity would add to the fall speed of a lying body step after step, and
        // the rest test below might not be met.
        if (m_body.velocity.z < 0.0f) m_body.velocity.z = 0.0f;
        // Resting on the ground rubs the motion away.
        m_body.velocity *= std::max(0.0f, 1.0f - 4.0f * dt);
        m_body.angularVelocity *= std::max(0.0f, 1.0f - 4.0f * dt);
        grounded = true;
    }
    owner->SetMatrix(m);
    if (grounded && m_body.velocity.Length() < REST && m_body.angularVelocity.Length() < REST) End();
}

void eSimulator::OnNotify(eNotify& notify) {
    if (notify.Code() == NC_Attach::ID) {
        Notify(NC_Quant::ID);
        QuantUse(Simulated());
    } else if (notify.Code() == NC_Quant::ID && Simulated() && Owner() && !Owner()->Raw()) {
        Step(eQuantImpl::delta);
    }
}

void eSimulator::Store(xIo::xSdl::eWriter& w, const eResource* prototype) {
    eExtender::Store(w, prototype);
    const auto* p = dynamic_cast<const eSimulator*>(prototype);
    // Settings are written where they differ from the prototype. Without a prototype, damping,
    // gravity and flags are written regardless, and mass only when it is not 1.
    if (!p || p->m_body.linearDamping != m_body.linearDamping || p->m_body.angularDamping != m_body.angularDamping)
        w["damping"] << m_body.linearDamping << m_body.angularDamping << endl;
    if (!p || p->m_body.gravity != m_body.gravity) w["gravity"] << m_body.gravity << endl;
    if (p ? p->m_body.mass != m_body.mass : m_body.mass != 1.0f) w["mass"] << m_body.mass << endl;
    if (!p || p->m_flags != m_flags) w["flags"] << m_flags << endl;
    if (Simulated()) {
        w["simulated"] << endl;
        if (m_body.thrown) w["thrown"] << endl;
        WriteVec(w, "velocity", m_body.velocity);
        WriteVec(w, "spin", m_body.angularVelocity);
        if (m_body.impulseHeld) {
            WriteVec(w, "held_force", m_body.heldForce);
            WriteVec(w, "held_torque", m_body.heldTorque);
        }
    }
}

void eSimulator::MakeInstance(const eResource* prototype, unsigned long flags) {
    eExtender::MakeInstance(prototype, flags);
    if (const auto* p = dynamic_cast<const eSimulator*>(prototype)) {
        m_body = p->m_body;
        // An instance starts out unsimulated and without a held impulse, even when its prototype
        // has them.
        m_body.flags &= ~eRigidBody::FLAG_SIMULATED;
        m_body.impulseHeld = false;
        m_flags = p->m_flags;
    }
}

void eSimulator::LoadIt(xIo::xSdl::eReaderIterator& it) {
    xIo::xSdl::eReader& r = it.reader;
    if (it.Named()) {
        const string& key = it.Token();
        // Taken as read by default; the last branch withdraws this for keys unknown here, before
        // the base class sees the item.
        it.consumed = 1;
        if (key == "damping") {
            r >> m_body.linearDamping;
            if (!r.End()) r >> m_body.angularDamping;
        } else if (key == "gravity") {
            r >> m_body.gravity;
        } else if (key == "flags") {
            r >> m_flags;
        } else if (key == "simulated") {
            m_body.flags |= eRigidBody::FLAG_SIMULATED;
            QuantUse(true);
        } else if (key == "thrown") {
            m_body.thrown = true;
        } else if (key == "velocity") {
            m_body.velocity = ReadVec(r);
        } else if (key == "spin") {
            m_body.angularVelocity = ReadVec(r);
        } else if (key == "mass") {
            r >> m_body.mass;
        } else if (key == "held_force") {
            m_body.heldForce = ReadVec(r);
            m_body.impulseHeld = true;
        } else if (key == "held_torque") {
            m_body.heldTorque = ReadVec(r);
        } else {
            it.consumed = 0;  // "rigid", "pillar": the definition's kind, read by the definition
        }
    }
    eExtender::LoadIt(it);
}

// Turns the pillar until m_angle has grown to a quarter turn. Linear velocity, gravity and the
// ground height play no part here.
void ePillarSimulator::Step(float dt) {
    eEntity* owner = Owner();
    if (!owner) return;
    Vec3 spin = m_body.angularVelocity;
    if (spin.SqrLength() <= 1e-12f) {
        // No tipping spin given: a quarter turn a second, the top going forward.
        Vec3 forward = owner->Forward();
        forward.z = 0.0f;
        if (forward.SqrLength() <= 1e-12f) forward = Vec3::I;
        // Up crossed with forward gives the axis: with forward along I, K x I = J, and turning
        // about J carries the top from K towards I.
        spin = Vec3::K.Cross(forward.Normalized()) * QUARTER_TURN;
    }
    const float speed = spin.Length();
    // The last step is cut so the pillar does not go past the quarter turn: at angle 1.5 with
    // 0.157 asked for, only about 0.071 is left.
    const float step = std::min(speed * dt, QUARTER_TURN - m_angle);
    Matrix34 m = owner->Matrix();
    if (step > 0.0f) m.rot = m.rot * AxisRotation(spin / speed, step);
    m_angle += step;
    owner->SetMatrix(m);
    if (m_angle >= QUARTER_TURN - 1e-6f) {
        // Ended before the notification goes out, so a handler of "fallen" finds the simulation
        // already off.
        End();
        eNotifyScript fallen(eNamedId("fallen"));
        fallen.Send(owner);
    }
}

void ePillarSimulator::Store(xIo::xSdl::eWriter& w, const eResource* prototype) {
    eSimulator::Store(w, prototype);
    if (Simulated()) w["angle"] << m_angle << endl;
}

void ePillarSimulator::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named() && it.Token() == "angle") {
        it.reader >> m_angle;
        it.consumed = 1;
    }
    eSimulator::LoadIt(it);
}

bool SimulationTry(eEntity* entity, int, const char*) {
    eSimulator* simulator = SimulatorOf(entity);
    return simulator && simulator->Start();
}

void SimulationEnd(eEntity* entity) {
    if (eSimulator* simulator = SimulatorOf(entity)) simulator->End();
}

bool ImpulsiveForce(eEntity* entity, const Vec3& point, const Vec3& force) {
    eSimulator* simulator = SimulatorOf(entity);
    if (!simulator) return false;
    eRigidBody& body = simulator->Body();
    // The lever arm runs from the entity's position to the point. A force of (10, 0, 0) applied 1
    // above the position gives a torque of (0, 10, 0).
    Push(body, force, (point - entity->Position()).Cross(force));
    simulator->Start();
    body.thrown = true;
    return true;
}

bool ImpulseAtNextStep(eEntity* entity, const Vec3& point, const Vec3& force) {
    eSimulator* simulator = SimulatorOf(entity);
    if (!simulator) return false;
    eRigidBody& body = simulator->Body();
    // The first impulse since the last step clears the old sums; later ones add up, and the next
    // eSimulator::Step applies them together.
    if (!body.impulseHeld) body.heldForce = body.heldTorque = Vec3();
    body.heldForce += force;
    body.heldTorque += (point - entity->Position()).Cross(force);
    body.impulseHeld = true;
    simulator->Start();
    body.thrown = true;
    return true;
}

}  // namespace xEntity::xPhysics
