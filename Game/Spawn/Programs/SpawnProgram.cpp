/*
 * Holds the settings of one spawn program and hands the actual spawning to the selected spawn type
 * object. The page exchange or SetCountText takes the count as text, ParseCount turns it into two
 * bounds, and RollCount draws a number from those bounds for a period. Checks, executors and
 * spawning go through GetSpawnType, which may give null, so each of them has an answer for a
 * program without a type. SpawnAt and SpawnFromSpawner add the program's gold once the type has
 * made an entity.
 */
#include "Game/Spawn/Programs/SpawnProgram.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Kingdoms/TreasureKeeperExtender.h"
#include "Game/Spawn/Executors/SpawnProgramExecutor.h"
#include "Game/Spawn/Types/SpawnerTypeCityBuilding.h"
#include "Game/Spawn/Types/SpawnerTypeUnit.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/DDATemplatedParam.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/EnumWithNames.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/dda/Context.h"
#include "engine/dda/Exchange.h"
#include "engine/io/Sdl/Reader.h"

namespace Game {

namespace {

const xEnumWithNames::ePair SPAWN_TYPE_NAMES[] = {{"units", SpawnProgram::TYPE_UNITS}, {"buildings", SpawnProgram::TYPE_BUILDINGS}, {nullptr, 0}};

// GetSpawnTypeId returns a reference, so the empty id it gives without a type must outlive the
// call.
const xEntity::xRaw::eId& NoSpawnTypeId() {
    static const xEntity::xRaw::eId none;
    return none;
}

// One whole integer of the text (blanks around it allowed); anything else is refused.
int CountBound(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must end exactly where the text ends: "7x" and "7 9" both stop early and are
    // refused, although a 7 was read.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + string(text) + "\" is not an integer");
    // Keeping both bounds within 1000 of zero limits the spread in RollCount to 2000.
    if (value < -SpawnProgram::MAX_COUNT || value > SpawnProgram::MAX_COUNT)
        throw std::invalid_argument("\"" + string(text) + "\" lies outside -" + std::to_string(SpawnProgram::MAX_COUNT) + ".." +
                                    std::to_string(SpawnProgram::MAX_COUNT));
    return value;
}

// The max count as the page hands it in: one outside 0..MAX_COUNT is a format error naming the
// file when a stored program is read, and refused on the console when edited.
void TakeMaxCount(int value, int& field) {
    // Zero is accepted; a refused value leaves the field as it was.
    if (value >= 0 && value <= SpawnProgram::MAX_COUNT) {
        field = value;
        return;
    }
    const std::string fault = "spawn program <max count> " + std::to_string(value) + " lies outside 0.." + std::to_string(SpawnProgram::MAX_COUNT);
    const xDda::eContext* context = xDda::eContext::current;
    if (context && context->Kind() == xDda::REQUEST_LOAD && context->Reader()) context->Reader()->Fail(fault);
    xConsole::eWriter(xConsole::MODE_ERROR) << fault << xConsole::endl;
}

}  // namespace

SpawnProgram::SpawnProgram() {
    // Slot 2 gets no object, so GetSpawnType gives null for it just as for an index outside the
    // slots.
    m_types[TYPE_UNITS] = std::make_unique<SpawnerTypeUnit>();
    m_types[TYPE_BUILDINGS] = std::make_unique<SpawnerTypeCityBuilding>();
}

// Defined here because the header only forward-declares SpawnTypeImp, and destroying the
// unique_ptr members needs the complete type.
SpawnProgram::~SpawnProgram() = default;

SpawnTypeImp* SpawnProgram::GetSpawnType(int index) const {
    return index >= 0 && index < TYPE_SLOTS ? m_types[static_cast<size_t>(index)].get() : nullptr;
}

SpawnTypeImp* SpawnProgram::GetSpawnType() const { return GetSpawnType(m_spawnType); }

void SpawnProgram::DDA_Handle() {
    // The type is exchanged first because it decides which type object handles its part of the
    // page next.
    Utility::ExchangeEnum("spawn type", m_spawnType, SPAWN_TYPE_NAMES);
    if (SpawnTypeImp* type = GetSpawnType()) type->DDA_Handle();
    xDda::Exchange("gold", m_gold);
    const bool countTaken = xDda::Exchange("count", m_countText, xDda::eValueInfo::WithFlag(1, !m_countText.empty()));
    const int kind = xDda::eContext::current ? xDda::eContext::current->Kind() : 0;
    // A load or store parses the text even when the exchange reports nothing taken, so the bounds
    // are brought in line with the text.
    if ((countTaken || kind == xDda::REQUEST_LOAD || kind == xDda::REQUEST_STORE) && !m_countText.empty()) ParseCount();
    xDda::Exchange("spawn time", m_spawnTime);
    // The exchange works on a copy, so a value outside the range never reaches m_maxCount.
    if (int maxCount = m_maxCount; xDda::Exchange("max count", maxCount)) TakeMaxCount(maxCount, m_maxCount);
    xDda::Exchange("First wave", m_firstWave);
}

void SpawnProgram::SetCountText(const string& text) {
    m_countText = text;
    if (!m_countText.empty()) ParseCount();
}

// Splits the text at its first blank. "5" gives the bounds 5 and 0, "3 7" gives 3 and 7, and "3 7
// 9" is refused because the second part, "7 9", is not one integer. A refused text is kept as
// typed, but its bounds become 0 and 0, for which RollCount yields 0.
void SpawnProgram::ParseCount() {
    m_countFirst = 0;
    m_countSecond = 0;
    try {
        const size_t space = m_countText.find(' ');
        m_countFirst = CountBound(std::string_view(m_countText).substr(0, space));
        if (space != string::npos) m_countSecond = CountBound(std::string_view(m_countText).substr(space));
    } catch (const std::exception& error) {
        xConsole::eWriter() << "Error while setting spawn program <count> param. Error message = " << error.what() << xConsole::endl;
        // The first bound may already be set when the second one throws, so both are reset to
        // leave no half-parsed pair.
        m_countFirst = 0;
        m_countSecond = 0;
    }
}

// Equal bounds give exactly that number and take nothing from the randomizer. Otherwise the draw
// excludes the lower bound and includes the upper one, whichever order they come in: 3 and 7 have
// low 3 and spread 4, so the result is 3 + 1 + (0..3), that is 4..7. A single "5" has bounds 5 and
// 0 and draws 1..5.
void SpawnProgram::RollCount(int& first, int& second, int& count) const {
    first = m_countFirst;
    second = m_countSecond;
    if (first == second) {
        count = first;
        return;
    }
    const int low = first < second ? first : second;
    // Never zero here, since equal bounds have returned above; the modulo below depends on that.
    const auto spread = static_cast<uint32_t>(std::abs(static_cast<long long>(first) - second));
    count = low + 1 + static_cast<int>(xRnd::randomizer->Next() % spread);
}

std::unique_ptr<SpawnProgramExecutor> SpawnProgram::CreateExecutor(xEntity::eEntity* spawner, const eTag& tag,
                                                                   SpawnProgramCollectionBase* collection) {
    SpawnTypeImp* type = GetSpawnType();
    return type ? type->CreateExecutor(spawner, tag, collection) : nullptr;
}

bool SpawnProgram::CheckPrerequisites(const xEntity::eEntity* spawner) const {
    const SpawnTypeImp* type = GetSpawnType();
    return type && type->CheckPrerequisites(spawner);
}

const xEntity::xRaw::eId& SpawnProgram::GetSpawnTypeId() const {
    const SpawnTypeImp* type = GetSpawnType();
    return type ? type->GetRawId() : NoSpawnTypeId();
}

bool SpawnProgram::IsPostSpawn() const {
    const SpawnTypeImp* type = GetSpawnType();
    return type && type->IsPostSpawn();
}

void SpawnProgram::PostSpawn(xEntity::eEntity* spawner) {
    // Passes the max count, not a rolled count, so the count text has no effect on this path.
    if (SpawnTypeImp* type = GetSpawnType()) type->PostSpawn(spawner, m_maxCount);
}

xEntity::eEntity* SpawnProgram::SpawnAt(xEntity::eEntity* spawner, const Vec3& position) {
    SpawnTypeImp* type = GetSpawnType();
    xEntity::eEntity* entity = type ? type->Spawn(spawner, position) : nullptr;
    if (!entity) return nullptr;
    // Replaces whatever treasure the entity was made with, unlike SpawnFromSpawner, which only
    // raises the amount.
    if (TreasureKeeper* treasures = TreasureKeeperExtender::GetOrCreate(entity)) *treasures = TreasureKeeper::FromGold(m_gold);
    return entity;
}

xEntity::eEntity* SpawnProgram::SpawnFromSpawner(xEntity::eEntity* spawner) {
    SpawnTypeImp* type = GetSpawnType();
    xEntity::eEntity* entity = type ? type->SpawnFromSpawner(spawner) : nullptr;
    if (!entity) return nullptr;
    const Unit* unit = Unit::FromEntity(entity);
    // An entity that is no unit, or a unit without a personal card, is still returned, just
    // without the gold.
    if (Game::Utils::CashCard* card = unit ? unit->PersonalCard() : nullptr) {
        card->Keeper().SetEnabled(TreasureKeeper::MONEY, true);
        // The purse is topped up, not added to: with 80 gold in the program, a purse of 50 becomes
        // 80 and one of 120 stays 120.
        if (card->Keeper().Get(TreasureKeeper::MONEY) < m_gold) card->Keeper().Set(TreasureKeeper::MONEY, m_gold);
    }
    return entity;
}

}  // namespace Game
