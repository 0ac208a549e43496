// The render information of the main game window's selection: seven yellow lines of mode 0, the
// level-of-detail line made of two writers of which only the second ends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/engine_control/RegisterConsoleCommands.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ToString.h"
#include "engine/entity/Entity.h"
#include "engine/scene/Fog.h"
#include "engine/script/Console.h"

namespace {

// Places a lord, selects it in the main game window and runs the console command that dumps its
// render information. The printed text is checked twice: as whole lines, and as the separate
// pieces the writers sent, since the lines alone do not show mode, colour or where one writer
// stopped. Console commands are registered after the base fixture's set-up, and the command reads
// the window's selection, so the entity must be selected before it runs.
class DiagnosticCommandsSelectionTest : public MainGameWindowTest::LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Game::RegisterConsoleCommands();
    }
};

TEST_F(DiagnosticCommandsSelectionTest, RenderInfoOfTheSelectedEntityIsSevenLinesInOrder) {
    xEntity::eEntity* hero = PlaceLord("lord_1");
    ASSERT_NE(hero, nullptr);
    Window().SelectEntityRef(hero);
    ASSERT_EQ(Window().GetSelection().GetEntity(), hero);
    // The identifier and the visibility are read from the entity, so the expected text follows
    // whatever the fixture placed; the uplink, opacity and level-of-detail values are written out
    // as constants.
    const std::string id = std::to_string(hero->ActorId());
    const std::string visible = hero->Visible() ? "1" : "0";

    // Capturing starts only after placing and selecting, so whatever those steps print does not
    // count towards the lines.
    xConsole::eCapture console;
    EXPECT_TRUE(xConsole::ExecString("zqDumpSelRenderInfo"));
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{
                                   "***** Dump entity name=" + std::string(xEntity::Name(hero)) + " id=" + id,
                                   "e->Visible()=" + visible,
                                   "VisibleByUser(e)=" + std::string(xScene::VisibleByUser(hero) ? "1" : "0"),
                                   "uplink=NULL",
                                   "IsZero(opacity)=0 opacity=" + std::string(ToString(1.0f)),
                                   "currentLOD=NULL",
                                   "***** Dump end",
                               }));
    for (const xConsole::eCapture::ePiece& piece : console.Pieces()) {
        EXPECT_EQ(piece.mode, xConsole::MODE_NORMAL);
        EXPECT_EQ(static_cast<uint32_t>(piece.colour), static_cast<uint32_t>(xColors::YELLOW)) << piece.text;
    }
    // The level-of-detail line: its text, then the line end from a writer of its own.
    std::vector<std::string> texts;
    for (const xConsole::eCapture::ePiece& piece : console.Pieces()) texts.push_back(piece.text);
    const auto at = std::find(texts.begin(), texts.end(), "currentLOD=NULL");
    ASSERT_NE(at, texts.end());
    // The position after the match is dereferenced next, so it must be known to exist; the ASSERT
    // leaves the test before that if the text was the last piece.
    ASSERT_NE(at + 1, texts.end());
    EXPECT_EQ(*(at + 1), "\n");
}

}  // namespace
