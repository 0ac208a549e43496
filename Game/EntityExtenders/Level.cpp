/*
 * Tracks a unit's level and the experience gathered towards the next one. SetMaxLevel builds a
 * table of costs, and CheckLevelUp spends experience against it. A change is announced as a
 * notification to the owner, and OnNotify answers that code by updating the unit's looks and, for
 * earned levels, playing the effect and voice. The lock stops changes of maximum, level and
 * experience made through these methods, while loading and instancing write the fields directly.
 */
#include "Game/EntityExtenders/Level.h"

#include <algorithm>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/ExtenderSounds.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/EntityExtenders/UnitHooks.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/ToString.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

constexpr const char* LEVEL_SOURCE = "EntityExtenders/Level";
// The kingdom's extender (EntityNationality), known here by its name, and its request to paint
// the entity again in the kingdom's colour (notification 84, NC_RECOLOR).
constexpr const char* NATIONALITY_EXTENDER = "entitynationality";
constexpr unsigned NC_NATIONALITY_RECOLOR = 84;
const xDda::eValueInfo READ_ONLY = xDda::eValueInfo::WithFlag(0, true);

// Built at the first call, so construction does not depend on the order in which static objects of
// other files are initialised.
const eTag& LevelUpEffectPoint() {
    static const eTag point("head_fx_point");
    return point;
}
const xEntity::xRaw::eId& LevelUpEffect() {
    static const xEntity::xRaw::eId effect("hero_levelup");
    return effect;
}
const eTag& LevelUpAsk() {
    static const eTag ask("level_up");
    return ask;
}

// The experience that takes a unit from level i - 1 to i.
float Need(int i) { return static_cast<float>((i + 4) * (i + 4) * 2 + 50); }

}  // namespace

Level* GetLevelExtender(const xEntity::eEntity* entity) {
    return RequireExtender<Level>(entity, LEVEL_SOURCE, 101, MissingExtenderText("Level"));
}

// Gives -1 instead of reporting a missing extender as GetLevelExtender does; callers can use it on
// entities that may have no level.
int Level::GetEntityLevel(const xEntity::eEntity* entity) {
    const Level* level = FindExtender<Level>(entity);
    return level ? level->m_currentLevel : -1;
}

float Level::NeededFor(int level) const { return level >= 0 && level < TableSize() ? m_table[level] : 0.0f; }

// Keeps the table at n + 1 entries, indexed by the level to be reached. For n = 3 it holds 0, 0,
// 122, 148: entries 0 and 1 cost nothing, and Need(2) is 6 * 6 * 2 + 50. An n of -1 leaves it
// empty. The lock also applies while loading, so "locked" read before "maxlevel" keeps the old
// maximum.
void Level::SetMaxLevel(int n) {
    if (m_locked || n > HIGHEST_MAX_LEVEL) return;
    if (n < -1) {
        xDebug::Warning(0, LEVEL_SOURCE, __LINE__, "Invalid max level " + ToString(n) + ", uses: (max level >= -1)");
        return;
    }
    m_maxLevel = n;
    m_table.assign(static_cast<std::size_t>(n + 1), 0.0f);
    for (int i = 2; i <= m_maxLevel; ++i) m_table[i] = Need(i);
}

void Level::AddExperience(float x) {
    if (!TakesExperience()) return;
    m_currentExperience += x;
    CheckLevelUp();
}

// Can climb several levels but announces only the last. With 300 experience at level 1 and a
// maximum of 5, level 2 costs 122 and leaves 178, level 3 costs 148 and leaves 30, which is short
// of the 178 for level 4, so level 3 alone is announced. Experience equal to the cost is enough.
void Level::CheckLevelUp() {
    while (!m_locked) {
        const int next = m_currentLevel + 1;
        // Nothing past the table is read: a level at or above the highest one stops here.
        if (next >= TableSize() || next > m_maxLevel) return;
        const float need = m_table[next];
        if (m_currentExperience < need) return;
        m_currentLevel = next;
        // At the highest level the leftover is dropped, not carried, so the cost need not be
        // subtracted first.
        if (m_currentLevel == m_maxLevel) {
            Announce(true);
            m_currentExperience = 0.0f;
            return;
        }
        m_currentExperience -= need;
        if (m_currentExperience < NeededFor(m_currentLevel + 1)) {
            Announce(true);
            return;
        }
    }
}

void Level::Announce(bool byExperience) {
    xEntity::eEntity* owner = Owner();
    LevelChangedNotify(m_currentLevel, byExperience).Send(owner);
    if (byExperience) eEvent(EV_LEVEL_UP, new LevelUpEventData(owner, m_currentLevel)).Send();
}

// Takes levels from 2 to one below the maximum and ignores others: with a maximum of 10, 9 is
// accepted and 10 is not. It may also lower the level. Gathered experience is lost, and the
// announcement is marked as not earned, so no level-up event follows.
void Level::SetLevel(int level) {
    if (m_locked || level < 2 || level >= m_maxLevel) return;
    m_currentLevel = level;
    m_currentExperience = 0.0f;
    ApplyVisuals();
    Announce(false);
}

float Level::GetProgressPercent() const {
    if (m_currentLevel >= m_maxLevel) return 0.0f;
    // At level 1 with 61 experience the need is 122, giving 50 percent. NeededFor returns 0
    // outside the table, hence the test before dividing.
    const float need = NeededFor(m_currentLevel + 1);
    return need > 0.0f ? m_currentExperience / need * 100.0f : 0.0f;
}

