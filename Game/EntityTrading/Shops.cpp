/*
 * Keeps the scene's shops, loading them from the global settings file and laying mission overrides
 * over them. Init has to fill the vector before saved blocks arrive, since LoadItem looks shops up
 * by id and never creates one. The vector half finds, adds and renames shops, and the free
 * functions read and write the settings file through it. The extender half handles scene storage,
 * validation on an event and the editor's tidying. File and validation errors end on the console
 * instead of reaching the caller, except in LoadTradingSettings, which rethrows.
 */
#include "Game/EntityTrading/Shops.h"

#include <cctype>
#include <exception>
#include <vector>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/Utility/BrowseLists.h"
#include "StdLibrary/Std/StartupTimer.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/SetRegistry.h"
#include "engine/dda/Service.h"
#include "engine/entity/Entity.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace Game::Trading {

namespace {
constexpr const char* SHOPS_SOURCE = "EntityTrading/Shops";
const char* TYPE_NAMES[] = {"Global", "Mission"};

void ConsoleError(const std::string& text) { xConsole::eWriter(xConsole::MODE_ERROR) << text << xConsole::endl; }
void ConsoleInfo(const std::string& text) { xConsole::eWriter(xConsole::MODE_NORMAL) << text << xConsole::endl; }
}  // namespace

// Without a scene's shops the answer is false, so callers fall back to the global rules.
bool IsMissionTrading() {
    const Shops* shops = Shops::Get();
    return shops && shops->GetType() == Shops::MISSION;
}

// --- the vector ----------------------------------------------------------------------------------

Shop* ShopsVector::FindShop(std::string_view id) const {
    // Normalising the wanted text first lets "Build\Tavern" match a shop stored as "build/tavern".
    const xEntity::xRaw::eId wanted(id);
    for (int i = 0; i < Count(); ++i)
        if (Shop* shop = Item(i); shop && shop->GetId() == wanted) return shop;
    return nullptr;
}

Shop* ShopsVector::AddShop(std::string_view id) {
    const string name(id);
    // Taken before the insertion: the new item goes to the end, so with three shops present it is
    // found at index 3.
    const int at = Count();
    if (!CreateItemByName("shop", -1, name)) return nullptr;
    Shop* shop = Item(at);
    shop->SetId(name);
    return shop;
}

bool ShopsVector::RenameShop(int index, const string& id) {
    // The item name is changed first, because it can be refused; the shop's id is then left as it
    // was.
    if (!Item_Name(index, id)) return false;
    Item(index)->SetId(id);
    return true;
}

void ShopsVector::SyncIds() {
    for (int i = 0; i < Count(); ++i)
        if (!Item(i)->GetId().Valid()) Item(i)->SetId(Item_Name(i));
}

const char* GlobalTradingSettingsPath() { return "/set/trading/shops.set"; }

void LoadGlobalTradingSettings(ShopsVector& shops, std::string_view path) {
    STARTUP_TIMER(timer, "LoadGlobalTradingSettings");
    // A missing file returns before anything is cleared, so the vector keeps what it held.
    if (!xIo::xRepository::Exist(path)) {
        ConsoleError("Can't access file " + string(path) + " while loading trading manager!");
        return;
    }
    try {
        xIo::xSdl::eReader reader{path};
        LoadTradingSettings(shops, reader);
    } catch (const std::exception& error) {
        ConsoleError(error.what());
    }
}

void LoadTradingSettings(ShopsVector& shops, xIo::xSdl::eReader& reader) {
    shops.Clear();
    // The shops read before a fault of the file take their ids as those of a whole file do: they
    // are stored, and read back, as they stand.
    try {
        if (!reader.Check(xIo::xSdl::LEX_OPEN)) reader.Fail("the trading settings are one block");
        shops.LoadItems(reader);
    } catch (...) {
        shops.SyncIds();
        throw;
    }
    shops.SyncIds();
}

void SaveTradingSettings(ShopsVector& shops, std::string_view path) {
    if (xScene::eScene::the && xScene::eScene::the->GameMode()) {
        xDebug::Warning(0, SHOPS_SOURCE, 282, "Can't save trading editor in game mode. Please turn on editor mode and try again.");
        return;
    }
    try {
        xIo::xSdl::eWriter writer(path);
        if (!writer.IsOpen()) {
            ConsoleError("Can't open " + string(path) + " to save the trading settings");
            return;
        }
        // This outer block is the one LoadTradingSettings demands when it checks for an opening
        // bracket.
        writer.begb();
        shops.StoreItems(writer);
        writer.endbl();
        // Closed inside the try, so an exception raised here is logged like one from the writing.
        writer.Close();
    } catch (const std::exception& error) {
        ConsoleError(error.what());
    }
}

