/*
 * Tracks which emotion an entity shows and since when. Writers go through Find, which turns the
 * shared instance into null so that it is never modified, while readers use Of and can get that
 * instance. Set maintains the three fields together; saving covers the current emotion alone,
 * whereas MakeInstance copies all of them.
 */
#include "Game/EntityExtenders/EmotionsManager.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

EmotionsManager& EmotionsManager::SharedDefault() {
    static EmotionsManager shared;
    return shared;
}

EmotionsManager* EmotionsManager::Find(const xEntity::eEntity* entity) {
    EmotionsManager* own = Utility::FindProperty<EmotionsManager>(entity);
    return own == &SharedDefault() ? nullptr : own;
}

const EmotionsManager& EmotionsManager::Of(const xEntity::eEntity* entity) { return *Utility::GetProperty<EmotionsManager>(entity); }

void EmotionsManager::Set(const eTag& emotion, float nowSeconds) {
    const eTag old = m_current;
    // An empty tag is never remembered, so after a clear the emotion before it is still there to
    // compare with.
    if (!old.empty()) m_previous = old;
    // m_previous is already updated here, so attack at 10 s, fear at 12 s and attack at 14 s each
    // restart the time.
    if (!(emotion == old) && !(emotion == m_previous)) m_startTime = nowSeconds;
    m_current = emotion;
}

const xEntity::eProperty::eIR_Info& EmotionsManager::IR_Info() const { return Utility::PropertyRecord<EmotionsManager>(); }

void EmotionsManager::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    // Without the key m_current keeps the value it had before the load.
    if (cursor.Accept("emotion")) it.reader >> m_current;
    xEntity::eProperty::LoadIt(it);
}

void EmotionsManager::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eProperty::Store(writer, prototype);
    if (!(m_current == SharedDefault().m_current)) writer["emotion"] << m_current << xIo::xSdl::endl;
}

void EmotionsManager::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eProperty::MakeInstance(prototype, flags);
    if (const auto* source = dynamic_cast<const EmotionsManager*>(prototype); source && source != this) {
        m_current = source->m_current;
        m_previous = source->m_previous;
        m_startTime = source->m_startTime;
    }
}

eResource* EmotionsManager::NewObject(unsigned long) const { return new EmotionsManager; }

}  // namespace Game::AI
