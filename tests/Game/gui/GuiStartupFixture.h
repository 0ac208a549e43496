#pragma once
// The interface brought up as the game does it: the sample mounted at the repository's root with
// the sample's compiled localization as "/locdata.md", the headless screen with its device, a
// fresh interface library, and a cut-scene manager in a new scene. What InitGUI made goes again
// at the end of the test. Fatal errors throw; assertions are answered "continue" and recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BoxCapture.h"
#include "support/LogCapture.h"

namespace GuiStartupTest {

class GuiStartup : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The sample's PC interface tree under the XBOX360 platform's folders as well.
    static void MountXboxInterface();
    // The debug log lines written so far, without their source prefix.
    std::vector<std::string> LogMessages() const;
    // The texts of the message boxes shown so far.
    std::vector<std::string> BoxTexts() const;

    TestSupport::LogCapture log;
    TestSupport::BoxCapture boxes{TestSupport::BoxCapture::ThrowOnFatal{}};
};

}  // namespace GuiStartupTest
