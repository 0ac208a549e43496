/*
 * Holds an item's parameter sets by selector value and passes showing, storing, describing and
 * checking to the selected one. The item's constructor fills it through Add before use; lookups go
 * through At, which gives null for a gap.
 */
#include "Game/TriggersSystem/SC_Variants.h"

#include "Game/Utility/DDATemplatedParam.h"

namespace Game::TriggerSystem {

void SC_Variants::Add(int value, std::unique_ptr<SC_TypeBase> variant) {
    if (value < 0) return;
    // Values may come in any order: adding 2 to an empty vector makes three slots, with 0 and 1
    // null until filled.
    if (m_variants.size() <= static_cast<size_t>(value)) m_variants.resize(static_cast<size_t>(value) + 1);
    m_variants[static_cast<size_t>(value)] = std::move(variant);
}

SC_TypeBase* SC_Variants::At(int value) const {
    if (value < 0 || static_cast<size_t>(value) >= m_variants.size()) return nullptr;
    return m_variants[static_cast<size_t>(value)].get();
}

SC_TypeBase* SC_Variants::Selected() const { return At(m_selector); }

void SC_Variants::HandleDDA(std::string_view selectorName) {
    Utility::ExchangeEnum(selectorName, m_selector, m_table, m_selectorInfo);
    // Looked up after the exchange, which may have changed the selector.
    if (SC_TypeBase* variant = Selected()) variant->HandleParams();
}

void SC_Variants::Store(xHelper::eCompiler& compiler) const {
    if (SC_TypeBase* variant = Selected()) variant->Store(compiler);
}

string SC_Variants::Describe() const {
    string label;
    if (SC_TypeBase* variant = Selected()) variant->Describe(label);
    return label;
}

void SC_Variants::Validate() const {
    if (SC_TypeBase* variant = Selected()) variant->Validate();
}

}  // namespace Game::TriggerSystem
