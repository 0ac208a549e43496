/*
 * Checks the document object that owns a tree and moves it between files, streams and memory
 * buffers. SampleTree supplies one tree with many kinds of values; tests save it in text formats 0
 * and 1 or binary format 2, load it back and compare it with a freshly built copy. Other tests pin
 * down what is left after a failure: which calls throw, which return false, and whether the old
 * tree or file survives. SetRoot takes over the raw pointer, which is why trees are released into
 * it.
 */
#include "txml/Document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BinaryTestFiles.h"
#include "StdLibrary/IO/FileStreamIn.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/IO/MemoryStreamOut.h"
#include "TxmlTestSupport.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace {

using TxmlTest::MessageOf;

// Every value kind, texts that need escaping, Cyrillic (which windows-1251 holds), repeated
// names and nesting. Floats have at most eight decimals, so the text form keeps them exactly.
std::unique_ptr<TXML::Node> SampleTree() {
    auto root = std::make_unique<TXML::Node>("Unit");
    root->AddAttrString("id", "knight \"Ed\" <&> 'x'");
    root->AddAttrString("\xD0\xB8\xD0\xBC\xD1\x8F", "\xD0\xA0\xD1\x8B\xD1\x86\xD0\xB0\xD1\x80\xD1\x8C");
    root->AddInt("level", -7);
    // A second value of the same name, holding the largest 32-bit int: both have to survive, in
    // order.
    root->AddInt("level", 2147483647);
    root->AddFloat("speed", 1.25f);
    root->AddFloat("scale", -1024.5f);
    // Has a break in the middle and a space at the end, which the text form must keep. A break at
    // the very start would not survive, since the text parser drops it.
    root->AddString("title", "Sir \"Ed\" <of> & 'co'\r\nsecond line ");
    root->AddString("empty", "");
    root->AddBool("hero", true);
    root->AddBool("dead", false);
    root->AddIPoint2("cell", TXML::IPoint2{-3, 40});
    root->AddPoint2("pos", TXML::Point2{0.5f, -12.75f});
    root->AddPoint3("dir", TXML::Point3{1.0f, 0.125f, -2.0f});
    root->AddColor("tint", 0x80FF0001u);
    root->AddByteArray("blob", TXML::ByteArray{0, 1, 0xFE, 0xFF, 'x'});
    root->AddByteArray("none", TXML::ByteArray{});
    root->AddSize("size", TXML::Size{640, 480});
    root->AddRect("area", TXML::Rect{1, 2, 3, 4});
    TXML::Node& items = root->AddNode("Items");
    items.AddNode("Item").AddString("name", "sword");
    items.AddNode("Item").AddString("name", "\xD1\x89\xD0\xB8\xD1\x82");
    items.AddNode("Empty");
    root->AddNode("Perks").AddNode("Perk").AddAttrInt("rank", 3);
    return root;
}

// Builds the string from a range, so zero bytes in binary output do not cut it short.
std::string Bytes(const StdLib::MemoryStreamOut& out) {
    return std::string(out.GetBuffer().begin(), out.GetBuffer().end());
}

TEST(DocumentTest, EveryFormatReloadsThroughDetection) {
    TestSupport::TempFolder folder;
    for (int format : {0, 1, 2}) {
        SCOPED_TRACE(format);
        TXML::Document document;
        // The document owns this tree from here on, so the comparison below builds another one.
        document.SetRoot(SampleTree().release());
        const std::string path = folder / ("doc" + std::to_string(format));
        ASSERT_TRUE(document.Save(path, format));
        EXPECT_EQ(path, document.GetFileName());

        // A separate document, so that the tree and the file name checked below can come from Load
        // alone.
        TXML::Document loaded;
        ASSERT_TRUE(loaded.Load(path, TXML::Document::FormatAuto, true));
        EXPECT_EQ(path, loaded.GetFileName());
        BinaryTest::ExpectSameTree(*SampleTree(), loaded.GetRoot());
    }
}

