/*
 * Issues the same resurrection order as the graveyard panel, from a console line. The current
 * player's kingdom leads to a building that can raise the dead and to its list of dead units; the
 * argument picks one of them by name, and the price is compared with the kingdom's money.
 * Building, hero and kingdom then go to RessurectHeroUserAction::Issue. Nothing in the world
 * changes here: the action raises and charges when it runs, so these checks decide only whether an
 * order goes out.
 */
#include "Game/gui/interface/windows/frames/ResurrectHeroCommand.h"

#include <string>

#include "Game/Buildings/BuildingObserver.h"
#include "Game/Death/GraveExtender.h"
#include "Game/Death/GraveManager.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/gui/interface/windows/frames/RessurectHeroUserAction.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/script/Arguments.h"

namespace Game::Ui {

void RegisterResurrectHeroCommand() { Utility::RegisterConsoleCommand<xConsole::eAtom_zqResurrectHero>("zqResurrectHero"); }

}  // namespace Game::Ui

namespace xConsole {

namespace {

// The first standing building of the kingdom where the graveyard panel opens.
xEntity::eEntity* RaisingBuildingOf(const Game::Kingdom& kingdom) {
    const Game::BuildingObserver* observer = Game::BuildingObserver::Get();
    if (!observer) return nullptr;
    for (xEntity::eEntity* building : observer->GetBuildings()) {
        if (!building || !Game::GraveExtender::Find(building)) continue;
        const Game::EntityNationality* nationality = Game::EntityNationality::Find(building);
        // HasFatherland is asked before GetFatherland, so a building that belongs to no kingdom is
        // passed over instead of being compared.
        if (nationality && nationality->HasFatherland() && nationality->GetFatherland() == kingdom.GetDescriptor()) return building;
    }
    return nullptr;
}

}  // namespace

int eAtom_zqResurrectHero::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    std::string type;
    if (!xScript::GetStringArgument(type, args[0], "1")) return 0;
    const Game::PlayerManager* players = Game::PlayerManager::Get();
    const Game::Kingdom* kingdom = players ? players->GetCurrentKingdom() : nullptr;
    // A missing player manager or kingdom leaves the building null, so the one test below covers
    // all three and the kingdom may be dereferenced after it.
    xEntity::eEntity* building = kingdom ? RaisingBuildingOf(*kingdom) : nullptr;
    Game::GraveManager* graves = Game::GraveManager::Get();
    if (!building || !graves) {
        eWriter(MODE_ERROR) << "zqResurrectHero: no building of the player raises the dead" << endl;
        return 0;
    }
    xEntity::eEntity* hero = nullptr;
    // List order decides between several dead of one type: the first is taken. An entry whose unit
    // is gone gives null and is skipped.
    for (const auto& unit : graves->GetKingdomDeadUnits(kingdom->GetDescriptor()).units)
        if (unit.Get() && xEntity::Name(unit.Get()) == type) {
            hero = unit.Get();
            break;
        }
    if (!hero) {
        eWriter(MODE_ERROR) << "zqResurrectHero: no dead hero \"" << type << "\" of the player" << endl;
        return 0;
    }
    // The panel's button is inactive while the kingdom lacks the price.
    const float price = graves->GetResurrectionCost(hero).Get(Game::TreasureKeeper::MONEY);
    // Money equal to the price is enough: with a price of 70, a kingdom holding 70 passes and one
    // holding 69.5 is refused.
    if (kingdom->Get(Game::TreasureKeeper::MONEY) < price) {
        eWriter(MODE_ERROR) << "zqResurrectHero: the player cannot pay for \"" << type << "\"" << endl;
        return 0;
    }
    // Building and hero travel as actor ids, because the order is run on other peers too, where a
    // pointer of this process means nothing.
    if (!Game::Ui::RessurectHeroUserAction::Issue(building->ActorId(), hero->ActorId(), kingdom->GetDescriptor())) {
        eWriter(MODE_ERROR) << "zqResurrectHero: the resurrection of \"" << type << "\" is already ordered" << endl;
        return 0;
    }
    // The order runs in the next step, on every peer: he rises then, if the kingdom can still pay.
    eWriter() << "zqResurrectHero: \"" << type << "\" ordered at " << xEntity::Name(building) << " for "
              << static_cast<long>(price) << " gold" << endl;
    return 0;
}

}  // namespace xConsole
