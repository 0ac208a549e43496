#pragma once
// The hit points of a unit or a building (entity extender "health"): a current value held between
// a lower and an upper bound. Every change of the value is announced with event 7000335 (the
// entity and the change asked for). Two locks stop all changes of the value: a local one, set by
// mission scripts for one entity, and a global one, set for the whole mission by the health
// manager; the bounds still change under them.
//
// A unit's maximum follows the "maxhealth" statistic of its role-playing module when it spawns
// (not in a restored game, which keeps the saved health) and at every change of its level
// (notification 53), keeping the share of its current value; a unit without a module keeps its
// maximum. Buildings keep the maximum of their definition.
//
// Definition and saved form:
//     {value_new {max 250.0} {min 10.0} {current 80.0}}   // the bounds; no "current" = full health
//     {value_new {rpg_unit}}       // the module's maximum, at full health (definitions)
//     {value_new {rpg_building}}   // the module's maximum, at a tenth of it (definitions)
//     {local_lock true} {global_lock true}
//     {value {value 50.0} {usemin true} {min 0.0} {usemax true} {max 100.0}}   // the older form
// Stored: "value_new" always ("max" where it differs from the definition, "min" above 0.000001,
// "current" below the maximum), each lock where it differs from the definition. Values that are
// not finite numbers are refused.
#include "Game/Utility/ValueBounds.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Health : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "health";
    static constexpr int EV_HEALTH_CHANGED = 7000335;
    // The share of its maximum a building that is still to be built starts at (a definition's
    // "rpg_building", a bought building).
    static constexpr float BUILDING_START_SHARE = 0.1f;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }

    // Below "zqHealth_MinPercent" percent of its maximum (30 by default) the entity drinks the first
    // health potion of its consumables; true when it drank one.
    static bool UsePotionIfLow(xEntity::eEntity* entity);
    static constexpr const char* MIN_PERCENT = "zqHealth_MinPercent";
    static float MinPercent();

    const Utility::ValueBounds<float>& GetBounds() const { return m_bounds; }
    float GetValue() const { return m_bounds.Value(); }
    float GetMax() const { return m_bounds.Max(); }

    // Unless locked or equal to the current value: the value becomes x held in the bounds, and
    // 7000335 tells the change asked for (x minus the old value).
    void SetValue(float x);
    // SetValue with the current value plus x, held in the bounds.
    void Add(float x);
    // Unless locked or equal in all five fields: value and bounds become b's, and 7000335 tells
    // b's value minus the old one, held in b's bounds.
    void SetBounds(const Utility::ValueBounds<float>& b);
    // A new maximum (no lock, no event). A maximum of 0.000001 or less is reported and applied.
    // A building keeps its value (held in the new bounds); a unit keeps its share of the maximum
    // (not when the old maximum was 0.000001 or less: that is reported and the value is only held
    // in the new bounds).
    void SetMax(float x);
    // The name the statistics code uses.
    void SetMaximum(float x) { SetMax(x); }

    // The locks, set by the health manager (HealthLocker).
    bool LocalLock() const { return m_localLock; }
    bool GlobalLock() const { return m_globalLock; }
    void SetLocalLock(bool on) { m_localLock = on; }
    void SetGlobalLock(bool on) { m_globalLock = on; }

    void OnNotify(xEntity::eNotify& notify) override;
    // Float parameters "value", "min", "max".
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new Health; }

private:
    bool Locked() const { return m_localLock || m_globalLock; }
    bool IsBuilding() const;
    // The "maxhealth" statistic of the owner's module; false without one.
    bool ModuleMaxHealth(float& max) const;
    void LoadValueNew(xIo::xSdl::eReader& reader);
    void Announce(float change);

    Utility::ValueBounds<float> m_bounds{0.0f, 0.0f, 1.0f, true, true};
    bool m_valueRead = false;
    bool m_localLock = false;
    bool m_globalLock = false;
};

// The entity's health extender; a missing one is reported ("Cannot find 'Health' extender. Check
// '.def' file for errors", EntityExtenders/Health line 95) and thrown (EMissingExtender).
Health* GetHealthExtender(const xEntity::eEntity* entity);

}  // namespace Game
