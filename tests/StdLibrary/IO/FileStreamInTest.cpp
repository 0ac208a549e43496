/*
 * Reads real files through the input stream, with each test working in its own temporary folder.
 * Files made by the output stream must be closed or destroyed before they are read back, because
 * that is when their bytes reach the final name. Names are tried as narrow text, as wide text and
 * with backslashes. An open that fails must leave a stream that answers with zeros.
 */
#include "StdLibrary/IO/FileStreamIn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StdLibrary/IO/FileStreamOut.h"
#include "support/TempFolder.h"

namespace {

using StdLib::FileStreamIn;
using StdLib::FileStreamOut;

TEST(FileStreamInTest, NullEmptyMissingOrFolderNamesLeaveItClosed) {
    TestSupport::TempFolder temp;
    FileStreamIn in;
    EXPECT_FALSE(in.Open(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(in.Open(""));
    EXPECT_FALSE(in.Open((temp / "missing.bin").c_str()));
    EXPECT_FALSE(in.Open(temp.Path().c_str()));
    char byte = 0;
    EXPECT_EQ(in.ReadBuf(&byte, 1), 0);
    EXPECT_EQ(in.GetSize(), 0);
    EXPECT_EQ(in.GetPos(), 0);

    FileStreamOut out;
    EXPECT_FALSE(out.Open(""));
    EXPECT_FALSE(out.Open(static_cast<const wchar_t*>(nullptr)));
    EXPECT_EQ(out.Write("x", 1), 0);
    // Two refused opens and a write that took nothing must not have created a file.
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

TEST(FileStreamInTest, WrittenBytesReadBackAndCloseForgetsTheName) {
    TestSupport::TempFolder temp;
    const std::string path = temp / "round.bin";
    {
        FileStreamOut out(path.c_str());
        ASSERT_TRUE(out.IsOpened());
        EXPECT_EQ(out.Write("hello", 5), 5);
        EXPECT_EQ(out.GetName(), path);
    }
    // The block above destroyed the output stream, so the file is complete under its name here.
    FileStreamIn in(path.c_str());
    ASSERT_TRUE(in.IsOpened());
    EXPECT_EQ(in.GetName(), path);
    EXPECT_EQ(in.GetSize(), 5);
    char text[8] = {};
    // Eight bytes are asked for and five come back; the zeros already in the array end the text
    // for the comparison below.
    EXPECT_EQ(in.ReadBuf(text, 8), 5);
    EXPECT_STREQ(text, "hello");
    EXPECT_TRUE(in.IsEOF());
    EXPECT_EQ(in.GetDataPtr(), nullptr);
    in.Close();
    EXPECT_FALSE(in.IsOpened());
    EXPECT_EQ(in.GetName(), "");

    // Opening again replaces the file's contents.
    FileStreamOut again(path.c_str());
    EXPECT_EQ(again.GetSize(), 0);
    again.Close();
    EXPECT_EQ(TestSupport::TempFolder::Read(path), "");
}

TEST(FileStreamInTest, WideNamesAreStoredAsEightBitText) {
    TestSupport::TempFolder temp;
    const std::wstring wide = std::wstring(temp.Path().wstring()) + L"/donn\u00e9es.bin";
    FileStreamOut out(wide.c_str());
    ASSERT_TRUE(out.IsOpened());
    out.Write("abc", 3);
    out.Close();
    FileStreamIn in(wide.c_str());
    ASSERT_TRUE(in.IsOpened());
    // U+00E9 is stored as the two UTF-8 bytes C3 A9. The literal is split because the e of "es"
    // would otherwise be read as another hex digit.
    EXPECT_EQ(in.GetName(), temp.Path().string() + "/donn\xc3\xa9" "es.bin");
    EXPECT_EQ(in.GetSize(), 3);
}

TEST(FileStreamInTest, BackslashesReachTheSameFile) {
    TestSupport::TempFolder temp;
    temp.Write("maps/unit.xml", "<u/>");
    FileStreamIn in((temp.Path().string() + "\\maps\\unit.xml").c_str());
    EXPECT_TRUE(in.IsOpened());
    EXPECT_EQ(in.GetSize(), 4);
}

}  // namespace
