// The recording render context: the engine's order, insertion before a reference, registered
// operations run in order and logged, switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Context.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Operation.h"
#include "engine/render/OperationDescription.h"

namespace {

// Drives an eContext by operation name and checks the order it holds, what Render runs and what
// the draw log records. Two test layers push their own names into the vector behind Ran(), so that
// real execution is compared separately from the log. The fixture registers both layers before a
// test and unregisters them after it; it also empties the log and the vector, because both are
// shared by the tests.
std::vector<std::string>& Ran() {
    static std::vector<std::string> ran;
    return ran;
}

// The name is a template argument, so each layer gets its own Create that takes no parameters and
// fits the plain function pointer in the operation's description.
template <const char* NAME>
class Layer : public xRender::eLayer2d {
public:
    void Render() override { Ran().push_back(NAME); }
    static xRender::eOperation* Create() { return new Layer; }
};

constexpr char kFirst[] = "zqFlagLayerFirst";
constexpr char kSecond[] = "zqFlagLayerSecond";

// The usual layer setup runs first and one option is added to it, so the second operation still
// carries OPF_2D, as a test below checks.
void SetupCantDisable(xRender::eOperationDescription& d) {
    xRender::eLayer2d::SetupDesc(d);
    d.SetOption(xRender::OPF_CANT_DISABLE);
}

class ContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        xRender::RegisterOperation(first);
        xRender::RegisterOperation(second);
        xRender::eDrawLog::Get().Clear();
        Ran().clear();
    }
    void TearDown() override {
        xRender::UnregisterOperation(first);
        xRender::UnregisterOperation(second);
    }
    // Held as members so that the objects SetUp registers are the same ones, still alive, that
    // TearDown unregisters.
    xRender::eOperationDescription first{kFirst, &Layer<kFirst>::Create, &xRender::eLayer2d::SetupDesc};
    xRender::eOperationDescription second{kSecond, &Layer<kSecond>::Create, &SetupCantDisable};
};

TEST_F(ContextTest, TheGamesSetupOrdersItsOperationsAroundTheEngines) {
    xRender::eContext rc;
    rc.Add("sprite.gui_cache", xRender::OP_NONE);
    rc.AddDefaults();
    rc.Add("sprite.gui_batching", xRender::OP_NONE);
    rc.Add("fullscreen_video", xRender::L_DEBUG);
    // Each insertion goes directly before its reference: the second layer lands before "halo",
    // then the first before the second, giving clear, first, second, halo.
    rc.Add("zqFlagLayerSecond", "halo");
    rc.Add("zqFlagLayerFirst", "zqFlagLayerSecond");
    EXPECT_FALSE(rc.Add("halo", xRender::OP_NONE)) << "an operation held keeps its place";

    const std::vector<std::string> ops = rc.Operations();
    EXPECT_EQ(ops.front(), "sprite.gui_cache");
    EXPECT_EQ(ops[1], "fullscreen_video");
    EXPECT_EQ(ops[2], "debug");
    EXPECT_EQ(ops.back(), "sprite.gui_batching");
    EXPECT_EQ(rc.IndexOf("zqFlagLayerFirst") + 1, rc.IndexOf("zqFlagLayerSecond"));
    EXPECT_EQ(rc.IndexOf("zqFlagLayerSecond") + 1, rc.IndexOf("halo"));
    EXPECT_EQ(rc.IndexOf("clear") + 1, rc.IndexOf("zqFlagLayerFirst"));
}

TEST_F(ContextTest, RenderRunsOperationsInOrderAndLogsThem) {
    xRender::eContext rc("off");
    rc.Add("clear");
    rc.Add(kSecond);
    rc.Add(kFirst, kSecond);
    // An unknown reference doesn't refuse the operation; it goes to the end, as the last line of
    // the log shows.
    rc.Add("halo", "no_such_reference");
    rc.Render();
    const std::vector<std::string> log = {"context off", "op clear", "op zqFlagLayerFirst", "op zqFlagLayerSecond",
                                          "op halo"};
    EXPECT_EQ(xRender::eDrawLog::Get().Lines(), log);
    const std::vector<std::string> ran = {kFirst, kSecond};
    EXPECT_EQ(Ran(), ran);
    EXPECT_EQ(rc.Frames(), 1);
}

TEST_F(ContextTest, SwitchedOffOperationsAreSkippedUnlessTheyCannotBeDisabled) {
    xRender::eContext rc;
    rc.Add(kFirst);
    rc.Add(kSecond);
    EXPECT_TRUE(rc.SwitchOff(kFirst, true));
    // False has two causes here: the operation is held but can't be disabled, or, on the next
    // call, the context holds no operation of that name.
    EXPECT_FALSE(rc.SwitchOff(kSecond, true));
    EXPECT_FALSE(rc.SwitchOff("nothing", true));
    rc.Render();
    EXPECT_EQ(Ran(), std::vector<std::string>{kSecond});
    EXPECT_TRUE(second.HasOption(xRender::OPF_2D));
    EXPECT_FALSE(first.HasOption(xRender::OPF_CANT_DISABLE));
    first.SetOption(-1);  // an option the engine lacks changes nothing
    // Options are bit numbers and Options() is the mask built from them, so comparing the whole
    // mask shows that -1 set no stray bit.
    EXPECT_EQ(first.Options(), 1u << xRender::OPF_2D);
}

}  // namespace
