#pragma once
// What health and mana potions share: an effect, the percentage of the maximum they restore, and
// the drinking itself, over the owner's extender of that value (Health or Mana).
//
// Saved form: {bottle_base {...bottle...}} {effect 25.0}
#include "Game/InventoryItems/Bottle/Bottle.h"

namespace Game {

class Potion : public Bottle {
public:
    float GetEffect() const { return m_effect; }
    void SetEffect(float percent) { m_effect = percent; }
    void EditProperties(eEventable*) override;
    // The bottle copy and the effect.
    virtual void CopyPotion(const Potion& other);
    void CopyFrom(const InventoryItem& other) override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

protected:
    // Fills the interface's entry with the potion's own texts (then the base Describe decides).
    void DescribeAs(InventoryItemEntry& entry, const char* key, const char* icon, const char* description,
                    int second) const;
    // Drinks through the value holder V (Health or Mana): the effect entity at the head, the
    // potion leaves the inventory (destroyed), then the value grows by the percentage of its
    // maximum. Without the holder: the console error `error` with the owner's name and id, and
    // the potion stays.
    template <class V>
    void Drink(const char* effect, const char* error);

private:
    float m_effect = 0.0f;
};

}  // namespace Game
