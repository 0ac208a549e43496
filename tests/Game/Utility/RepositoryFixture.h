#pragma once
// A fresh resource repository for each test, emptied again at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/io/Repository.h"
#include "support/TempFolder.h"

namespace GameUtilityTest {

class RepositoryFixture : public ::testing::Test {
protected:
    void SetUp() override { xIo::xRepository::Reset(); }
    void TearDown() override { xIo::xRepository::Reset(); }

    static std::string SampleFolder() {
        const char* folder = std::getenv("TARVANE_SAMPLE_DATA");
        return folder ? folder : "";
    }

    TestSupport::ScopedProfileFolder profile;
};

}  // namespace GameUtilityTest
