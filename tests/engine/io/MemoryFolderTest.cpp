#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/GetStream.h"
#include "engine/io/MemoryFolder.h"
#include "engine/io/Repository.h"
#include "engine/io/ResourceBytes.h"

namespace {

// A file written through the repository into a memory folder is there, for Exist and for reading,
// once its stream has gone, and only while the folder lives; nothing of it is on the disk.
TEST(MemoryFolderTest, WhatIsWrittenIntoItIsReadBackWhileItLives) {
    std::string name;
    {
        xIo::eMemoryFolder folder;
        name = folder.Name() + "Fog/Kingdoms.TGA";
        EXPECT_FALSE(xIo::xRepository::Exist(name));
        EXPECT_EQ(xIo::GetStream(name, xIo::STREAM_READ), nullptr);
        {
            const std::unique_ptr<xIo::eStream> stream = xIo::GetStream(name, xIo::STREAM_WRITE);
            ASSERT_NE(stream, nullptr);
            EXPECT_EQ(stream->Write("fog\0bits", 8), 8u);
            EXPECT_FALSE(xIo::xRepository::Exist(name)) << "in place only once the stream has gone";
        }
        EXPECT_TRUE(xIo::xRepository::Exist(name));
        EXPECT_EQ(xIo::ResourceBytes(xIo::xRepository::Name(name)), std::string("fog\0bits", 8));
        folder.Put("map.sav", "{land}\n");
        EXPECT_EQ(xIo::ResourceBytes(folder.Name() + "MAP.SAV"), "{land}\n");
        EXPECT_TRUE(xIo::xRepository::File(name).empty()) << "no disk file stands for it";
        // Another folder is another place.
        xIo::eMemoryFolder other;
        EXPECT_NE(other.Name(), folder.Name());
        EXPECT_FALSE(xIo::xRepository::Exist(other.Name() + "map.sav"));
    }
    EXPECT_FALSE(xIo::xRepository::Exist(name));
    EXPECT_EQ(xIo::GetStream(name, xIo::STREAM_READ), nullptr);
}

}  // namespace