// --- the scene extender --------------------------------------------------------------------------

Shops* Shops::Get() { return Utility::FindSceneExtender<Shops>(); }

const xScene::eExtender::eIR_Info& Shops::E_StaticInfo() const { return Utility::SceneExtenderRecord<Shops>(); }

bool Shops::CreateShop(std::string_view id) {
    if (AddShop(id)) return true;
    ConsoleError("Can't create shop " + string(id));
    return false;
}

void Shops::Init() {
    SetHandler(EV_VALIDATE, true);
    ConsoleInfo("lOADING GLOBAL TRADING SETTINGS! ");
    LoadGlobalTradingSettings(*this, GlobalTradingSettingsPath());
    ConsoleInfo("end");
}

// Undoes the event subscription made in Init.
void Shops::Destroy() { SetHandler(EV_VALIDATE, false); }

void Shops::HandleEvent(const eEvent& event) {
    if (event.Id() != EV_VALIDATE) return;
    try {
        // The try surrounds the whole loop, so a shop that throws ends the pass and those after it
        // are not validated. Invalid commodities are only logged and do not stop it.
        for (int i = 0; i < Count(); ++i) Item(i)->Validate();
    } catch (const std::exception& error) {
        ConsoleError(error.what());
    }
}

void Shops::RemoveInvalidShops() {
    const xSet::eAbstract* heavy = xSet::Find("zqHeavyOpAllowed");
    // A missing setting counts as off, and only the exact text "1" turns the operation on.
    if (!heavy || heavy->Text() != "1") return;
    STARTUP_TIMER(timer, "RemoveInvalidShops");
    std::vector<int> invalid;
    for (int i = 0; i < Count(); ++i) {
        const xEntity::eEntity* entity = Item(i)->GetId().Entity();
        if (!entity || !GetEntitySeller(entity)) invalid.push_back(i);
    }
    STARTUP_STEP(timer, "process");
    // Deletes from the back so that the collected indices stay valid. With 1 and 3 marked,
    // removing 1 first would move the other shop to index 2.
    for (auto it = invalid.rbegin(); it != invalid.rend(); ++it) Item_Delete(*it);
    STARTUP_STEP(timer, "erase");
}

void Shops::CreateMissingShops() {
    xDda::eBrowseItems names;
    Utility::GetRawBuildings(names, nullptr, xDda::GIR_SHOW);
    for (const string& name : names) {
        const xEntity::eEntity* entity = xEntity::xRaw::eId(name).Entity();
        if (!entity || !GetEntitySeller(entity)) continue;
        // The id comes from the entity's own name, not from the browse entry, and the lookup below
        // prevents a second shop for the same id.
        const string id = xEntity::Name(entity);
        if (!FindShop(id)) CreateShop(id);
    }
}

void Shops::StoreShops(xIo::xSdl::eWriter& writer) const {
    // Any type other than MISSION, including the -1 of an unrecognised name, is written as
    // "Global".
    writer["type"] << TYPE_NAMES[m_type == MISSION ? 1 : 0] << xIo::xSdl::endl;
    for (int i = 0; i < Count(); ++i) {
        const Shop* shop = Item(i);
        writer.begb("shop") << shop->GetId().Text();
        if (m_type == MISSION) shop->Save(writer);
        // Written after the overrides, so on loading the "stay" answers are applied last. In
        // Global type they are all a shop block holds.
        shop->SaveRunState(writer);
        writer.endbl();
    }
}

void Shops::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xScene::eExtender::Store(writer, prototype);
    StoreShops(writer);
}

void Shops::LoadItem(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key == "type") {
        std::string name = reader.GetString();
        // The cast to unsigned char is needed because tolower is undefined for negative values.
        // Lower-casing lets the stored "Mission" match.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // An unknown name gives -1, which IsMissionTrading treats as not a mission.
        m_type = name == "mission" ? MISSION : name == "global" ? GLOBAL : -1;
        if (m_type == MISSION) ConsoleInfo("LOADING MISSION TRADING SETTINGS");
    } else if (key == "shop") {
        reader.ListItem();
        const std::string id = reader.GetString();
        if (Shop* shop = FindShop(id)) shop->Load(reader);
        else ConsoleError("Can't find shop <" + id + "> while loading shops mission data");
    }
}

void Shops::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named() && (it.Token() == "type" || it.Token() == "shop")) {
        // Marks the block as taken; the base class still gets its turn below, whether or not the
        // key was ours.
        it.consumed = 1;
        LoadItem(it.Token(), it.reader);
    }
    xScene::eExtender::LoadIt(it);
}

}  // namespace Game::Trading
