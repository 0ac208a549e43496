/*
 * Makes units speak: a request for a kind of speech becomes a queued sound that plays at the unit
 * after a random pause. Init fills the two kind lists and loads a table with a cell for each pair
 * of unit kind and ask kind. Ask filters requests by camera distance, chance, skip counter and
 * what is already queued; Quant starts the sounds that are due, moves them with their actors and
 * removes finished entries. The queue holds actor ids instead of pointers, so an actor may vanish
 * while its ask waits.
 */
#include "Game/Sound/AskManager.h"

#include <algorithm>
#include <exception>

#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Sound/GlobalSoundDesc.h"
#include "Game/Utility/GameDataTable.h"
#include "Game/Utility/TimerPeriod.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/io/Repository.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sound.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace Game::Sound {

namespace {

// A name's position is its column in the table. ASK_KINDS must equal the number of names: with
// more names this does not compile, and with fewer the rest of the array is null pointers that
// FillKinds would read.
constexpr const char* kAskKindNames[AskManager::ASK_KINDS] = {
    "hero",           "fight",          "level_up",         "pay_duty",
    "collect_duty",   "help",           "theft",            "repair",
    "buying",         "purchase",       "go_safety_building_fear", "go_safety_building_lazy",
    "assign_leader",  "collect_loot",   "search_adventure", "attack_quest",
    "protect_quest",  "explore_quest",  "undergo_treatment",
};

// A name's position is its row in the table, so CELLS must cover the length of this list times
// ASK_KINDS.
constexpr const char* kAskUnitKindNames[] = {
    "taxer", "guard",  "peasant_male", "peasant_female", "caravan", "mage",    "ice_mage",
    "rogue", "hunter", "warrior",      "elf",            "dwarf",   "cleric",  "priest",
    "darkpriest", "paladin", "marksman", "blademaster", "beastmaster",
};

}  // namespace

AskManager* AskManager::Get() { return Utility::FindSceneExtender<AskManager>(); }

const xScene::eExtender::eIR_Info& AskManager::E_StaticInfo() const { return Utility::SceneExtenderRecord<AskManager>(); }

void AskManager::FillKinds() {
    m_askKinds.Clear();
    m_unitKinds.Clear();
    for (const char* name : kAskKindNames) m_askKinds.Add(eTag(name));
    for (const char* name : kAskUnitKindNames) m_unitKinds.Add(eTag(name));
}

void AskManager::Init() {
    FillKinds();
    m_range = 100.0f;
    LoadAsks();
    // Squared once, so that Ask can compare squared distances without a root: 100 becomes 10000.
    // LoadAsks leaves the plain distance, so whoever loads again must square again.
    m_range *= m_range;
}

// Creates all the cells up front, so a kind pair has a cell to index even when no file was read.
void AskManager::ResetTable() {
    m_table.Clear();
    for (int i = 0; i < CELLS; ++i) m_table.Add(Cell());
    m_range = 100.0f;
    m_askRndMinCount = 0;
    m_counterRange = 0;
}

void AskManager::LoadAsks() {
    const std::string file = FILE;
    // A game without the table has units that never speak; that needs no report.
    if (!xIo::xRepository::Exist(file)) {
        ResetTable();
        return;
    }
    TXML::Document document;
    try {
        Utility::LoadGameDataTable(document, file);
        if (!document.GetRootPtr()) throw std::runtime_error(file + ": the document has no root node");
        Utility::WithFileName(file, [&] { LoadAsks(document.GetRoot()); });
    } catch (const std::exception& error) {
        // Nobody speaks: the table keeps its defaults, whose probability is 0.
        ResetTable();
        xConsole::eWriter(3) << "AskManager::LoadAsks can't load \"" << file << "\"" << xConsole::endl;
        xConsole::eWriter(3) << error.what() << xConsole::endl;
    }
}

