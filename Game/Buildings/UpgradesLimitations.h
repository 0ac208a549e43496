#pragma once
// The mission's caps on building upgrades (scene extender "upgrades_limitations"): per building
// type, the highest level a building of that type may reach ("max_up_level"; 1 is the base
// building, so 1 forbids any upgrade and 3 allows two). The mission's trading settings fill it;
// Upgrades::GetMaxUpgrade and the building prerequisites read it.
//
// Saved form, one block per type in type order, the last "lim" of a block counting:
//     {upgrade "tavern" {lim {max_up_level 2}}}
// A block without a type name is refused with the file named.
#include <climits>
#include <map>
#include <stdexcept>
#include <string>

#include "Game/Utility/ISDLSerialized.h"
#include "engine/entity/RawId.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class BuildingUpgradeLimitation : public Utility::ISDLSerialized {
public:
    int maxUpLevel = 0;

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
};

class UpgradesLimitations : public xScene::eExtender {
public:
    static constexpr const char* NAME = "upgrades_limitations";

    class ENoLimitation : public std::runtime_error {
    public:
        explicit ENoLimitation(const xEntity::xRaw::eId& type)
            : std::runtime_error("Building <" + std::string(type.Text()) + "> have not upgrade limitations") {}
    };

    // The current scene's limitations, or null.
    static UpgradesLimitations* Get();

    bool HasLimitation(const xEntity::xRaw::eId& type) const { return m_limits.count(type) != 0; }
    bool HasLimitation(const xEntity::eEntity* entity) const;
    // The type's max up level; the largest int for a type without one, 0 for null.
    int GetMaxUpLevel(const xEntity::eEntity* entity) const;
    int GetMaxUpLevel(const xEntity::xRaw::eId& type) const;
    // Throws ENoLimitation for a type without one.
    const BuildingUpgradeLimitation& GetLimitation(const xEntity::xRaw::eId& type) const;
    void SetMaxUpLevel(const xEntity::xRaw::eId& type, int value);
    void Clear() { m_limits.clear(); }
    const std::map<xEntity::xRaw::eId, BuildingUpgradeLimitation>& Limits() const { return m_limits; }

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    const eIR_Info& E_StaticInfo() const override;

private:
    std::map<xEntity::xRaw::eId, BuildingUpgradeLimitation> m_limits;
};

}  // namespace Game
