#pragma once
// The dynamic control groups of the in-game command menus: groups of control items, each item
// with its appearances (texture, hints, userdata). So far the manager holds the groups it is
// given and finds an appearance by its userdata, which is how game code learns the icon of a
// game object; reading the group files and building controls come with the menus themselves.
#include <memory>
#include <string>
#include <vector>

namespace GUI::Dynamic {

struct Appearance {
    enum AutoTexture : int { AUTO_TEXTURE_SINGLE = 0, AUTO_TEXTURE_NAMES = 1, AUTO_TEXTURE_MASK = 2 };

    std::string id;
    std::string tag;
    std::string nextId;
    // Upper-cased when loaded.
    std::string texture;
    std::string mouseDownSound;
    std::string propertyBlock;
    std::string hint;
    std::string inactiveHint;
    std::string userdata;
    int autoTexture = AUTO_TEXTURE_SINGLE;
};

class ControlItem {
public:
    std::vector<Appearance>& Appearances() { return m_appearances; }
    const std::vector<Appearance>& Appearances() const { return m_appearances; }

private:
    std::vector<Appearance> m_appearances;
};

class ControlGroup {
public:
    explicit ControlGroup(std::string id) : m_id(std::move(id)) {}
    const std::string& GetId() const { return m_id; }
    ControlItem& AddItem();
    const std::vector<std::unique_ptr<ControlItem>>& Items() const { return m_items; }

private:
    std::string m_id;
    std::vector<std::unique_ptr<ControlItem>> m_items;
};

class ControlGroupManager {
public:
    static ControlGroupManager& Instance();

    ControlGroupManager() { m_groups.reserve(24); }
    ControlGroupManager(const ControlGroupManager&) = delete;
    ControlGroupManager& operator=(const ControlGroupManager&) = delete;

    // Takes the group, after those held.
    ControlGroup& AddGroup(std::unique_ptr<ControlGroup> group);
    // Deletes every group.
    void Clear() { m_groups.clear(); }
    // The first appearance, over all groups and items in order, whose userdata equals the text
    // without regard to letter case; null when none.
    const Appearance* FindAppearanceByUserData(const std::string& text) const;

private:
    std::vector<std::unique_ptr<ControlGroup>> m_groups;
};

}  // namespace GUI::Dynamic
