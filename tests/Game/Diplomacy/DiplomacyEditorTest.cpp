// The diplomacy editor: the grid of squares for the mission's kingdoms, clicks stepping a pair's
// relation on (or back with 512), Cancel taking every change back newest first, and the labels.
#include "Game/Diplomacy/PlayerDiplomacy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Kingdoms/MissionFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/ui/Widgets.h"

namespace {

using Game::KingdomDescriptor;
using Game::Diplomacy::PlayerDiplomacy;
namespace D = Game::Diplomacy;

// The descriptor is made from the name alone, which is enough to look a kingdom up in the
// mission's table.
KingdomDescriptor Named(const char* name) { return KingdomDescriptor(eTag(name)); }

class DiplomacyEditorTest : public KingdomsTest::MissionFixture {
protected:
    // The kingdoms have to exist before the dialog is created, because Create builds the squares
    // and labels from the kingdoms present at that moment.
    void SetUp() override {
        MissionFixture::SetUp();
        AddKingdoms({"A", "B", "C"});
        dialog.Create();
    }
    // Reads the mission's own table and not the dialog, so a test sees what a click really wrote
    // rather than what the square shows.
    int Relation(const char* a, const char* b) { return Diplomacy().GetRelation(Named(a), Named(b)).value; }
    PlayerDiplomacy dialog;
};

TEST_F(DiplomacyEditorTest, ThreeKingdomsGiveThreeSquaresAboveTheDiagonal) {
    EXPECT_EQ(dialog.Title(), "Diplomacy");
    EXPECT_EQ(dialog.Width(), 240);
    EXPECT_EQ(dialog.Height(), 210);
    int squares = 0;
    // The children also hold the labels and the cancel button, so the cast picks out the squares,
    // and each match adds 1.
    for (const auto& child : dialog.Children()) squares += dynamic_cast<const xUi::ColorQuad*>(child.get()) != nullptr;
    EXPECT_EQ(squares, 3);
    // A pair is shown once, at row i and column j with i < j: (0,1), (0,2) and (1,2). The diagonal
    // and the mirrored half answer null.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(dialog.Square(i, j) != nullptr, i < j) << i << "," << j;
    const xUi::ColorQuad* ab = dialog.Square(0, 1);
    EXPECT_EQ(ab->Color(), xColors::YELLOW);
    EXPECT_EQ(ab->Hint(), "neutral");
    EXPECT_EQ(ab->Width(), 44);
    // A square of 44 in a cell of 56 leaves 6 on each side. Column 1 starts at 56 + 56 = 112, so
    // the square stands at 118.
    EXPECT_EQ(ab->X(), 56 + 56 + 6) << "column 1, centred";
    EXPECT_EQ(ab->Y(), 20 + 4);
    EXPECT_NE(dialog.GetDialog("cancel"), nullptr);
}

TEST_F(DiplomacyEditorTest, ClicksStepTheRelationAndCancelTakesEveryChangeBack) {
    xUi::ColorQuad* ab = dialog.Square(0, 1);
    xUi::ColorQuad* bc = dialog.Square(1, 2);
    struct Step {
        xUi::ColorQuad* square;
        int button;
        const char* a;
        const char* b;
        int relation;
        eRGBAColor colour;
        const char* hint;
    };
    // The left button steps neutral, enemy, ally and back to neutral, and the right button goes
    // the other way, so one right click takes B and C from neutral straight to ally.
    const Step steps[] = {
        {ab, xUi::xInput::MOUSE_LEFT, "A", "B", D::ENEMY, xColors::RED, "enemy"},
        {ab, xUi::xInput::MOUSE_LEFT, "A", "B", D::ALLY, xColors::GREEN, "ally"},
        {ab, xUi::xInput::MOUSE_LEFT, "A", "B", D::NEUTRAL, xColors::YELLOW, "neutral"},
        {bc, xUi::xInput::MOUSE_RIGHT, "B", "C", D::ALLY, xColors::GREEN, "ally"},
        {ab, xUi::xInput::MOUSE_LEFT, "A", "B", D::ENEMY, xColors::RED, "enemy"},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(step.square->Click(step.button));
        EXPECT_EQ(Relation(step.a, step.b), step.relation);
        EXPECT_EQ(step.square->Color(), step.colour);
        EXPECT_EQ(step.square->Hint(), step.hint);
    }
    // One entry per click, even though the third click brought A and B back to neutral: changes to
    // the same pair are not merged.
    EXPECT_EQ(dialog.UndoList().size(), 5u);

    // Back in reverse order: each step logged, every pair at its value before its first click.
    xConsole::eCapture console;
    std::vector<std::string> set;
    // Recording starts after the clicks, so the list holds just the changes made by Cancel.
    KingdomsTest::EventRecorder recorder({D::Diplomacy::EV_RELATION_SET}, [&](const eEvent& e) {
        const auto* data = e.DataAs<D::RelationSetEventData>();
        set.push_back(data->first->GetName().str() + data->second->GetName().str() + " " +
                      std::to_string(data->newRelation->value));
    });
    ASSERT_TRUE(dialog.Press("cancel"));
    EXPECT_EQ(dialog.Result(), xUi::eBox::NOTIFY_CANCEL);
    // The last click (enemy) goes back to 0, then B and C to 0, then the first pair to 2, 1 and 0,
    // the values it had before its third, second and first click. The later kingdom of the pair
    // comes first in the event.
    EXPECT_EQ(set, (std::vector<std::string>{"BA 0", "CB 0", "BA 2", "BA 1", "BA 0"}));
    int lines = 0;
    for (const auto& piece : console.Pieces()) lines += piece.text.find("Diplomacy relation between") != std::string::npos;
    EXPECT_EQ(lines, 5);
    EXPECT_EQ(Relation("A", "B"), D::NEUTRAL);
    EXPECT_EQ(Relation("B", "C"), D::NEUTRAL);
    // Taking the changes back also repaints the square, not just the table.
    EXPECT_EQ(ab->Color(), xColors::YELLOW);
}

TEST_F(DiplomacyEditorTest, LabelsNameTheKingdomsInTheirColours) {
    // The colour is written as eight hex digits with alpha first, and the name follows the closing
    // bracket of the format tag.
    EXPECT_EQ(PlayerDiplomacy::LabelText(Named("A"), 0xffff0000u, 0), "<e(shadow)c(ffff0000)>A");
    // A descriptor without a name falls back to "Kingdom" and the index given as the last
    // argument.
    EXPECT_EQ(PlayerDiplomacy::LabelText(KingdomDescriptor(), 0xff00ff00u, 0), "<e(shadow)c(ff00ff00)>Kingdom0");
    ASSERT_NE(dialog.Label(2), nullptr);
    EXPECT_EQ(dialog.Label(2)->GetText(), PlayerDiplomacy::LabelText(Named("C"), Kingdoms().GetKingdomAt(2)->GetColor(), 2));
    EXPECT_EQ(dialog.Label(2)->Width(), 54);

    // A kingdom added while the dialog is open shows only once it is made again.
    AddKingdoms({"D"});
    // The mission now has four kingdoms, but the count stays as it was at Create, so it keeps
    // matching the squares that were built.
    EXPECT_EQ(dialog.KingdomCount(), 3);
}

}  // namespace
