// What the mission editor shows for a localisation key a trigger item names: the key's text
// without its markup, or the key itself.
#include "Game/Utility/BrowserDisplayText.h"

#include <gtest/gtest.h>

#include "Game/Utility/Localize.h"
#include "Localization/LocTestSupport.h"

namespace {

// Builds a localizer from one in-memory workbook and installs it as the global one, which the
// browser text lookup then reads. The second suite runs the same lookup with no localizer
// installed.
class BrowserDisplayTextTest : public ::testing::Test {
protected:
    BrowserDisplayTextTest()
        : m_tables({{"Quests.loctable.xml",
                     LocTest::WorkbookXml("Quests", {LocTest::KeyRow("#q_title", "<b>Find</b> the <i>ring</i>"),
                                                     LocTest::KeyRow("#q_plain", "Plain words")})}}) {
        m_localizer.UseLocalizedTexts(m_tables.Source(), nullptr, m_tables.Columns(), nullptr);
        Game::Ui::SetGlobalLocalizer(&m_localizer);
    }
    // The global pointer is cleared before the members are destroyed, so it never points at a dead
    // localizer.
    ~BrowserDisplayTextTest() override { Game::Ui::SetGlobalLocalizer(nullptr); }

private:
    LocTest::TableFolder m_tables;
    xConsole::STDLocFileSystem m_files;
    // Takes the address of m_files, so it must stay declared after it.
    Localization::LocalizerText m_localizer{&m_files};
};

TEST_F(BrowserDisplayTextTest, AKnownKeyShowsItsTextWithoutMarkupAndAnUnknownKeyShowsItself) {
    const struct {
        const char* key;
        const char* shown;
    } cases[] = {
        {"#q_title", "Find the ring"},
        {"#q_plain", "Plain words"},
        {"#q_missing", "#q_missing"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Game::TriggerSystem::BrowserDisplayText(c.key), c.shown) << c.key;
}

// Does not use the fixture and clears the global itself, so the result does not depend on which
// tests ran before.
TEST(BrowserDisplayTextWithoutTexts, TheKeyIsShownAsItIs) {
    Game::Ui::SetGlobalLocalizer(nullptr);
    EXPECT_EQ(Game::TriggerSystem::BrowserDisplayText("#q_title"), "#q_title");
}

}  // namespace
