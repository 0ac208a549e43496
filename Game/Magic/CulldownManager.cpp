/*
 * Keeps a start time and a duration for each cool-down and works out the time left from the game
 * clock when asked. Start chooses which pair to set, m_shared for a special spell and otherwise an
 * entry of m_spells, and the queries and Store all go through Remaining. An entry stays in the
 * list after it has run out. Store writes only the time left, which LoadIt turns into a new pair
 * that begins at the current time.
 */
#include "Game/Magic/CulldownManager.h"

#include <algorithm>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Magic/Spells.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Units.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Magic {

// With start 10 and duration 5, now = 12 gives 3 and now = 15 gives 0. A now before the start, say
// 8, would give 7; the clamp holds it at 5.
float SpellCulldown::Remaining(float now) const {
    const float elapsed = now - start;
    return duration > elapsed ? std::clamp(duration - elapsed, 0.0f, duration) : 0.0f;
}

CulldownManager* CulldownManager::Get() { return Utility::FindSceneExtender<CulldownManager>(); }

const xScene::eExtender::eIR_Info& CulldownManager::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<CulldownManager>();
}

float CulldownManager::Now() { return xUnits::ToSecond(eQuantImpl::current); }

// The duration is cleared as well, because Start keeps the longer of it and the new one.
void CulldownManager::Init() {
    m_shared.start = 0.0f;
    m_shared.duration = 0.0f;
}

void CulldownManager::Start(eTag spell) {
    const Spell* record = FindSpell(spell);
    if (!record || !(record->culldownTime > EPSILON)) return;
    if (record->special) {
        m_shared.start = Now();
        // After a 10 s cool-down, a special spell of 4 s cools for 10 s again, even if the first
        // has already run out.
        m_shared.duration = std::max(m_shared.duration, record->culldownTime);
        return;
    }
    SpellCulldown& entry = FindOrAdd(spell);
    entry.start = Now();
    entry.duration = record->culldownTime;
}

SpellCulldown& CulldownManager::FindOrAdd(eTag spell) {
    for (SpellCulldown& entry : m_spells)
        if (entry.spell == spell) return entry;
    return m_spells.Add({spell, Now(), 0.0f});
}

const SpellCulldown* CulldownManager::Find(eTag spell) const {
    for (const SpellCulldown& entry : m_spells)
        if (entry.spell == spell) return &entry;
    return nullptr;
}

float CulldownManager::GetCulldownFraction(eTag spell) {
    const SpellCulldown* read = nullptr;
    if (spell == eTag::ZERO) {
        read = &m_shared;
    } else if (const Spell* record = FindSpell(spell); record && record->culldownTime > EPSILON) {
        read = record->special ? &m_shared : Find(spell);
    }
    // The shared duration is 0 until a special spell starts it, so this also prevents a division
    // by zero.
    if (!read || !(read->duration > EPSILON)) return 0.0f;
    return read->Remaining(Now()) / read->duration;
}

bool CulldownManager::IsSharedCulldownRunning() const { return m_shared.Remaining(Now()) > EPSILON; }

// Entries that have run out are still listed, so each one's time is checked, not the count.
bool CulldownManager::IsAnyCulldownRunning() const {
    const float now = Now();
    return std::any_of(m_spells.begin(), m_spells.end(), [&](const SpellCulldown& entry) { return entry.Remaining(now) > EPSILON; });
}

void CulldownManager::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xScene::eExtender::Store(writer, prototype);
    const float now = Now();
    if (IsSharedCulldownRunning()) writer["culldown"] << m_shared.Remaining(now) << xIo::xSdl::endl;
    for (const SpellCulldown& entry : m_spells) {
        const float remaining = entry.Remaining(now);
        if (remaining > EPSILON) writer["spell_culldown"] << entry.spell.str() << remaining << xIo::xSdl::endl;
    }
}

void CulldownManager::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named() && it.Token() == "culldown") {
        it.consumed = 1;
        m_shared.start = Now();
        m_shared.duration = Utility::ReadFiniteFloat(it.reader, "culldown");
    } else if (it.Named() && it.Token() == "spell_culldown") {
        it.consumed = 1;
        // Name and time are two values of one element; both are read before the table is asked, so
        // an unknown spell's element is used up too.
        it.reader.ListItem();
        const eTag spell(it.reader.GetString());
        const float remaining = Utility::ReadFiniteFloat(it.reader, "spell_culldown");
        // Only a spell of the table has a cool-down to resume; so the list never holds more names
        // than the table, and a save cannot fill it with names that would leave no room for a cast.
        if (FindSpell(spell)) {
            SpellCulldown& entry = FindOrAdd(spell);
            entry.start = Now();
            entry.duration = remaining;
        }
    }
    xScene::eExtender::LoadIt(it);
}

}  // namespace Game::Magic
