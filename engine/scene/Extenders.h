#pragma once
// The scene extenders of one scene: one instance per registered record, at the record's index,
// owned by the scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Extender.h"

namespace xScene {

class eExtenders {
public:
    // The instance of that registered name (compared without regard to case), or null.
    eExtender* E_Find(const std::string& name) const;
    // The instance at a registration index, or null.
    eExtender* E_Get(int index) const;
    // In registration order (null where a create function failed).
    const std::vector<std::unique_ptr<eExtender>>& All() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }

private:
    friend class eScene;
    std::vector<std::unique_ptr<eExtender>> m_items;
};

}  // namespace xScene
