#pragma once
// An item (a term or a command) whose parameters are chosen by a "type" selector: its page shows
// the selector and the selected variant's parameters, its tree label is the variant's and it
// compiles the variant's atom call. The item hears the mission check (7000398) and passes it to
// the selected variant's Validate.
//
//     class SC_CheckUpgrade : public SC_VariantItem<xHelper::eScriptTerm> {
//     public:
//         SC_CheckUpgrade() : SC_VariantItem(xEnumWithNames::eTable<SC_UpgradeType>::Get(), 0) {
//             Variants().Add(0, std::make_unique<SC_CheckUpgradeTypeClass>());
//             ...
#include "Game/TriggersSystem/SC_Item.h"
#include "Game/TriggersSystem/SC_Variants.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/scene/MissionCheck.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

template <class Base>
class SC_VariantItem : public SC_Item<Base>, public eEventable {
public:
    SC_VariantItem(const xEnumWithNames::ePair* const& table, int initial) : m_variants(table, initial) {
        SetHandler(xHelper::EV_VALIDATE_MISSION_ITEMS, true);
    }

    SC_Variants& Variants() { return m_variants; }
    const SC_Variants& Variants() const { return m_variants; }
    string DDA_Export() const override { return m_variants.Describe(); }
    void Store(xHelper::eCompiler& compiler) override { m_variants.Store(compiler); }
    void HandleEvent(const eEvent& event) override {
        if (event.Id() == xHelper::EV_VALIDATE_MISSION_ITEMS) m_variants.Validate();
    }

protected:
    void HandleFields() override { m_variants.HandleDDA("type"); }

private:
    SC_Variants m_variants;
};

}  // namespace Game::TriggerSystem
