// The inventory and its items: stat events sent when an item is taken in and given up, the role-
// playing module following them, the list bounds, saved inventories that do not apply their items
// again, definitions that do, and unknown item classes in a save.
#include "Game/RPG/ZQInventory.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Game/EntityExtenders/WorldModelFixture.h"
#include "Game/Fighting/RegisterFighting.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/Units/ItemsAttachment.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/dda/CallRequest.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::InventoryItem;
using Game::ZQInventory;

// A minimal item for the tests. The constructor picks the list it goes to (EQUIPMENT is list 1,
// CONSUMABLES list 0) and whether a bulk transfer may take it.
class TestItem : public InventoryItem {
public:
    explicit TestItem(int type = EQUIPMENT, bool transferable = false) : m_type(type), m_transferable(transferable) {}
    bool IsTransferable() const override { return m_transferable; }
    int GetInventoryType() const override { return m_type; }
    string GetItemName() const override { return "TestItem"; }
    string GetClassName() const override { return "TestItem"; }
    int GetCategory() const override { return 0; }
    // The base class knows nothing of m_type and m_transferable, so they pass through the
    // constructor, and CopyFrom is left with the state kept in InventoryItem. The hook count is
    // not passed on.
    std::unique_ptr<InventoryItem> Clone() const override {
        auto copy = std::make_unique<TestItem>(m_type, m_transferable);
        copy->CopyFrom(*this);
        return copy;
    }
    // Both hooks raise the same counter, so one activation followed by one deactivation reads 2.
    int hooks = 0;

protected:
    void OnActivate() override { ++hooks; }
    void OnDeactivate() override { ++hooks; }

private:
    int m_type;
    bool m_transferable;
};

// An inventory that records the stat events it receives (it shares the inventory's slot).
class RecordingInventory : public ZQInventory {
public:
    // Entity definitions attach the extender by this name; the "unit" definition in SetUp lists it
    // in place of "zqinventory".
    static constexpr const char* NAME = "recording_inventory";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new RecordingInventory; }
    // Only events that carry StatChangedEventData are recorded, but each event still goes on to
    // ZQInventory, so recording does not change how the inventory behaves.
    void HandleEvent(const eEvent& event) override {
        if (const auto* data = event.DataAs<Game::StatChangedEventData>()) received.emplace_back(event.Id(), data->change);
        ZQInventory::HandleEvent(event);
    }
    // Pairs of event id and change, in order of arrival. The list only grows, so a test clears it
    // before it looks at the events of a later step.
    std::vector<std::pair<int, float>> received;
};

class ZQInventoryTest : public WorldModelTest::WorldFixture {
protected:
    // The extenders and the item class are registered before Define and Spawn, because the
    // definition refers to the extenders by name.
    void SetUp() override {
        WorldFixture::SetUp();
        Game::RegisterRPG();
        Utility::RegisterEntityExtender<RecordingInventory>();
        Game::RegisterInventoryItem<TestItem>("TestItem", "class TestItem");
        Define("unit", R"({extenders {"rpgmodule"} {"recording_inventory"}})");
        unit = Spawn("unit");
        // The cast is not checked at run time. It holds because "unit" lists recording_inventory,
        // so the inventory found on the entity is a RecordingInventory.
        inventory = static_cast<RecordingInventory*>(ZQInventory::FromEntity(unit));
        module = Game::RPGModule::Find(unit);
    }
    // Builds an item with its statistics already set, so that AddItem finds them in place.
    // Strength adds up and movement multiplies, hence 0.0 and 1.0 are the neutral values.
    static std::unique_ptr<TestItem> Item(float strength, float movement, int type = InventoryItem::EQUIPMENT,
                                          bool transferable = false) {
        auto item = std::make_unique<TestItem>(type, transferable);
        item->Params().SetStrength(strength, nullptr, false);
        item->Params().SetMovement(movement, nullptr, false);
        return item;
    }
    // These three are borrowed: the inventory and the module are looked up on the spawned entity,
    // and the fixture deletes none of them.
    xEntity::eEntity* unit = nullptr;
    RecordingInventory* inventory = nullptr;
    Game::RPGModule* module = nullptr;
};

