/*
 * Pins down how an output stream replaces a file: new bytes stay apart from the old contents until
 * a commit succeeds. Writes cut short, discarded or abandoned by an exception must leave both the
 * old file and no leftover beside it. A successful commit closes the stream, so it works once per
 * open.
 */
#include "StdLibrary/IO/FileStreamOut.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace {

using StdLib::FileStreamOut;

const std::string kBig(10000, 'n');

// Each way a write can end short of a whole file keeps the file that was there.
TEST(FileStreamOutTest, AWriteEndedShortKeepsTheOldFile) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> write;
    };
    const Case cases[] = {
        {"past the file-size limit",
         [](const std::string& path) {
             // Declared before the stream, so the limit still holds while the stream is destroyed.
             TestSupport::FileSizeLimit limit(4096);
             FileStreamOut out(path.c_str());
             ASSERT_TRUE(out.IsOpened());
             // Of the 10000 bytes only 4096 fit. The short count alone does not close the stream;
             // the commit below fails and does.
             EXPECT_EQ(out.Write(kBig.data(), static_cast<int>(kBig.size())), 4096);
             EXPECT_EQ(out.GetSize(), 4096);
             EXPECT_FALSE(out.Commit());
             EXPECT_FALSE(out.ErrorText().empty());
             EXPECT_FALSE(out.IsOpened());
         }},
        {"an exception unwinding past the stream",
         [](const std::string& path) {
             try {
                 // The stream lives inside the try block, so unwinding destroys it before the
                 // handler runs.
                 FileStreamOut out(path.c_str());
                 out.Write("half", 4);
                 throw std::runtime_error("writer failed");
             } catch (const std::runtime_error&) {
             }
         }},
        {"discarded",
         [](const std::string& path) {
             FileStreamOut out(path.c_str());
             out.Write("new", 3);
             out.Discard();
             EXPECT_FALSE(out.IsOpened());
             EXPECT_FALSE(out.Commit());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempFolder folder;
        const std::string path = folder.Write("data.bin", "old contents");
        // The streams are local to these functions, so their destructors have run before the file
        // is checked.
        c.write(path);
        EXPECT_EQ(TestSupport::TempFolder::Read(path), "old contents");
        EXPECT_FALSE(std::filesystem::exists(path + ".new~"));
    }
}

TEST(FileStreamOutTest, ACommitPutsTheFileInPlaceOnce) {
    TestSupport::TempFolder folder;
    const std::string path = folder.Write("data.bin", "old");
    FileStreamOut out(path.c_str());
    out.Write("new", 3);
    // The bytes are written but not committed, so a reader still sees the old contents.
    EXPECT_EQ(TestSupport::TempFolder::Read(path), "old");
    EXPECT_TRUE(out.Commit());
    EXPECT_EQ(out.ErrorText(), "");
    EXPECT_EQ(out.GetName(), "");
    EXPECT_FALSE(out.Commit());  // nothing open any more
    EXPECT_EQ(TestSupport::TempFolder::Read(path), "new");
}

}  // namespace
