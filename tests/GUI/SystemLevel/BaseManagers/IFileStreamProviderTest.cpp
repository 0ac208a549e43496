/*
 * Checks loading TXML documents through a stream provider, and the provider's file search, against
 * real files in a temporary folder. The load tests tell three results apart: loaded, file missing
 * (false and silent), and file that cannot be parsed (false with one error line). Log recorders
 * are created before the calls whose output they check.
 */
#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/SystemLevel/BaseManagers/FileSystemStreamProvider.h"
#include "GUI/SystemLevel/GuiTestSupport.h"
#include "StdLibrary/IO/FileStreamIn.h"
#include "support/TempFolder.h"
#include "txml/Document.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A provider that breaks the contract: a stream whether or not the file opened.
class AlwaysAStream : public GUI::FileSystemStreamProvider {
public:
    std::unique_ptr<StdLib::IStreamIn> Open(const std::string& name) override {
        return std::make_unique<StdLib::FileStreamIn>(name.c_str());
    }
};

TEST(OpenTXML, LoadsTextAndBinaryDocuments) {
    TestSupport::TempFolder folder;
    const std::string text = folder.Write("doc.xml", "<Root><s_v>x</s_v></Root>");
    GUI::FileSystemStreamProvider provider;
    TXML::Document document;
    ASSERT_TRUE(provider.OpenTXML(document, text, TXML::Document::FormatAuto));
    EXPECT_EQ("x", document.GetRoot().GetString("v"));
    EXPECT_EQ(text, document.GetFileName());

    // The binary file is saved from the document just parsed, so loading it into a second, empty
    // document proves a round trip from text to binary and back.
    const std::string binary = folder / "doc.bin";
    ASSERT_TRUE(document.SaveBinary(binary.c_str()));
    TXML::Document again;
    ASSERT_TRUE(provider.OpenTXML(again, binary, 1));
    EXPECT_EQ("x", again.GetRoot().GetString("v"));
    EXPECT_TRUE(provider.Exists(binary));
}

TEST(OpenTXML, AMissingFileIsFalseWithoutALogLine) {
    GuiTest::LogLines errors(1);
    GUI::FileSystemStreamProvider provider;
    TXML::Document document;
    EXPECT_FALSE(provider.OpenTXML(document, "/no/such/file.xml", TXML::Document::FormatAuto));
    EXPECT_FALSE(provider.Exists("/no/such/file.xml"));
    EXPECT_TRUE(errors.lines.empty());
}

TEST(OpenTXML, ADocumentErrorIsOneTXMLLine) {
    TestSupport::TempFolder folder;
    // The s_v element is left unclosed, so the file opens and the failure comes from parsing it.
    const std::string broken = folder.Write("broken.xml", "<Root><s_v>x</Root>");
    GuiTest::LogLines errors(1);
    GUI::FileSystemStreamProvider provider;
    TXML::Document document;
    EXPECT_FALSE(provider.OpenTXML(document, broken, TXML::Document::FormatAuto));
    ASSERT_EQ(1u, errors.lines.size());
    EXPECT_THAT(errors.lines[0], HasSubstr("[TXMLOpenTXML() ] "));
    EXPECT_THAT(errors.lines[0], HasSubstr("broken.xml"));

    // A stream that did not open is still no crash: the library's own error.
    errors.lines.clear();
    // With the plain provider this path gives false and no line; here the non-null stream gets
    // past that check, so the document reports the error.
    AlwaysAStream game;
    EXPECT_FALSE(game.OpenTXML(document, "/no/such/file.xml", TXML::Document::FormatAuto));
    ASSERT_EQ(1u, errors.lines.size());
    EXPECT_THAT(errors.lines[0], HasSubstr("Cannot load TXML from not opened stream '/no/such/file.xml'!"));
}

TEST(FileSystemProvider, FindFilesAppendsTheFoldersMatchingFilesInNameOrder) {
    TestSupport::TempFolder folder;
    folder.Write("b.xml", "");
    folder.Write("a.xml", "");
    // A.XML must stay out of the *.xml result, as the pattern respects letter case; this needs a
    // file system that keeps a.xml and A.XML apart.
    folder.Write("A.XML", "");
    folder.Write("c.txt", "");
    folder.Write("sub/d.xml", "");
    const std::string root = folder.Path().string();
    GUI::FileSystemStreamProvider provider;

    // An entry present beforehand must survive the search. b.xml was written before a.xml, so the
    // expected order cannot come from creation order.
    std::vector<std::string> found = {"kept"};
    provider.FindFiles(root, "*.xml", false, found);
    EXPECT_THAT(found, ElementsAre("kept", root + "/a.xml", root + "/b.xml"));

    found.clear();
    // The slash at the end of the folder must not be doubled in the result.
    provider.FindFiles(root + "/", "?.txt", true, found);
    EXPECT_THAT(found, ElementsAre(root + "/c.txt"));
    ASSERT_NE(nullptr, provider.Open(found[0]));

    found.clear();
    provider.FindFiles(root + "/missing", "*", false, found);
    EXPECT_TRUE(found.empty());
}

}  // namespace
