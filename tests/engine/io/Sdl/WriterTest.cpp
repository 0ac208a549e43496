/*
 * Pins down the exact bytes that eWriter puts into a memory stream, and how it behaves at its
 * limits. Items and blocks are written through the stream operators, and the collected text is
 * compared whole, so a change in spacing, tabs or digit count shows up. Where the bytes are
 * compared after an inner scope, that scope ends the writer first, which completes a line still
 * open. Object ids are also read back through eReader.
 */
#include "engine/io/Sdl/Writer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/ObjectId.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"

namespace {

using namespace xIo::xSdl;

TEST(SdlWriterTest, TheTextLayoutOfEachConstruct) {
    xIo::eMemoryStream stream;
    {
        eWriter w(stream);
        w["Value"] << 0.5f << endl;                  // keys are written lower-case
        w["position"] << 10.0f << 20.0f;              // the next item ends the line
        w["locked"];                                 // bare key
        w["Production time"] << 3 << endl;           // a name that is no plain identifier is quoted
        w.begb("active");                            // empty block
        w.endbl();
        w.begb("order") << hex << 0x12u << endl;     // a block carrying a value
        // The previous endl ended the hex mode, so it is set again. The digits follow the type:
        // four for an unsigned short, eight for an unsigned int.
        w << hex << static_cast<unsigned short>(0x13) << endl;  // unnamed values, one per line
        w << 1 << 2 << endl;
        w.endbl();
        w.begb() << "kingdoms" << endl;              // a block that begins with a string
        w.endbl();
        w << "loose" << true << false;               // closed by Close
    }
    EXPECT_EQ(stream.Bytes(),
              "{value 0.5}\n"
              "{position 10.0 20.0}\n"
              "{locked}\n"
              "{\"production time\" 3}\n"
              "{active}\n"
              "{order 0x00000012\n"
              "\t0x0013\n"
              "\t1 2\n"
              "}\n"
              "{\"kingdoms\"\n"
              "}\n"
              "\"loose\" true false\n");
}

TEST(SdlWriterTest, HexHoldsUntilDecOrTheEndOfItsLine) {
    xIo::eMemoryStream stream;
    {
        eWriter w(stream);
        // Hex set before the key still applies to the line that the key starts.
        w << hex;
        w["a"] << 255 << -1 << dec << 255 << endl;
        w["b"] << 255 << endl;
        hex(w);
        w << static_cast<unsigned short>(1) << 2u << endl;
        w << 3 << endl;
    }
    EXPECT_EQ(stream.Bytes(), "{a 0x000000ff 0xffffffff 255}\n{b 255}\n0x0001 0x00000002\n3\n");
}

TEST(SdlWriterTest, ObjectIdsAreWrittenAsTheirNumber) {
    xIo::eMemoryStream stream;
    {
        eWriter w(stream);
        w["id"] << hex << eEntityObjectId(0x12) << endl;
        w["actor"] << eActorObjectId(7) << endl;
    }
    EXPECT_EQ(stream.Bytes(), "{id 0x0012}\n{actor 7}\n");
    auto r = eReader::FromText(stream.Bytes());
    eEntityObjectId id;
    eActorObjectId actor;
    r.EnterBlock();
    r >> id;
    r.endb();
    r.EnterBlock();
    r >> actor;
    EXPECT_EQ(id.Value(), 0x12);
    EXPECT_EQ(actor.Value(), 7);
}

TEST(SdlWriterTest, CloseEndsOpenBlocksAndRefusesWideUnsignedLongs) {
    xIo::eMemoryStream stream;
    eWriter w(stream);
    w.begb("a");
    w.begb("b");
    w["c"] << 1;
    // 0x100000000 is one more than 32 bits can hold. The refused value leaves nothing behind: the
    // item still reads {c 1}.
    EXPECT_THROW(w << 0x100000000ul, std::out_of_range);
    EXPECT_TRUE(w.Close());
    EXPECT_FALSE(w.IsOpen());
    EXPECT_EQ(stream.Bytes(), "{a\n\t{b\n\t\t{c 1}\n\t}\n}\n");
    // With no block open there is nothing for endbl to end.
    EXPECT_THROW(eWriter(stream).endbl(), std::logic_error);
}

TEST(SdlWriterTest, AResourceNoMountTakesCannotBeWritten) {
    eWriter w("/nowhere/file.set");
    EXPECT_FALSE(w.IsOpen());
    w["a"] << 1 << endl;  // harmless
    EXPECT_FALSE(w.Close());
}

}  // namespace
