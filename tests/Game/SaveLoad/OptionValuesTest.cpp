// Typed option values: a pending value wins over the option service, enumerations travel as their
// index in their name table (-1 outside it, both ways), strings and bools as themselves.
#include "Game/SaveLoad/OptionValues.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/SaveLoad/OptionsFixture.h"

namespace {

using namespace OptionsTest;

class OptionValuesTest : public OptionsFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates the ZQOptions instance that Options()
        // dereferences on the next line.
        OptionsFixture::SetUp();
        Options().LoadDefaults();
    }
};

TEST_F(OptionValuesTest, APendingValueWinsOverTheService) {
    EXPECT_EQ(Video().GetOption<std::string>("screen/resolution"), "1280x1024");
    Video().StoreOption("screen/resolution", std::string("1024x768"));
    EXPECT_EQ(Video().GetOption<std::string>("screen/resolution"), "1024x768");
    // Option() asks the static ZQOptions::Get, which still answers with the default: storing a
    // value leaves the service untouched.
    EXPECT_EQ(Option<std::string>("video/screen/resolution"), "1280x1024");
    // FindValue takes the full path with its "video/" prefix, while StoreOption and GetOption take
    // the path within the set. Gamma was never stored, so it has no pending entry.
    ASSERT_NE(Video().FindValue("video/screen/resolution"), nullptr);
    EXPECT_EQ(Video().FindValue("video/gamma"), nullptr);
}

TEST_F(OptionValuesTest, EnumerationsTravelAsTheirIndex) {
    xDda::eValue five;
    five.Set(5);
    // StoreValue takes an already packed value, so the test can plant an index that has no
    // enumerator.
    Video().StoreValue("video/texture_filtering", five);
    EXPECT_EQ(Video().GetOption<xRender::eTextureFiltering>("texture_filtering"), -1) << "no sixth filtering";
    Video().StoreValue("video/texture_filtering", xDda::eValue::Of(-1));
    EXPECT_EQ(Video().GetOption<xRender::eTextureFiltering>("texture_filtering"), -1);
    Video().StoreOption("texture_filtering", xRender::TF_BILINEAR);
    EXPECT_EQ(Video().GetOption<xRender::eTextureFiltering>("texture_filtering"), xRender::TF_BILINEAR);

    int packed = 0;
    Game::Options::Pack(static_cast<_D3DMULTISAMPLE_TYPE>(17)).Get(packed);
    EXPECT_EQ(packed, -1) << "no multisample type 17";
    Game::Options::Pack(static_cast<_D3DMULTISAMPLE_TYPE>(16)).Get(packed);
    EXPECT_EQ(packed, 16);

    ASSERT_TRUE(Video().SetOption("screen/antialiasing/mode", static_cast<_D3DMULTISAMPLE_TYPE>(4)));
    EXPECT_EQ(Video().GetOption<_D3DMULTISAMPLE_TYPE>("screen/antialiasing/mode"), 4);
    // Nothing in this test stores this option, so the expected mode comes from the defaults loaded
    // in SetUp.
    EXPECT_EQ(GameSpecific().GetOption<Game::Ui::HealthBarsViewMode>("healthbar_mode"), Game::Ui::HBVM_OVER_CURSORS);
}

TEST_F(OptionValuesTest, TheSmallHelpers) {
    EXPECT_EQ(Game::Options::ValueToString(xDda::eValue::Of(std::string("1024x768"))), "1024x768");
    EXPECT_EQ(Game::Options::ValueToString(xDda::eValue::Of(3)), "");
    xDda::eValue packed;
    Game::Options::PackValue(true, packed);
    bool flag = false;
    // The flag starts false, so the check needs both a successful Get and a true written by it.
    EXPECT_TRUE(packed.Get(flag) && flag);
    // The gap of about 0.0000005 is half the tolerance; the next line's 0.00001 is ten times it.
    EXPECT_TRUE(Utility::NearlyEqual(1.0f, 1.0000005f, 0.000001f));
    EXPECT_FALSE(Utility::NearlyEqual(1.0f, 1.00001f, 0.000001f));
}

}  // namespace
