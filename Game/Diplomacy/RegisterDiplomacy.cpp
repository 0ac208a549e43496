/*
 * Connects the diplomacy to the rest of the game. The kingdoms code gets four function pointers,
 * each of which looks up the current scene's diplomacy when it is called. Without a diplomacy, the
 * check, the addition and the removal do nothing.
 */
#include "Game/Diplomacy/RegisterDiplomacy.h"

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Diplomacy/DiplomacyCommands.h"
#include "Game/Diplomacy/PlayerDiplomacy.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/KingdomRelations.h"
#include "engine/script/Base.h"
#include "engine/script/Console.h"

namespace Game {

namespace {

// What the kingdoms ask of the scene's diplomacy as kingdoms come and go.
void CheckKingdomJoins(const KingdomDescriptor& kingdom) {
    if (const Diplomacy::Diplomacy* diplomacy = Diplomacy::Diplomacy::Get()) diplomacy->CheckCanAdd(kingdom);
}

void KingdomJoins(const KingdomDescriptor& kingdom) {
    if (Diplomacy::Diplomacy* diplomacy = Diplomacy::Diplomacy::Get()) diplomacy->AddKingdom(kingdom);
}

void KingdomLeaves(const KingdomDescriptor& kingdom) {
    if (Diplomacy::Diplomacy* diplomacy = Diplomacy::Diplomacy::Get()) diplomacy->RemoveKingdom(kingdom);
}

// Turns the exception into a false result and leaves relation as it was. A scene without diplomacy
// ends here too, since GetRelation throws the same exception for it.
bool RelationOfKingdoms(const KingdomDescriptor& a, const KingdomDescriptor& b, int& relation) {
    try {
        relation = Diplomacy::GetRelation(a, b).value;
        return true;
    } catch (const Diplomacy::EKingdomNotFound&) {
        return false;
    }
}

}  // namespace

void RegisterDiplomacy() {
    Utility::RegisterSceneExtender<Diplomacy::Diplomacy>(1);
    // The first three functions share one signature, so swapping them would still compile.
    SetKingdomRelations({&CheckKingdomJoins, &KingdomJoins, &KingdomLeaves, &RelationOfKingdoms});
    xConsole::StaticBase().AtomRegister("zqDumpDiplomacy",
                                        []() -> xScript::eAtom* { return new Diplomacy::eAtom_zqDumpDiplomacy; });
    Diplomacy::RegisterDiplomacyEditor();
}

}  // namespace Game
