#pragma once
// What an entity (a monster, a lair, a unit) is worth to the unit AI when it scores targets
// (entity extender "entityprimecost"): a cost of 0 or more; an entity without the extender is
// worth 0.
//
// Definition and saved form: {cost 150.0}, stored only where it differs from the definition. A
// negative cost is refused with a warning and the cost stays; a cost that is not a finite number
// refuses the block.
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {

class EntityPrimeCost : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "entityprimecost";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }

    float GetCost() const { return m_cost; }
    // Copies the other's cost (as an instance takes its definition's).
    void CopyFrom(const EntityPrimeCost& other) { m_cost = other.m_cost; }

    void OnNotify(xEntity::eNotify& notify) override;
    // The float parameter "prime cost"; a negative value is refused with a warning.
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new EntityPrimeCost; }

private:
    float m_cost = 0.0f;
};

}  // namespace Game
