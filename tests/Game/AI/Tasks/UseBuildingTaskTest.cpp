// The building use: a visit without fading passes the door both ways in one step each, a fading
// visitor needs a second of quanta each way and switches its effects at the 0.1 crossing, a
// building turning critical on the way, at the door or inside, the break condition, the door point
// that is missing, the saved visit that resumes inside, and the misuse lines of the movement.
#include "Game/AI/Tasks/UseBuildingTask/UseBuildingTask.h"

#include <gtest/gtest.h>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/GoHomeStaticParams.h"
#include "Game/AI/Tasks/GoHomeTask/GoHomeTask.h"
#include "Game/AI/Tasks/HeroTasksFixture.h"
#include "Game/Buildings/BuildingState.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Unit.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Opacity.h"
#include "engine/entity/Views.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "support/LongName.h"
#include "support/SdlRoundTrip.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

// A movement that counts its hooks and lets the visitor out when told; saved under "base".
class VisitMovement : public UseBuildingMovement {
public:
    explicit VisitMovement(bool changeVisible) : UseBuildingMovement(changeVisible) {}
    void OnEnter(xEntity::eEntity*, xEntity::eEntity*) override { ++entered; }
    void OnLeave(xEntity::eEntity*, xEntity::eEntity*) override { ++left; }
    void OnEvacuate(xEntity::eEntity*, xEntity::eEntity*) override { ++evacuated; }
    // Asked while the visitor is inside; as long as the answer is false the visit goes on, which
    // lets a test hold the unit in the building.
    bool CanLeave(xEntity::eEntity*, xEntity::eEntity*) override { return mayLeave; }
    void Save(xIo::xSdl::eWriter& writer) const override { SaveMovementBase(writer); }
    void Load(xIo::xSdl::eReader& reader) override {
        reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
            if (!item.Named()) return;
            // The item is marked as read up front and unmarked when the base does not know its
            // key, so an unknown key stays behind as unread data and LoadText reports false.
            item.consumed = 1;
            if (!LoadMovementBaseKey(reader, item.Token())) item.consumed = 0;
        });
    }
    // The counters let a test tell entering, leaving and being turned back apart: a unit turned
    // back at the door counts in evacuated and not in entered.
    int entered = 0, left = 0, evacuated = 0;
    bool mayLeave = true;
};

// Reads the text into the object; false when reading throws or leaves data unread.
template <class T>
bool LoadText(T& object, const std::string& text) {
    try {
        auto reader = xIo::xSdl::eReader::FromText(text, "<use building>");
        object.Load(reader);
        return reader.CheckEOF();
    } catch (const std::exception&) {
        return false;
    }
}

class AlwaysBreak : public UseBuildingBreakCondition {
public:
    bool IsMet(xEntity::eEntity*) const override {
        // The count is mutable because IsMet is const; it shows that one update asks the condition
        // once.
        ++asked;
        return true;
    }
    mutable int asked = 0;
};

