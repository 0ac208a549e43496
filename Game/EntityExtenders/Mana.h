#pragma once
// The magic points of a spell-casting unit (entity extender "mana"): a current value held between
// bounds, like health but without locks. Spells spend it; while the game runs (not in the editor)
// it refills by one point per second of game time, up to the maximum, without an event. Setting
// the value or the bounds is announced with event 7000334 (the entity and the change asked for).
//
// The maximum follows the "maxmana" statistic of the unit's role-playing module when it spawns and
// at every change of its level (notification 53), keeping the share of the current value (a unit
// without a module keeps its maximum); notification 63 sets it directly.
//
// Definition and saved form, always the whole bounds (a unit loads exactly what was saved):
//     {value {value 30.0} {usemin true} {min 0.0} {usemax true} {max 100.0}}
// Values that are not finite numbers are refused.
#include "Game/Utility/ValueBounds.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/Notify.h"

namespace Game {

class Mana : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "mana";
    static constexpr int EV_MANA_CHANGED = 7000334;
    // Told by other subsystems: a new maximum (MaxManaNotify).
    static constexpr unsigned NC_SET_MAX_MANA = 63;
    // Points regained per second of game time.
    static constexpr float REGENERATION = 1.0f;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }

    // Below "zqMana_MinPercent" percent of its maximum (30 by default) the entity drinks the first
    // mana potion of its consumables; true when it drank one.
    static bool UsePotionIfLow(xEntity::eEntity* entity);
    static constexpr const char* MIN_PERCENT = "zqMana_MinPercent";
    static float MinPercent();

    static Mana* Find(const xEntity::eEntity* entity);

    const Utility::ValueBounds<float>& GetBounds() const { return m_bounds; }
    float GetValue() const { return m_bounds.Value(); }
    float GetMax() const { return m_bounds.Max(); }

    // Unless equal to the current value: the value becomes x held in the bounds, and 7000334
    // tells the change asked for.
    void SetValue(float x);
    // A new maximum keeping the value's share of it (no event). When the old maximum was 0.000001
    // or less the share is not taken: that is reported and the value is only held in the bounds.
    void SetMax(float x);
    // Unless equal in all five fields: value and bounds become b's; 7000334 tells b's value minus
    // the old one, held in b's bounds, when that is not 0.
    void SetBounds(const Utility::ValueBounds<float>& b);

    void OnNotify(xEntity::eNotify& notify) override;
    // Float parameters "value", "min", "max" (value-info bit 4 on).
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new Mana; }

private:
    void Regenerate();

    Utility::ValueBounds<float> m_bounds{0.0f, 0.0f, 100.0f, true, true};
};

// Notification 63: the new maximum mana.
class MaxManaNotify : public xEntity::eNotify {
public:
    explicit MaxManaNotify(float max) : xEntity::eNotify(Mana::NC_SET_MAX_MANA), maxMana(max) {}
    float maxMana;
};

}  // namespace Game
