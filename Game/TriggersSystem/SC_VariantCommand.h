#pragma once
// A command item whose targets are chosen by a "type" selector: its page shows the selector and
// the selected variant's parameters, its tree label is the variant's and it compiles the variant's
// atom call. The item hears the mission check (7000398); these families check nothing there.
//
//     class SC_DeleteEntity : public SC_VariantCommand {
//     public:
//         SC_DeleteEntity() : SC_VariantCommand(xEnumWithNames::eTable<SC_DeleteType>::Get(), 1) {
//             Variants().Add(0, std::make_unique<SC_DeleteEntityTypeClass>());
//             ...
#include "Game/TriggersSystem/SC_Item.h"
#include "Game/TriggersSystem/SC_Variants.h"
#include "engine/core/Eventable.h"
#include "engine/scene/MissionCheck.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

class SC_VariantCommand : public SC_Item<xHelper::eScriptCommand>, public eEventable {
public:
    SC_VariantCommand(const xEnumWithNames::ePair* const& table, int initial) : m_variants(table, initial) {
        SetHandler(xHelper::EV_VALIDATE_MISSION_ITEMS, true);
    }

    SC_Variants& Variants() { return m_variants; }
    const SC_Variants& Variants() const { return m_variants; }
    string DDA_Export() const override { return m_variants.Describe(); }
    void Store(xHelper::eCompiler& compiler) override { m_variants.Store(compiler); }
    void HandleEvent(const eEvent&) override {}

protected:
    void HandleFields() override { m_variants.HandleDDA("type"); }

private:
    SC_Variants m_variants;
};

}  // namespace Game::TriggerSystem
