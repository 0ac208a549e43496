// The localization-key browser: the keys of the scene's table in its tree and the engine's item
// list, the key chosen from the tree, typed or searched for, the key handed to the parameter that
// opened it (never by the registry's box), and a table too large for it.
#include "Game/TriggersSystem/eLocalizeBox.h"

#include <gtest/gtest.h>

#include "Game/Utility/Localize.h"
#include "Localization/LocTestSupport.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/LocalItems.h"
#include "engine/dda/Service.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"

namespace {

using Game::TriggerSystem::eLocalizeBox;
using Keys = std::vector<std::string>;

class LocalizeBoxTest : public ::testing::Test {
protected:
    LocalizeBoxTest()
        : m_tables({{"Quests.loctable.xml", LocTest::WorkbookXml("Quests", {LocTest::KeyRow("#q_title", "<b>Find</b> the ring"),
                                                                              LocTest::KeyRow("#q_plain", "Plain words"),
                                                                              LocTest::KeyRow("#a_first", "First")})},
                    {"Units.loctable.xml", LocTest::WorkbookXml("Units", {LocTest::KeyRow("#u_name", "Name")})}}) {
        m_localizer.UseLocalizedTexts(m_tables.Source(), nullptr, m_tables.Columns(), nullptr);
        Game::Ui::SetGlobalLocalizer(&m_localizer);
        xScene::Close();
        new xScene::eScene(true);
        // The level "quests" lists the table "Quests".
        xScene::eScene::the->Location(xScene::eLocation("single_missions/sample:quests"));
    }
    ~LocalizeBoxTest() override {
        xScene::Close();
        xText::xLocal::eItems::ResetForTests();
        Game::Ui::SetGlobalLocalizer(nullptr);
    }
    static std::unique_ptr<eLocalizeBox> Built(std::string* target = nullptr) {
        auto box = std::make_unique<eLocalizeBox>(target);
        box->Create();
        return box;
    }

    LocTest::TableFolder m_tables;
    xConsole::STDLocFileSystem m_files;
    Localization::LocalizerText m_localizer{&m_files};
};

TEST_F(LocalizeBoxTest, TheBoxListsTheScenesTableAndShowsTheTargetsKey) {
    string key = "#q_plain";
    auto box = Built(&key);
    EXPECT_EQ(box->Title(), "Localization key browser.");
    const Keys keys = eLocalizeBox::Keys();
    EXPECT_EQ(keys.size(), 3u) << "the other table's key is not listed";
    EXPECT_EQ(box->Tree()->Items().size(), 3u);
    EXPECT_EQ(xText::xLocal::eItems::Global().Items().size(), 3u);
    EXPECT_EQ(box->Tree()->SortMode(), 3);
    EXPECT_EQ(box->KeyField()->GetText(), "#q_plain");
    EXPECT_EQ(box->TextPanel()->GetText(), "Plain words");
    EXPECT_EQ(xUi::KeyboardFocus(), box->SearchField());
    EXPECT_NE(box->GetDialog("ok"), nullptr);
    EXPECT_NE(box->GetDialog("cancel"), nullptr);
}

TEST_F(LocalizeBoxTest, TypingSearchingAndChoosingSetTheKey) {
    auto box = Built();
    const Keys keys = eLocalizeBox::Keys();
    const std::string title = *std::find_if(keys.begin(), keys.end(), [](const std::string& k) {
        return k.find("title") != std::string::npos || k.find("TITLE") != std::string::npos;
    });
    // An exact key selects it in the tree at once; a part of one selects nothing.
    box->SearchField()->Type(title);
    EXPECT_EQ(box->Tree()->Selected(), title);
    box->SearchField()->Type(title.substr(0, 4));
    EXPECT_EQ(box->Tree()->Selected(), "");
    // Confirmed, the search selects the first key in key order holding the lower-cased text.
    box->SearchField()->Type("_");
    box->SearchField()->Enter();
    EXPECT_EQ(box->Found(), xText::xLocal::eItems::Global().Items().begin()->first);
    // A key of no table: two characters are taken as a new key, one is not.
    box->SearchField()->Type("x");
    box->SearchField()->Enter();
    EXPECT_NE(box->KeyField()->GetText(), "x");
    box->SearchField()->Type("#new");
    box->SearchField()->Enter();
    EXPECT_EQ(box->KeyField()->GetText(), "#new");
    EXPECT_EQ(box->TextPanel()->GetText(), "#new") << "a key without text shows itself";
    // A key chosen in the tree; a folder leaves the search text as the key.
    box->Tree()->Choose(title);
    EXPECT_EQ(box->KeyField()->GetText(), title);
    EXPECT_EQ(box->TextPanel()->GetText(), "Find the ring");
    box->Tree()->Choose("#q", xUi::eTree::FLAG_FOLDER);
    EXPECT_EQ(box->KeyField()->GetText(), "#new");
    // The key field typed.
    box->KeyField()->Type("#q_plain");
    EXPECT_EQ(box->TextPanel()->GetText(), "Plain words");
}

TEST_F(LocalizeBoxTest, OnlyABoxWithATargetHandsItsKeyOn) {
    string key = "#q_plain";
    auto box = Built(&key);
    box->KeyField()->Type("#q_title");
    string shown;
    ASSERT_TRUE(xDda::xService::Get(*box, "value", shown));
    EXPECT_EQ(shown, "Find the ring") << "the key's text";
    EXPECT_EQ(key, "#q_title");

    // The registry's box has no target: reading it changes nothing, writing shows the value.
    Game::TriggerSystem::RegisterLocalizeBox();
    xUi::eDialog* made = nullptr;
    for (auto& info : xUi::eDialogRegistry::Get())
        if (info.Key() == eLocalizeBox::NAME) made = info.Create();
    ASSERT_NE(made, nullptr) << "registered as \"localize_box\"";
    std::unique_ptr<eLocalizeBox> registered(dynamic_cast<eLocalizeBox*>(made));
    ASSERT_NE(registered, nullptr);
    registered->Create();
    registered->KeyField()->Type("#q_plain");
    ASSERT_TRUE(xDda::xService::Get(*registered, "value", shown));
    EXPECT_EQ(shown, "Plain words");
    EXPECT_EQ(key, "#q_title");
    xDda::eValue value;
    value.Set(string("#a_first"));
    ASSERT_TRUE(xDda::xService::Update(*registered, "value", value));
    EXPECT_EQ(registered->KeyField()->GetText(), "#a_first");
    EXPECT_EQ(registered->TextPanel()->GetText(), "First");
}

TEST_F(LocalizeBoxTest, TheTablesKeysStopAtTheListsCapacity) {
    std::vector<std::string> keys;
    EXPECT_FALSE(m_localizer.ListTableKeys("quests", keys, 2));
    EXPECT_EQ(keys.size(), 2u) << "the list never grows past its capacity";
    keys.clear();
    EXPECT_TRUE(m_localizer.ListTableKeys("QUESTS", keys, 3));
    EXPECT_EQ(keys.size(), 3u);
}

}  // namespace