// Goes from tree to text, to tree, to binary, to tree and to text again. Equal bytes at both ends
// show that neither form loses something the other can hold. The two texts are saved under
// different names, so the name must not get into the output either.
TEST(DocumentTest, TextToBinaryToTextIsByteIdentical) {
    for (int textFormat : {0, 1}) {
        SCOPED_TRACE(textFormat);
        TXML::Document original;
        original.SetRoot(SampleTree().release());
        StdLib::MemoryStreamOut text;
        original.SaveToStream(text, textFormat, "a.xml");

        StdLib::MemoryStreamIn textIn(text.GetSize(), text.GetBuffer().data());
        TXML::Document viaText;
        viaText.LoadFromStream(textIn);
        StdLib::MemoryStreamOut binary;
        viaText.SaveToStream(binary, 2, "a.bin");
        EXPECT_EQ("txml bin", Bytes(binary).substr(0, 8));

        StdLib::MemoryStreamIn binaryIn(binary.GetSize(), binary.GetBuffer().data());
        TXML::Document viaBinary;
        viaBinary.LoadFromStream(binaryIn);
        StdLib::MemoryStreamOut again;
        viaBinary.SaveToStream(again, textFormat, "b.xml");
        EXPECT_EQ(Bytes(text), Bytes(again));
    }
}

TEST(DocumentTest, DetectionStartsWhereTheStreamStood) {
    TXML::Document source;
    source.CreateRoot("config", false).AddInt("level", 3);
    StdLib::MemoryStreamOut out;
    // Four foreign bytes stand ahead of the document. Detection has to look at the bytes from the
    // stream's position, 4, and leave the reader to start there too; counted from the beginning of
    // the stream it would meet the junk.
    out.Write("junk", 4);
    source.SaveToStream(out, 2);
    StdLib::MemoryStreamIn in(out.GetSize(), out.GetBuffer().data());
    in.Seek(4, StdLib::IBaseStream::SeekBegin);

    TXML::Document loaded;
    ASSERT_TRUE(loaded.LoadFromStream(in, TXML::Document::FormatAuto, "mem"));
    EXPECT_EQ(3, loaded.GetRoot().GetInt("level"));
    EXPECT_EQ("mem", loaded.GetFileName());

    // A short stream is text.
    const std::string shortText = "<a/>";
    // Four bytes are fewer than the eight of the binary mark, so detection must cope with a stream
    // that ends before a full mark could be read.
    StdLib::MemoryStreamIn small(static_cast<int>(shortText.size()), shortText.data());
    ASSERT_TRUE(loaded.LoadFromStream(small));
    EXPECT_EQ("a", loaded.GetRoot().GetName());
}

TEST(DocumentTest, RefusedFormatsAndStreams) {
    TXML::Document document;
    document.CreateRoot("keep", false);
    const std::string text = "<a/>";
    StdLib::MemoryStreamIn in(static_cast<int>(text.size()), text.data());
    // Format 3 can be saved but not loaded, so it is refused here, while the first number refused
    // for saving is 4.
    EXPECT_EQ("Unknown TXML load format: 3!",
              MessageOf<TXML::EFileIOException>([&] { document.LoadFromStream(in, 3); }));
    StdLib::MemoryStreamIn closed;
    EXPECT_EQ("Cannot load TXML from not opened stream 'x.xml'!",
              MessageOf<TXML::EFileIOException>([&] { document.LoadFromStream(closed, 2, "x.xml"); }));
    EXPECT_EQ("keep", document.GetRoot().GetName());  // refused before the reader: the tree stays

    StdLib::MemoryStreamOut out;
    EXPECT_EQ("Unknown TXML save format: 4!",
              MessageOf<TXML::EFileIOException>([&] { document.SaveToStream(out, 4); }));
    EXPECT_EQ("Filename is empty", MessageOf<TXML::EFileIOException>([&] { document.Save("", 0); }));
    // Save without a path uses the document's own file name, and this document was never loaded or
    // saved.
    TXML::Document unnamed;
    EXPECT_EQ("Filename is empty", MessageOf<TXML::EFileIOException>([&] { unnamed.Save(0); }));
}