TEST_F(ZQInventoryTest, AnItemsStatisticsReachTheModuleWhenAddedAndLeaveWhenDeleted) {
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(module, nullptr);
    InventoryItem* item = inventory->AddItem(Item(2.0f, 1.5f));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetOwner(), unit);
    using Sent = std::vector<std::pair<int, float>>;
    // Taking an item in sends one event for each statistic that is not neutral, strength first and
    // movement second, with the item's own value as the change.
    EXPECT_EQ(inventory->received, (Sent{{7000199, 2.0f}, {7000223, 1.5f}}));
    EXPECT_FLOAT_EQ(module->GetStrength(), 2.0f);
    EXPECT_FLOAT_EQ(module->GetMovement(), 1.5f);
    // The module already counts the item while it is inactive, but the inventory's getters do not.
    // They return the neutral sum 0.0 and the neutral product 1.0 until Activate is called.
    EXPECT_FLOAT_EQ(inventory->GetStrength(), 0.0f) << "the getters count active items only";
    EXPECT_FLOAT_EQ(inventory->GetMovement(), 1.0f);
    item->Activate();
    EXPECT_FLOAT_EQ(inventory->GetStrength(), 2.0f);
    EXPECT_FLOAT_EQ(inventory->GetMovement(), 1.5f);

    // Cleared so that entries 0 and 1 below are the withdrawal and not the two events sent by
    // AddItem.
    inventory->received.clear();
    inventory->DeleteFromInventory(item);
    // A fatal check, since the lines below index both entries.
    ASSERT_EQ(inventory->received.size(), 2u);
    EXPECT_EQ(inventory->received[0], (std::pair<int, float>{7000199, -2.0f}));
    EXPECT_EQ(inventory->received[1].first, 7000223);
    // Each statistic is withdrawn by its own inverse. Strength is a sum, so 2.0 goes out as -2.0;
    // movement is a factor, so 1.5 goes out as 1 / 1.5, about 0.667, and 1.5 × 0.667 brings the
    // module back to 1.
    EXPECT_FLOAT_EQ(inventory->received[1].second, 1.0f / 1.5f);
    EXPECT_NEAR(module->GetStrength(), 0.0f, 1e-6f);
    // Multiplying by a rounded reciprocal need not give exactly 1, so the comparison allows a
    // small tolerance.
    EXPECT_NEAR(module->GetMovement(), 1.0f, 1e-6f);
    EXPECT_EQ(inventory->Count(1), 0);

    inventory->received.clear();
    inventory->AddItem(Item(0.0f, 1.0f));
    EXPECT_TRUE(inventory->received.empty()) << "neutral statistics send nothing";
}

TEST_F(ZQInventoryTest, ActivationRunsItsHookOnceAndACopyIsInactive) {
    // This item never enters an inventory, so the test covers the item's own state without an
    // owner.
    TestItem item;
    item.SetEditorName("sword");
    item.Activate();
    // Activating an active item, or deactivating an inactive one, must not run the hook again:
    // four calls, two hook runs.
    item.Activate();
    item.Deactivate();
    item.Deactivate();
    EXPECT_EQ(item.hooks, 2);
    // Activated once more so that the copy is taken from an active item; otherwise an inactive
    // copy would prove nothing.
    item.Activate();
    std::unique_ptr<InventoryItem> copy = item.Clone();
    EXPECT_FALSE(copy->IsActive());
    // The editor name stays with the original too, so "sword" does not name two items.
    EXPECT_EQ(copy->GetEditorName(), eTag());
}

TEST_F(ZQInventoryTest, AFullListAndAForeignItemAreRefusedAndNothingChanges) {
    // The capacity holds for each list by itself. The loop fills both with 80 items, 160 in total,
    // and none of them may be refused.
    for (int i = 0; i < ZQInventory::CAPACITY; ++i) {
        ASSERT_NE(inventory->AddItem(Item(1.0f, 1.0f)), nullptr);
        ASSERT_NE(inventory->AddItem(Item(0.0f, 1.0f, InventoryItem::CONSUMABLES)), nullptr);
    }
    // Capturing starts after the lists are full, so the first error recorded is the refusal.
    xDebug::eCapture reports;
    auto extra = Item(1.0f, 1.0f);
    // AddItem takes a pointer to the base class and takes over ownership, so the item is handed to
    // a base pointer first and then moved in.
    std::unique_ptr<InventoryItem> held(extra.release());
    EXPECT_EQ(inventory->AddItem(std::move(held)), nullptr);
    ASSERT_EQ(reports.Errors().size(), 1u);
    // The number in the message includes the refused item: 80 held and one more make 81.
    EXPECT_NE(reports.Texts()[0].find("Add item to inventory failed. Too much items (81) in inventory, max 80."),
              string::npos);
    EXPECT_EQ(inventory->Count(1), 80);
    // 80 pieces of equipment at 1.0 and 80 consumables at 0.0 give 80. A refused item that still
    // sent its statistics would show as 81.
    EXPECT_FLOAT_EQ(module->GetStrength(), 80.0f);

    // This item lives on the stack and belongs to no inventory, so the inventory must find out
    // that it does not hold the item before it frees or withdraws anything.
    TestItem foreign;
    inventory->DeleteFromInventory(&foreign);
    // The same capture still holds the earlier refusal, so the new report is the second one.
    ASSERT_EQ(reports.Errors().size(), 2u);
    EXPECT_NE(reports.Texts()[1].find("ZQInventory::DeleteFromInventory: trying to delete item not from this inventory"),
              string::npos);
    EXPECT_EQ(inventory->Count(1), 80);
    EXPECT_FLOAT_EQ(module->GetStrength(), 80.0f);
}

