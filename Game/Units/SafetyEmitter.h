#pragma once
// A safety source (entity extender "safety_emitter"): each time the safety field is rebuilt
// (event 7000194) an active emitter adds its strength to the cells around its owner, within its
// radius along each axis, positively for its own and allied kingdoms and negatively for enemy
// ones. A unit's emitter is switched off while the unit is in a building or dead.
//
// Strength: the power, plus the owner's level when the owner is a hero.
// Definition and saved keys, each stored only where it differs from the definition's:
//     {is_active true} {power 2.0} {radius 3.0}
// ("isactive", "emissionpower", "emissionradius" of older files load too). The editor takes a
// power of 0 or more and a radius of 1 or more.
#include "Game/Units/SafetyEmission.h"
#include "engine/core/Eventable.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SafetyEmitter : public xEntity::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "safety_emitter";
    static constexpr int EV_EMIT = EV_SAFETY_EMIT;

    SafetyEmitter();
    ~SafetyEmitter() override;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new SafetyEmitter; }

    // The largest radius a definition or a save may give: far wider than any map, while a
    // stored number can still not reach sizes whose arithmetic stops meaning anything.
    static constexpr float MAX_RADIUS = 100000.0f;

    // The entity's emitter, or null.
    static SafetyEmitter* Find(const xEntity::eEntity* entity);

    bool IsActive() const { return m_active; }
    void Enable();
    void Disable();
    float GetPower() const { return m_power; }
    float GetRadius() const { return m_radius; }
    void SetPower(float power) { m_power = power; }
    void SetRadius(float radius) { m_radius = radius; }
    float GetStrength() const;

    void HandleEvent(const eEvent& event) override;
    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    bool m_active = true;
    float m_power = 0.0f;
    float m_radius = 1.0f;
};

}  // namespace Game