TEST(DocumentTest, AFailedLoadKeepsThePartBuiltAndAMissingFileKeepsTheTree) {
    TXML::Document document;
    document.CreateRoot("old", false);
    const std::string text = "<new><kept/><i_bad>x</i_bad></new>";
    StdLib::MemoryStreamIn in(static_cast<int>(text.size()), text.data());
    // The parser hands over its root before it fails, so the old tree is already gone and the
    // document holds the new one up to the bad value.
    EXPECT_THROW(document.LoadFromStream(in), TXML::ESyntaxError);
    EXPECT_EQ("new", document.GetRoot().GetName());
    EXPECT_TRUE(document.GetRoot().HasNode("kept"));

    TestSupport::TempFolder folder;
    const std::string missing = folder / "missing.xml";
    // A file that cannot be opened is noticed before the tree is touched. Load then returns false,
    // or throws when its third argument is true.
    EXPECT_FALSE(document.Load(missing));
    EXPECT_EQ("new", document.GetRoot().GetName());
    EXPECT_EQ("Cannot open TXML file '" + missing + "'",
              MessageOf<TXML::EFileIOException>([&] { document.Load(missing, 2, true); }));

    TXML::Document fresh;
    EXPECT_FALSE(fresh.Load(missing));
    EXPECT_EQ(nullptr, fresh.GetRootPtr());
    // GetRoot can be called without a root: it gives a node named Empty, while GetRootPtr is null.
    EXPECT_EQ("Empty", fresh.GetRoot().GetName());
}

TEST(DocumentTest, SaveBinaryWritesTheFormThatLoadsBackAndReportsFailure) {
    TestSupport::TempFolder folder;
    TXML::Document document;
    document.SetRoot(SampleTree().release());
    const std::string path = folder / "skin.bin";
    ASSERT_TRUE(document.SaveBinary(path.c_str()));
    EXPECT_EQ("txml bin", TestSupport::TempFolder::Read(path).substr(0, 8));
    TXML::Document loaded;
    ASSERT_TRUE(loaded.Load(path, 2, true));
    BinaryTest::ExpectSameTree(*SampleTree(), loaded.GetRoot());

    // Reports failure by returning false, unlike Save, which throws for a failed write in the
    // halfway test below.
    EXPECT_FALSE(document.SaveBinary((folder / "no/such/folder/skin.bin").c_str()));
    EXPECT_FALSE(document.SaveBinary(""));

    // The byte-swapped form is still there on request; no reader takes it.
    const std::string swapped = folder / "swapped.bin";
    ASSERT_TRUE(document.Save(swapped, 3));
    // The first four characters of the usual mark, txml, in reverse order.
    EXPECT_EQ("lmxt", TestSupport::TempFolder::Read(swapped).substr(0, 4));
    EXPECT_FALSE(loaded.Load(swapped, 1));
}

TEST(DocumentTest, ASaveThatFailsHalfwayLeavesTheOldFileAndSaysSo) {
    TestSupport::TempFolder folder;
    TXML::Document document;
    document.SetRoot(new TXML::Node("Units"));
    // Each unit takes at least 48 bytes as indented text, so 400 of them need over 19000, far
    // beyond the limit of 4096 set below.
    for (int i = 0; i < 400; ++i) document.GetRoot().AddNode("Unit").AddString("name", "knight " + std::to_string(i));
    const std::string path = folder.Write("units.xml", "old document");

    for (const int format : {TXML::Document::FormatText, TXML::Document::FormatAuto}) {
        SCOPED_TRACE(format);
        std::string message;
        {
            // The limit lives in its own block so that it is lifted before the files are inspected
            // and later saves run.
            TestSupport::FileSizeLimit limit(4096);
            ASSERT_TRUE(limit.Applied());
            message = MessageOf<TXML::EFileIOException>([&] { document.Save(path, format); });
        }
        // The writer notices the short write itself and names the file.
        EXPECT_NE(message.find("TXML file '" + path + "' - cannot write"), std::string::npos) << message;
        EXPECT_EQ(TestSupport::TempFolder::Read(path), "old document");
        // The temporary file beside the target must not be left behind by a failed save.
        EXPECT_FALSE(std::filesystem::exists(path + ".new~"));
    }
    {
        TestSupport::FileSizeLimit limit(4096);
        // The same failure comes back as false here instead of as an exception, and the old file
        // is again left alone.
        EXPECT_FALSE(document.SaveBinary(path.c_str()));
    }
    EXPECT_EQ(TestSupport::TempFolder::Read(path), "old document");
    // Without the limit the same save goes through.
    ASSERT_TRUE(document.Save(path, TXML::Document::FormatAuto));
    TXML::Document loaded;
    ASSERT_TRUE(loaded.Load(path, TXML::Document::FormatAuto, true));
    EXPECT_EQ(400, loaded.GetRoot().GetNodeCount());
}

