#include "Game/SceneExtenders/InfrequentQuantManager.h"

#include <cmath>
#include <optional>

#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"
#include "engine/core/Event.h"
#include "engine/core/HRTime.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneEvents.h"

namespace Game {
namespace {

InfrequentQuantManager* g_instance = nullptr;

}  // namespace

// --- section -------------------------------------------------------------------------------------

bool InfrequentQuantManager::Section::SamePeriod(float period) const {
    return std::fabs(m_period - period) < PERIOD_TOLERANCE;
}

bool InfrequentQuantManager::Section::Due() {
    if (!m_realTime) return m_gameTimer.Elapsed(m_period);
    const eHRTimeImpl::eTicks now = eHRTimeImpl::Current();
    if (m_realDue == 0) {
        m_realDue = now + eHRTimeImpl::FromSecond(m_period * xRnd::randomizer->Fraction());
        return true;
    }
    if (now < m_realDue) return false;
    m_realDue += eHRTimeImpl::FromSecond(m_period);
    return true;
}

void InfrequentQuantManager::Section::Tick() {
    if (m_members.Empty()) return;
    // The tick's phase draw and everything the members do draw from the clock's generator.
    xRnd::eUseGenerator generator(m_realTime ? xRnd::std : xRnd::synced);
    if (!Due()) return;
    // Last to first, so that a member may leave during its own update. One that makes another
    // member leave shortens the list under the walk: places past the end are passed over.
    for (int i = m_members.Size() - 1; i >= 0; --i) {
        if (i < m_members.Size()) m_members[i]->OnInfrequentQuant();
    }
}

// --- manager -------------------------------------------------------------------------------------

InfrequentQuantManager::InfrequentQuantManager() {
    m_gameTimeSections.reserve(128);
    m_realTimeSections.reserve(32);
    SetHandler(xScene::EV_QUANT, true);
    SetHandler(xScene::EV_FRAME, true);
    SetHandler(xScene::EV_SCENE_READY, true);
}

InfrequentQuantManager::~InfrequentQuantManager() {
    if (g_instance == this) g_instance = nullptr;
}

InfrequentQuantManager* InfrequentQuantManager::Instance() { return g_instance; }

void InfrequentQuantManager::SetInstance(InfrequentQuantManager* manager) { g_instance = manager; }

bool InfrequentQuantManager::Subscribe(InfrequentQuantSubscriber* subscriber, float period, bool realTime) {
    if (!subscriber || subscriber->m_subscribed) return false;
    std::vector<std::unique_ptr<Section>>& sections = SectionsOf(realTime);
    Section* chosen = nullptr;
    for (const std::unique_ptr<Section>& section : sections) {
        const int count = section->GetMembers().Size();
        if (section->SamePeriod(period) && count >= 1 && count < SECTION_CAPACITY) {
            chosen = section.get();
            break;
        }
    }
    if (!chosen) {
        sections.push_back(std::make_unique<Section>(period, realTime));
        chosen = sections.back().get();
    }
    subscriber->m_subscribed = true;
    chosen->GetMembers().Add(subscriber);
    return true;
}

bool InfrequentQuantManager::RemoveFrom(Section& section, InfrequentQuantSubscriber* subscriber) {
    Section::Members& members = section.GetMembers();
    for (int i = 0; i < members.Size(); ++i) {
        if (members[i] != subscriber) continue;
        for (int j = i + 1; j < members.Size(); ++j) members[j - 1] = members[j];
        members.RemoveLast();
        return true;
    }
    return false;
}

bool InfrequentQuantManager::Unsubscribe(InfrequentQuantSubscriber* subscriber) {
    if (!subscriber || !subscriber->m_subscribed) return false;
    subscriber->m_subscribed = false;
    for (bool realTime : {false, true}) {
        for (const std::unique_ptr<Section>& section : SectionsOf(realTime)) {
            if (RemoveFrom(*section, subscriber)) return true;
        }
    }
    return false;
}

bool InfrequentQuantManager::Unsubscribe(InfrequentQuantSubscriber* subscriber, float period, bool realTime) {
    if (!subscriber || !subscriber->m_subscribed) return false;
    // Where it should be first: a section of its period and clock, any of them, not only the
    // first (later sections of the same period hold subscribers too).
    for (const std::unique_ptr<Section>& section : SectionsOf(realTime)) {
        if (section->SamePeriod(period) && RemoveFrom(*section, subscriber)) {
            subscriber->m_subscribed = false;
            return true;
        }
    }
    // Subscribed with another period or clock: it still must not stay behind once it says it left.
    return Unsubscribe(subscriber);
}

int InfrequentQuantManager::SubscribersCount() const {
    int count = 0;
    for (bool realTime : {false, true}) {
        for (const std::unique_ptr<Section>& section : Sections(realTime)) count += section->GetMembers().Size();
    }
    return count;
}

int InfrequentQuantManager::SectionsCount() const { return static_cast<int>(m_gameTimeSections.size()); }

void InfrequentQuantManager::Process(bool realTime) {
    std::vector<std::unique_ptr<Section>>& sections = SectionsOf(realTime);
    for (size_t i = 0; i < sections.size();) {
        if (sections[i]->GetMembers().Empty()) sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
    // A section opened by a member's update waits for the next event of its clock.
    const size_t count = sections.size();
    for (size_t i = 0; i < count; ++i) sections[i]->Tick();
}

void InfrequentQuantManager::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case xScene::EV_QUANT: Process(false); break;
        case xScene::EV_FRAME: Process(true); break;
        case xScene::EV_SCENE_READY:
            for (bool realTime : {false, true}) {
                for (const std::unique_ptr<Section>& section : SectionsOf(realTime)) section->SetGameDue(eQuantImpl::current);
            }
            break;
        default: break;
    }
}

}  // namespace Game
