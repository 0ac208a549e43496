/*
 * Lets tests state a file's bytes without relying on the writer, and runs the real writer and
 * reader over memory streams. FileBytes appends to one vector and returns itself, so the order of
 * the chained calls is the order in the file. The sample from EveryKindTree() usually goes through
 * Write and Read, or through a document, and is then compared by ExpectSameTree. Its string and
 * character counts also appear in an expected message of the reader's tests, so the sample cannot
 * change alone.
 */
#pragma once
// Helpers of the binary form's tests: building files byte by byte, writing and reading trees in
// memory, and comparing trees value by value.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/IO/MemoryStreamOut.h"
#include "txml/BinaryReader.h"
#include "txml/BinaryWriter.h"
#include "txml/Node.h"

namespace BinaryTest {

// A file built field by field, little-endian.
struct FileBytes {
    // Open to the tests, which also cut files short by resizing it.
    std::vector<std::uint8_t> bytes;

    FileBytes& Byte(int value) {
        // Keeps the low 8 bits, so a caller may pass a shifted word without masking it: 0x0102
        // appends 0x02.
        bytes.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    FileBytes& Word(std::uint32_t value) {
        // Shifting puts the lowest byte first whatever the host's byte order: 0x01020304 becomes
        // 04 03 02 01.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    FileBytes& Words(std::initializer_list<std::uint32_t> values) {
        for (std::uint32_t v : values)
            Word(v);
        return *this;
    }
    FileBytes& Text(const std::string& text) {
        // Adds neither a length nor a terminator. A C string ends at its first zero byte when it
        // becomes a std::string, so zero bytes have to go through Byte or Zeros.
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    FileBytes& Zeros(int count) {
        bytes.insert(bytes.end(), static_cast<size_t>(count), 0);
        return *this;
    }
    // The 32-byte header of the plain variant.
    FileBytes& Header(bool hasRoot, const char* version = "v2.0", const char* variant = " bin") {
        // 4 + 4 + 4 + 1 + 19 = 32 holds only if variant and version have four characters each;
        // another length would shift everything behind them.
        Text("txml").Text(variant).Text(version).Byte(hasRoot ? 1 : 0);
        return Zeros(19);
    }
};

// A null root writes an empty document. The result is a copy, so it stays valid after the stream
// is gone.
inline std::vector<std::uint8_t> Write(const TXML::Node* root, int options = 0, const char* name = "test.bin") {
    StdLib::MemoryStreamOut out;
    TXML::BinaryWriter writer(out, name, options);
    writer.Write(root);
    return out.GetBuffer();
}

// The loaded root (null for an empty document); exceptions pass through.
inline std::unique_ptr<TXML::Node> Read(const std::vector<std::uint8_t>& bytes, const char* name = "test.bin") {
    StdLib::MemoryStreamIn in(static_cast<int>(bytes.size()), bytes.data());
    TXML::BinaryReader reader(in, name);
    TXML::Node* root = nullptr;
    // Load may have stored a partly built tree in root before it threw. No caller would ever get
    // that pointer, so it is deleted here; for a null root the delete does nothing. The bare throw
    // keeps the exception's type, which the tests name.
    try {
        reader.Load(root);
    } catch (...) {
        delete root;
        throw;
    }
    return std::unique_ptr<TXML::Node>(root);
}

// Names, attributes, values (floats bit for bit) and children, in order.
inline void ExpectSameTree(const TXML::Node& a, const TXML::Node& b, const std::string& path = "") {
    const std::string here = path + "/" + a.GetName();
    // A failed ASSERT ends this call only, and the caller goes on with the next sibling. The
    // counts need ASSERT because the loops index both trees by a's counts.
    ASSERT_EQ(a.GetName(), b.GetName()) << here;
    ASSERT_EQ(a.GetAttrCount(), b.GetAttrCount()) << here;
    for (int i = 0; i < a.GetAttrCount(); ++i) {
        EXPECT_EQ(a.GetAttrNameAt(i), b.GetAttrNameAt(i)) << here;
        EXPECT_EQ(a.GetAttrStringAt(i), b.GetAttrStringAt(i)) << here;
    }
    ASSERT_EQ(a.GetValueCount(), b.GetValueCount()) << here;
    for (int i = 0; i < a.GetValueCount(); ++i) {
        const std::string at = here + " value " + a.GetValueName(i);
        EXPECT_EQ(a.GetValueName(i), b.GetValueName(i)) << at;
        // Must hold before the switch, which picks the getter for both trees by a's type.
        ASSERT_EQ(a.GetValueType(i), b.GetValueType(i)) << at;
        // Bits tell -0.0f from 0.0f, which == takes as equal, and let a NaN match an identical
        // NaN.
        const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
        switch (a.GetValueType(i)) {
        case TXML::TYPE_INT: EXPECT_EQ(a.GetInt(i), b.GetInt(i)) << at; break;
        case TXML::TYPE_FLOAT: EXPECT_EQ(bits(a.GetFloat(i)), bits(b.GetFloat(i))) << at; break;
        case TXML::TYPE_STRING: EXPECT_EQ(a.GetString(i), b.GetString(i)) << at; break;
        case TXML::TYPE_BOOL: EXPECT_EQ(a.GetBool(i), b.GetBool(i)) << at; break;
        case TXML::TYPE_IPOINT2:
            EXPECT_EQ(a.GetIPoint2(i).x, b.GetIPoint2(i).x) << at;
            EXPECT_EQ(a.GetIPoint2(i).y, b.GetIPoint2(i).y) << at;
            break;
        case TXML::TYPE_POINT2:
            EXPECT_EQ(bits(a.GetPoint2(i).x), bits(b.GetPoint2(i).x)) << at;
            EXPECT_EQ(bits(a.GetPoint2(i).y), bits(b.GetPoint2(i).y)) << at;
            break;
        case TXML::TYPE_POINT3:
            EXPECT_EQ(bits(a.GetPoint3(i).x), bits(b.GetPoint3(i).x)) << at;
            EXPECT_EQ(bits(a.GetPoint3(i).y), bits(b.GetPoint3(i).y)) << at;
            EXPECT_EQ(bits(a.GetPoint3(i).z), bits(b.GetPoint3(i).z)) << at;
            break;
        case TXML::TYPE_COLOR: EXPECT_EQ(a.GetColor(i), b.GetColor(i)) << at; break;
        case TXML::TYPE_BYTEARRAY: EXPECT_EQ(a.GetByteArray(i), b.GetByteArray(i)) << at; break;
        case TXML::TYPE_SIZE:
            EXPECT_EQ(a.GetSize(i).w, b.GetSize(i).w) << at;
            EXPECT_EQ(a.GetSize(i).h, b.GetSize(i).h) << at;
            break;
        case TXML::TYPE_RECT: {
            const TXML::Rect& ra = a.GetRect(i);
            const TXML::Rect& rb = b.GetRect(i);
            EXPECT_TRUE(ra.x == rb.x && ra.y == rb.y && ra.w == rb.w && ra.h == rb.h) << at;
            break;
        }
        // A kind without a case of its own fails here instead of passing unchecked.
        default: ADD_FAILURE() << at << " has type " << a.GetValueType(i);
        }
    }
    ASSERT_EQ(a.GetNodeCount(), b.GetNodeCount()) << here;
    for (int i = 0; i < a.GetNodeCount(); ++i)
        ExpectSameTree(a.GetNode(i), b.GetNode(i), here);
}

// A tree that holds every value kind, attributes (one shared text), repeated names and nesting.
inline std::unique_ptr<TXML::Node> EveryKindTree() {
    auto root = std::make_unique<TXML::Node>("Unit");
    root->AddAttrString("id", "knight");
    root->AddAttrString("class", "knight");
    // Two values under one name, so both the order and the shared name have to survive.
    root->AddInt("level", -7);
    root->AddInt("level", 2147483647);
    root->AddFloat("speed", 1.25f);
    root->AddFloat("tiny", -3.0e-38f);
    // The quotes, angle brackets and ampersand are markup characters in XML text, and the last
    // letter is outside ASCII.
    root->AddString("title", "Sir \"Ed\" <of> & Ä");
    root->AddString("empty", "");
    root->AddBool("hero", true);
    root->AddBool("dead", false);
    root->AddIPoint2("cell", TXML::IPoint2{-3, 40});
    root->AddPoint2("pos", TXML::Point2{0.5f, -12.75f});
    // 0.1f has no exact binary value, and -0.0f differs from zero in the sign bit alone.
    root->AddPoint3("dir", TXML::Point3{1.0f, 0.1f, -0.0f});
    root->AddColor("tint", 0x80FF0001u);
    root->AddByteArray("blob", TXML::ByteArray{0, 1, 0xFE, 0xFF, 'x'});
    root->AddByteArray("none", TXML::ByteArray{});
    root->AddSize("size", TXML::Size{640, 480});
    root->AddRect("area", TXML::Rect{1, 2, 3, 4});
    TXML::Node& items = root->AddNode("Items");
    items.AddNode("Item").AddString("name", "sword");
    items.AddNode("Item").AddString("name", "shield");
    items.AddNode("Empty");
    // The number is stored as the text "3", which makes it one of the sample's 31 strings and 140
    // characters.
    root->AddNode("Perks").AddNode("Perk").AddAttrInt("rank", 3);
    return root;
}

}  // namespace BinaryTest