TEST_F(ZQInventoryTest, DeletingKeepsTheOrderAndRemovingByClassMovesTheLastIn) {
    // Kept to compare addresses. items[1] is given up below and is not used after that.
    InventoryItem* items[4];
    for (auto*& item : items) item = inventory->AddItem(Item(1.0f, 1.0f));
    // Deleting by pointer closes the gap and keeps the order: 0, 1, 2, 3 becomes 0, 2, 3.
    inventory->DeleteFromInventory(items[1]);
    EXPECT_EQ(inventory->Item(1, 0), items[0]);
    EXPECT_EQ(inventory->Item(1, 1), items[2]);
    EXPECT_EQ(inventory->Item(1, 2), items[3]);
    // Removing by class takes the first match and fills its place with the last item: 0, 2, 3
    // loses item 0 and becomes 3, 2. Positions taken before the call may therefore name another
    // item after it.
    EXPECT_TRUE(inventory->RemoveByClassName(1, "TestItem"));
    EXPECT_EQ(inventory->Item(1, 0), items[3]);
    EXPECT_EQ(inventory->Count(1), 2);
    // List 0 is empty here, so there is no match and the call returns false.
    EXPECT_FALSE(inventory->RemoveByClassName(0, "TestItem"));
}

TEST_F(ZQInventoryTest, ASavedInventoryIsNotAppliedAgainButADefinitionIs) {
    inventory->AddItem(Item(2.0f, 1.0f))->Activate();
    const std::string saved = Store(unit);
    EXPECT_NE(saved.find("effectorcash"), std::string::npos);
    xEntity::eEntity* loaded = Load(saved);
    ASSERT_NE(loaded, nullptr);
    // The loaded module must show the same 2.0 as before the save. If the loaded item sent its
    // statistics again, the sum would be 4.0.
    EXPECT_FLOAT_EQ(Game::RPGModule::Find(loaded)->GetStrength(), 2.0f) << "loaded once, not applied again";
    ASSERT_EQ(ZQInventory::FromEntity(loaded)->Count(1), 1);
    EXPECT_TRUE(ZQInventory::FromEntity(loaded)->Item(1, 0)->IsActive());
    EXPECT_EQ(Store(loaded), saved) << "store -> load -> store";

    // Here the items come from a definition and not from a save, so nothing has counted them yet.
    // The spawn has to apply them and give them their owner.
    Define("armed", R"({extenders {"rpgmodule"} {"zqinventory" {allitems {TestItem {effectorparams {strength 3.0}}}}}})");
    xEntity::eEntity* armed = Spawn("armed");
    EXPECT_FLOAT_EQ(Game::RPGModule::Find(armed)->GetStrength(), 3.0f) << "a definition's items are applied";
    EXPECT_EQ(ZQInventory::FromEntity(armed)->Item(1, 0)->GetOwner(), armed);
}

TEST_F(ZQInventoryTest, AnUnknownItemClassIsReportedAndTheRestLoads) {
    xConsole::eCapture console;
    // The unknown item stands first and has a body of its own, so the reader must get past the
    // whole block to reach the TestItem after it. The report gives the name in lower case.
    Define("odd", R"({extenders {"zqinventory" {allitems {Mystery {active 1}} {TestItem {effectorparams {strength 1.0}}}}}})");
    xEntity::eEntity* odd = Spawn("odd");
    EXPECT_NE(console.Text().find("Inventory item \"mystery\" is not registered!\nUse REGISTER_INVENTORY_ITEM"),
              string::npos)
        << console.Text();
    EXPECT_EQ(ZQInventory::FromEntity(odd)->Count(1), 1);
}