class UseBuilding : public HeroTasks {
protected:
    // Definitions have to exist before anything is spawned from them, so the unit is placed last.
    // The two buildings with a door differ in their classes: the stronghold is also a castle. The
    // doorless one lacks the bone door_p, and the lantern carries one glow on its head point,
    // which GlowsShown counts.
    void SetUp() override {
        HeroTasks::SetUp();
        for (const auto& [name, classes] : {std::pair{"inn", R"("building")"}, std::pair{"stronghold", R"("building" "castle")"}})
            Define(name, std::string(R"({skeleton {bone "root" {bone "door_p" {at 3.0 0.0 0.0}}}}
                          {extenders {"building"} {"home"} {"entitynationality"} {"ideath.testdeath"} {"entityclasses" )") +
                             classes + R"(} {"health" {value_new {max 100.0} {current 100.0}}}})");
        Define("doorless", R"({skeleton {bone "root"}} {extenders {"building"} {"home"} {"entitynationality"} {"ideath.testdeath"}
                          {"entityclasses" "building"} {"health" {value_new {max 100.0} {current 100.0}}}})");
        Define("lamp_glow", R"({skeleton {bone "root"}})");
        Define("lantern", R"({skeleton {bone "root" {bone "head_fx_point"}}}
            {extenders {"ideath.testdeath"} {"health" {value_new {max 100.0} {current 100.0}}} {"unit"} {"entitynationality"}
                       {"entityclasses" "unit"} {"level" {maxlevel 10} {currentlevel 1}} {"fxattachment" {attachment "head_fx_point" "lamp_glow"}} {"mover.pathmover" {pathprofile "half"}}})");
        // The fade is counted in these steps, so the step counts in the tests below hold for this
        // value only: with 0.25 a fade would take four steps.
        eQuantImpl::delta = 0.125f;  // eight steps to the second, exact in binary
        unit = Place("lantern");
    }
    // An entity of red's at the point.
    xEntity::eEntity* Place(const char* kind, const Vec3& at = Vec3()) {
        xEntity::eEntity* entity = Spawn(kind);
        entity->SetPlacement(&at, nullptr);
        // Every kind passed here must declare the entitynationality extender, because the result
        // of Find is used directly; lamp_glow, for one, does not have it.
        Game::EntityNationality::Find(entity)->SetFatherland(K("red"));
        return entity;
    }
    // A use of the building by the unit, started, with the movement (and the break condition).
    std::unique_ptr<UseBuildingTask> Start(xEntity::eEntity* building, UseBuildingMovement& movement,
                                           const UseBuildingBreakCondition* breaks = nullptr) {
        auto use = TaskOf<UseBuildingTask>(unit);
        // The parameter objects end with this method, but the task goes on using the movement and
        // the break condition they point to, so the caller must keep both alive as long as it
        // steps the task.
        const UseBuildingDynamicParams dynamic(breaks, &movement);
        use->SetDynamicParams(&dynamic);
        const UseBuildingStaticParams params(building);
        use->SetParams(&params, nullptr);
        use->Activate();
        return use;
    }
    // State 0x10 is what the walk reads as having arrived. It stays set on the unit's mover until
    // something overwrites it.
    void Arrive() { Legs(unit).state = 0x10; }
    static void Critical(UseBuildingTask& use) {
        Game::BuildingStateNotify critical(Game::BuildingState::Broken, Game::BuildingState::VeryBroken);
        use.OnNotify(critical);
    }
    // Steps until the task ends or `most` steps passed; the number of steps taken.
    static int StepsUntil(UseBuildingTask& use, bool (*stop)(const UseBuildingTask&), int most = 40) {
        for (int steps = 1; steps <= most; ++steps) {
            // The update comes before the test, so a result of 1 means that the condition held
            // after the first step; a condition already true beforehand still costs one step. -1
            // means that it did not hold within the limit.
            use.Update();
            if (stop(use)) return steps;
        }
        return -1;
    }
    int GlowsShown() const {
        int shown = 0;
        for (const xEntity::eView& view : xEntity::Views(unit))
            if (view.visible && view.state == xEntity::eView::STATE_RUNNING) ++shown;
        return shown;
    }
    xEntity::eEntity* unit = nullptr;
};

TEST_F(UseBuilding, IsRegisteredAfterTheBoldWaypointAndNamesItself) {
    EXPECT_TRUE(TaskRegistry::IsRegistered("UseBuildingTask"));
    UseBuildingTask use;
    EXPECT_EQ(use.GetTextKey(), "#ai_UseBuildingTask");
    EXPECT_EQ(use.GetImageKey(), "");
    EXPECT_FALSE(use.Validate()) << "no movement, no building";
}

TEST_F(UseBuilding, AVisitWithoutFadingPassesTheDoorInOneStepEachWay) {
    xEntity::eEntity* inn = Place("inn", Vec3(10.0f, 0.0f, 0.0f));
    VisitMovement movement(false);
    movement.mayLeave = false;
    auto use = Start(inn, movement);
    // The building stands at x 10 and its door_p bone is 3 further along, which gives 13.
    EXPECT_EQ(Legs(unit).destination, Vec2(13.0f, 0.0f)) << "the door point";
    // The unit is on the building's visitor list from the start of the walk, before it has
    // arrived.
    EXPECT_TRUE(Game::GetHome(inn)->HasVisitor(unit));
    EXPECT_EQ(use->Update(), TASK_WORKING);
    EXPECT_TRUE(use->IsInterruptible()) << "on the way";
    Arrive();
    EXPECT_EQ(use->Update(), TASK_WORKING);
    EXPECT_TRUE(use->InBuilding());
    EXPECT_EQ(movement.GetPhase(), UseBuildingMovement::PHASE_INSIDE) << "in at once";
    EXPECT_EQ(movement.entered, 1);
    EXPECT_FALSE(use->IsInterruptible());
    // Without fading the unit stays a visitor for the whole visit: it is not taken into the home's
    // units and is not marked as in a building, unlike the fading visit in the next test.
    EXPECT_FALSE(Game::Unit::FromEntity(unit)->IsInBuilding()) << "only a visitor";
    EXPECT_FALSE(Game::GetHome(inn)->HasUnit(unit));
    EXPECT_EQ(use->Update(), TASK_WORKING) << "kept while it may not leave";
    movement.mayLeave = true;
    EXPECT_EQ(use->Update(), TASK_DONE) << "out at once";
    EXPECT_EQ(movement.left, 1);
    EXPECT_FALSE(movement.IsActive()) << "ready for the next visit";
    EXPECT_FALSE(Game::GetHome(inn)->HasVisitor(unit));
    EXPECT_EQ(xEntity::xOpacity::Get(unit), 1.0f);
}

TEST_F(UseBuilding, AFadingVisitorNeedsASecondEachWayAndSwitchesItsEffectsAtOneTenth) {
    xEntity::eEntity* inn = Place("inn", Vec3(10.0f, 0.0f, 0.0f));
    VisitMovement movement(true);
    movement.mayLeave = false;
    auto use = Start(inn, movement);
    Arrive();
    ASSERT_EQ(GlowsShown(), 1);
    // The first step arrives and starts the fade; then eight steps of 0.125 s take the unit to 0.
    EXPECT_EQ(StepsUntil(*use, [](const UseBuildingTask& u) { return u.InBuilding(); }), 1 + 8);
    EXPECT_EQ(movement.Visibility(), 0.0f);
    EXPECT_EQ(xEntity::xOpacity::Get(unit), 0.0f);
    // The fade passes 0.875, 0.75 and so on; the seventh step leaves 0.125, still above 0.1, so
    // the glow goes out with the eighth, at 0.
    EXPECT_EQ(GlowsShown(), 0) << "hidden once below 0.1";
    // With fading the unit changes from a visitor to a unit of the home once inside, so it stands
    // in one of the two lists and not in both.
    EXPECT_TRUE(Game::Unit::FromEntity(unit)->IsInBuilding());
    EXPECT_TRUE(Game::GetHome(inn)->HasUnit(unit));
    EXPECT_FALSE(Game::GetHome(inn)->HasVisitor(unit));
    EXPECT_EQ(movement.entered, 1);
    movement.mayLeave = true;
    // This step only turns the phase around: the opacity is still 0, which is why the glow stays
    // hidden and eight full steps of 0.125 remain until the task is done.
    use->Update();
    EXPECT_EQ(movement.GetPhase(), UseBuildingMovement::PHASE_GOOUT);
    EXPECT_FALSE(Game::GetHome(inn)->HasUnit(unit)) << "counted out as it starts out";
    EXPECT_EQ(GlowsShown(), 0);
    EXPECT_EQ(StepsUntil(*use, [](const UseBuildingTask& u) { return u.GetStatus() == TASK_DONE; }), 8);
    EXPECT_EQ(GlowsShown(), 1) << "shown again above 0.1";
    EXPECT_EQ(xEntity::xOpacity::Get(unit), 1.0f);
    EXPECT_FALSE(Game::Unit::FromEntity(unit)->IsInBuilding());
    EXPECT_EQ(movement.left, 1);
}

TEST_F(UseBuilding, ACriticalBuildingFailsTheWalkAndEmptiesAnyBuildingButACastle) {
    // An ending of TASK_WORKING together with staysInside is the castle, where the report changes
    // nothing. An inn lets its visitor out and the use is done, although mayLeave is false
    // throughout; on the way the use fails because the unit did not get inside.
    const struct {
        const char* name;
        const char* building;
        bool inside;  // reported once the unit is inside, else while it walks
        TaskStatus ending;
        bool staysInside;
    } cases[] = {
        {"on the way", "inn", false, TASK_FAILED, false},
        {"inside an inn", "inn", true, TASK_DONE, false},
        {"inside a castle", "stronghold", true, TASK_WORKING, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xEntity::eEntity* building = Place(c.building, Vec3(10.0f, 0.0f, 0.0f));
        VisitMovement movement(false);
        movement.mayLeave = false;
        auto use = Start(building, movement);
        // The cases share one unit, and an earlier case may have left its mover in the arrived
        // state; without this reset the unit would not count as walking.
        Legs(unit).state = 0;
        if (c.inside) {
            Arrive();
            use->Update();
            ASSERT_TRUE(use->InBuilding());
        }
        Critical(*use);
        TaskStatus status = use->Update();
        // A second step is allowed because coming out may take one more; the castle case then
        // shows that it is still working after both.
        if (status == TASK_WORKING) status = use->Update();
        EXPECT_EQ(status, c.ending);
        EXPECT_EQ(movement.entered, c.inside ? 1 : 0);
        EXPECT_EQ(use->InBuilding(), c.staysInside);
        use->Deactivate();
    }
}

TEST_F(UseBuilding, ACriticalBuildingAtTheDoorTurnsTheFadingUnitBackAndFails) {
    xEntity::eEntity* inn = Place("inn", Vec3(10.0f, 0.0f, 0.0f));
    VisitMovement movement(true);
    auto use = Start(inn, movement);
    Arrive();
    // The first update reaches the door and starts the fade, the second lowers the opacity by
    // 0.125 to 0.875.
    use->Update();
    use->Update();
    ASSERT_EQ(movement.GetPhase(), UseBuildingMovement::PHASE_GOTO);
    ASSERT_EQ(movement.Visibility(), 0.875f);
    Critical(*use);
    // One more step down (0.75) turns it back, two steps up bring it out.
    EXPECT_EQ(StepsUntil(*use, [](const UseBuildingTask& u) { return u.GetStatus() != TASK_WORKING; }), 3);
    EXPECT_EQ(use->GetStatus(), TASK_FAILED);
    EXPECT_EQ(movement.evacuated, 1);
    // Turned back at the door, the unit counts as evacuated, not as entered, and the use fails
    // instead of ending done.
    EXPECT_EQ(movement.entered, 0);
    EXPECT_FALSE(Game::Unit::FromEntity(unit)->IsInBuilding());
    EXPECT_FALSE(Game::GetHome(inn)->HasVisitor(unit));
}

TEST_F(UseBuilding, ATrueBreakConditionEndsTheUseAtTheFirstStep) {
    xEntity::eEntity* inn = Place("inn", Vec3(10.0f, 0.0f, 0.0f));
    VisitMovement movement(true);
    AlwaysBreak breaks;
    auto use = Start(inn, movement, &breaks);
    EXPECT_EQ(use->Update(), TASK_DONE);
    EXPECT_EQ(breaks.asked, 1);
    EXPECT_EQ(movement.entered, 0);
    use->Deactivate();
    EXPECT_FALSE(Game::GetHome(inn)->HasVisitor(unit)) << "stopping on the way ends the visit";
}

TEST_F(UseBuilding, ABuildingWithoutADoorOrASavedBuildingThatIsGoneIsReportedAndFails) {
    xEntity::eEntity* doorless = Place("doorless", Vec3(10.0f, 0.0f, 0.0f));
    VisitMovement movement(true);
    {
        xDebug::eCapture reports;
        // The door is looked up when the use starts, so the report is there before the first
        // update and the failure shows at that update.
        auto use = Start(doorless, movement);
        ASSERT_EQ(reports.Errors().size(), 1u);
        EXPECT_NE(reports.Errors()[0].text.find("Door point \"door_p\" for building [doorless] not found!"), std::string::npos)
            << reports.Errors()[0].text;
        EXPECT_EQ(use->Update(), TASK_FAILED);
        EXPECT_EQ(Legs(unit).moves, 0) << "no walk to a made-up point";
    }
    {
        xDebug::eCapture reports;
        UseBuildingTask loaded;
        loaded.Init(unit, nullptr, &scorer);
        const UseBuildingDynamicParams dynamic(nullptr, &movement);
        loaded.SetDynamicParams(&dynamic);
        // No entity has the id 0x7fff here, so the saved use is left without its building. Reading
        // still succeeds: the loss is reported once and the next update fails.
        ASSERT_TRUE(LoadText(loaded, "{base {active} {status \"working\"}} {inbuilding} {buildingid 0x7fff}\n"));
        ASSERT_EQ(reports.Errors().size(), 1u);
        EXPECT_EQ(reports.Errors()[0].text, "UseBuildingTask: building not found!");
        EXPECT_EQ(loaded.Update(), TASK_FAILED);
    }
}

TEST_F(UseBuilding, AVisitSavedInsideResumesInsideWithTheUnitsOpacity) {
    xEntity::eEntity* inn = Place("inn", Vec3(10.0f, 0.0f, 0.0f));
    VisitMovement movement(true);
    movement.mayLeave = false;
    auto use = Start(inn, movement);
    Arrive();
    StepsUntil(*use, [](const UseBuildingTask& u) { return u.InBuilding(); });
    ASSERT_EQ(movement.GetPhase(), UseBuildingMovement::PHASE_INSIDE);
    auto save = [](const Task& t, xIo::xSdl::eWriter& w) { t.Save(w); };
    auto saveMovement = [](const UseBuildingMovement& m, xIo::xSdl::eWriter& w) { m.Save(w); };
    // Task and movement are saved as two texts: the task holds the building and the flag for being
    // inside, the movement the phase and the opacity. Both are needed to resume, and the new
    // movement is read and attached before the task's text is loaded.
    const std::string task = TestSupport::SdlStoreText(*use, save);
    const std::string moved = TestSupport::SdlStoreText(movement, saveMovement);
    EXPECT_EQ(task, "{base\n\t{active}\n\t{status \"working\"}\n}\n{inbuilding}\n{buildingid " + HexId(inn) + "}\n");
    EXPECT_EQ(moved, "{base\n\t{visibility 0.0}\n\t{changevisible true}\n\t{currentphase \"inside\"}\n}\n");

    xEntity::xOpacity::Get(&movement, unit) = 1.0f;  // as a fresh unit would show
    VisitMovement again(true);
    again.mayLeave = false;
    ASSERT_TRUE(LoadText(again, moved));
    UseBuildingTask loaded;
    loaded.Init(unit, nullptr, &scorer);
    const UseBuildingDynamicParams dynamic(nullptr, &again);
    loaded.SetDynamicParams(&dynamic);
    ASSERT_TRUE(LoadText(loaded, task));
    EXPECT_TRUE(loaded.InBuilding());
    EXPECT_EQ(loaded.Building(), inn);
    EXPECT_EQ(again.GetPhase(), UseBuildingMovement::PHASE_INSIDE);
    EXPECT_EQ(loaded.Update(), TASK_WORKING);
    EXPECT_EQ(xEntity::xOpacity::Get(&again, unit), 0.0f) << "the loaded opacity is written at the next step";
    EXPECT_EQ(TestSupport::SdlStoreText(loaded, save), task) << "store, load, store";
}

TEST_F(UseBuilding, APhaseOperationInTheWrongPhaseWritesItsMisuseLineAndGoesOn) {
    VisitMovement movement(false);
    xConsole::eCapture console;
    // The movement is fresh, so it is neither active nor going out. Each broken condition writes
    // its own line, and the call still answers true.
    EXPECT_TRUE(movement.FinishGoOut(unit));
    const std::vector<std::string> lines = console.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("\"IsActive()\" <=> Entity: \"lantern\"; actor: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("\"IsGoOutBuilding()\" <=> ", 0), 0u) << lines[1];
    EXPECT_EQ(console.Pieces().front().mode, 3);
    console.Clear();
    movement.StartGoTo(unit);
    EXPECT_TRUE(console.Lines().empty());
    // The second start is the misuse: the movement is active already, so one line is written and
    // the phase stays as it was.
    movement.StartGoTo(unit);
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].rfind("\"!IsActive()\"", 0), 0u);
    EXPECT_EQ(movement.GetPhase(), UseBuildingMovement::PHASE_GOTO);
}

