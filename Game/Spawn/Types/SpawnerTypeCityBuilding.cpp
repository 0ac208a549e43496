/*
 * Creates one building of the raw type at a position its caller has picked, turned by a random
 * angle and given to a chosen kingdom. DDA_Handle exchanges the settings that Spawn then reads;
 * the clearance is only exchanged here. A null from Spawn means no spawner, no kingdom or no
 * entity, and CreateExecutor supplies the executor that runs such a program.
 */
#include "Game/Spawn/Types/SpawnerTypeCityBuilding.h"

#include <cmath>

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/SceneExtenders/TagsCollection.h"
#include "Game/Spawn/Executors/CitySpawnProgramExecutor.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/core/Random.h"
#include "engine/dda/Exchange.h"
#include "engine/dda/ExchangeWithin.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/scene/Scene.h"

namespace Game {

void SpawnerTypeCityBuilding::DDA_Handle() {
    m_prerequsities.DDA_Handle();
    if (xDda::Exchange("tag", m_tag) && !m_tag.empty())
        if (TagsCollection* tags = TagsCollection::Get()) tags->AddTag(eTag(m_tag));
    string raw = GetRawId().Text();
    xDda::eValueInfo buildings;
    buildings.browse = &Utility::GetRawBuildings;
    if (xDda::Exchange("raw", raw, buildings)) SetRawId(xEntity::xRaw::eId(raw));
    xDda::Exchange("Rand turn", m_randTurn);
    m_nationality.DDA_Handle();
    // The place search's clearance: a length of the world.
    constexpr float WIDTH = 2.0f * xIo::xSdl::eReader::WORLD_BOUND;
    xDda::ExchangeWithin("Remoutness", m_remoteness, -WIDTH, WIDTH);
}

xEntity::eEntity* SpawnerTypeCityBuilding::Spawn(xEntity::eEntity* spawner, const Vec3& position) {
    if (!spawner) return nullptr;
    const float r = static_cast<float>(xRnd::randomizer->Next());
    // The draw is scaled linearly: r = 0 gives the full m_randTurn, r = 8388608 gives 0, and
    // larger draws turn the other way. With m_randTurn = 90 and r = 4194304 the turn is 45
    // degrees, converted to radians for cos and sin.
    const float turn = (m_randTurn - m_randTurn * r * (1.0f / 8388608.0f)) * (3.14159265358979f / 180.0f);
    const Vec3& forward = spawner->Forward();
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    const Vec3 direction(c * forward.x - s * forward.y, s * forward.x + c * forward.y, 0.0f);
    const KingdomDescriptor kingdom = m_nationality.Choose(spawner, GetRawId());
    // The random draw is already made, so a failed kingdom choice still advances the generator.
    if (kingdom.GetName().empty()) return nullptr;
    xEntity::eEntity* entity = xEntity::eSpawn(GetRawId()).Position(position).Manager(0).Direction(direction).Entity();
    if (!entity) return nullptr;
    if (EntityNationality* nationality = EntityNationality::Find(entity)) nationality->SetFatherland(kingdom);
    Health* health = FindExtender<Health>(entity);
    Building* building = Building::FromEntity(entity);
    if (health && building) {
        // The building updates once before its maximum health is read and once more after the
        // health is set.
        building->Quant();
        health->SetValue(health->GetMax());
        building->Quant();
    }
    return entity;
}

std::unique_ptr<SpawnProgramExecutor> SpawnerTypeCityBuilding::CreateExecutor(xEntity::eEntity* spawner, const eTag& tag,
                                                                              SpawnProgramCollectionBase* collection) {
    auto executor = std::make_unique<CitySpawnProgramExecutor>();
    executor->Init(tag, spawner, collection);
    return executor;
}

}  // namespace Game