TEST_F(ZQInventoryTest, TransferMovesAnItemOrEveryTransferableOneWithItsStatistics) {
    Define("loot", R"({extenders {"rpgmodule"} {"zqinventory"}})");
    xEntity::eEntity* loot = Spawn("loot");
    ZQInventory* source = ZQInventory::FromEntity(loot);
    ASSERT_NE(source, nullptr);
    // Strengths 1, 2 and 4 make each total name the items behind it; the source starts at 1 + 2 +
    // 4 = 7.
    InventoryItem* kept = source->AddItem(Item(1.0f, 1.0f));
    source->AddItem(Item(2.0f, 1.0f, InventoryItem::EQUIPMENT, true));
    source->AddItem(Item(4.0f, 1.0f, InventoryItem::CONSUMABLES, true));

    // Moving a named item applies it here and withdraws it there: this module goes from 0 to 1 and
    // the source's from 7 to 6.
    inventory->TransferItems(*source, kept);
    EXPECT_EQ(inventory->Count(1), 1) << "a named item moves whether transferable or not";
    EXPECT_FLOAT_EQ(module->GetStrength(), 1.0f);
    EXPECT_FLOAT_EQ(Game::RPGModule::Find(loot)->GetStrength(), 6.0f) << "withdrawn from the source";

    // A null item means each transferable one. Both go to the list of their type, and this module
    // rises to 1 + 2 + 4 = 7, while the source's module stays at 6 although its lists are now
    // empty.
    inventory->TransferItems(*source, nullptr);
    EXPECT_EQ(inventory->Count(0), 1);
    EXPECT_EQ(inventory->Count(1), 2);
    EXPECT_EQ(source->Count(0) + source->Count(1), 0);
    EXPECT_FLOAT_EQ(module->GetStrength(), 7.0f);
    EXPECT_FLOAT_EQ(Game::RPGModule::Find(loot)->GetStrength(), 6.0f) << "taken without withdrawal";

    xDebug::eCapture reports;
    TestItem foreign;
    inventory->TransferItems(*source, &foreign);
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(inventory->Count(1), 2) << "an item the source does not hold moves nothing";
}

TEST_F(ZQInventoryTest, SpawnActivatesTheFirstArmourAndTheFirstWeaponUnlessTheHandHoldsOne) {
    // The fighting types, the Armour and Weapon items and the attachment extender must be
    // registered before the definitions below use them.
    Game::RegisterFighting();
    Game::RegisterInventoryItems();
    Utility::RegisterEntityExtender<Game::ItemsAttachment>();
    Define("axe", "{radius 0.1}");
    // The bone "p_weapon" is the hand. Both units have it, but only "armed" has an axe attached
    // there, so the hand is the one difference between the cases.
    const std::string parts = R"({skeleton {bone "root" {at 0.0 0.0 0.0} {bone "p_weapon" {at 0.3 0.0 1.0}}}})";
    // Two of each kind, interleaved, so that the first armour is item 0 and the first weapon item
    // 1. Taking just the first item, or the last of a kind, would fail the checks.
    const std::string items = R"({"zqinventory" {allitems {Armour} {Weapon} {Weapon} {Armour}}})";
    Define("bare", parts + R"({extenders {"rpgmodule"} {"itemsattachment"} )" + items + "}");
    Define("armed", parts + R"({extenders {"rpgmodule"} {"itemsattachment" {attachment "p_weapon" "axe"}} )" + items + "}");
    struct Case {
        const char* unit;
        bool weaponActive;
    };
    for (const Case& c : {Case{"bare", true}, Case{"armed", false}}) {
        SCOPED_TRACE(c.unit);
        const ZQInventory* held = ZQInventory::FromEntity(Spawn(c.unit));
        ASSERT_NE(held, nullptr);
        ASSERT_EQ(held->Count(1), 4);
        ASSERT_NE(held->GetWeapon(), nullptr);
        // GetWeapon returns the first weapon whether it is active or not, as the "armed" case
        // shows.
        EXPECT_EQ(held->GetWeapon(), held->Item(1, 1));
        EXPECT_EQ(held->GetWeapon()->IsActive(), c.weaponActive);
        EXPECT_FALSE(held->Item(1, 2)->IsActive()) << "only the first weapon";
        // The armour is chosen independently of the hand, so it is active in both cases.
        EXPECT_TRUE(held->Item(1, 0)->IsActive()) << "the first armour";
        EXPECT_FALSE(held->Item(1, 3)->IsActive());
    }
}

