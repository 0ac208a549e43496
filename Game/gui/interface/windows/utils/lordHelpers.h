#pragma once
// The lords of the profile in a running mission: what summoning one costs, whether the player can
// pay, which lords may be summoned, spawning one, counting the lords present, and storing the
// heroes back into their records when a mission ends. The lords selection panel, the lord row of
// the lists and the aftermath and save windows call them.
//
// Price: the hire price of the lord's type (gold, for the current player's kingdom) times
// ((level - 1) x "zqLordCostCoefficient_2" + 1) x "zqLordCostCoefficient_1" (both 0.5).
#include <string>
#include <vector>

#include "Game/user/LordRecord.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class KingdomDescriptor;
}

namespace Game::Ui {

static constexpr int kMaxSummonableLords = 28;
static constexpr const char* kLordCostCoefficient1 = "zqLordCostCoefficient_1";
static constexpr const char* kLordCostCoefficient2 = "zqLordCostCoefficient_2";

// The two tunables above (floats, 0.5 each). They price what a summon takes from the treasury, a
// change of the world: simulation tunables (summoning is refused in a multiplayer game anyway).
void RegisterLordTunables();

float GetLordCost(float basePrice, int level);
float GetLordPrice(const LordRecord& lord);
// False without a current kingdom; else whether its gold is at least the price.
bool CanAffordLord(const LordRecord& lord);
// Where the current player's kingdom has the lord of that mission (the id its units carry): among
// its units, in its graveyard, or nowhere (also without a current kingdom). A lord it has, either
// way, is not summoned again.
enum class LordPlace { Absent, Standing, Fallen };
LordPlace KingdomLordPlace(const std::string& mission);
// Appends the lords of the running campaign's entry (of every entry when no campaign runs) whose
// id no unit of the current player's kingdom carries, alive or in the graveyard. Outside a
// campaign the entries together may hold more than 28: the 29th and later are left out, warned.
void CollectSummonableLords(std::vector<LordRecord>& out);
// The kingdom's units that carry a lord id; 0 when the kingdom has no unit list.
int CountKingdomLords(const KingdomDescriptor& kingdom);
// Captures every lord of the current player's kingdom into its record of the running campaign's
// entry. Nothing without a profile, a unit list or a running campaign.
void StoreKingdomLords();
// Spawns a hero of the lord's type at the position, gives the record back to it, and makes it the
// current player's lord (fatherland and lord id). Null when nothing was spawned.
xEntity::eEntity* SpawnLord(const LordRecord& lord, const Vec3& position);
// At the door bone of the building's current level, facing away from the building; a building
// without one is warned ("building without door-p, can not spawn entity at door-p!") and nothing
// is spawned. Null then, and for a null building.
xEntity::eEntity* SpawnLordAtDoor(const LordRecord& lord, xEntity::eEntity* building);
xEntity::eEntity* SpawnLordAtOrigin(const LordRecord& lord);

}  // namespace Game::Ui
