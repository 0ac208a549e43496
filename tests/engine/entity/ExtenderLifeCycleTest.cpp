// The extender life cycle: prototype set-up, instance creation, run-time creation and the store as
// a difference from the prototype.
#include <gtest/gtest.h>

#include "engine/entity/Definition.h"
#include "engine/entity/EntityEvents.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/entity/EntityTestSupport.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace EntityTest;
using Strings = std::vector<std::string>;

// The values differ from Recorder's defaults of 0 and an empty label, so a copy from the prototype
// can be told from a freshly made extender. Beta has no label here and keeps the default.
const char* kTwoExtenders = R"(
{tags "unit" "hero"}
{extenders
    {alpha {value 5} {label "proto"}}
    {beta {value 1}}
}
)";

// Adds no set-up of its own: each test calls Define itself, because Define also writes to the log
// and one test checks just that.
class ExtenderLifeCycleTest : public EntityFixture {};

TEST_F(ExtenderLifeCycleTest, PrototypeIsSetUpOnceAndThenHearsNothing) {
    const auto* definition = Define("hero", kTwoExtenders);
    // Each step runs for all extenders before the next step starts. No spawn is logged, since a
    // prototype is never spawned.
    EXPECT_EQ(Log(), (Strings{"alpha raw attach", "beta raw attach", "alpha raw after-attach", "beta raw after-attach",
                              "alpha raw setup-raw", "beta raw setup-raw"}));
    Log().clear();
    // Both extenders subscribed to the quant on attach, yet a raw entity passes nothing on.
    xEntity::NC_Quant::Send(definition->Prototype());
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(definition->Prototype()->Raw());
    EXPECT_EQ(definition->ExtenderNames(), (std::vector<string>{"alpha", "beta"}));
    EXPECT_EQ(xEntity::Extender<Alpha>(definition->Prototype())->value, 5);
}

TEST_F(ExtenderLifeCycleTest, SpawnRunsAttachMakeInstanceAfterAttachAndSpawnInOrder) {
    Define("hero", kTwoExtenders);
    // Define has already logged the prototype's set-up, which would otherwise stand in front of
    // the spawn's lines.
    Log().clear();
    xEntity::eEntity* e = Spawn("hero");
    ASSERT_NE(e, nullptr);
    // Attach comes before the prototype's values are copied, so a handler there still sees
    // defaults. After-attach is the first notification at which every extender of the entity holds
    // its copied values.
    EXPECT_EQ(Log(), (Strings{"alpha attach", "beta attach", "alpha MakeInstance", "beta MakeInstance",
                              "alpha after-attach", "beta after-attach", "alpha spawn", "beta spawn"}));
    EXPECT_EQ(xEntity::Extender<Alpha>(e)->value, 5);
    EXPECT_EQ(xEntity::Extender<Alpha>(e)->label, "proto");
    EXPECT_EQ(xEntity::Extender<Alpha>(e)->Owner(), e);
    EXPECT_FALSE(e->Raw());
    EXPECT_EQ(xEntity::Name(e), "hero");
    EXPECT_EQ(xEntity::Find(e->Id()), e);
}

TEST_F(ExtenderLifeCycleTest, DisabledSpawnWaitsForSpawn) {
    Define("hero", kTwoExtenders);
    Log().clear();
    // Creation stops after after-attach, which leaves the caller time to change the entity before
    // its extenders hear the spawn.
    xEntity::eEntity* e = xEntity::eSpawn(xEntity::xRaw::eId("hero")).World(world.get()).DisableSpawn();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Log().back(), "beta after-attach");
    EXPECT_FALSE(e->Spawned());
    e->Spawn();
    EXPECT_EQ(Log().back(), "beta spawn");
    e->Spawn();
    EXPECT_EQ(Log().back(), "beta spawn");
}

TEST_F(ExtenderLifeCycleTest, UnknownOrInvalidRawIdSpawnsNothing) {
    EXPECT_EQ(Spawn("nothing_of_that_name"), nullptr);
    EXPECT_EQ(Spawn(""), nullptr);
    // A refused spawn must not leave a half-made entity counted in the world.
    EXPECT_EQ(world->Count(), 0);
}

