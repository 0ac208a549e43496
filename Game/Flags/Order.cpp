/*
 * Holds the terms of an order together with its heroes, saves and loads both, and tells listeners
 * when the order changes. AddHero and RemoveHero report through SendOrderChanged, which other code
 * also calls after changing the info directly.
 */
#include "Game/Flags/Order.h"

#include <cmath>

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Flags/FlagEvents.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Flags {

void SendFlagEvent(int id, eEventData* data) { eEvent(id, data).Send(); }

// The event data is built from the order's address, so the order must still be in place when this
// is called: send before erasing it from its list.
void SendOrderChanged(const Order& order) { SendFlagEvent(EV_ORDER_CHANGED, new OrderChangedEventData(&order)); }

void OrderInfo::Save(xIo::xSdl::eWriter& writer) const {
    writer["days"] << static_cast<int>(days);
    writer["prize"] << prize;
    writer["id"] << xIo::xSdl::hex << id << xIo::xSdl::endl;
    writer.begb("descriptor");
    descriptor.Save(writer);
    writer.endbl();
}

void OrderInfo::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        Utility::SdlBlockCursor cursor(item);
        if (cursor.Accept("days")) {
            int value = 0;
            reader >> value;
            days = value;
        } else if (cursor.Accept("prize")) {
            float value = 0.0f;
            reader >> value;
            // Money that is no number would spread through every purse it is paid into.
            if (!std::isfinite(value)) reader.Fail("the order's prize is not a finite number");
            prize = value;
        } else if (cursor.Accept("id")) {
            eEntityObjectId loaded;
            // An id that cannot be read becomes NONE, so a value held before the load does not
            // survive.
            id = Utility::ReadObjectId(reader, loaded) ? loaded.Value() : eEntityObjectId::NONE;
        } else if (cursor.Accept("descriptor")) {
            descriptor.Load(reader);
        }
    });
}

Order::Order() { heroes.reserve(HEROES_RESERVE); }

// Delegates to the default constructor for the reserve, then copies the terms; the order starts
// without heroes and no event is sent.
Order::Order(const OrderInfo& orderInfo) : Order() { info = orderInfo; }

void Order::AddHero(xEntity::eEntity* hero) {
    // AddUnique reports whether the list grew, so listeners hear only of real changes.
    if (!hero || !heroes.AddUnique(hero)) return;
    SendOrderChanged(*this);
}

void Order::RemoveHero(const xEntity::eEntity* hero) {
    if (!hero || !heroes.Remove(hero)) return;
    SendOrderChanged(*this);
}

void Order::Save(xIo::xSdl::eWriter& writer) const {
    writer.begb("info");
    info.Save(writer);
    writer.endbl();
    writer.begb("heroes");
    for (const xEntity::eEntity* hero : heroes)
        if (hero) Utility::StoreEntityIdLine(writer, hero);
    writer.endbl();
}

void Order::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        Utility::SdlBlockCursor cursor(item);
        if (cursor.Accept("info")) {
            info.Load(reader);
        } else if (cursor.Accept("heroes")) {
            // Loaded heroes replace the present ones. They go straight into the list and not
            // through AddHero, so loading sends no change events, and an id given twice still
            // makes one entry.
            heroes.clear();
            while (!reader.End()) {
                xEntity::eEntity* hero = Utility::ReadEntityReference(reader);
                if (hero)
                    heroes.AddUnique(hero);
                else
                    xConsole::eWriter(3) << "Order::Load() <hero not found>." << xConsole::endl;
            }
        }
    });
}

}  // namespace Game::Flags