void AskManager::LoadAsks(const TXML::Node& root) {
    ResetTable();
    // For a load without Init before it: with empty kind lists no node name would match.
    if (m_askKinds.Empty()) FillKinds();
    m_range = root.GetFloat("rangeMax", 100.0f);
    m_askRndMinCount = root.GetInt("askRndMinCount", 0);
    const int maxCount = root.GetInt("askRndMaxCount", 0);
    // Computed wide: the two counts are shipped data and may lie far apart.
    const long long range = static_cast<long long>(maxCount) - m_askRndMinCount;
    // Counts of 3 and 7 give a range of 4. Equal or reversed counts give 0, which makes each new
    // counter the plain minimum. The upper limit keeps the cast to int within range.
    m_counterRange = range >= 1 ? static_cast<int>(std::min<long long>(range, 1 << 30)) : 0;

    const TXML::Node& units = root.FindNode("UnitsAskList");
    for (int u = 0; u < units.GetNodeCount(); ++u) {
        const TXML::Node& unitNode = units.GetNode(u);
        int unit = -1;
        for (int i = 0; i < m_unitKinds.Size() && unit < 0; ++i)
            if (m_unitKinds[i].str() == unitNode.GetName()) unit = i;
        // Nodes with unknown unit names are passed over silently, as are unknown ask names below.
        if (unit < 0) continue;
        for (int a = 0; a < unitNode.GetNodeCount(); ++a) {
            const TXML::Node& askNode = unitNode.GetNode(a);
            if (askNode.GetValueCount() == 0) continue;
            const int ask = AskKindIndex(eTag(askNode.GetName()));
            if (ask < 0) continue;
            Cell& cell = m_table[unit * ASK_KINDS + ask];
            // The cell's own contents serve as defaults, so an attribute left out keeps what
            // ResetTable put there.
            cell.useSkipCounter = askNode.GetBool("use_skip_counter", cell.useSkipCounter);
            cell.prob = askNode.GetFloat("prob", cell.prob);
            cell.minPause = askNode.GetFloat("min_pause", cell.minPause);
            const float maxPause = askNode.GetFloat("max_pause", cell.pauseRange);
            const float pause = maxPause - cell.minPause;
            // Holds the width of the pause, not its maximum; Ask adds a random part of it to the
            // minimum. A width not above MIN_PAUSE, as when the maximum is below the minimum,
            // becomes 0 and the pause is then exactly the minimum.
            cell.pauseRange = pause > MIN_PAUSE ? pause : 0.0f;
            static const char* const VALUE_NAMES[4] = {"val0", "val1", "val2", "val3"};
            for (int v = 0; v < 4; ++v) {
                const std::string value = askNode.GetString(VALUE_NAMES[v], std::string());
                if (!value.empty()) cell.values[v] = eTag(value);
            }
        }
    }
}

int AskManager::AskKindIndex(const eTag& askKind) const {
    for (int i = 0; i < m_askKinds.Size(); ++i)
        if (m_askKinds[i] == askKind) return i;
    return -1;
}

// The first match wins, so for an entity with several of these classes the order of the kind list
// decides which voice it gets.
int AskManager::UnitKindOf(const xEntity::eEntity* entity) const {
    for (int i = 0; i < m_unitKinds.Size(); ++i)
        if (EntityClasses::EntityHasClass(entity, m_unitKinds[i])) return i;
    return -1;
}

// Null when either kind is unknown. The pointer leads into m_table, so it must not be kept across
// a reload.
const AskManager::Cell* AskManager::FindCell(const eTag& unitKind, const eTag& askKind) const {
    const int ask = AskKindIndex(askKind);
    for (int u = 0; u < m_unitKinds.Size(); ++u)
        if (m_unitKinds[u] == unitKind && ask >= 0 && u * ASK_KINDS + ask < m_table.Size()) return &m_table[u * ASK_KINDS + ask];
    return nullptr;
}

int AskManager::CounterOf(uint16_t actor) const {
    for (int i = 0; i < m_counters.Size(); ++i)
        if (m_counters[i].actor == actor) return m_counters[i].counter;
    // Tells an actor without a counter from one whose counter is 0.
    return -1;
}

// Counts one ask of the actor and returns its stored counter less one; Ask treats 1 or more as a
// turn to skip. A stored 3 gives 2, 1 and 0 over three calls: two skips, then a turn to speak, at
// which a new count is drawn. An actor not in the list gets 0 and so may speak at once.
int AskManager::AdvanceCounter(uint16_t actor) {
    int previous = 0;
    for (int i = 0; i < m_counters.Size(); ++i) {
        if (m_counters[i].actor != actor) continue;
        previous = m_counters[i].counter - 1;
        // The entry is taken out here and added again at the end, which keeps the actor that has
        // gone longest without an ask at the front, where a full list drops it.
        m_counters.RemoveAt(i);
        break;
    }
    // A full list gives its oldest counter up: the 101st speaker pushes the first one out.
    if (m_counters.Full()) m_counters.RemoveAt(0);
    long long counter = previous;
    if (previous < 1)
        counter = static_cast<long long>(m_askRndMinCount) +
                  (m_counterRange > 0 ? xRnd::std.Rand(static_cast<uint32_t>(m_counterRange)) : 0);
    // The counter is a byte: a count past 255 stays at 255.
    m_counters.Add({actor, static_cast<uint8_t>(std::clamp<long long>(counter, 0, 255))});
    return previous;
}