TEST_F(ExtenderLifeCycleTest, ExtenderCreateOnASpawnedEntity) {
    Define("hero", kTwoExtenders);
    xEntity::eEntity* e = Spawn("hero");
    Log().clear();
    // On a spawned entity the new extender goes through the whole sequence at once, spawn
    // included. MakeInstance is absent because the definition has no gamma to copy.
    xEntity::eExtender* gamma = e->ExtenderCreate("gamma");
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(Log(), (Strings{"gamma attach", "gamma after-attach", "gamma spawn"}));
    EXPECT_EQ(e->ExtenderCreate("gamma"), gamma) << "an entity that has the extender keeps it";
    EXPECT_EQ(e->ExtenderCreate("not_registered"), nullptr);
    EXPECT_EQ(e->Extenders().Find("gamma"), gamma);

    // A run-time extender made from the definition's copies the prototype.
    e->ExtenderDelete(e->Extenders().Find("alpha"));
    // The slot is empty at once, although the object is freed later, so a new alpha can be made
    // without calling FreeDeleted first.
    EXPECT_EQ(xEntity::Extender<Alpha>(e), nullptr);
    Log().clear();
    auto* alpha = dynamic_cast<Alpha*>(e->ExtenderCreate("alpha"));
    ASSERT_NE(alpha, nullptr);
    // The value 5 comes from the definition's alpha; an extender made without a prototype would
    // hold 0.
    EXPECT_EQ(alpha->value, 5);
    EXPECT_EQ(Log(), (Strings{"alpha attach", "alpha MakeInstance", "alpha after-attach", "alpha spawn"}));
}

TEST_F(ExtenderLifeCycleTest, ExtenderAddTakesACopyMadeByTheCaller) {
    Define("hero", kTwoExtenders);
    xEntity::eEntity* e = Spawn("hero");
    // ExtenderAdd takes ownership whatever the outcome, so the caller must not delete the copy and
    // must not use it after a null result.
    auto* copy = new Alpha;
    copy->MakeInstance(xEntity::Extender<Alpha>(e), 0);
    EXPECT_EQ(e->ExtenderAdd(copy), nullptr) << "the slot is held: the copy is deleted";
    // Frees alpha's slot, so that the second add can succeed.
    e->ExtenderDelete(xEntity::Extender<Alpha>(e));
    copy = new Alpha;
    // Differs from the prototype's 5, so finding 9 at the end shows that the add did not copy the
    // prototype over it.
    copy->value = 9;
    Log().clear();
    EXPECT_EQ(e->ExtenderAdd(copy), copy);
    EXPECT_EQ(Log(), (Strings{"alpha attach", "alpha after-attach", "alpha spawn"})) << "no MakeInstance: it is a copy already";
    EXPECT_EQ(xEntity::Extender<Alpha>(e), copy);
    EXPECT_EQ(copy->value, 9);
    EXPECT_EQ(e->ExtenderAdd(nullptr), nullptr);
}

TEST_F(ExtenderLifeCycleTest, StoreWritesOnlyWhatDiffersAndRoundTrips) {
    Define("hero", kTwoExtenders);
    xEntity::eEntity* e = xEntity::eSpawn(xEntity::xRaw::eId("hero")).World(world.get()).Position({1.5f, 2.0f, 0.0f});
    // The three extenders cover the three cases: alpha equals its prototype, beta differs in one
    // key, and gamma has no prototype at all.
    xEntity::Extender<Beta>(e)->value = 7;  // differs; alpha stays as its prototype
    e->ExtenderCreate("gamma");              // made at run time, not in the definition
    xEntity::Extender<Gamma>(e)->label = "late";

    // A second world is needed because the loaded entity keeps its id, and within one world that
    // id is already taken.
    xEntity::eWorld other;
    xEntity::eEntity* fresh = nullptr;
    std::string text;
    auto store = [](xEntity::eEntity*& entity, xIo::xSdl::eWriter& w) { entity->Store(w); };
    auto load = [&](xEntity::eEntity*& entity, xIo::xSdl::eReader& r) {
        // LoadEntity expects the reader to stand inside the {entity} block already.
        r.EnterBlock();
        entity = xEntity::LoadEntity(r, &other);
    };
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(e, fresh, store, load, &text));
    // The empty {alpha} is still written although nothing in it differs. Beta stores only its 7,
    // because its label equals the prototype's. Gamma has nothing to compare with, so even its
    // value of 0 is written.
    const std::string expected = "{entity \"hero\" " + std::to_string(e->Id().Value()) +
                                 "\n\t{position 1.5 2.0 0.0}\n\t{direction 1.0 0.0}\n\t{alpha}\n\t{beta\n\t\t{value 7}\n\t}"
                                 "\n\t{gamma\n\t\t{value 0}\n\t\t{label \"late\"}\n\t}\n}\n";
    EXPECT_EQ(text, expected);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Id(), e->Id()) << "ids are kept across save and load";
    EXPECT_EQ(xEntity::Extender<Alpha>(fresh)->label, "proto") << "a missing key keeps the prototype's value";
    EXPECT_EQ(xEntity::Extender<Beta>(fresh)->value, 7);
    EXPECT_TRUE(fresh->Spawned()) << "the spawn notification follows a load too";
}

