/*
 * Orders a dead hero raised at a building with a grave and carries the order out. Issue notes the
 * hero in this peer's pending list and hands the action to ApplyUserAction. Execute takes him off
 * the list, checks the entities, the sender and the kingdom, then lets the grave extender raise
 * him with that kingdom passed as treasury. The list blocks a second order while the first is
 * under way and has no say in the game's result; panel updates come last.
 */
#include "Game/gui/interface/windows/frames/RessurectHeroUserAction.h"

#include <algorithm>
#include <vector>

#include "Game/Death/GraveExtender.h"
#include "Game/Death/GraveManager.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/GraveyardPanel.h"
#include "engine/core/ObjectId.h"
#include "engine/core/PeerLocal.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/UserActionFactory.h"

namespace Game::Ui {

namespace {

uint16_t ReadResurrectionId(xIo::xSdl::eReader& reader) {
    eEntityObjectId id;
    // An id that ReadObjectId does not accept becomes NO_ID, which ResurrectionEntity turns into
    // null, so Execute returns before anything is raised.
    return Utility::ReadObjectId(reader, id) ? id.Value() : RessurectHeroUserAction::NO_ID;
}

xEntity::eEntity* ResurrectionEntity(uint16_t id) {
    return id == RessurectHeroUserAction::NO_ID ? nullptr : xEntity::Find(eEntityObjectId(id));
}

// The heroes whose resurrection this peer ordered and whose order has not run: local, never saved,
// never read by an execution.
std::vector<uint16_t>& PendingHeroes() {
    static xCore::ePeerLocal<std::vector<uint16_t>> pending;
    return pending.Get();
}

}  // namespace

bool RessurectHeroUserAction::Issue(uint16_t building, uint16_t hero, const KingdomDescriptor& kingdom) {
    if (IsPending(hero)) return false;
    RessurectHeroUserAction action(building, hero, kingdom);
    // Noted before the action is applied: should it execute within that call, Execute must find
    // the entry to erase, or the hero would stay pending and later orders for him be refused.
    PendingHeroes().push_back(hero);
    ApplyUserAction(action);
    return true;
}

bool RessurectHeroUserAction::IsPending(uint16_t hero) {
    const std::vector<uint16_t>& pending = PendingHeroes();
    return std::find(pending.begin(), pending.end(), hero) != pending.end();
}

void RessurectHeroUserAction::ForgetPending() { PendingHeroes().clear(); }

void RessurectHeroUserAction::Save(xIo::xSdl::eWriter& writer) {
    writer << xIo::xSdl::hex << m_building;
    writer << xIo::xSdl::hex << m_hero;
    m_kingdom.Save(writer);
}

void RessurectHeroUserAction::Load(xIo::xSdl::eReader& reader) {
    m_building = ReadResurrectionId(reader);
    m_hero = ReadResurrectionId(reader);
    m_kingdom.LoadItems(reader);
}

void RessurectHeroUserAction::Execute() {
    // The order has run, raised or refused: the issuing peer may order the hero again.
    std::vector<uint16_t>& pending = PendingHeroes();
    // Peers that did not order this hero find no entry, and erase must not be given the end
    // iterator.
    if (const auto found = std::find(pending.begin(), pending.end(), m_hero); found != pending.end()) pending.erase(found);
    xEntity::eEntity* building = ResurrectionEntity(m_building);
    GraveExtender* grave = GraveExtender::Find(building);
    xEntity::eEntity* hero = ResurrectionEntity(m_hero);
    if (!grave || !hero) return;
    // Reported by the check itself, once; the same answer on every peer.
    if (!SenderControlsKingdom(m_kingdom.GetName().str())) return;
    Kingdoms* kingdoms = Kingdoms::Get();
    Kingdom* treasury = kingdoms ? kingdoms->FindKingdom(m_kingdom) : nullptr;
    if (!treasury) return;
    grave->Resurrect(hero, *treasury);
    MainGameWindow* window = MainGameWindow::Existing();
    // The raising is done by now, so a peer without a main window can leave here with its game
    // state already changed like the others'.
    if (!window) return;
    const PlayerManager* players = PlayerManager::Get();
    const Kingdom* current = players ? players->GetCurrentKingdom() : nullptr;
    // Kingdoms are compared by name, so the list is refreshed for the player whose kingdom the
    // order named.
    if (current && current->GetDescriptor().GetName() == m_kingdom.GetName()) window->GetGraveyardPanel().Refresh(GraveyardPanel::KeepOrder);
    const GraveManager* graves = GraveManager::Get();
    if (!graves || graves->GetDeadCount(GetEntityKingdom(building)) == 0) window->GetGraveyardPanel().CloseAndForget();
}

void RegisterRessurectHeroUserAction() { RegisterUserAction<RessurectHeroUserAction>(RessurectHeroUserAction::NAME); }

}  // namespace Game::Ui
