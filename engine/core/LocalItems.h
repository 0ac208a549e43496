#pragma once
// The engine's list of localization items (xText::xLocal::eItems): keys with their texts, kept in
// key order for the process. The editor's localization-key browser fills it with the keys it
// lists; ResetForTests empties it.
#include <map>
#include <string>

namespace xText::xLocal {

class eItems {
public:
    static eItems& Global();
    static void ResetForTests() { Global().Clear(); }

    void Clear() { m_items.clear(); }
    bool Has(const std::string& key) const { return m_items.count(key) != 0; }
    // Adds the key with its text; a key held already keeps its text.
    void Insert(const std::string& key, const std::string& text) { m_items.emplace(key, text); }
    const std::map<std::string, std::string>& Items() const { return m_items; }

private:
    std::map<std::string, std::string> m_items;
};

}  // namespace xText::xLocal