TEST_F(ExtenderLifeCycleTest, LoadOrderPutsTheSavedBlockBetweenMakeInstanceAndAfterAttach) {
    Define("hero", kTwoExtenders);
    // Alpha is missing from the text but still comes from the definition. Beta starts with the
    // definition's 1 and is given 3.
    auto reader = xIo::xSdl::eReader::FromText("{entity \"hero\" 40 {beta {value 3}}}", "save");
    reader.EnterBlock();
    Log().clear();
    xEntity::eEntity* e = xEntity::LoadEntity(reader);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Id().Value(), 40);
    // Finding 3 shows that the block was read after MakeInstance, which would otherwise have put
    // the 1 back.
    EXPECT_EQ(xEntity::Extender<Beta>(e)->value, 3);
    // Reading a block logs nothing, so the list is the same as for a plain spawn.
    EXPECT_EQ(Log(), (Strings{"alpha attach", "beta attach", "alpha MakeInstance", "beta MakeInstance",
                              "alpha after-attach", "beta after-attach", "alpha spawn", "beta spawn"}));
}

// An extender the game made again at run time (a patch replacing a definition's) stands after one
// made before it; the definition makes them the other way round. A saved game's entity keeps the
// saved order - in its store and in the order its extenders hear their notifications - and a
// level's entity takes the definition's.
TEST_F(ExtenderLifeCycleTest, ASavedGamesEntityKeepsTheOrderItsExtendersWereStoredIn) {
    Define("hero", kTwoExtenders);
    xEntity::eEntity* e = Spawn("hero");
    // Builds an order the definition would not give: alpha, beta, gamma becomes alpha, gamma once
    // beta is deleted, and then alpha, gamma, beta.
    e->ExtenderCreate("gamma");
    e->ExtenderDelete(xEntity::Extender<Beta>(e));
    world->FreeDeleted();
    ASSERT_NE(e->ExtenderCreate("beta"), nullptr);
    const std::string saved = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { e->Store(w); });
    // If the saved text had the definition's order, both passes below would look alike and prove
    // nothing, so the test stops here.
    ASSERT_LT(saved.find("{gamma"), saved.find("{beta")) << saved;

    for (const bool restoring : {true, false}) {
        SCOPED_TRACE(restoring ? "a saved game" : "a level");
        xEntity::eWorld other;
        // This flag is the only difference between the two passes; text and definition are the
        // same.
        other.Restoring(restoring);
        // Each pass needs a new reader, since loading uses up the old one.
        auto reader = xIo::xSdl::eReader::FromText(saved, "save");
        reader.EnterBlock();
        xEntity::eEntity* loaded = xEntity::LoadEntity(reader, &other);
        ASSERT_NE(loaded, nullptr);
        const std::string again = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { loaded->Store(w); });
        // Cleared after the load, so only the quant's order is left to compare.
        Log().clear();
        other.Quant();
        if (restoring) {
            EXPECT_EQ(again, saved);
            EXPECT_EQ(Log(), (Strings{"alpha quant", "gamma quant", "beta quant"}));
        } else {
            // The definition's beta comes first here, and gamma, which only the saved text names,
            // follows after it.
            EXPECT_LT(again.find("{beta"), again.find("{gamma"));
            EXPECT_EQ(Log(), (Strings{"alpha quant", "beta quant", "gamma quant"}));
        }
        // Makes the fixture's world current again before this pass's world goes out of scope.
        xEntity::eWorld::SetCurrent(world.get());
    }
}