void AskManager::Ask(xEntity::eEntity* entity, const eTag& askKind) {
    if (m_table.Empty() || !entity) return;
    const Vec3 offset = entity->Position() - xRender::cameraPerspective.Position();
    // Written as a negation so that a NaN distance or range also ends the request.
    if (!(m_range > offset.Dot(offset))) return;
    const int unit = UnitKindOf(entity);
    const int ask = AskKindIndex(askKind);
    if (unit < 0 || ask < 0) return;
    const Cell& cell = m_table[unit * ASK_KINDS + ask];
    // The comparison is strict, so a probability of 0 stops here even when the draw is 0.
    if (!(cell.prob > xRnd::std.Fraction())) return;

    // Counts up to the last filled value, so gaps take part: with only val0 and val2 filled there
    // are 3 choices, and drawing the empty val1 means silence this time. With none filled there is
    // 1 choice, and the check for an empty sound ends it.
    const uint32_t choices = !cell.values[3].empty() ? 4 : !cell.values[2].empty() ? 3 : !cell.values[1].empty() ? 2 : 1;
    const std::string sound = cell.values[xRnd::std.Rand(choices)].str();
    if (sound.empty()) return;

    const uint16_t actor = entity->ActorId();
    // Moves the counter before the checks below, so an ask dropped by a full queue or as a
    // duplicate still uses up a turn. The counter belongs to the actor and is shared by all its
    // ask kinds, including those that ignore it.
    const int previous = AdvanceCounter(actor);
    if (m_queue.Full()) return;
    if (cell.useSkipCounter && previous >= 1) return;
    // Entries stay in the queue while they play, so a second warrior's "fight" is dropped until
    // the first warrior's has ended.
    for (int i = 0; i < m_queue.Size(); ++i)
        if (m_queue[i].ask == askKind && m_queue[i].unit == m_unitKinds[unit]) return;

    const float pause = cell.minPause + xRnd::std.Fraction() * cell.pauseRange;
    // A pause that is no time to wait (below 0, or past the end of the game clock) speaks at once.
    uint32_t start = eQuantImpl::current;
    Utility::TimerDue(eQuantImpl::current, pause, "ask pause", true, start);
    QueuedAsk queued;
    // 0 means "started": an ask due at the very first moment of the game waits one millisecond.
    queued.start = std::max<uint32_t>(start, 1);
    queued.actor = actor;
    queued.ask = askKind;
    queued.unit = m_unitKinds[unit];
    queued.sound = sound;
    m_queue.Add(std::move(queued));
}

void AskManager::Quant(unsigned) {
    const uint32_t now = eQuantImpl::current;
    xScene::eScene* scene = xScene::eScene::the;
    for (int i = 0; i < m_queue.Size();) {
        QueuedAsk& queued = m_queue[i];
        xEntity::eEntity* actor = scene ? scene->FindActor(queued.actor) : nullptr;
        // An entry first waits (start not 0, handle -1), then plays (handle set). The branches
        // that keep it step i and continue; whatever falls out of this chain is removed below.
        if (queued.handle != -1) {
            if (actor && xScene::xSound::IsPlaying(queued.handle)) {
                xScene::xSound::UpdatePosition(queued.handle, actor->Position());
                ++i;
                continue;
            }
        } else if (queued.start != 0 && now >= queued.start) {
            queued.start = 0;
            // The start has just been cleared, so an ask whose actor is gone or whose sound does
            // not start is dropped without another try.
            if (actor) {
                queued.handle = xScene::xSound::Start(GlobalSoundDesc::SoundPath(queued.sound), actor->Position(), false);
                if (queued.handle != -1) {
                    ++i;
                    continue;
                }
            }
        } else if (queued.start != 0) {
            ++i;
            continue;
        }
        // A handle is still set here when the sound has ended or its actor has left the scene;
        // stopping it keeps a voice from going on without its speaker.
        if (queued.handle != -1) xScene::xSound::Stop(queued.handle, true);
        // The last entry fills the gap and i stays where it is, so the moved entry is handled in
        // this same quant. Removing entry 1 of 4 brings entry 3 to place 1. The check avoids
        // moving an entry onto itself.
        if (i != m_queue.Size() - 1) m_queue[i] = std::move(m_queue[m_queue.Size() - 1]);
        m_queue.RemoveLast();
    }
}

}  // namespace Game::Sound