void Level::ApplyVisuals() {
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    const UnitHooks& units = InstalledUnitHooks();
    if (units.dressForLevel && units.dressForLevel(owner, m_lastLevelUpdatedView, m_currentLevel)) {
        // The new pieces take the kingdom's colour: the nationality paints again when asked.
        if (HasNamedExtender(owner, NATIONALITY_EXTENDER)) xEntity::eNotify(NC_NATIONALITY_RECOLOR).Send(owner);
    }
    // Recorded even when no hook is installed or nothing was changed, so the next call passes the
    // hook the level last handled here.
    m_lastLevelUpdatedView = m_currentLevel;
}

void Level::PlayLevelUp() {
    xEntity::eEntity* owner = Owner();
    SpawnLinkedOnBone(owner, LevelUpEffectPoint(), LevelUpEffect(), true, false);
    SoundUnitVoice(owner, LevelUpAsk());
}

void Level::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(NC_LEVEL_CHANGED);
            Notify(xEntity::NC_Spawn::ID);
            break;
        case xEntity::NC_Spawn::ID: ApplyVisuals(); break;
        // A plain notification with this code, not a LevelChangedNotify, still updates the looks
        // but plays no effect or voice.
        case NC_LEVEL_CHANGED: {
            ApplyVisuals();
            const auto* changed = dynamic_cast<const LevelChangedNotify*>(&notify);
            if (changed && changed->byExperience) PlayLevelUp();
            break;
        }
        default: break;
    }
}

void Level::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    // Copies are shown, so the display has no access to the fields themselves; a change goes
    // through the AddExperience function below and its checks.
    int max = m_maxLevel;
    int current = m_currentLevel;
    float experience = m_currentExperience;
    Utility::DDAParamInt("max", &max, READ_ONLY);
    Utility::DDAParamInt("current", &current, READ_ONLY);
    Utility::DDAParamFloat("experience", &experience, READ_ONLY);
    if (xDda::SublevelBegin("Levels points")) {
        for (int i = 2; i <= m_maxLevel && i < TableSize(); ++i) {
            float need = m_table[i];
            Utility::DDAParamFloat(ToString(i), &need, READ_ONLY);
        }
        xDda::SublevelEnd();
    }
    if (!Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("AddExperience", xDda::Type<void>()); function) {
        float gain = 0.0f;
        if (Utility::DDAParamFloat("experience", &gain)) Utility::DDAReadFloat(&gain);
        if (!Utility::DDAFunctionPopContext()) return;
        if (gain < 0.0f)
            xDebug::Warning(0, LEVEL_SOURCE, 159, "Invalid experiens, uses: (experience >= 0.0f)");
        else
            AddExperience(gain);
    }
}

void Level::Load(xIo::xSdl::eReader& reader) {
    xEntity::eExtender::Load(reader);
    // Checked only after the whole block is read, since the keys may come in either order. The
    // level is kept: CheckLevelUp then does nothing and the progress reads 0.
    if (m_maxLevel < m_currentLevel) xDebug::Warning(0, LEVEL_SOURCE, 369, "Invalid: currentLevel > maxLevel.");
}

// The maximum and its table are not written; MakeInstance copies them from the prototype. "locked"
// is a bare key, written only when set, so its absence does not clear a lock copied that way.
void Level::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    const Level* p = Utility::PrototypeAs<Level>(prototype);
    Utility::StoreIfDiffers(writer, "currentlevel", *this, p, &Level::m_currentLevel);
    Utility::StoreIfDiffers(writer, "currentexperience", *this, p, &Level::m_currentExperience);
    if (m_locked) writer["locked"] << xIo::xSdl::endl;
    writer["lastlevelupdatedview"] << m_lastLevelUpdatedView << xIo::xSdl::endl;
}

void Level::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("maxlevel")) {
        // Definitions give it as a float; it is truncated toward zero. Values far out of range
        // are refused by SetMaxLevel either way.
        const float read = Utility::ReadFiniteFloat(it.reader, "maxlevel");
        // Clamped before the cast, because converting a float outside the range of int is
        // undefined. A value of 20.9 becomes 20.
        SetMaxLevel(static_cast<int>(std::clamp(read, -1000.0f, 1000.0f)));
    } else if (cursor.Accept("currentlevel")) {
        int level = 0;
        it.reader >> level;
        if (level < 1) it.reader.Fail("\"currentlevel\" must be 1 or more, found " + ToString(level));
        m_currentLevel = level;
    } else if (cursor.Accept("currentexperiens") || cursor.Accept("currentexperience")) {
        // Both spellings are read, while Store writes only "currentexperience".
        m_currentExperience = Utility::ReadFiniteFloat(it.reader, it.Token());
    } else if (cursor.Accept("lastlevelupdatedview")) {
        it.reader >> m_lastLevelUpdatedView;
    } else if (cursor.Accept("locked")) {
        m_locked = true;
    }
    xEntity::eExtender::LoadIt(it);
}

void Level::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Level* p = Utility::PrototypeAs<Level>(prototype);
    if (!p || p == this) return;
    // Maximum and table are copied together without SetMaxLevel, so they stay in step even if this
    // object is locked.
    m_maxLevel = p->m_maxLevel;
    m_currentLevel = p->m_currentLevel;
    m_lastLevelUpdatedView = p->m_lastLevelUpdatedView;
    m_table = p->m_table;
    m_currentExperience = p->m_currentExperience;
    m_locked = p->m_locked;
}

}  // namespace Game
