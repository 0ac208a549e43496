// Definitions: the sample files, the listing of descriptions, and bad input.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/DebugCapture.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Definition.h"
#include "engine/entity/Tags.h"
#include "engine/io/Repository.h"
#include "engine/entity/EntityTestSupport.h"
#include "support/GameBlockStandIns.h"
#include "support/SampleData.h"

namespace {

using namespace EntityTest;

class DefinitionTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        TestSupport::RegisterGameEntityBlockStandIns();
        xIo::xRepository::Reset();
    }
    // The world of the base fixture goes first, while the mounts are still in place.
    void TearDown() override {
        EntityFixture::TearDown();
        xIo::xRepository::Reset();
    }
    static bool MountSample() {
        return TestSupport::MountSampleData();
    }
};

TEST(RawIdTest, NamesAreNormalisedAndOrderedByText) {
    using xEntity::xRaw::eId;
    // Normalising turns backslashes into slashes and capitals into small letters, so both
    // spellings are one id, and Text() gives the normalised form.
    EXPECT_EQ(eId("Units\\Hero_Warrior"), eId("units/hero_warrior"));
    EXPECT_EQ(eId("Units\\Hero_Warrior").Text(), "units/hero_warrior");
    EXPECT_FALSE(eId("").Valid());
    EXPECT_FALSE(eId::Empty().Valid());
    EXPECT_TRUE(eId("B") < eId("c"));
    EXPECT_EQ(eId::Empty().Entity(), nullptr);
}

TEST_F(DefinitionTest, SampleDefinitionsAreListedWithoutLoadingAndLoadOnFirstUse) {
    ASSERT_TRUE(MountSample()) << "TARVANE_SAMPLE_DATA is not set";
    const auto descs = xEntity::xRaw::Descs();
    ASSERT_EQ(descs.count(xEntity::xRaw::eId("hero_warrior")), 1u);
    // The id is the bare file name, without the folders and the extension.
    EXPECT_EQ(descs.at(xEntity::xRaw::eId("hero_warrior")).resource, "/entity/units/heroes/hero_warrior.def");
    EXPECT_EQ(descs.count(xEntity::xRaw::eId("tavern")), 1u);

    // Asked for with a capital, yet it finds "tavern", as ids are normalised.
    const auto* tavern = xEntity::xRaw::Definition(xEntity::xRaw::eId("Tavern"));
    ASSERT_NE(tavern, nullptr);
    EXPECT_TRUE(tavern->HasFlag("need_special_zone"));
    EXPECT_FALSE(tavern->HasFlag("other"));
    EXPECT_EQ(tavern->Radius(), 4.0f);

    xEntity::eEntity* hero = Spawn("hero_warrior");
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(xEntity::Tagged(hero, "hero"));
    xBone::eBone* head = xBone::eBone::Find(hero->RootBone(), "head_fx_point");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Owner(), hero);
    // The head hangs on the chest, two steps below the root. Children() gives direct children
    // only, so the head is missing from the list below, while Find searches deeper.
    EXPECT_EQ(head->Parent()->Name(), eTag("chest_fx_point"));
    EXPECT_EQ(head->EntityPosition(), Vec3(0.0f, 0.0f, 1.7f));
    std::vector<std::string> children;
    for (xBone::eBone* b : hero->RootBone()->Children()) children.push_back(b->Name().str());
    EXPECT_EQ(children, (std::vector<std::string>{"chest_fx_point", "p_weapon"}));
    EXPECT_EQ(xBone::eBone::Find(head, "p_weapon"), nullptr) << "searched below the given bone only";
}

TEST_F(DefinitionTest, BadDefinitionsNameTheFileAndTheItem) {
    struct Case {
        const char* text;
        const char* message;
        int line;
    } cases[] = {
        {"{extenders\n {delta {value 1}}}", "unknown extender \"delta\"", 2},
        {"{extenders\n 5}", "extender block expected in \"extenders\"", 2},
        {"{extenders\n {alpha {value \"five\"}}}", "an int expected", 2},
        {"{radius \"wide\"}", "a float expected", 1},
        {"{properties {nosuch}}", "unknown property \"nosuch\"", 1},
        {"{skeleton {root}}", "bone block expected in \"skeleton\"", 1},
        {"{tags {nested}}", "expected", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // An id can be installed only once, so the definitions are dropped before "broken" is
        // defined again.
        xEntity::xRaw::ResetDefinitions();
        try {
            Define("broken", c.text);
            // Reached only when nothing was thrown. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "loaded";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "broken.def");
            EXPECT_EQ(error.Line(), c.line);
            EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(DefinitionTest, MalformedDefinitionFileIsReportedOnceAndSpawnsNothing) {
    ASSERT_TRUE(MountSample());
    // A malformed file beside the sample, mounted as a file of its own.
    const std::string path = std::string(::testing::TempDir()) + "/broken_unit.def";
    {
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("{extenders {nosuch_extender}}\n", f);
        // Closed before the mount, so the text is fully written when the file is read.
        std::fclose(f);
    }
    // Mounted as a single file, it gets its id from its name: broken_unit.
    ASSERT_TRUE(xIo::xRepository::Mount(path, "/entity/"));
    xDebug::eCapture capture;
    // The first spawn tries to load the file and reports the error. The second also gives null but
    // adds no report, so one error stands for both.
    EXPECT_EQ(Spawn("broken_unit"), nullptr);
    EXPECT_EQ(Spawn("broken_unit"), nullptr);
    ASSERT_EQ(capture.Errors().size(), 1u);
    const std::string text = capture.Errors()[0].text;
    EXPECT_NE(text.find(path + "(1,"), std::string::npos) << text;
    EXPECT_NE(text.find("nosuch_extender"), std::string::npos) << text;
    // A failed spawn leaves no half-made entity in the world.
    EXPECT_EQ(world->Count(), 0);
    std::remove(path.c_str());
}

TEST_F(DefinitionTest, InstallingAnIdTwiceIsRefused) {
    Define("once", "{}");
    // Even the same text is refused, and with std::logic_error, not the EFormat that bad text
    // raises.
    EXPECT_THROW(Define("once", "{}"), std::logic_error);
}

}  // namespace
