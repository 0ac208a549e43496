#pragma once
// Physics-lite: the engine's extender "physics", made from the definition's
//   {physics {rigid} {damping 0.5 0.5} {gravity 9.8}}      a rigid body (eSimulator)
//   {physics {pillar}}                                     a pillar that falls over (ePillarSimulator)
//
// Kinematic and deterministic: it draws no random numbers. While simulated (SimulationTry until it
// ends) the body moves once per quant by the quant's length:
//   rigid:  a point mass: gravity pulls the velocity down, the velocity moves the entity, linear and
//           angular damping slow it, the spin turns it; it lands on the ground (xEntity::GroundHeight)
//           and the simulation ends when it rests there (speed and spin below 0.01). Its mass
//           (definition {mass 80}; 1 by default) divides every impulse it takes.
//   pillar: turns about its foot with its angular velocity (the game's tipping spin; without one, a
//           quarter turn a second towards its forward direction) until it lies flat - a quarter turn
//           - then the simulation ends and the entity gets the script notification "fallen".
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace xEntity::xPhysics {

struct eRigidBody {
    static constexpr unsigned FLAG_SIMULATED = 0x100;  // bit 8

    unsigned flags = 0;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    float gravity = 9.8f;
    Vec3 velocity;
    Vec3 angularVelocity;
    bool thrown = false;
    float mass = 1.0f;
    // An impulse held back until the body's next step (ImpulseAtNextStep): what the caller sets
    // on the body right after a push (its velocity, say) does not wipe the push out.
    bool impulseHeld = false;
    Vec3 heldForce;
    Vec3 heldTorque;  // (point - position) x force, taken when the push was held
};

class eSimulator : public eExtender {
public:
    static int StaticFastId() {
        static eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return "physics"; }

    eRigidBody& Body() { return m_body; }
    const eRigidBody& Body() const { return m_body; }
    // The simulator's own flag word (the game sets value 8 on a pillar it fells); kept.
    unsigned& Flags() { return m_flags; }
    bool Simulated() const { return (m_body.flags & eRigidBody::FLAG_SIMULATED) != 0; }

    // Starts the simulation; false when it runs already or the entity cannot move.
    bool Start();
    void End();
    // One step of `seconds`.
    virtual void Step(float seconds);

    void OnNotify(eNotify& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    eResource* NewObject(unsigned long) const override { return new eSimulator; }

protected:
    eRigidBody m_body;
    unsigned m_flags = 0;
};

class ePillarSimulator : public eSimulator {
public:
    // The angle it has turned so far (radians; a quarter turn lies flat).
    float Angle() const { return m_angle; }
    void Step(float seconds) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    eResource* NewObject(unsigned long) const override { return new ePillarSimulator; }

private:
    float m_angle = 0.0f;
};

// Starts simulating the entity (reason and name are kept for the record); false when it has no
// physics, is deleted or simulated already.
bool SimulationTry(eEntity* entity, int reason, const char* name);
void SimulationEnd(eEntity* entity);
// Pushes the entity's body: the force divided by its mass adds to its velocity and, applied at
// `point` away from its position, to its spin; starts the simulation, marked thrown.
bool ImpulsiveForce(eEntity* entity, const Vec3& point, const Vec3& force);
// The same push, held back and given at the start of the body's next step (pushes held before
// that step add up); starts the simulation, marked thrown.
bool ImpulseAtNextStep(eEntity* entity, const Vec3& point, const Vec3& force);

}  // namespace xEntity::xPhysics