TEST_F(UseBuilding, ASavedVisitThatCouldNeverEndIsClampedOrRefused) {
    // An opacity beyond the tunables' bounds would never reach the bound that ends the fading.
    struct Opacity {
        const char* text;
        float read;
    } opacities[] = {{"{base {visibility 1.0e+30} {changevisible true} {currentphase \"goto\"}}", 1.0f},
                     {"{base {visibility -1.0e+30} {changevisible true} {currentphase \"goout\"}}", 0.0f},
                     {"{base {visibility 0.25} {changevisible true} {currentphase \"goout\"}}", 0.25f}};
    for (const Opacity& o : opacities) {
        VisitMovement movement(true);
        ASSERT_TRUE(LoadText(movement, o.text)) << o.text;
        EXPECT_EQ(movement.Visibility(), o.read) << o.text;
    }
    VisitMovement unknown(true);
    EXPECT_FALSE(LoadText(unknown, "{base {currentphase \"gotoo\"}}")) << "a phase the movement does not have";
    // One of megabytes is quoted as the reader quotes what it refuses: short, in whole characters.
    try {
        // LoadText would swallow the message, so the text is read here directly. The expected
        // message quotes a shortened name, so a huge value does not end up in it whole.
        auto reader = xIo::xSdl::eReader::FromText("{base {currentphase \"" + TestSupport::LongName() + "\"}}", "<use building>");
        unknown.Load(reader);
        ADD_FAILURE() << "a phase of megabytes was read";
    } catch (const xIo::xSdl::EFormat& error) {
        EXPECT_EQ(error.Message(), "\"currentphase\" must be \"goto\", \"goout\", \"inside\" or \"evacuation\", found " +
                                       TestSupport::QuotedLongName());
    }

    // Sent home and inside, saved; then the same save with the evacuation flag where "inbuilding"
    // stood: outside the building, from the phase "inside", no step could ever end it.
    xEntity::eEntity* inn = Place("inn", Vec3(10.0f, 0.0f, 0.0f));
    auto home = TaskOf<GoHomeTask>(unit);
    GoHomeStaticParams params;
    params.home.Set(inn);
    home->SetParams(&params, nullptr);
    home->Activate();
    Arrive();
    // At most 20 steps: a unit that does not get in ends the loop instead of hanging the test, and
    // the check after it tells the two apart.
    for (int i = 0; i < 20 && !home->Use().InBuilding(); ++i) home->Update();
    ASSERT_TRUE(home->Use().InBuilding());
    auto save = [](const Task& t, xIo::xSdl::eWriter& w) { t.Save(w); };
    const std::string text = TestSupport::SdlStoreText(*home, save);
    const std::size_t at = text.find("{inbuilding}");
    ASSERT_NE(at, std::string::npos) << text;
    std::string both = text, evacuating = text;
    // Two variants of one save: the first has both flags, the second only the evacuation. An
    // evacuating unit that is inside has a way out; one that is not inside, while its movement
    // says it is, matches no state the task can leave.
    both.insert(at, "{isevacuation}\n");
    evacuating.replace(at, std::string("{inbuilding}").size(), "{isevacuation}");
    auto loaded = TaskOf<GoHomeTask>(unit);
    EXPECT_TRUE(LoadText(*loaded, both)) << "an evacuation from inside comes out as usual";
    auto refused = TaskOf<GoHomeTask>(unit);
    try {
        auto reader = xIo::xSdl::eReader::FromText(evacuating, "@/saves/s/state.sav");
        refused->Load(reader);
        ADD_FAILURE() << "not refused";
    } catch (const xIo::xSdl::EFormat& error) {
        EXPECT_EQ(error.Resource(), "@/saves/s/state.sav");
        EXPECT_EQ(error.Message(), "\"isevacuation\" without \"inbuilding\" contradicts the movement's phase \"inside\" in block \"(top level)\"");
    }
}