TEST_F(ExtenderLifeCycleTest, CapitalisedRegisteredNamesSurviveTheLowerCasedStore) {
    // Keeps gamma's slot, which is why Extender<Gamma> finds it below. NewObject is overridden so
    // that the prototype's copies are Soft and carry its name.
    struct Soft : Gamma {
        const char* ExtenderName() const override { return "SoftDeleter"; }
        eResource* NewObject(unsigned long) const override { return new Soft; }
    };
    static xEntity::eExtenderEntry soft("SoftDeleter", [] { return static_cast<xEntity::eExtender*>(new Soft); });
    xEntity::RegisterExtender(soft);
    Define("hero", "{extenders {\"SoftDeleter\" {value 2}}}");
    xEntity::eEntity* e = Spawn("hero");
    // Differs from the definition's 2, so the value has to be written and read back to arrive.
    xEntity::Extender<Gamma>(e)->value = 4;
    xEntity::eWorld other;
    xEntity::eEntity* fresh = nullptr;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        e, fresh, [](xEntity::eEntity*& x, xIo::xSdl::eWriter& w) { x->Store(w); },
        [&](xEntity::eEntity*& x, xIo::xSdl::eReader& r) {
            r.EnterBlock();
            x = xEntity::LoadEntity(r, &other);
        }));
    ASSERT_NE(fresh, nullptr);
    // One extender, not two: the saved block was matched to the definition's SoftDeleter despite
    // the capitals in its name.
    EXPECT_EQ(fresh->Extenders().Count(), 1);
    EXPECT_EQ(xEntity::Extender<Gamma>(fresh)->value, 4);
}

TEST_F(ExtenderLifeCycleTest, ExtenderWithNothingToStoreIsSkipped) {
    struct Quiet : Alpha {
        // This option keeps the extender out of the store altogether; an extender equal to its
        // prototype would still leave an empty block.
        unsigned Options() const override { return OPTION_NO_STORE; }
        eResource* NewObject(unsigned long) const override { return new Quiet; }
    };
    static xEntity::eExtenderEntry quiet("quiet", [] { return static_cast<xEntity::eExtender*>(new Quiet); });
    // Quiet shares alpha's slot: give the entity no alpha.
    xEntity::RegisterExtender(quiet);
    Define("stone", "{extenders {quiet}}");
    xEntity::eEntity* e = Spawn("stone");
    xIo::eMemoryStream stream;
    {
        // The inner scope ends the writer before the text is taken from the stream.
        xIo::xSdl::eWriter w(stream);
        e->Store(w);
    }
    EXPECT_EQ(stream.Take().find("alpha"), std::string::npos);
}

TEST_F(ExtenderLifeCycleTest, BadSavedBlocksAreRefusedWithoutLeavingAnEntity) {
    Define("hero", kTwoExtenders);
    // Occupies id 12 for the duplicate-id case, and makes 1 the entity count that each failed load
    // must leave. Entity() asks for the result outright, since no assignment is there to convert
    // the builder.
    xEntity::eSpawn(xEntity::xRaw::eId("hero")).Id(12).World(world.get()).Entity();
    // The message is a part of the full error text. The rows fail at different depths: "ghost"
    // before there is anything to build, the "x" for beta's int only while that extender's block
    // is being read.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"{entity \"hero\" 50 {delta {value 1}}}", "unknown extender \"delta\""},
        {"{entity \"ghost\" 51}", "unknown definition \"ghost\""},
        {"{entity \"hero\" 12}", "the id 12 is already used"},
        {"{entity \"hero\" 52 {beta {value \"x\"}}}", "int expected"},
        {"{entity \"hero\" 53 {properties {nosuch}}}", "unknown property \"nosuch\""},
        // A place that is no place: the stored form reads "nan" and "inf" as floats.
        {"{entity \"hero\" 54 {position 1.0 nan 0.0}}", "mission.mi(1,33): \"position\" must be from -1048576.0 to 1048576.0, found nan in block \"entity/position\""},
        {"{entity \"hero\" 55 {direction 1.0 0.0 -inf}}", "\"direction\" must be from -1048576.0 to 1048576.0, found -inf in block \"entity/direction\""},
    };
    for (const Case& c : cases) {
        auto reader = xIo::xSdl::eReader::FromText(c.text, "mission.mi");
        reader.EnterBlock();
        try {
            // No world is named, so the load goes to the current one, where id 12 is taken.
            xEntity::LoadEntity(reader);
            ADD_FAILURE() << c.text << " loaded";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "mission.mi");
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // Still only the entity with id 12: whatever a failed load had begun is gone again. The
        // check is inside the loop so that a leftover is reported with the text that caused it.
        EXPECT_EQ(world->Count(), 1) << c.text;
    }
}

}  // namespace
