// The shared parameter and function helpers of the extender pages, driven by the engine's page,
// export, edit, store, load and call requests.
#include "Game/EntityExtenders/DDAParams.h"

#include <gtest/gtest.h>

#include "engine/dda/CallRequest.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Server.h"
#include "engine/dda/Service.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace {

// The one handler serves every kind of request, and the helpers decide from the current request
// what to do. The counters show which branches really ran.
class Tower : public xDda::eServer {
public:
    float range = 12.5f;
    bool armed = true;
    int level = 3;  // shown read-only
    int reads = 0;  // new values taken
    int fires = 0;
    bool closed = false;

    // The order matters: the base class first, then the page parameters, then the close, and the
    // functions last. A request that wants no functions leaves at the close.
    void DDA_Handle() override {
        xDda::eServer::DDA_Handle();
        // The helper declares the parameter with its current value and returns true when a new
        // value is waiting. Showing the page therefore leaves the counter alone, and an edit
        // raises it by one.
        if (Utility::DDAParamFloat("Range", &range)) {
            Utility::DDAReadFloat(&range);
            ++reads;
        }
        if (Utility::DDAParamBool("Armed", &armed)) {
            Utility::DDAReadBool(&armed);
            ++reads;
        }
        // The flag marks the parameter read-only. An edit is refused and a stored page leaves it
        // out, so the branch has nothing to read.
        if (Utility::DDAParamInt("Level", &level, xDda::eValueInfo::WithFlag(0, true))) ++reads;
        closed = Utility::DDACloseIfDone();
        if (!closed) return;
        // The function object lives until the end of the if body, so the parameters and the result
        // below belong to this function.
        if (Utility::DDAFunction function("Fire", xDda::Type<float>()); function) {
            float power = 1.0f;
            // The default of 1 stays unless the call brings an argument.
            if (Utility::DDAParamFloat("power", &power)) Utility::DDAReadFloat(&power);
            // True in a real call, false when the page merely lists the function, so the work has
            // to stay inside this branch. It comes after the parameters because they must be
            // declared and read first.
            if (Utility::DDAFunctionPopContext()) {
                ++fires;
                const float result = power * range;
                xDda::eContext::current->value.Set(result);
            }
            // The handler stops at the first function that answers. On a page that is Fire, so
            // Disarm is not listed.
            return;
        }
        if (Utility::DDAFunction function("Disarm", xDda::Type<int>()); function) {
            if (Utility::DDAFunctionPopContext()) armed = false;
            return;
        }
    }
};

TEST(DDAParamsTest, ThePageShowsValuesAndClosesForTheFunctions) {
    Tower tower;
    const xDda::ePage page = xDda::ShowPage(tower);
    ASSERT_EQ(page.rows.size(), 3u);
    EXPECT_EQ(page.rows[0].value, xDda::eValue::Of(12.5f));
    EXPECT_EQ(page.rows[1].value, xDda::eValue::Of(true));
    EXPECT_EQ(page.rows[1].info, xDda::eValueInfo::ForBool(true));
    EXPECT_TRUE(page.rows[2].info.ReadOnly());
    EXPECT_TRUE(tower.closed);
    ASSERT_EQ(page.functions.size(), 1u) << "the first function that answers is the only one";
    EXPECT_EQ(page.functions[0].name, "Fire");
    EXPECT_EQ(tower.reads, 0);
    EXPECT_EQ(tower.fires, 0) << "listed, not called";
}

TEST(DDAParamsTest, ExportWritesTheTextForms) {
    Tower tower;
    const xDda::ePage page = xDda::ExportPage(tower);
    ASSERT_EQ(page.rows.size(), 3u);
    // A float is exported with four decimals and a bool as 1 or 0, unlike the stored form, which
    // writes 0.1 and false.
    EXPECT_EQ(page.rows[0].text, "12.5000");
    EXPECT_EQ(page.rows[1].text, "1");
    EXPECT_EQ(page.rows[2].text, "3");
    EXPECT_FALSE(tower.closed) << "no function section without 0x800";
    string text;
    Utility::DDAExportBool(false, text);
    EXPECT_EQ(text, "0");
    Utility::DDAExportFloat(-0.125f, text);
    EXPECT_EQ(text, "-0.1250");
}

TEST(DDAParamsTest, AnEditIsTakenAndPackedBackButAReadOnlyParameterIsNot) {
    Tower tower;
    xDda::eValue accepted;
    // The value handed back is read from the object again after the edit, so the caller sees what
    // was really taken.
    EXPECT_TRUE(xDda::EditValue(tower, xDda::MakePath({"Range"}), xDda::eValue::Of(30.0f), &accepted));
    EXPECT_EQ(tower.range, 30.0f);
    EXPECT_EQ(accepted, xDda::eValue::Of(30.0f));
    EXPECT_TRUE(xDda::EditValue(tower, xDda::MakePath({"Armed"}), xDda::eValue::Of(false)));
    EXPECT_FALSE(tower.armed);
    // One read for each accepted edit: Range is not read again when Armed is edited.
    EXPECT_EQ(tower.reads, 2);
    EXPECT_FALSE(xDda::EditValue(tower, xDda::MakePath({"Level"}), xDda::eValue::Of(9)));
    EXPECT_EQ(tower.level, 3);
}

