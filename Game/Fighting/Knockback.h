#pragma once
// The throw of a unit hit by an action's knock-back (entity extender "knockback"). Start plays the
// unit's "mass_damage" animation and holds it: health and mana can't fall below where they stand,
// the level takes no experience, the unit neither interacts nor thinks and its fog visor is off.
// At the animation's "MASS_FLY" moment the unit is raised by 1 and thrown by the engine's rigid
// body (gravity 10, the impulse given at the body's next step); when it touches the ground, or
// after 10 seconds in the air, it is put down, everything is given back, the rest of the hit's
// logic effects (its damage above all) take effect, and it stands up ("idle", then the
// animation's "stand_ready" finishes it). A unit that died in the air finishes at once.
//
// After the engine's spawn notification (a loaded game) a knock-back in progress ends at the next
// quant: a unit in the air is put down where it was, and - also for a unit still waiting for its
// throw - what was held back is given back and the rest of the hit takes effect.
//
// Saved form, only while active:
//     {active true} {health 12.5} {mana 0.0} {damage {archer 0x0004} ... {logic_effects ...}}
//     {time 0.25} {flying} {last_pos 1.0 2.0 3.0}
// "health" and "mana" (the minima held back) where they differ from the definition's, "damage"
// when the hit has effects left, "time" when not 0, "flying" while in the air; "last_pos" holds the
// impulse until the launch and the last position in the air after it.
#include "Game/Fighting/Damage.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Vec3.h"

namespace Game {

class Knockback : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "knockback";
    // Seconds in the air after which a unit is put down wherever it is.
    static constexpr float MAX_FLIGHT = 10.0f;
    // The throw's strength: 300 plus one draw of the synchronised generator scaled into [0, 500).
    static constexpr float FORCE_BASE = 300.0f;
    static constexpr float FORCE_SCALE = 2.9802322e-5f;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    static Knockback* FromEntity(const xEntity::eEntity* entity);

    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    string DDA_Name() const override { return "Knockback"; }
    unsigned Options() const override { return 0; }
    eResource* NewObject(unsigned long) const override { return new Knockback; }
    // The editor's function "Fly" (a "force", by default (100, -300, 300)) throws the unit with
    // that impulse and a hit without effects; it answers whether the throw began.
    void DDA_Handle() override;

    // Begins a knock-back with that impulse; the record's first knock-back effect is dropped, the
    // rest wait for the landing. False for a unit without physics, a dead one, or one standing
    // where its mover is blocked.
    bool Start(const Vec3& impulse, const DamageRecord& record);
    void Launch();
    void Fly(float dt);
    void Land();
    // What Land does once the unit is down: the visor, the order flag, the level and the minima
    // given back, the rest of the hit applied, then "idle" (a dead unit finishes at once).
    void GiveBack();
    void Finish();

    bool IsActive() const { return m_active; }
    bool IsFlying() const { return m_flying; }
    float GetTime() const { return m_time; }
    // The impulse until the launch, the last position in the air after it.
    const Vec3& GetImpulseOrLastPos() const { return m_vector; }
    const DamageRecord& GetRecord() const { return m_record; }

    void OnNotify(xEntity::eNotify& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    void Listen(bool on);

    bool m_active = false;
    float m_savedHealthMin = 0.0f;
    float m_savedManaMin = 0.0f;
    Vec3 m_vector;
    DamageRecord m_record;
    float m_time = 0.0f;
    bool m_flying = false;
    bool m_resume = false;
};

// The force of one knock-back: one draw of the shared generator (xRnd::randomizer), in [300, 800).
float DrawKnockbackForce();

// Registers "knockback".
void RegisterKnockback();

}  // namespace Game
