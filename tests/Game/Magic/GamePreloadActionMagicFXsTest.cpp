// The preload "MagicFXs": registered by the magic's registration, it loads the player visual of
// every spell of the table.
#include "Game/Magic/GamePreloadAction_MagicFXs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "CastFixture.h"
#include "engine/entity/Definitions.h"

namespace {

class GamePreloadActionMagicFXsTest : public MagicTest::CastFixture {
protected:
    // Whether the definition is loaded: installing it again is refused then.
    static bool Loaded(const char* id) {
        auto reader = xIo::xSdl::eReader::FromText("{radius 0.2}", std::string(id) + ".def");
        try {
            xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
        } catch (const std::logic_error&) {
            return true;
        }
        return false;
    }
};

TEST_F(GamePreloadActionMagicFXsTest, EverySpellsPlayerVisualIsLoaded) {
    const auto& entries = Game::GamePreloadActions();
    const auto entry = std::find_if(entries.begin(), entries.end(), [](const Game::GamePreloadEntry& e) {
        return std::strcmp(e.name, "MagicFXs") == 0;
    });
    ASSERT_NE(entry, entries.end());
    std::unique_ptr<Game::GamePreloadAction> action = entry->create();
    EXPECT_STREQ(action->Name(), "MagicFXs");

    ASSERT_TRUE(MountSample());
    AddSpells("<Spell><s_name>a</s_name><s_player_spell_gfx>Magic_Bolt</s_player_spell_gfx></Spell>"
              "<Spell><s_name>b</s_name><s_player_spell_gfx>magic_bolt</s_player_spell_gfx></Spell>"
              "<Spell><s_name>c</s_name></Spell>");
    action->Do();
    EXPECT_TRUE(Loaded("magic_bolt")) << "loaded once for both spells";
    EXPECT_FALSE(Loaded("spell_hit_fx")) << "no spell shows it as its player visual";
}

}  // namespace
