// The saved form of a building's attack points: what the game writes loads as it was stored, and a
// level, a bone count or a counter no game writes is refused naming the file and the block.
#include "Game/Buildings/ForcePoints.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Repository.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"

namespace {

// Loads {force_points <text>} as a saved game's mission is read; "" when it loads, else the error.
std::string Load(const std::string& text, Game::ForcePoints& points) {
    auto reader = xIo::xSdl::eReader::FromText("{force_points\n" + text + "}", "@/saves/s/mission.sav");
    reader.StrictWalks(true);
    try {
        reader.EnterBlock();
        points.Load(reader);
    } catch (const xIo::xSdl::EFormat& error) {
        return error.what();
    }
    return "";
}

TEST(ForcePointsTest, WhatTheGameWritesLoadsAndStoresTheSame) {
    for (const char* text : {"{level 1}\n{bones 2}\n{is_init true}\n{logic_point\n{counter 3}}\n{logic_point\n{counter 0}}\n",
                             // Before the building's first Init: no level and no bones yet.
                             "{level -1}\n{bones -1}\n{is_init false}\n"}) {
        SCOPED_TRACE(text);
        Game::ForcePoints points;
        EXPECT_EQ(Load(text, points), "");
        Game::ForcePoints again;
        const std::string stored = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { points.Save(w); });
        EXPECT_EQ(Load(stored, again), "");
        EXPECT_EQ(xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { again.Save(w); }), stored);
    }
}

TEST(ForcePointsTest, ALevelOrACountNoGameWritesAndAKeyTwiceAreRefusedNamingTheBlock) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"{level -1}\n{bones 2}\n{is_init true}\n", "(5,1): force points built for level -1 in block \"force_points\""},
        {"{level 2147483647}\n", "(2,8): \"level\" must be from -1 to 5, found 2147483647 in block \"force_points/level\""},
        {"{level 1}\n{bones -7}\n", "(3,8): \"bones\" must be from -1 to 2147483647, found -7 in block \"force_points/bones\""},
        {"{level 1}\n{logic_point {counter -1}}\n",
         "(3,23): \"counter\" must be from 0 to 2147483647, found -1 in block \"force_points/logic_point/counter\""},
        {"{level 1}\n{level 2}\n", "(3,1): key \"level\" given twice in block \"force_points\""},
        {"{level 1}\n{logic_point {counter 1} {counter 2}}\n",
         "(3,26): key \"counter\" given twice in block \"force_points/logic_point\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Game::ForcePoints points;
        EXPECT_EQ(Load(c.text, points), xIo::xRepository::File("@/saves/s/mission.sav") + c.message);
    }
}

}  // namespace
