// The editor pages of the sensor, the safety emitter and the motivator: values the pages refuse,
// the sensor's visor commands.
#include <gtest/gtest.h>

#include "Game/AI/AIFixture.h"
#include "Game/AI/Motivation/Motivator.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/Units/SafetyEmitter.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/CallRequest.h"
#include "engine/dda/PageRequest.h"

namespace AITest {
namespace {

using Game::AI::Vision::Sensor;

// Drives the sensor, safety emitter and motivator pages as an editor would, through edits of a
// value by path and calls of a function by name. SetUp puts the three extenders on the knight's
// definition before the base SetUp runs. Each test fetches one from a fresh knight, opens a
// capture, sends edits or calls, then compares the object's getters with the text captured. The
// emitter's refusals are read from the console and the motivator's from the debug reports, so the
// two need different captures.
class EditorPagesTest : public AIFixture {
protected:
    void SetUp() override {
        extraExtenders = R"({"motivator"} {"zqsensor"} {"safety_emitter" {power 2.0} {radius 3.0}})";
        AIFixture::SetUp();
    }
    // Joins the captured reports into one string, so a test can look for a phrase whatever the
    // number or order of the reports.
    static std::string Warnings(const xDebug::eCapture& reports) {
        std::string texts;
        for (const std::string& text : reports.Texts()) texts += text + "\n";
        return texts;
    }
    // The call itself must succeed even when no visor is made; a refusal comes back as false in
    // the answer.
    static bool CreateVisor(Sensor& sensor, const char* name) {
        xDda::eValue answer;
        EXPECT_TRUE(xDda::CallFunction(sensor, "CreateVisor", {xDda::eValue::Of(string(name))}, &answer));
        bool created = false;
        answer.Get(created);
        return created;
    }
};

TEST_F(EditorPagesTest, TheEmitterRefusesANegativePowerAndARadiusBelowOne) {
    Game::SafetyEmitter& emitter = *Game::SafetyEmitter::Find(Knight());
    xConsole::eCapture console;
    // Both values lie just outside their limits, and a refused edit must leave the definition's
    // 2.0 and 3.0 in place.
    xDda::EditValue(emitter, xDda::MakePath({"power"}), xDda::eValue::Of(-1.0f));
    xDda::EditValue(emitter, xDda::MakePath({"radius"}), xDda::eValue::Of(0.5f));
    EXPECT_EQ(emitter.GetPower(), 2.0f);
    EXPECT_EQ(emitter.GetRadius(), 3.0f);
    EXPECT_EQ(console.Text(), "Invalid value, uses: (power >= 0.0f)\nInvalid value, uses: (radius >= 1.0f)\n");
    // Zero is the lowest power allowed, so this edit goes through where -1.0 did not.
    xDda::EditValue(emitter, xDda::MakePath({"power"}), xDda::eValue::Of(0.0f));
    EXPECT_EQ(emitter.GetPower(), 0.0f);
}

TEST_F(EditorPagesTest, TheSensorMakesEachVisorOnceAndListsThemInOrder) {
    Sensor& sensor = *Sensor::Find(Knight());
    xDebug::eCapture reports;
    EXPECT_TRUE(CreateVisor(sensor, "EnemyVisor"));
    EXPECT_TRUE(CreateVisor(sensor, "FellowVisor"));
    // The two refusals have different causes, a visor already present and a class that does not
    // exist, and each must give its own report.
    EXPECT_FALSE(CreateVisor(sensor, "EnemyVisor"));
    EXPECT_FALSE(CreateVisor(sensor, "GhostVisor"));
    EXPECT_NE(Warnings(reports).find("Visor EnemyVisor already exist"), std::string::npos) << Warnings(reports);
    EXPECT_NE(Warnings(reports).find("Class GhostVisor not found"), std::string::npos) << Warnings(reports);
    xConsole::eCapture console;
    xDda::CallFunction(sensor, "EnumAllVisors", {});
    // The listing numbers visors from 1 in the order they were made; the refused calls take no
    // number.
    EXPECT_EQ(console.Text(), "Visor #1 : EnemyVisor\nVisor #2 : FellowVisor\n");
    xDda::CallFunction(sensor, "DestroyVisor", {xDda::eValue::Of(string("EnemyVisor"))});
    ASSERT_EQ(sensor.Visors().size(), 1u);
}

TEST_F(EditorPagesTest, TheMotivatorRefusesANegativeChangeFactor) {
    Game::AI::Motivator& motivator = *Game::AI::Motivator::Find(Knight());
    xDebug::eCapture reports;
    xDda::EditValue(motivator, xDda::MakePath({"Change factors", "work"}), xDda::eValue::Of(-0.5f));
    // 1.0 is the factor before the edit, so the refusal changes nothing.
    EXPECT_EQ(motivator.ChangeFactor(Game::AI::MOTIVE_WORK), 1.0f);
    EXPECT_NE(Warnings(reports).find("Invalid value, uses: (factor >= 0.0f)"), std::string::npos);
    xDda::EditValue(motivator, xDda::MakePath({"Max tasks", "relaxation"}), xDda::eValue::Of(3));
    EXPECT_EQ(motivator.MaxTasks(Game::AI::MOTIVE_RELAXATION), 3);
}

}  // namespace
}  // namespace AITest
