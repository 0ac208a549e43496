// A kept scene-extender place: it holds its index among its neighbours whenever its class is given
// (never, before the place is kept, after it), the scene makes the class there or an empty extender
// that is never quanted and reports no error, and the class found in the place is the one given.
#include "Game/Utility/SceneExtenderPlace.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/DebugCapture.h"
#include "engine/scene/Extender.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* PROBE_PLACE = "place_probe";

template <int Tag>
class PlaceProbe : public xScene::eExtender {
public:
    static xScene::eExtender::eIR_Info& Record() {
        static xScene::eExtender::eIR_Info record;
        return record;
    }
    static xScene::eExtender* Create() { return new PlaceProbe; }
    const eIR_Info& E_StaticInfo() const override { return Record(); }
};
using ProbeBefore = PlaceProbe<0>;
using ProbeAfter = PlaceProbe<1>;

class Placed : public xScene::eExtender {
public:
    static constexpr const char* NAME = PROBE_PLACE;
    const eIR_Info& E_StaticInfo() const override { return Utility::SceneExtenderPlace(NAME); }
};

class SceneExtenderPlaceTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        xScene::Close();
        xScene::eExtender::ResetRegistry();
        Utility::FillSceneExtenderPlace(PROBE_PLACE, nullptr);
    }
    // The order of a registration function: a neighbour, the kept place, a neighbour.
    static void RegisterAround() {
        xScene::eExtender::RegisterStaticInfo(ProbeBefore::Record(), {-1, "place_before", &ProbeBefore::Create, nullptr, 1});
        Utility::KeepSceneExtenderPlace(PROBE_PLACE);
        xScene::eExtender::RegisterStaticInfo(ProbeAfter::Record(), {-1, "place_after", &ProbeAfter::Create, nullptr, 1});
    }
};

TEST_F(SceneExtenderPlaceTest, ThePlaceKeepsItsIndexWhenAndWhetherItsClassIsGiven) {
    enum class Given { Never, BeforeKept, AfterKept, Withdrawn };
    struct Case {
        const char* name;
        Given given;
        bool placed;
    };
    const Case cases[] = {
        {"never given: an empty extender", Given::Never, false},
        {"given before the place is kept", Given::BeforeKept, true},
        {"given after the place is kept", Given::AfterKept, true},
        {"given, then withdrawn: an empty extender again", Given::Withdrawn, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        if (c.given == Given::BeforeKept) Utility::FillSceneExtenderPlace<Placed>();
        RegisterAround();
        if (c.given == Given::AfterKept || c.given == Given::Withdrawn) Utility::FillSceneExtenderPlace<Placed>();
        if (c.given == Given::Withdrawn) Utility::FillSceneExtenderPlace(PROBE_PLACE, nullptr);
        xDebug::eCapture reports;
        auto* scene = new xScene::eScene(true);

        const xScene::eExtender::eIR_Info& place = Utility::SceneExtenderPlace(PROBE_PLACE);
        EXPECT_EQ(ProbeBefore::Record().index, 0);
        EXPECT_EQ(place.index, 1);
        EXPECT_EQ(ProbeAfter::Record().index, 2);
        xScene::eExtender* made = scene->Extenders().E_Get(1);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(&made->E_StaticInfo(), &place);
        EXPECT_EQ(std::string(made->Name()), PROBE_PLACE);
        EXPECT_NE(xScene::eExtender::SE_Get<ProbeAfter>(ProbeAfter::Record()), nullptr);
        EXPECT_EQ(Utility::FindSceneExtenderInPlace<Placed>() != nullptr, c.placed);
        if (!c.placed) {
            EXPECT_EQ(made->QuantInfo().first, 0) << "the empty extender is never quanted";
        }
        EXPECT_TRUE(reports.Errors().empty());
    }
}

// A test program registers again after emptying the list: the place keeps its class and takes its
// index in the new order.
TEST_F(SceneExtenderPlaceTest, AGivenClassStaysAcrossAnEmptiedList) {
    Utility::FillSceneExtenderPlace<Placed>();
    RegisterAround();
    xScene::eExtender::ResetRegistry();
    Utility::KeepSceneExtenderPlace(PROBE_PLACE);
    new xScene::eScene(true);
    EXPECT_EQ(Utility::SceneExtenderPlace(PROBE_PLACE).index, 0);
    EXPECT_NE(Utility::FindSceneExtenderInPlace<Placed>(), nullptr);
}

}  // namespace
