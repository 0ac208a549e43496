/*
 * Carries a loot entity from its opening to its removal. Open does the work that happens once: it
 * drops the loot class, sends the event, starts the animation and the sound, and sets the vanish
 * timer. OnNotify then calls Vanish at each quant, which waits for that timer and lowers the
 * owner's opacity until the entity is deleted. The opened flag and the timer are saved together,
 * so a loaded loot goes on towards the same due moment.
 */
#include "Game/EntityExtenders/LootPickup.h"

#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/ExtenderSounds.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Utility/SdlNumbers.h"
#include "Game/Utility/TimerPeriod.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Animation.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Opacity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/QuantTimerIO.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

LootPickup* LootPickup::Find(const xEntity::eEntity* entity) { return FindExtender<LootPickup>(entity); }

void LootPickup::Open() {
    if (m_opened) {
        xDebug::Warning(0, "LootPickup", 85, "Can't LootPickup::Open: it's already opened");
        return;
    }
    // The flag is set before any call to other code, so a call back into Open ends at the warning
    // above.
    m_opened = true;
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    // The class is removed before the event is sent, so a receiver sees an entity that is no
    // longer loot. Without a class extender no event is sent, but the animation, timer and sound
    // still follow.
    if (EntityClasses* classes = FindExtender<EntityClasses>(owner)) {
        classes->RemoveClass(eTag(LOOT_CLASS));
        eEvent(EV_LOOT_OPENED, new xEntity::eEntityEventData(owner)).Send();
    }
    if (xBone::eAnimationSystem* animations = xEntity::Animations(owner))
        animations->Start(eTag("open"), xBone::ANM_START, 1.0f);
    uint32_t due = 0;
    // The due moment is the current quant time plus the delay: opened at 10000 ms with 7.5
    // seconds, it falls at 17500 ms.
    if (Utility::TimerDue(eQuantImpl::current, m_wanishtime, NAME, false, due)) m_wanishtimer.SetDue(due);
    SoundChestOpened(owner);
}

// Open does not call this; whoever opens the loot asks for the effect separately.
void LootPickup::SpawnOpeningEffect() {
    xEntity::eEntity* owner = Owner();
    if (!owner || !m_openingEffect.Valid()) return;
    xEntity::eSpawn(m_openingEffect).Position(owner->Position()).Manager(0).World(owner->World()).Entity();
}

void LootPickup::Vanish() {
    xEntity::eEntity* owner = Owner();
    if (!owner || !m_opened || !m_wanishtimer.Expired()) return;
    // This is a reference to the owner's opacity, so the subtraction below takes effect directly.
    // With quants of 0.05 seconds, an opaque entity is gone after about 20 of them.
    float& opacity = xEntity::xOpacity::Get(this, owner);
    opacity -= eQuantImpl::delta;
    if (opacity <= 0.0f) xEntity::Delete(owner, xEntity::DM_DEFAULT);
}

void LootPickup::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID)
        Notify(xEntity::NC_Quant::ID);
    else if (notify.Code() == xEntity::NC_Quant::ID)
        Vanish();
}

void LootPickup::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    Utility::StoreIfDiffers(writer, "opened", *this, Utility::PrototypeAs<LootPickup>(prototype), &LootPickup::m_opened);
    if (m_opened) writer["wanishtimer"] << m_wanishtimer << xIo::xSdl::endl;
}

void LootPickup::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    // The key spellings here are the ones the definitions and saves use, so changing one would
    // leave existing data unread.
    if (cursor.Accept("wanishtime"))
        m_wanishtime = Utility::ReadFiniteFloat(it.reader, "wanishtime");
    else if (cursor.Accept("wanishtimer"))
        it.reader >> m_wanishtimer;
    else if (cursor.Accept("openningfxname"))
        m_openingEffect = xEntity::xRaw::eId(it.reader.GetString());
    else if (cursor.Accept("opened"))
        it.reader >> m_opened;
    xEntity::eExtender::LoadIt(it);
}

void LootPickup::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const LootPickup* source = Utility::PrototypeAs<LootPickup>(prototype);
    if (!source || source == this) return;
    m_wanishtime = source->m_wanishtime;
    m_wanishtimer = source->m_wanishtimer;
    m_openingEffect = source->m_openingEffect;
    m_opened = source->m_opened;
}

}  // namespace Game
