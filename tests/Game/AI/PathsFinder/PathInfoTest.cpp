/*
 * Checks the saved form of a path info: storing, loading and storing again agree, a reset returns
 * the index to -1, and a point with a nan coordinate is refused with EFormat.
 */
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

    // An index of -1, the same as after a reset, is still written out instead of being left off as
    // a default.
    Game::AI::PathInfo plain(Vec3(1.0f, 2.0f, 3.0f), -1, 0.5f);
    auto save = [](Game::AI::PathInfo& info, xIo::xSdl::eWriter& w) { info.Save(w); };
    EXPECT_EQ(TestSupport::SdlStoreText(plain, save), "{index -1}\n{point 1.0 2.0 3.0}\n{distance 0.5}\n") << "always, in this order";
}

}  // namespace
