/*
 * Carries a hero between missions by copying it from a live entity into a plain record, writing
 * that record as text, reading it back and applying it to a new entity. StoreLord fills the
 * record, Store and Load move it through the profile's text, and RestoreLord applies it to a hero
 * of the same type. Items travel as a class name plus the bytes of their own saved block, so the
 * record needs no knowledge of what an item holds. Load treats the text as untrusted input: it
 * raises low numbers, drops surplus items and throws on damage. A second, smaller record at the
 * end keeps a crown and its missions in the same format.
 */
#include "Game/user/LordRecord.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Unit.h"
#include "StdLibrary/Std/Base64.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/entity/Entity.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {
namespace {

// The comparison is written so that NaN fails it and gives 0, where std::max(value, 0.0f) would
// hand the NaN back. So -2.5 gives 0 and 120 stays 120, but positive infinity passes through.
float NotBelowZero(float value) { return value >= 0.0f ? value : 0.0f; }

// Used both to write an item and to check one in Load, so both sides must keep using the same
// encoding.
std::string EncodeItemState(const std::vector<uint8_t>& state) { return StdLib::Base64::Encode(state.data(), state.size()); }

// The item's own block, as its store operation writes it at the top of a document.
std::vector<uint8_t> CaptureItemState(const InventoryItem& item) {
    xIo::eMemoryStream stream(4096);
    {
        // The inner scope closes and destroys the writer before the stream's bytes are taken, so
        // nothing the writer still holds can be missing from the copy.
        xIo::xSdl::eWriter writer(stream);
        item.Save(writer);
        writer.Close();
    }
    // This refers to the local stream's own bytes, so the return below has to copy them.
    const std::string& bytes = stream.Bytes();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

// The class name picks the object and the state then fills it through the item's own Load, the
// counterpart of the Save in CaptureItemState. The item is owned inside the try, so one that fails
// halfway is destroyed, not returned half read. Only the two exception types caught here become
// null; others reach the caller.
std::unique_ptr<InventoryItem> RestoreLordItem(const LordItem& stored) {
    try {
        std::unique_ptr<InventoryItem> item = InventoryItemFactory().Create(stored.className);
        xIo::eBufferStream stream(stored.state.data(), stored.state.size());
        xIo::xSdl::eReader reader(stream);
        item->Load(reader);
        return item;
    } catch (const Utility::ObjectFactory<InventoryItem, string>::EClassNotFound& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Lord's item skipped: " << error.what() << xConsole::endl;
    } catch (const xIo::xSdl::EFormat& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Lord's item " << stored.className << " skipped: " << error.what()
                                                << xConsole::endl;
    }
    return nullptr;
}

// Single values come first and the two lists last, but Load goes by key and does not depend on
// this order.
void LordRecord::Store(xIo::xSdl::eWriter& writer) const {
    writer["mission"] << mission;
    writer["unit_type"] << unitType;
    writer["unit_name_prefix"] << namePrefix;
    writer["unit_name_name"] << name;
    writer["unit_name_surname"] << surname;
    writer["unit_level"] << unitLevel;
    writer["exp"] << NotBelowZero(experience);
    writer["max_health"] << NotBelowZero(maxHealth);
    writer["max_mana"] << NotBelowZero(maxMana);
    writer["gold"] << NotBelowZero(gold);
    writer["agilityrnd"] << NotBelowZero(agilityRoll);
    writer["strengthrnd"] << NotBelowZero(strengthRoll);
    writer["staminarnd"] << NotBelowZero(staminaRoll);
    writer["intellectrnd"] << NotBelowZero(intellectRoll);
    for (const eTag& action : actions) writer["action"] << action;
    // Two values follow one key, the class name and then the Base64 text; Load must read them in
    // the same order.
    for (const LordItem& item : items) writer["inventory_item"] << item.className << EncodeItemState(item.state);
}

LordRecord LordRecord::Load(xIo::xSdl::eReader& reader) {
    LordRecord record;
    // Shared by the float fields whose floor is 0; maximum health has a floor of 1 and is handled
    // after the walk.
    auto readAmount = [&](float& value) {
        reader >> value;
        // NaN is not at least 0 either.
        value = NotBelowZero(value);
    };
    // The keys listed at the end of this call may repeat within the block; the others may appear
    // only once. A new repeating key has to be added there as well as to the chain of branches.
    reader.WalkKnownOnce("lord", [&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        if (key == "mission") {
            record.mission = eTag(reader.GetString());
        } else if (key == "unit_type") {
            record.unitType = eTag(reader.GetString());
        } else if (key == "unit_name_prefix") {
            reader >> record.namePrefix;
        } else if (key == "unit_name_name") {
            reader >> record.name;
        } else if (key == "unit_name_surname") {
            reader >> record.surname;
        } else if (key == "unit_level") {
            reader >> record.unitLevel;
            record.unitLevel = std::max(record.unitLevel, 0);
        } else if (key == "exp") {
            readAmount(record.experience);
        } else if (key == "max_health") {
            // Read without a floor here, because the check after the walk also covers a block that
            // lacks this key: 0.4, NaN and a missing value all end as 1, while 80 stays 80.
            reader >> record.maxHealth;
        } else if (key == "max_mana") {
            readAmount(record.maxMana);
        } else if (key == "gold") {
            readAmount(record.gold);
        } else if (key == "agilityrnd") {
            readAmount(record.agilityRoll);
        } else if (key == "strengthrnd") {
            readAmount(record.strengthRoll);
        } else if (key == "staminarnd") {
            readAmount(record.staminaRoll);
        } else if (key == "intellectrnd") {
            readAmount(record.intellectRoll);
        } else if (key == "action") {
            // Taken before the value is read, so that the error below points at the action itself
            // and not at what follows it.
            const xIo::xSdl::eLexeme at = reader.PeekLexeme();
            const std::string action = reader.GetString();
            // The game never stores more; the list's own overflow would end the program.
            if (static_cast<int>(record.actions.size()) == kMaxActions)
                throw xIo::xSdl::EFormat(reader.ResourceName(), at.line, at.column,
                                         "more than " + std::to_string(kMaxActions) + " actions for lord " +
                                             xIo::xSdl::Quoted(record.mission.str()));
            record.actions.emplace_back(action);
        } else if (key == "inventory_item") {
            std::string className;
            reader >> className;
            const xIo::xSdl::eLexeme at = reader.PeekLexeme();
            const std::string text = reader.GetString();
            std::vector<uint8_t> state = StdLib::Base64::Decode(text.data(), text.size());
            // The decoder takes any text; only the text the game writes gives the same bytes back
            // when the profile is stored, so anything else is damage, not an item.
            if (EncodeItemState(state) != text)
                throw xIo::xSdl::EFormat(reader.ResourceName(), at.line, at.column,
                                         "the state of lord's item " + xIo::xSdl::Quoted(className) +
                                             " is not Base64 text");
            // The limit is tested only after the item was read and checked, so the reader stands
            // past it either way. The 81st item is dropped silently if intact, but still throws if
            // its text is damaged.
            if (static_cast<int>(record.items.size()) < kMaxItems)
                record.items.push_back(LordItem{className, std::move(state)});
        } else if (key == "perk") {
            reader.endb();
        }
    }, {"action", "inventory_item", "perk"}, xIo::xSdl::eReader::eUnknownKeys::PASSED_OVER);
    // Also for a block without it, so that what is read stores and reads back the same.
    if (!(record.maxHealth >= 1.0f)) record.maxHealth = 1.0f;
    return record;
}

// Can be called on a record already in use: each group of fields is overwritten only when the hero
// has the matching extender, and the mission is never touched.
void LordRecord::StoreLord(const xEntity::eEntity* hero) {
    if (!hero) return;
    unitType = eTag(hero->RawId().Text());
    if (const NameExtender* names = NameExtender::FromEntity(hero)) {
        namePrefix = names->GetLocName().prefix;
        name = names->GetLocName().name;
        surname = names->GetLocName().surname;
    }
    if (const Level* level = FindExtender<Level>(hero)) {
        unitLevel = std::max(level->GetLevel(), 0);
        experience = NotBelowZero(level->GetExperience());
    }
    if (const Health* health = FindExtender<Health>(hero)) maxHealth = std::max(health->GetMax(), 1.0f);
    if (const Mana* mana = Mana::Find(hero)) maxMana = NotBelowZero(mana->GetMax());
    // A captured hero brings no gold along; RestoreLord adds a non-zero amount only from a record
    // that got it elsewhere, such as from Load.
    gold = 0.0f;
    if (UnitActions::ActionManager* manager = UnitActions::ActionManager::FromEntity(hero)) {
        // Cleared only once a manager is found, so a hero without one keeps the actions recorded
        // earlier. The items below follow the same rule.
        actions.clear();
        for (const UnitActions::UnitAction& action : manager->GetActions()) {
            // Counts the actions kept, not those looked at: with 22 actions of which 2 lack static
            // data, all 20 others are stored. Stopping here also keeps the record within what Load
            // accepts.
            if (static_cast<int>(actions.size()) == kMaxActions) break;
            if (!action.GetStaticData()) {
                xDebug::Error("Game/user/CampaignStatistics", __LINE__, "Static data not set");
                continue;
            }
            actions.push_back(action.GetStaticData()->name);
        }
    }
    if (const RPGModule* module = RPGModule::Find(hero)) {
        const EffectorParams& rolls = module->GetClassRandomization();
        agilityRoll = rolls.GetAgility();
        strengthRoll = rolls.GetStrength();
        staminaRoll = rolls.GetStamina();
        intellectRoll = rolls.GetIntellect();
    }
    if (const ZQInventory* inventory = ZQInventory::FromEntity(hero)) {
        items.clear();
        // All lists share one limit, filled in list order: with 50 items in the first and 40 in
        // the second, only 30 of the second are kept. The list an item came from is not recorded.
        for (int list = 0; list < ZQInventory::LISTS; ++list)
            for (int i = 0; i < inventory->Count(list) && static_cast<int>(items.size()) < kMaxItems; ++i) {
                const InventoryItem& item = *inventory->Item(list, i);
                items.push_back(LordItem{item.GetClassName(), CaptureItemState(item)});
            }
    }
}

void LordRecord::RestoreLord(xEntity::eEntity* hero) const {
    // The record's type must match before anything is changed, so a mismatch leaves the hero
    // wholly untouched.
    if (!hero || hero->RawId().Text() != unitType.str()) return;
    if (NameExtender* names = NameExtender::FromEntity(hero)) {
        // A reference to the hero's own name, so the assignments change it directly; the full name
        // is composed last, once all three parts are in place.
        LocalizeUnitName& locname = names->GetLocName();
        locname.prefix = namePrefix;
        locname.name = name;
        locname.surname = surname;
        locname.ComposeLocalizedName();
    }
    if (Level* level = FindExtender<Level>(hero)) {
        level->SetLevel(unitLevel);
        level->AddExperience(experience);
    }
    if (Health* health = FindExtender<Health>(hero)) health->SetMax(maxHealth);
    if (Mana* mana = Mana::Find(hero)) mana->SetMax(maxMana);
    // The gold is added to the purse, not set, so applying the same record twice adds it twice.
    if (Unit* unit = Unit::FromEntity(hero))
        if (Utils::CashCard* purse = unit->PersonalCard()) purse->Keeper().Add(TreasureKeeper::MONEY, gold);
    if (RPGModule* module = RPGModule::Find(hero))
        module->SetClassRandomization(agilityRoll, strengthRoll, staminaRoll, intellectRoll);
    if (UnitActions::ActionManager* manager = UnitActions::ActionManager::FromEntity(hero))
        for (const eTag& action : actions) manager->AddAction(action);
    ZQInventory* inventory = ZQInventory::FromEntity(hero);
    // A record without items leaves the hero with the inventory it already has, instead of
    // emptying it.
    if (!inventory || items.empty()) return;
    // Takes the last item each time and asks for the count again, so no index goes stale as the
    // list shrinks.
    for (int list = 0; list < ZQInventory::LISTS; ++list)
        while (inventory->Count(list) > 0) inventory->DeleteFromInventory(inventory->Item(list, inventory->Count(list) - 1));
    // Runs after the hero's own items are gone, so an item that cannot be restored leaves a gap
    // and not the old item. Ownership passes to the inventory.
    for (const LordItem& stored : items)
        if (std::unique_ptr<InventoryItem> item = RestoreLordItem(stored)) inventory->AddItem(std::move(item));
}

void CrownRecord::Store(xIo::xSdl::eWriter& writer) const {
    writer["name"] << name;
    for (const eTag& mission : hideInMission) writer["hide_in_mission"] << mission;
}

CrownRecord CrownRecord::Load(xIo::xSdl::eReader& reader) {
    CrownRecord record;
    reader.WalkKnownOnce("crown", [&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        if (item.Token() == "name") {
            record.name = eTag(reader.GetString());
        } else if (item.Token() == "hide_in_mission") {
            // Read before the limit is tested, so that a mission past the 30th is still consumed
            // and the walk goes on at the next key. Unlike a surplus action of a lord, it is
            // dropped without an error.
            const std::string mission = reader.GetString();
            if (static_cast<int>(record.hideInMission.size()) < kMaxHidden) record.hideInMission.emplace_back(mission);
        }
    }, {"hide_in_mission"}, xIo::xSdl::eReader::eUnknownKeys::PASSED_OVER);
    return record;
}

}  // namespace Game
