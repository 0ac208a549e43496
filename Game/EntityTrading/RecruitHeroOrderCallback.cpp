/*
 * Carries out a hero recruitment order by spawning the bought unit at the guild, placing it in the
 * world and binding it to the guild. Process drives all of it, working on the guild reference held
 * by the base callback and leaving the hero's final position there. Save and Load carry only the
 * guild link, so a reloaded order can still be processed.
 */
#include "Game/EntityTrading/RecruitHeroOrderCallback.h"

#include "GUI/SystemLevel/Interfaces/SoundManagerInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "Game/Buildings/DoorPoint.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/DeliveryHelpers.h"
#include "Game/EntityTrading/KeyedBlocks.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Units/Unit.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

namespace {

// The current player's kingdom is the hero's.
bool IsCurrentPlayersHero(const xEntity::eEntity* hero) {
    // A hero without a nationality or fatherland, or a moment without a current player or kingdom,
    // counts as not the player's.
    const EntityNationality* nationality = EntityNationality::Find(hero);
    const PlayerManager* players = PlayerManager::Get();
    const Kingdom* current = players ? players->GetCurrentKingdom() : nullptr;
    return nationality && nationality->HasFatherland() && current &&
           current->GetDescriptor().GetName() == nationality->GetFatherland().GetName();
}

}  // namespace

bool RecruitHeroOrderCallback::Process(Commodity* commodity) {
    const CommodityUnit* unit = CommodityUnit::Cast(commodity);
    if (!unit) {
        DeliveryError("Can't process recruit hero trade order. Commodity unit expected but " + KindNameOf(commodity) + " found");
        return false;
    }
    // The guild may be gone by now. The hero is then still spawned, at the default-constructed
    // position, and the kingdom and owner steps have no guild to draw on.
    xEntity::eEntity* guild = m_guild.Get();
    Vec3 position;
    if (const xBone::eBone* door = GetDoorPointBone(guild)) position = door->WorldPosition();
    else if (guild) position = guild->Position();
    xEntity::eEntity* hero = SpawnBought(unit->GetEntityType().Text(), guild, position, nullptr);
    if (!hero) return false;
    // Without a guild both points passed are the same one.
    AI::eIMover::PlaceEntity(hero, position, guild ? guild->Position() : position);
    // Read back from the hero after placing, so it records where he stands and not the point that
    // was asked for.
    m_position = hero->Position();
    GiveGuildKingdom(guild, hero);
    if (guild) Unit::SetOwnerBuilding(hero, guild);
    if (GUI::SoundManagerInterface* sounds = GUI::System::GetSoundManager(); sounds && IsCurrentPlayersHero(hero))
        sounds->PlaySound("unit_recruted");
    return true;
}

void RecruitHeroOrderCallback::Save(xIo::xSdl::eWriter& writer) const { Utility::StoreEntityId(writer, "guild", m_guild.Get()); }

void RecruitHeroOrderCallback::Load(xIo::xSdl::eReader& reader) {
    // Keys other than "guild" are ignored.
    ForEachKeyedBlock(reader, [&](const std::string& key) {
        if (key == "guild") Utility::ReadEntityLink(reader, m_guild);
    });
}

}  // namespace Game::Trading