// Going home: inside at the order's position for as long as no order comes; notification 83 lets
// the unit out and the task ends done, ready to run again; attacks on the way are ignored; a save
// taken inside keeps the unit there.
TEST_F(UseBuilding, AUnitSentHomeStaysAtTheOrdersPositionUntilItsNextOrder) {
    xEntity::eEntity* inn = Place("inn", Vec3(10.0f, 0.0f, 0.0f));
    xEntity::eEntity* foe = Make("rogue", "blue");
    auto home = TaskOf<GoHomeTask>(unit);
    GoHomeStaticParams params;
    params.home.Set(inn);
    // The order's position is apart from the door, so finding the unit at (12, 4) once inside
    // shows that this point was used and not the door at x 13.
    params.outPosition = Vec2(12.0f, 4.0f);
    home->SetParams(&params, nullptr);
    home->Activate();
    EXPECT_EQ(home->GetCurrentTask(), &home->Use());
    EXPECT_TRUE(home->HandleAttack(foe)) << "ignored on the way";
    Arrive();
    for (int i = 0; i < 20 && !home->Use().InBuilding(); ++i) home->Update();
    ASSERT_TRUE(home->Use().InBuilding());
    EXPECT_TRUE(Game::GetHome(inn)->HasUnit(unit));
    EXPECT_EQ(unit->Position().x, 12.0f);
    EXPECT_EQ(unit->Position().y, 4.0f);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(home->Update(), TASK_WORKING) << "stays while no order comes";
    EXPECT_FALSE(home->IsInterruptible());

    auto save = [](const Task& t, xIo::xSdl::eWriter& w) { t.Save(w); };
    const std::string text = TestSupport::SdlStoreText(*home, save);
    auto loaded = TaskOf<GoHomeTask>(unit);
    ASSERT_TRUE(LoadText(*loaded, text));
    // The order flag is what keeps the unit in, so it must survive the save; a flag lost here
    // would let the loaded unit leave on its own.
    EXPECT_TRUE(loaded->Movement().isOrder);
    EXPECT_TRUE(loaded->Use().InBuilding());
    EXPECT_EQ(loaded->Update(), TASK_WORKING) << "the loaded unit stays inside";
    EXPECT_EQ(TestSupport::SdlStoreText(*loaded, save), text);

    xEntity::eNotify order(Behaviour::NC_ORDER_GIVEN);
    // The notice clears the flag at once, but the unit leaves only over the following updates,
    // which is why the loop steps up to 20 times.
    home->OnNotify(order);
    EXPECT_FALSE(home->Movement().isOrder);
    TaskStatus status = TASK_WORKING;
    for (int i = 0; i < 20 && status == TASK_WORKING; ++i) status = home->Update();
    EXPECT_EQ(status, TASK_DONE);
    EXPECT_FALSE(Game::GetHome(inn)->HasUnit(unit));
    EXPECT_FALSE(Game::Unit::FromEntity(unit)->IsInBuilding());
    // Ending resets the movement to its starting values, flag set and position zero, so the same
    // task can be sent home again.
    EXPECT_TRUE(home->Movement().isOrder) << "ready for the next order";
    EXPECT_EQ(home->Movement().position, Vec2());
}

}  // namespace
}  // namespace HeroTasksTest
