/*
 * Counts days of game time on one timer that is armed, runs out and is armed again. Quant does
 * both: with no due moment it sets one from the current day length, and once the game clock
 * reaches it, the number goes up and the event is sent. Store and LoadIt carry both values, so a
 * loaded mission resumes mid-day.
 */
#include "Game/SceneExtenders/DaysCounter.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Utility/TimerPeriod.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/core/SetRegistry.h"
#include "engine/io/Sdl/QuantTimerIO.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

xSet::eFloat* g_dayLength = nullptr;

}  // namespace

xSet::eFloat& DaysCounter::RegisterDayLength() {
    g_dayLength = &xSet::RegisterFloat(LONG_DAY, 20.0f, "The length of a day in seconds of game time");
    RefuseChangesInMultiplayer(*g_dayLength);
    return *g_dayLength;
}

DaysCounter* DaysCounter::Get() { return Utility::FindSceneExtender<DaysCounter>(); }

const xScene::eExtender::eIR_Info& DaysCounter::E_StaticInfo() const { return Utility::SceneExtenderRecord<DaysCounter>(); }

void DaysCounter::Quant(unsigned) {
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene || !scene->GameMode()) return;
    if (m_timer.Due() == 0) {
        const float length = g_dayLength ? g_dayLength->Get() : 20.0f;
        uint32_t due = 0;
        // A refused length leaves the timer unarmed, so each later quant tries again. Armed at
        // 5000 ms with length 20, the day ends at the first quant at or past 25000 ms.
        if (!Utility::TimerDue(eQuantImpl::current, length, LONG_DAY, m_refused, due)) {
            m_refused = true;
            return;
        }
        m_refused = false;
        m_timer.SetDue(due);
    }
    if (m_timer.Due() != 0 && eQuantImpl::current >= m_timer.Due()) {
        m_timer.Stop();
        // Raised before the event goes out, so a handler that calls GetDaysCount reads the same
        // number as the event carries.
        ++m_daysCount;
        eEvent(EV_NEW_DAY, new NewDayEventData(m_daysCount)).Send();
    }
}

void DaysCounter::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xScene::eExtender::Store(writer, prototype);
    writer["timer"] << m_timer << xIo::xSdl::endl;
    writer["days_count"] << m_daysCount << xIo::xSdl::endl;
}

void DaysCounter::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("timer"))
        it.reader >> m_timer;
    else if (cursor.Accept("days_count"))
        it.reader >> m_daysCount;
    xScene::eExtender::LoadIt(it);
}

}  // namespace Game
