#pragma once
// A kingdom's order on a flag: what it pays, for how long, and the heroes who took it up.
//
// Saved form of the info (keys read in any order, unknown ones skipped):
//     {days 2}  {prize 100.0}  {id 0x0012}  {descriptor {kingdomdescriptor "red"} {humanplayer true}}
// and of the order: {info ...} then {heroes 0x0013 0x0014 ...}, one id per line for every hero
// still present. A hero id that finds no entity is dropped with "Order::Load() <hero not found>."
#include <cstdint>

#include "Game/EntityExtenders/EntitySmartVector.h"
#include "Game/Flags/FlagKind.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/ObjectId.h"

namespace xEntity {
class eEntity;
}

namespace Game::Flags {

struct OrderInfo : public Utility::ISDLSerialized {
    int32_t days = DAYS_FOREVER;
    float prize = -1.0f;
    uint16_t id = eEntityObjectId::NONE;
    KingdomDescriptor descriptor;

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
};

class Order : public Utility::ISDLSerialized {
public:
    static constexpr std::size_t HEROES_RESERVE = 8;

    Order();
    explicit Order(const OrderInfo& info);

    // Appends a hero not yet listed and sends 7000392; nothing for null or a listed hero.
    void AddHero(xEntity::eEntity* hero);
    // Removes the hero's first entry and sends 7000392 when there was one.
    void RemoveHero(const xEntity::eEntity* hero);

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    Utility::EntitySmartVector heroes;
    OrderInfo info;
};

// Sends 7000392 with the order.
void SendOrderChanged(const Order& order);

}  // namespace Game::Flags
