#pragma once
// Every shop of the scene (scene extender "shops"). When the scene is set up it loads the global
// trading settings, the shops and their price lists for the whole game, from
// "/set/trading/shops.set"; a mission may override parameters of their commodities, and those
// overrides are saved with the mission and read back over the global settings.
//
// The settings file is the data-definition store of the shops vector: one block per shop, named
// by its id, holding its page (Shop.h):
//     {
//         {"tavern" {type "shop"} {entity_id "tavern"}
//             {units {"hero_warrior" {type "commodity_unit"} {enabled true} {cost ...} ...}} ...}
//     }
//
// Saved form in the mission, always written: {type "Global"} or {type "Mission"}, then per shop
// {shop "<id>"} - in Mission type holding the shop's mission form (its overridden parameters).
// Loading never makes a shop: a "shop" block for an id the settings lack is reported and passed
// over, and "mission_trading" blocks are passed over.
#include <string>

#include "Game/EntityTrading/Shop.h"
#include "engine/core/Eventable.h"
#include "engine/dda/Vector.h"
#include "engine/scene/Extender.h"

namespace Game::Trading {

class ShopsVector : public xDda::eTemplatedVector<Shop> {
public:
    ShopsVector() : xDda::eTemplatedVector<Shop>("shop") {}
    // The shop whose id is the text (compared as normalised ids), or null.
    Shop* FindShop(std::string_view id) const;
    // A new shop with that id at the end; null when none could be made.
    Shop* AddShop(std::string_view id);
    // Renames a shop (its id follows); false when another shop has the name.
    bool RenameShop(int index, const string& id);
    // Gives every shop the id its item is named by when its page had none (after a load).
    void SyncIds();
};

class Shops : public ShopsVector, public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "shops";
    static constexpr int EV_VALIDATE = 7000398;
    enum Type : int { GLOBAL = 0, MISSION = 1 };

    // The current scene's shops, or null.
    static Shops* Get();

    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    bool CreateShop(std::string_view id);
    // Editor tidying: drops the shops whose entity is missing or sells nothing (only while
    // zqHeavyOpAllowed is on), and makes a shop for every seller building that has none.
    void RemoveInvalidShops();
    void CreateMissingShops();

    xDda::eServer* DDA_Server() override { return this; }
    void Init() override;
    void Destroy() override;
    std::pair<int, int> QuantInfo() const override { return {1, -1}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    const eIR_Info& E_StaticInfo() const override;
    void HandleEvent(const eEvent& event) override;

    // The shops' own part of the saved form, and one key of it (the trading editor's snapshot
    // uses them too).
    void StoreShops(xIo::xSdl::eWriter& writer) const;
    void LoadItem(const std::string& key, xIo::xSdl::eReader& reader);

private:
    int m_type = GLOBAL;
};

const char* GlobalTradingSettingsPath();
// Replaces the vector's shops with those of the settings file; errors are logged on the console
// and what was read before them stays.
void LoadGlobalTradingSettings(ShopsVector& shops, std::string_view path);
// The same from a reader standing before the settings' block; errors are thrown (EFormat) and
// what was read before them stays, with the ids a whole file gives.
void LoadTradingSettings(ShopsVector& shops, xIo::xSdl::eReader& reader);
// Writes the settings file (refused in game mode); every price list is validated.
void SaveTradingSettings(ShopsVector& shops, std::string_view path);

}  // namespace Game::Trading
