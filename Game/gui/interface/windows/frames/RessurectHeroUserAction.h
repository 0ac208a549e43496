#pragma once
// The player's command to resurrect a dead hero at a building with a grave extender, paid by a
// kingdom. Run on every peer alike: the grave extender raises the hero, takes the price and moves
// him to the building. A sender that does not play the paying kingdom is refused on every peer.
//
// The order runs a step after it is issued. Until then the issuing peer holds a mark of its own
// for the hero (taken back when the order runs, whatever its outcome; only the issuer holds one),
// so that a second click or command does not order him twice: the first order would raise him and
// the second find him alive, yet both would have been told as bought.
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

    // Issues the order and marks the hero on this peer; false, and nothing issued, while this
    // peer's earlier order of the hero has not run yet.
    static bool Issue(uint16_t building, uint16_t hero, const KingdomDescriptor& kingdom);
    // This peer has ordered the hero's resurrection and the order has not run yet.
    static bool IsPending(uint16_t hero);
    // The marks go with the scene: its orders will never run.
    static void ForgetPending();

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
