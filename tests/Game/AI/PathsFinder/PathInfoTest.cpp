#include "Game/AI/PathsFinder/PathInfo.h"

#include <gtest/gtest.h>

#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "support/SdlRoundTrip.h"

namespace {

TEST(PathInfoTest, StoresLoadsAndStoresTheSameAndRefusesPointsThatAreNoNumbers) {
    Game::AI::PathInfo path(Vec3(1.5f, -2.25f, 0.0f), 3, 0.75f);
    Game::AI::PathInfo loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(path, loaded));
    EXPECT_EQ(loaded.index, 3);
    EXPECT_EQ(loaded.point.y, -2.25f);
    loaded.Reset();
    EXPECT_EQ(loaded.index, -1);

    auto reader = xIo::xSdl::eReader::FromText("{point nan 0.0 0.0}", "@/saves/test.sav");
    EXPECT_THROW(loaded.Load(reader), xIo::xSdl::EFormat);
}

}  // namespace