TEST_F(ZQInventoryTest, ThePageShowsEachItemAndItsFunctionsAddDeleteAndList) {
    // The page numbers items from 0 across the lists, list 0 first. The consumable is [0] and the
    // equipment [1], though each is first in its own list.
    inventory->AddItem(Item(1.0f, 1.0f, InventoryItem::CONSUMABLES));
    inventory->AddItem(Item(2.0f, 1.0f))->Activate();
    const xDda::ePage page = xDda::ShowPage(*inventory);
    EXPECT_NE(page.Find(xDda::MakePath({"[0] TestItem", "active"})), nullptr);
    EXPECT_NE(page.Find(xDda::MakePath({"[1] TestItem", "EffectorParams", "strength"})), nullptr);
    ASSERT_EQ(page.functions.size(), 3u);

    // The edit raises the active item from 2.0 to 5.0, and the module must follow by the
    // difference: 1 + 2 = 3 becomes 1 + 5 = 6.
    EXPECT_TRUE(xDda::EditValue(*inventory, xDda::MakePath({"[1] TestItem", "EffectorParams", "strength"}),
                                xDda::eValue::Of(5.0f)));
    EXPECT_FLOAT_EQ(module->GetStrength(), 6.0f) << "an active item's edit reaches the owner's statistics";

    xDebug::eCapture reports;
    struct Case {
        const char* function;
        xDda::eValue argument;
        const char* warning;  // null: none
    };
    // The cases share one inventory, so their order matters. The new TestItem joins the equipment
    // behind the active item, which stays number 1, and number 0 is deleted last because that
    // shifts the numbers after it.
    const Case cases[] = {
        {"AddItem", xDda::eValue::Of(string("TestItem")), nullptr},
        {"AddItem", xDda::eValue::Of(string("Mystery")), "Can't add inventory item: item Mystery not found!"},
        {"DeleteItem", xDda::eValue::Of(1), "Can't delete active inventory item!"},
        {"DeleteItem", xDda::eValue::Of(7), "Can't delete inventory item #7 - it's not found"},
        {"DeleteItem", xDda::eValue::Of(0), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // Reports pile up over the cases, so each case is judged by how many it adds.
        const size_t before = reports.Texts().size();
        // The call returns true even when the item is refused; the refusal shows only in the
        // report.
        EXPECT_TRUE(xDda::CallFunction(*inventory, c.function, {c.argument}));
        if (!c.warning) {
            EXPECT_EQ(reports.Texts().size(), before);
            continue;
        }
        ASSERT_EQ(reports.Texts().size(), before + 1);
        EXPECT_EQ(reports.Texts().back(), c.warning);
    }
    EXPECT_EQ(inventory->Count(0), 0) << "the consumable was deleted";
    EXPECT_EQ(inventory->Count(1), 2) << "the active item stays, the new one was added";
    // The deleted consumable had strength 1.0, yet the module keeps 6. Withdrawing it, as
    // DeleteFromInventory does, would have left 5.
    EXPECT_FLOAT_EQ(module->GetStrength(), 6.0f) << "deleting from the page withdraws nothing";

    xConsole::eCapture console;
    EXPECT_TRUE(xDda::CallFunction(*inventory, "InventoryItemList", {}));
    // The console list counts from 1, unlike the page, which counts from 0.
    EXPECT_EQ(console.Text(), "----- inventory items -----\n1. \"TestItem\"\n2. \"TestItem\"\n---------------------------\n");
}

TEST_F(ZQInventoryTest, AnInventoryWithItemsOfEveryListPassesStoreLoadStore) {
    // Needed before the factory can create "Armour" below.
    Game::RegisterInventoryItems();
    inventory->AddItem(Item(2.0f, 1.5f))->Activate();
    inventory->AddItem(Item(0.0f, 1.0f, InventoryItem::CONSUMABLES));
    inventory->AddItem(Game::InventoryItemFactory().Create("Armour"))->SetEditorName(eTag("plate"));
    // This inventory sits on no entity, so its loaded items cannot be placed yet and stay pending.
    ZQInventory fresh;
    // The cast gives both sides the same type, ZQInventory, so the lambdas fit the stored and the
    // loaded inventory alike.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        static_cast<ZQInventory&>(*inventory), fresh,
        [](ZQInventory& x, xIo::xSdl::eWriter& w) { x.Store(w, nullptr); },
        [](ZQInventory& x, xIo::xSdl::eReader& r) { x.Load(r); }));
    ASSERT_EQ(fresh.PendingCount(), 3) << "the loaded items wait for the spawn";
}

}  // namespace