TEST(DDAParamsTest, StoredPagesRoundTripWithoutTheReadOnlyParameter) {
    Tower tower;
    // Both values differ from the defaults of a new Tower, so the loaded object cannot match by
    // chance.
    tower.range = 0.1f;
    tower.armed = false;
    xIo::eMemoryStream stream;
    {
        // The inner block destroys the writer before the stream's contents are taken.
        xIo::xSdl::eWriter writer(stream);
        xDda::xService::Store(tower, writer);
    }
    const std::string text = stream.Take();
    // The keys are the parameter names in lower case, and Level is missing because it is
    // read-only.
    EXPECT_EQ(text, "{range 0.1}\n{armed false}\n");
    EXPECT_FALSE(tower.closed) << "stored data has no function section";

    Tower back;
    auto reader = xIo::xSdl::eReader::FromText(text, "tower.set");
    xDda::xService::Load(back, reader);
    EXPECT_EQ(back.range, 0.1f);
    EXPECT_FALSE(back.armed);
    // This is the default of a new Tower, as the text holds no level.
    EXPECT_EQ(back.level, 3);
}

class Marker : public xDda::eServer {
public:
    // Both numbers are exact in binary, so they can be compared directly.
    Vec2 center{3.5f, -2.0f};
    void DDA_Handle() override {
        xDda::eServer::DDA_Handle();
        if (Utility::DDAParamVec2("Center", &center)) Utility::DDAReadVec2(&center);
    }
};

TEST(DDAParamsTest, APointIsShownExportedEditedAndStoredAsItsTwoFloats) {
    Marker marker;
    const xDda::ePage page = xDda::ShowPage(marker);
    ASSERT_EQ(page.rows.size(), 1u);
    EXPECT_EQ(page.rows[0].type, xDda::Type<Vec2>());
    EXPECT_STREQ(xDda::Typename(page.rows[0].type), "point2");
    Vec2 shown;
    ASSERT_TRUE(page.rows[0].value.Get(shown));
    EXPECT_EQ(shown, marker.center);
    // A point is exported as its two floats with a space between them, here with one decimal each
    // and not the four of a single float.
    EXPECT_EQ(xDda::ExportPage(marker).rows[0].text, "3.5 -2.0");

    EXPECT_TRUE(xDda::EditValue(marker, xDda::MakePath({"Center"}), xDda::eValue::Of(Vec2(0.25f, 8.0f))));
    EXPECT_EQ(marker.center, Vec2(0.25f, 8.0f));
    // A value of another type leaves the point as it was.
    xDda::EditValue(marker, xDda::MakePath({"Center"}), xDda::eValue::Of(1.0f));
    EXPECT_EQ(marker.center, Vec2(0.25f, 8.0f));

    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        xDda::xService::Store(marker, writer);
    }
    const std::string text = stream.Take();
    Marker back;
    auto reader = xIo::xSdl::eReader::FromText(text, "marker.set");
    xDda::xService::Load(back, reader);
    // The point differs from the default of a new Marker, so it must have come through the text.
    EXPECT_EQ(back.center, Vec2(0.25f, 8.0f)) << text;
}

TEST(DDAParamsTest, AFunctionIsAnsweredOnlyWhenCalledAndPageParametersAreLeftAlone) {
    Tower tower;
    xDda::eValue result;
    // The argument 2 replaces the default power, and 2 * 12.5 gives the result 25.
    ASSERT_TRUE(xDda::CallFunction(tower, "Fire", {xDda::eValue::Of(2.0f)}, &result));
    EXPECT_EQ(result, xDda::eValue::Of(25.0f));
    EXPECT_EQ(tower.fires, 1);
    EXPECT_EQ(tower.reads, 0) << "page parameters of a call have action 0: neither given nor read";
    EXPECT_EQ(tower.range, 12.5f);
    // In a call only the called function answers, wherever it stands in the section.
    EXPECT_TRUE(xDda::CallFunction(tower, "Disarm", {}));
    EXPECT_FALSE(tower.armed);
    EXPECT_EQ(tower.fires, 1);
}

// With no request running the helpers are harmless: the tests give false, reading leaves the
// variable alone and DDAGetFloat falls back to 0.
TEST(DDAParamsTest, OutsideARequestNothingIsDeclaredOrRead) {
    float value = 4.0f;
    EXPECT_FALSE(Utility::DDAParamFloat("x", &value));
    Utility::DDAReadFloat(&value);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(Utility::DDAGetFloat(), 0.0f);
    EXPECT_FALSE(Utility::DDACloseIfDone());
    EXPECT_FALSE(Utility::DDAFunctionPopContext());
}

}  // namespace
