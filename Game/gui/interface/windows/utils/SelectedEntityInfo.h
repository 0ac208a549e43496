#pragma once
// The main game window's current selection: its selection type (relation, kind, selectable
// flag), the zone and a soft link to the entity. Kinds: 1 flag, 2 unit, 4 building, 16 chest,
// 64 zone, 128 and above not selectable, 256 nothing.
//
// It also answers the building menu's offers: hidden, shown but disabled, or shown and enabled,
// with the price written to a float the caller presets to -1 (left alone when the answer comes
// before the price is known). No query changes the record or throws.
//
//     float price = -1.0f;
//     if (selection.CanBuild(eTag("tavern"), price) == Game::Ui::SelectedEntityInfo::Enabled) ...
#include <string>

#include "Game/Utility/SelectionItem.h"
#include "engine/core/Tag.h"

namespace Game {
class KingdomDescriptor;
}
namespace Game::Trading {
class Commodity;
class Shop;
}

namespace Game::Ui {

class SelectedEntityInfo {
public:
    enum OfferState : int { Hidden = 0, Disabled = 1, Enabled = 2 };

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
    // Null clears; another entity replaces the record; the same entity changes nothing.
    void SetEntity(xEntity::eEntity* entity);
    // The same test on the selected entity, except that `checkUpgradeRequest` rejects the building
    // only while it is upgrading with an upgrade this peer requested still travelling.
    bool IsSelectedBuildingReady(bool requireBuilt, bool checkUpgradeRequest) const;

    // ---- offers of the building menu
    bool IsInvented(const std::string& name) const;
    OfferState CanInvent(const std::string& name, float& price) const;
    // The building's next upgrade, priced in outPrice once there is one.
    OfferState CanUpgrade(float& price) const;
    OfferState CanRecruit(const std::string& heroClass, float& price) const;
    // The selected building sells the building (its shop's building list).
    OfferState CanBuild(const eTag& building, float& price) const;
    // A build zone is selected and takes the building, which the player's castle sells.
    OfferState CanBuildInZone(const eTag& building, float& price) const;
    // The research command for the selected own finished building.
    void DoInvent(const std::string& name) const;
    // The building command into the selected zone, paid by the current kingdom at its castle;
    // the scene's selection is cleared.
    void BuildInZone(const eTag& building) const;

    // A scoped zone takes a building named after what follows its last "@", and a "temple" zone
    // takes any.
    static bool ZoneAcceptsBuilding(const xHelper::eZone* zone, const eTag& building);
    // The buyer's kingdom has the price (written out) in gold, and the commodity is available at
    // the entity.
    static bool CheckOffer(const Trading::Commodity& commodity, const KingdomDescriptor& buyer, float& price, const xEntity::eEntity* entity);
    // The shop's building commodity of that type: hidden when it is missing or disabled, enabled
    // when the buyer can have it (CheckOffer), else disabled.
    static OfferState FindBuildingOffer(const Trading::Shop* shop, const eTag& building, const KingdomDescriptor& buyer,
                                        float& price, const xEntity::eEntity* seller);
    // The entity's shop holds an enabled commodity of the kind and name.
    static bool IsCommodityEnabled(const xEntity::eEntity* entity, const std::string& name, int kind);
    static bool IsInventionSold(const std::string& name, const xEntity::eEntity* entity);

private:
    EntitySelect::SelectionItem m_item;
};

}  // namespace Game::Ui
