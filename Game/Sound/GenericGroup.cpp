/*
 * Plays one sound description at its owner, once, looped or again and again by a timer. Load,
 * CopyFrom or the editor supply the description and the timer values; SetOwner starts an untimed
 * sound, and after that Quant keeps things going through Restart, which stops, plays and
 * schedules. The timer lives in m_range, m_rand and m_next, where m_next is the game time of the
 * next start and 0 means that none is planned yet.
 */
#include "Game/Sound/GenericGroup.h"

#include <limits>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Utility/SdlNumbers.h"
#include "Game/Utility/TimerPeriod.h"
#include "engine/core/Format.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Sound {

namespace {

// Takes the editor's value of a float parameter into `field`; true when it changed.
bool EditGenericFloat(const char* name, float& field) {
    float edited = field;
    if (!Utility::DDAParamFloat(name, &edited)) return false;
    Utility::DDAReadFloat(&edited);
    // An unchanged value is not reported, since EditParams restarts or reschedules the sound on a
    // change.
    if (edited == field) return false;
    field = edited;
    return true;
}

}  // namespace

GenericGroup::GenericGroup(const bool* sceneInvalid)
    : SoundGroup(SGK_GENERIC, sceneInvalid), m_desc(std::make_unique<SoundDesc>(nullptr)) {}

GenericGroup::~GenericGroup() {
    // A sound that is not looped is not stopped here, as it ends by itself.
    if (m_desc->Param().looped && m_desc->IsPlaying()) m_desc->Stop();
}

void GenericGroup::Init(const GlobalSoundDesc* global) {
    m_desc = std::make_unique<SoundDesc>(global);
    m_event = 0;
    m_range = -1.0f;
    m_rand = -1.0f;
}

void GenericGroup::PlayAtOwner() {
    if (!SceneInvalid() && m_owner) m_desc->Play(m_owner->Position(), false);
}

void GenericGroup::Play(int, bool) { PlayAtOwner(); }

void GenericGroup::Stop(int) { m_desc->Stop(); }

void GenericGroup::UpdatePositions() {
    if (!SceneInvalid() && m_owner) m_desc->UpdatePosition(m_owner->Position());
}

void GenericGroup::SetOwner(xEntity::eEntity* owner) {
    const xEntity::eEntity* before = m_owner;
    m_owner = owner;
    // The test is for having had no owner before, so passing from one owner straight to another
    // plays nothing, while clearing the owner and setting one again does play.
    if (owner && !before && !TimerActive()) PlayAtOwner();
}

void GenericGroup::Schedule() {
    float extra = 0.0f;
    // Scales the draw to a part of m_rand: a draw of 50000 with m_rand at 4 adds 2 seconds to the
    // period.
    if (m_rand > 0.0f) extra = static_cast<float>(xRnd::std.Rand(100000)) * m_rand * 0.00001f;
    // A period the game clock cannot reach (reported by the timer) never comes round: the sound is
    // not started again by the timer.
    if (!Utility::TimerDue(eQuantImpl::current, m_range + extra, "sound group", false, m_next))
        m_next = std::numeric_limits<uint32_t>::max();
}

// Mirrors the cases in which Quant has work to do; an untimed sound that is not looped needs no
// quants.
bool GenericGroup::NeedsQuant() const { return TimerActive() || (m_desc->Param().looped && !m_desc->IsPlaying()); }

void GenericGroup::Restart() {
    // The old sound is stopped before the new one starts, so the two do not overlap.
    m_desc->Stop();
    PlayAtOwner();
    Schedule();
}

void GenericGroup::Quant() {
    const bool stoppedLoop = m_desc->Param().looped && !m_desc->IsPlaying();
    // Without a timer m_next is not looked at; a loop that has stopped is the sole reason to
    // restart.
    if (!TimerActive()) {
        if (stoppedLoop) Restart();
        return;
    }
    // Nothing is planned yet, for example after SetTimer on a new group, so the first quant starts
    // the sound at once.
    if (m_next == 0) {
        Restart();
    } else if (eQuantImpl::current >= m_next) {
        m_next = 0;
        Restart();
    } else if (stoppedLoop) {
        // A loop that ended before its period ran out starts again now, and Restart counts a new
        // period from this moment.
        Restart();
    }
}

void GenericGroup::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        Utility::SdlBlockCursor cursor(it);
        if (cursor.Accept("desc")) {
            m_desc->LoadDesc(it.reader);
        } else if (cursor.Accept("timer")) {
            it.reader.Walk([&](xIo::xSdl::eReaderIterator& entry) {
                Utility::SdlBlockCursor item(entry);
                if (item.Accept("range")) {
                    const float range = Utility::ReadFiniteFloat(entry.reader, "range");
                    if (range >= 0.0f) m_range = range;
                } else if (item.Accept("rand")) {
                    const float rand = Utility::ReadFiniteFloat(entry.reader, "rand");
                    if (rand >= 0.0f) m_rand = rand;
                }
            });
        }
    });
    // Scheduling waits until the walk is over because it needs both range and rand. The sound is
    // then silenced, so the first start comes after one full period and not straight after
    // loading.
    if (TimerActive()) {
        Schedule();
        m_desc->Stop();
    }
}

void GenericGroup::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    m_desc->Save(writer);
    if (!TimerActive()) return;
    writer.begb("timer") << endl;
    writer["range"] << m_range << endl;
    // A rand that was never set is written as -1, which Load ignores, so a new group reads back
    // the same state.
    writer["rand"] << m_rand << endl;
    writer.endbl();
}

void GenericGroup::CopyFrom(const SoundGroup& other) {
    const auto* generic = dynamic_cast<const GenericGroup*>(&other);
    if (!generic || generic == this) return;
    m_desc = std::make_unique<SoundDesc>(*generic->m_desc);
    // A negative value means not set in the source and leaves this group's own value alone. Owner
    // and next start are not copied.
    if (generic->m_range >= 0.0f) m_range = generic->m_range;
    if (generic->m_rand >= 0.0f) m_rand = generic->m_rand;
}

bool GenericGroup::EditParams() {
    if (!xDda::SublevelBegin(GetKindName(m_kind))) return false;
    bool changed = m_desc->EditParams();
    // The |= evaluates its right side even when something has already changed, so each parameter
    // is offered on every pass.
    changed |= EditGenericFloat("period", m_range);
    changed |= EditGenericFloat("perio random", m_rand);
    xDda::SublevelEnd();
    if (changed) {
        if (TimerActive()) {
            // With a timer just the next start moves and a sound now playing goes on; without one
            // the sound is replayed so that the edit can be heard.
            Schedule();
        } else {
            m_desc->Stop();
            PlayAtOwner();
        }
    }
    return changed;
}

void GenericGroup::GetDebugText(std::string& out) const {
    if (SceneInvalid()) return;
    out += std::string("\n [") + GetKindName(m_kind) + "] \n  ";
    m_desc->GetDebugText(out);
    const uint32_t now = eQuantImpl::current;
    // Requiring m_next to be later than now also keeps the unsigned subtraction below from
    // wrapping. With m_next at 12500 and now at 10000, "left" shows 2.50.
    if (TimerActive() && m_next != 0 && m_next > now) {
        out += "\n  [TIMER ACTIVE] ";
        out += format("period %.2f ", m_range).str();
        out += format("rand %.2f ", m_rand).str();
        out += format("left %.2f", static_cast<float>(m_next - now) / 1000.0f).str();
    } else {
        out += "\n  [TIMER NOT active] ";
        out += format("period %.2f ", m_range).str();
        out += format("rand %.2f", m_rand).str();
    }
}

}  // namespace Game::Sound
