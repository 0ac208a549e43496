#pragma once
// The collision processor (scene extender "collision_processor"): after the entities' quant it
// looks at every entity that moved during the quant and has contact volumes (VA_CONTACT); for each
// other entity whose contact volume boxes overlap its own it asks IgnoreContact(moved, other), and
// when the contact is not ignored it pushes the moved entity out along the shorter horizontal way.
// The game replaces the record's create function with its own class, which overrides IgnoreContact
// and asks the engine's decision first.
#include "engine/scene/Extender.h"

namespace xEntity {

class eEntity;

class eCollisionProcessor : public xScene::eExtender {
public:
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }

    // The engine's decision: true (pass through) for a missing, deleted or same entity, or when one
    // hangs on the other.
    virtual bool IgnoreContact(eEntity* a, eEntity* b);
    void Quant(unsigned step) override;
    // Contacts resolved so far (pushes made).
    int Separations() const { return m_separations; }

private:
    int m_separations = 0;
};

}  // namespace xEntity
