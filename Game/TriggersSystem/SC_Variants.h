#pragma once
// The variants of an item with a "type" selector, owned and indexed by the selector's value (the
// value the enumeration's name table stores, not the position of its name). A selector value with
// no variant (-1 after a mission file named a text the table lacks) shows the selector alone,
// describes itself with an empty label and compiles nothing.
#include <memory>
#include <string_view>
#include <vector>

#include "Game/TriggersSystem/SC_TypeBase.h"
#include "engine/core/EnumWithNames.h"
#include "engine/dda/ValueInfo.h"

namespace Game::TriggerSystem {

class SC_Variants {
public:
    SC_Variants(const xEnumWithNames::ePair* const& table, int initial) : m_table(table), m_selector(initial) {}

    // Made by the item's constructor, once per selector value.
    void Add(int value, std::unique_ptr<SC_TypeBase> variant);

    int Selector() const { return m_selector; }
    void Select(int value) { m_selector = value; }
    // The selected variant, or null.
    SC_TypeBase* Selected() const;
    SC_TypeBase* At(int value) const;

    // The selector under its name, then the selected variant's parameters.
    void HandleDDA(std::string_view selectorName);
    // The value information the selector is shown with (the default at first).
    void SetSelectorInfo(const xDda::eValueInfo& info) { m_selectorInfo = info; }
    void Store(xHelper::eCompiler& compiler) const;
    string Describe() const;
    void Validate() const;

private:
    // The table's address as the family made it known (read when used).
    const xEnumWithNames::ePair* const& m_table;
    int m_selector;
    xDda::eValueInfo m_selectorInfo = xDda::eValueInfo::Default();
    std::vector<std::unique_ptr<SC_TypeBase>> m_variants;
};

}  // namespace Game::TriggerSystem
