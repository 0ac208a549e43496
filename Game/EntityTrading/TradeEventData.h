#pragma once
// The payloads of the seller's events: 7000423 a seller was attached (the seller); 7000427 an
// order was placed and 7000429 completed ({seller entity, commodity id text, kind id}).
#include <string>

#include "engine/core/EventData.h"

namespace xEntity {
class eEntity;
}

namespace Game::Trading {

class EntitySeller;

class SellerEventData : public eEventData {
public:
    explicit SellerEventData(EntitySeller* s) : seller(s) {}
    const char* ClassName() const override { return "class Game::Trading::SellerEventData"; }
    EntitySeller* seller;
};

class TradeOrderEventData : public eEventData {
public:
    TradeOrderEventData(xEntity::eEntity* s, std::string t, int k) : seller(s), tag(std::move(t)), kind(k) {}
    const char* ClassName() const override { return "class Game::Trading::TradeOrderEventData"; }
    xEntity::eEntity* seller;
    std::string tag;
    int kind;
};

}  // namespace Game::Trading
