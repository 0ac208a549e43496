#pragma once
// The main game window's current selection: its selection type (relation, kind, selectable
// flag), the zone and a soft link to the entity. Kinds: 1 flag, 2 unit, 4 building, 16 chest,
// 64 zone, 128 and above not selectable, 256 nothing.
#include "Game/EntitySelect/SelectionItem.h"

namespace Game::Ui {

class SelectedEntityInfo {
public:
    const EntitySelect::SelectionItem& Item() const { return m_item; }
    void Set(const EntitySelect::SelectionItem& item) { m_item = item; }
    void Clear() { m_item.Reset(); }

    xEntity::eEntity* GetEntity() const { return m_item.Entity(); }
    // The entity the selection links, or null.
    xEntity::eEntity* GetLinkedEntity() const { return m_item.Entity(); }
    // 0 neutral, 1 enemy, 2 ally, 3 the player's own kingdom.
    int GetRelation() const { return m_item.type.relation; }
    const xHelper::eZone* GetZone() const { return m_item.zone; }
    int GetKind() const { return m_item.type.kind; }
    // A zone or an entity is held.
    bool IsZoneOrEntitySelected() const { return !m_item.Empty(); }

    // False unless the entity is a live building of the player's own kingdom (its selection type
    // computed now); then with `requireBuilt` it must be built (finished, or being upgraded) and
    // with `requireNotUpgrading` not being upgraded.
    static bool IsOwnBuildingReady(const xEntity::eEntity* entity, bool requireBuilt, bool requireNotUpgrading);

private:
    EntitySelect::SelectionItem m_item;
};

}  // namespace Game::Ui
