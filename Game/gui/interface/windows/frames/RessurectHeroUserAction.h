#pragma once
// The player's command to resurrect a dead hero at a building with a grave extender, paid by a
// kingdom. Run on every peer alike: the grave extender raises the hero, takes the price and moves
// him to the building. A sender that does not play the paying kingdom is refused on every peer.
//
// Wire form (unnamed values): building id (hex), hero id (hex), the kingdom's descriptor items.
#include <cstdint>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/net/UserAction.h"

namespace Game::Ui {

class RessurectHeroUserAction : public UserAction {
public:
    static constexpr const char* NAME = "RessurectHeroUserAction";
    static constexpr uint16_t NO_ID = 0xFFFF;

    RessurectHeroUserAction() = default;
    RessurectHeroUserAction(uint16_t building, uint16_t hero, const KingdomDescriptor& kingdom)
        : m_building(building), m_hero(hero), m_kingdom(kingdom) {}

    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;

    uint16_t Building() const { return m_building; }
    uint16_t Hero() const { return m_hero; }
    const KingdomDescriptor& PayingKingdom() const { return m_kingdom; }

private:
    uint16_t m_building = NO_ID;
    uint16_t m_hero = NO_ID;
    KingdomDescriptor m_kingdom;
};

void RegisterRessurectHeroUserAction();

}  // namespace Game::Ui