TEST(DocumentTest, Paths) {
    TXML::Document document;
    // Both slashes separate names. The document has no root yet, so the first name creates it, and
    // the last node of the path is returned.
    TXML::Node* c = document.GetOrAddNodeByPath("a/b\\c");
    ASSERT_NE(nullptr, c);
    EXPECT_EQ("c", c->GetName());
    EXPECT_EQ("a", document.GetRoot().GetName());
    // A trailing slash is ignored, and the same pointer shows that existing nodes are reused
    // instead of added again.
    EXPECT_EQ(c, document.GetOrAddNodeByPath("a/b/c/"));
    EXPECT_EQ(1, document.GetRoot().GetExistingNode("b").GetNodeCount());

    // A last part with a value prefix leads to the node that would hold the value. That value need
    // not exist: b has no count.
    TXML::Node* b = document.FindNodeByPath("a/b/i_count");
    ASSERT_NE(nullptr, b);
    EXPECT_EQ("b", b->GetName());
    EXPECT_EQ(nullptr, document.FindNodeByPath("a/x"));
    // The first part must be the root's name. A path that starts with another name finds nothing,
    // and GetOrAddNodeByPath does not replace the root for it either.
    EXPECT_EQ(nullptr, document.FindNodeByPath("z/b"));
    EXPECT_EQ(nullptr, document.FindNodeByPath("i_a/b"));
    EXPECT_EQ(nullptr, document.GetOrAddNodeByPath("z/b"));
    EXPECT_EQ("While parsing path='/a/b' - empty node name at 0",
              MessageOf<TXML::ESyntaxError>([&] { document.FindNodeByPath("/a/b"); }));
    // The position is the offset where a name should begin: after a and its slash that is 2.
    EXPECT_EQ("While parsing path='a//b' - empty node name at 2",
              MessageOf<TXML::ESyntaxError>([&] { document.GetOrAddNodeByPath("a//b"); }));
}

TEST(DocumentTest, RootManagement) {
    TXML::Document document;
    TXML::Node& first = document.CreateRoot("one", false);
    // With false an existing root is returned instead of being replaced, so the address stays the
    // same.
    EXPECT_EQ(&first, &document.CreateRoot("two", false));
    EXPECT_EQ("two", document.CreateRoot("two", true).GetName());
    document.SetRootName("three");
    EXPECT_EQ("three", document.GetRoot().GetName());
    // A refused name must leave the current root as it was, which the next check confirms.
    EXPECT_THROW(document.CreateRoot("", true), TXML::ESyntaxError);
    EXPECT_EQ("three", document.GetRoot().GetName());
    document.Clear();
    EXPECT_EQ(nullptr, document.GetRootPtr());

    // An empty document saves and loads back empty in the binary form, and as a header in text.
    StdLib::MemoryStreamOut out;
    document.SaveToStream(out, 2, "e.bin");
    EXPECT_EQ(40, out.GetSize());
    StdLib::MemoryStreamOut text;
    document.SaveToStream(text, 0, "e.xml");
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n", Bytes(text));
}

TEST(DocumentTest, NodeBuffers) {
    const auto tree = SampleTree();
    // Filled beforehand, so that the checks can see a failed save empty the buffer instead of
    // leaving old bytes in it.
    std::vector<unsigned char> bytes{1, 2, 3};
    EXPECT_FALSE(TXML::Node::SaveToXML(nullptr, bytes, 0, nullptr));
    EXPECT_TRUE(bytes.empty());
    for (int format : {0, 1, 2}) {
        SCOPED_TRACE(format);
        ASSERT_TRUE(TXML::Node::SaveToXML(tree.get(), bytes, format, nullptr));
        // The format passed here is 2 whatever was written, yet the texts of formats 0 and 1 load
        // as well: the content decides how the buffer is read. The caller owns the returned node.
        std::unique_ptr<TXML::Node> back(TXML::Node::LoadFromXML(bytes, 2, nullptr, true));
        ASSERT_NE(nullptr, back);
        BinaryTest::ExpectSameTree(*tree, *back);
    }
    EXPECT_FALSE(TXML::Node::SaveToXML(tree.get(), bytes, 7, nullptr));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(nullptr, TXML::Node::LoadFromXML({}, 2, nullptr, true));
    const std::string bad = "<r><i_x>y</i_x></r>";
    // A syntax error gives null, not an exception, and the part of the tree read before it is not
    // returned.
    EXPECT_EQ(nullptr, TXML::Node::LoadFromXML(std::vector<unsigned char>(bad.begin(), bad.end()), 0, "b", true));
}

}  // namespace
