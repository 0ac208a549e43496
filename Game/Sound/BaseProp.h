#pragma once
// A small map of sound properties: property tag to value tag, ordered by the key's text (so it
// iterates alike on every peer and in every saved file).
#include <map>

#include "engine/core/Tag.h"

namespace Game::Sound {

class BaseProp {
public:
    // False, `value` unchanged, when the key is not set.
    bool Get(const eTag& key, eTag& value) const;
    // Inserts or overwrites.
    void Set(const eTag& key, const eTag& value) { m_props[key] = value; }
    void Remove(const eTag& key) { m_props.erase(key); }
    bool Has(const eTag& key) const { return m_props.count(key) != 0; }
    const std::map<eTag, eTag>& Props() const { return m_props; }

protected:
    std::map<eTag, eTag> m_props;
};

inline bool BaseProp::Get(const eTag& key, eTag& value) const {
    const auto found = m_props.find(key);
    if (found == m_props.end()) return false;
    value = found->second;
    return true;
}

}  // namespace Game::Sound
