/*
 * Saves localizers as binary memory dumps, checks the bytes at fixed offsets and loads dumps back.
 * Sample data goes to a file in a temporary folder, which is then read raw for the layout checks
 * or handed to Reload, whose second localizer is compared with the first. The failure tests alter
 * or cut a good dump and compare the message that stops the load or save. The offsets are written
 * out as numbers, so they must change together with the layout.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "LocTestSupport.h"
#include "Localization/LocalizerText.h"
#include "support/FileSizeLimit.h"

namespace {

using LocTest::MessageOf;
using Localization::LocalizerText;

// Reads four bytes as a little-endian number, highest byte first: 89 51 20 00 gives 0x00205189,
// which is 2118025. The cast to unsigned char keeps a byte above 0x7F from being sign-extended
// over the higher bits. The caller must keep offset + 3 inside bytes.
std::uint32_t Word(const std::string& bytes, size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + static_cast<size_t>(i)]);
    return value;
}

class Dump : public testing::Test {
protected:
    // The new localizer moves into loaded only after LoadMemoryDump returns, so a load that throws
    // leaves loaded as it was. DamagedFilesEndTheProgram relies on this when it expects null at
    // its end.
    std::string Reload(const std::string& path) {
        auto fresh = std::make_unique<LocalizerText>(&files);
        fresh->SetStrict(true);
        fresh->LoadMemoryDump(path);
        loaded = std::move(fresh);
        return path;
    }

    LocTest::Boxes boxes;
    TestSupport::TempFolder folder;
    xConsole::STDLocFileSystem files;
    // Built with a pointer to files, so it is declared after files and destroyed before it.
    std::unique_ptr<LocalizerText> loaded;
};

TEST_F(Dump, AnEmptyLocalizerWritesTheWholeBlock) {
    LocalizerText loc(&files);
    loc.SaveMemoryDump(folder / "empty.md", false);
    const std::string bytes = TestSupport::TempFolder::Read(folder / "empty.md");
    // A wrong size stops the test, as the reads below would run past the end. The offsets follow
    // from the sizes: 17408 entries of 36 bytes from 16 end at 626704, 21760 buckets of 112 bytes
    // from 626708 end at 3063828, and 1425408 characters from 3063832 end at 4489240.
    ASSERT_EQ(4490268u, bytes.size());
    EXPECT_EQ("mdmp", bytes.substr(0, 4));
    EXPECT_EQ(2118025u, Word(bytes, 4));
    EXPECT_EQ(0u, Word(bytes, 12));             // entries
    EXPECT_EQ(21760u, Word(bytes, 626704));     // buckets
    EXPECT_EQ(0u, Word(bytes, 3063828));        // characters used
    EXPECT_EQ(std::string(1425408, '\0'), bytes.substr(3063832, 1425408));
    EXPECT_EQ(0u, Word(bytes, 4489240));        // sheets
}

TEST_F(Dump, TheFileIsTheBlockAsItLiesInMemory) {
    LocTest::SampleLocalizer sample;
    const std::string path = folder / "locdata.md";
    sample.localizer->SaveMemoryDump(path, false);
    const std::string bytes = TestSupport::TempFolder::Read(path);
    ASSERT_EQ(static_cast<size_t>(LocalizerText::kDumpSize), bytes.size());
    // The block keeps offsets, not pointers: on this little-endian host its bytes are the file's.
    EXPECT_EQ(0, std::memcmp(bytes.data() + 8, &sample.localizer->GetData(), sizeof(Localization::LocalizerData)));

    const std::uint32_t entries = Word(bytes, 12);
    EXPECT_EQ(static_cast<std::uint32_t>(LocTest::kSampleKeys), entries);
    // Each 36-byte entry starts with four 8-byte pairs whose second word must be zero; for entry
    // 1, field 2 that word is at 16 + 36 + 16 + 4 = 72.
    for (std::uint32_t i = 0; i < entries; ++i)
        for (int field = 0; field < 4; ++field) EXPECT_EQ(0u, Word(bytes, 16 + i * 36 + field * 8 + 4));
    for (size_t bucket = 0; bucket < 21760; ++bucket) {
        // A bucket is a slot count followed by room for nine slots of 12 bytes: 4 + 9 * 12 = 112.
        // The first word of a used slot may not be below 2437128, the distance from the bucket
        // count at 626704 to the first character at 3063832.
        const size_t at = 626708 + bucket * 112;
        for (std::uint32_t slot = 0; slot < Word(bytes, at); ++slot)
            EXPECT_GE(Word(bytes, at + 4 + slot * 12), 2437128u);
    }
    // Neither keys nor texts are readable in the file.
    EXPECT_EQ(std::string::npos, bytes.find("gold_amount"));
    EXPECT_EQ(std::string::npos, bytes.find("Sir Roland"));
}

TEST_F(Dump, AReloadedLocalizerAnswersAsBefore) {
    LocTest::SampleLocalizer sample;
    sample.localizer->SaveMemoryDump(folder / "locdata.md", false);
    Reload(folder / "locdata.md");
    EXPECT_EQ(sample.localizer->GetCodePage(), loaded->GetCodePage());

    Localization::KeyList keys;
    sample.localizer->GetAllKeys(keys);
    ASSERT_EQ(LocTest::kSampleKeys, keys.Size());
    for (const std::string& key : keys) {
        std::string text;
        loaded->LocalizeKey(key.c_str(), static_cast<int>(key.size()), text);
        EXPECT_EQ(sample.Key(key), text) << key;
        EXPECT_EQ(sample.localizer->GetComment(key), loaded->GetComment(key)) << key;
    }
    std::string out;
    loaded->LocalizeText("Gold: #gold_amount!", out);
    EXPECT_EQ("Gold: 250 gold!", out);
    // The saving localizer stays usable.
    EXPECT_EQ("OK", sample.Key("#uiOk"));
}

TEST_F(Dump, TheByteReversedFormIsRefusedByTheLoader) {
    LocTest::SampleLocalizer sample;
    const std::string path = folder / "reversed.md";
    sample.localizer->SaveMemoryDump(path, true);
    const std::string bytes = TestSupport::TempFolder::Read(path);
    ASSERT_EQ(4490268u, bytes.size());
    // The explicit length 8 is needed because the version's first byte is zero and would end the
    // literal early.
    EXPECT_EQ(std::string("pmdm\x00\x20\x51\x89", 8), bytes.substr(0, 8));
    EXPECT_EQ(static_cast<std::uint32_t>(LocTest::kSampleKeys), __builtin_bswap32(Word(bytes, 12)));  // the entry count reversed
    EXPECT_EQ("Invalid memory data file '" + path +
                  "' - loaded signature 'pmdm', but reader's signature is 'mdmp'!",
              MessageOf<LocTest::FatalBox>([&] { Reload(path); }));
}

TEST_F(Dump, ADumpCutShortByTheDiskEndsTheProgramAndKeepsTheEarlierDump) {
    LocTest::SampleLocalizer sample;
    const std::string path = folder.Write("locdata.md", "earlier dump");
    std::string message;
    {
        // The limit of 1,048,576 bytes is below the dump's 4,490,268, so the write fails partway.
        // The inner block ends the limit's life before the checks.
        TestSupport::FileSizeLimit limit(1 << 20);
        message = MessageOf<LocTest::FatalBox>([&] { sample.localizer->SaveMemoryDump(path, false); });
    }
    EXPECT_EQ(message.rfind("Cannot write file '" + path + "': ", 0), 0u) << message;
    EXPECT_EQ(TestSupport::TempFolder::Read(path), "earlier dump");
    EXPECT_FALSE(std::filesystem::exists(path + ".new~"));
}

TEST_F(Dump, DamagedFilesEndTheProgram) {
    LocTest::SampleLocalizer sample;
    const std::string good = folder / "locdata.md";
    sample.localizer->SaveMemoryDump(good, false);
    const std::string bytes = TestSupport::TempFolder::Read(good);

    std::string version = bytes;
    version[4] = 0x7F;
    EXPECT_EQ("Wrong file data version in '" + folder / "version.md" + "'!\r\nTry to rebuild file and start again",
              MessageOf<LocTest::FatalBox>([&] { Reload(folder.Write("version.md", version)); }));

    EXPECT_EQ("Localization dump '" + folder / "short.md" + "' is too short: 4490267 bytes instead of 4490268",
              MessageOf<LocTest::FatalBox>([&] { Reload(folder.Write("short.md", bytes.substr(0, bytes.size() - 1))); }));
    // Two bytes cannot hold the signature, yet the message is about the length, so a short file is
    // reported as such first.
    EXPECT_EQ("Localization dump '" + folder / "tiny.md" + "' is too short: 2 bytes instead of 4490268",
              MessageOf<LocTest::FatalBox>([&] { Reload(folder.Write("tiny.md", "md")); }));

    std::string count = bytes;
    count[14] = 0x01;  // 65,536 more entries
    EXPECT_EQ("Localization dump '" + folder / "count.md" + "' is damaged: entry count " +
                  std::to_string(65536 + LocTest::kSampleKeys) + " exceeds 17408",
              MessageOf<LocTest::FatalBox>([&] { Reload(folder.Write("count.md", count)); }));

    std::string offset = bytes;
    // The characters-used count shrinks under the strings: every string now lies past it.
    offset[3063828] = 0;
    offset[3063829] = 0;
    offset[3063830] = 0;
    offset[3063831] = 0;
    EXPECT_NE(std::string::npos, MessageOf<LocTest::FatalBox>([&] { Reload(folder.Write("chars.md", offset)); })
                                     .find("lies outside the characters"));

    // A missing file arrives as a runtime_error, unlike the damaged ones above, which raise a
    // FatalBox.
    EXPECT_EQ("Cannot create input stream '" + folder / "none.md" + "'",
              MessageOf<std::runtime_error>([&] { Reload(folder / "none.md"); }));
    EXPECT_EQ(nullptr, loaded);
}

}  // namespace
