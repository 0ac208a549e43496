/*
 * Tells whether a unit or building holds money and moves all of it to a thief. Units keep theirs
 * on two cards and buildings in the accounts of a cash machine, but both end in a TreasureKeeper,
 * so one helper empties either kind. TryTheft adds up what it empties, pays the sum to the thief
 * in one go and then shows the theft.
 */
#include "Game/Fighting/Theft.h"

#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Sound/UnitVoice.h"
#include "Game/Units/Unit.h"
#include "engine/entity/Entity.h"

namespace Game {

namespace {

Utils::CashMachine* CashMachineOf(const xEntity::eEntity* entity) {
    if (!EntityClasses::IsBuilding(entity)) return nullptr;
    const Building* building = Building::FromEntity(entity);
    return building ? building->CashMachine() : nullptr;
}

float Money(const Utils::CashCard* card) { return card ? card->Keeper().Get(TreasureKeeper::MONEY) : 0.0f; }

// Zeroes the balance after reading it, so a keeper reached through two accounts pays once: with
// 500 in it the first call returns 500 and the second 0. A null keeper counts as 0.
float Empty(TreasureKeeper* keeper) {
    if (!keeper) return 0.0f;
    const float money = keeper->Get(TreasureKeeper::MONEY);
    keeper->Set(TreasureKeeper::MONEY, 0.0f);
    return money;
}

}  // namespace

bool EntityHasMoney(const xEntity::eEntity* entity) {
    if (!entity) return false;
    if (EntityClasses::IsUnit(entity)) {
        const Unit* unit = Unit::FromEntity(entity);
        return unit && (Money(unit->TaxCard()) > 0.0f || Money(unit->PersonalCard()) > 0.0f);
    }
    const Utils::CashMachine* machine = CashMachineOf(entity);
    if (!machine) return false;
    for (int account = 0; account < Utils::CashMachine::KIND_COUNT; ++account)
        if (const TreasureKeeper* keeper = machine->GetAccount(account); keeper && keeper->Get(TreasureKeeper::MONEY) > 0.0f)
            return true;
    return false;
}

bool TryTheft(xEntity::eEntity* thief, xEntity::eEntity* victim) {
    // A thief without cards to take the loot would make the money vanish: it steals nothing.
    Unit* receiver = Unit::FromEntity(thief);
    // Both are checked before anything is emptied, because from then on the money exists only in
    // the local sum until AddMoney.
    if (!receiver || !victim) return false;
    float loot = 0.0f;
    if (EntityClasses::IsUnit(victim)) {
        const Unit* unit = Unit::FromEntity(victim);
        if (!unit) return false;
        for (Utils::CashCard* card : {unit->TaxCard(), unit->PersonalCard()})
            if (card) loot += Empty(&card->Keeper());
    } else {
        Utils::CashMachine* machine = CashMachineOf(victim);
        if (!machine) return false;
        for (int account = 0; account < Utils::CashMachine::KIND_COUNT; ++account) loot += Empty(machine->GetAccount(account));
    }
    // Cards of 30 and 20 make a loot of 50; a loot of 0 ends here, without voice or effect.
    if (!(loot > 0.0f)) return false;
    receiver->AddMoney(loot);
    Sound::NotifyPlayerUnitVoice(thief, eTag("theft"));
    SpawnLinkedOnBone(thief, eTag("head_fx_point"), xEntity::xRaw::eId("theft"), true, false);
    return true;
}

}  // namespace Game
