/*
 * Drives the parser over small byte strings and checks where it stands afterwards: line, column,
 * byte offset, current character and end of input. Each test attaches an input, moves with
 * AdvancePos or GetChar, then compares GetPosition and PeekChar with worked-out values. The
 * fixture holds both the parser and the bytes it reads, because the parser is given a pointer and
 * a count. Misuse tests answer the assertion box through a capture and read the reports back from
 * it.
 */
#include "StdLibrary/Parser/BaseParser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "StdLibrary/Std/LogManager.h"
#include "support/BoxCapture.h"
#include "support/TempFolder.h"

namespace {

class BaseParserTest : public testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the log is closed while the
    // temporary profile folder still exists.
    ~BaseParserTest() override { LogManager::Close(); }

    // The bytes are copied into the member first, so the pointer handed to the parser does not
    // refer to a temporary argument. The explicit count means the input is not measured by its
    // first zero byte.
    void Attach(const std::string& bytes, const char* name = "a.xml") {
        input = bytes;
        parser.SetInputStream(input.data(), static_cast<int>(input.size()), name);
    }

    TestSupport::ScopedProfileFolder profile;  // assertion reports go to its error log
    // Declared before the parser, so it is destroyed after it.
    std::string input;
    StdLib::BaseParser parser;
};

TEST_F(BaseParserTest, AttachingStartsAtLineOneColumnZero) {
    Attach("abc");
    const StdLib::BaseParser::Position place = parser.GetPosition();
    EXPECT_EQ(1, place.line);
    EXPECT_EQ(0, place.column);
    EXPECT_EQ(0, place.offset);
    EXPECT_EQ("file(a.xml)line(1)col(0)", parser.GetPositionString());
    EXPECT_FALSE(parser.IsEOF());
    EXPECT_EQ('a', parser.PeekChar());

    // A null name is accepted and leaves the brackets empty. Attaching again also starts a fresh
    // position.
    parser.SetInputStream(input.data(), 3, nullptr);
    EXPECT_EQ("file()line(1)col(0)", parser.GetPositionString());
}

TEST_F(BaseParserTest, LineBreaksAreCountedButNeverRestedOn) {
    const struct {
        const char* label;
        std::string bytes;
        int moves;  // AdvancePos(1) calls
        int line, column, offset;
        char current;
    } cases[] = {
        {"plain", "abcd", 1, 1, 1, 1, 'b'},
        {"CRLF", "ab\r\ncd", 2, 2, 1, 4, 'c'},
        {"CRLF then more", "ab\r\ncd", 3, 2, 2, 5, 'd'},
        {"LF", "ab\ncd", 2, 2, 1, 3, 'c'},
        {"CR alone", "ab\rcd", 2, 1, 2, 3, 'c'},
        {"blank lines", "a\n\r\n\nb", 1, 4, 1, 5, 'b'},
        {"input starts with CRLF", "\r\nab", 1, 2, 1, 2, 'a'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Attach(c.bytes);
        for (int i = 0; i < c.moves; ++i)
            parser.AdvancePos(1);
        const StdLib::BaseParser::Position place = parser.GetPosition();
        EXPECT_EQ(c.line, place.line);
        EXPECT_EQ(c.column, place.column);
        EXPECT_EQ(c.offset, place.offset);
        EXPECT_EQ(c.current, parser.PeekChar());

        Attach(c.bytes);  // one move of n lands on the same place as n moves of one
        // The count is in characters without line breaks, not in bytes: three moves in "ab\r\ncd"
        // end at offset 5.
        parser.AdvancePos(c.moves);
        EXPECT_EQ(c.offset, parser.GetPosition().offset);
    }
}

// The move past 'a' also swallows the closing CR and LF, so offset 3 equals the byte count and the
// line is already 2. From there moves and reads change nothing, and reads give 0.
TEST_F(BaseParserTest, TheEndOfACountedInputIsSticky) {
    Attach("a\r\n");
    parser.AdvancePos(1);
    EXPECT_TRUE(parser.IsEOF());
    EXPECT_EQ(2, parser.GetPosition().line);
    EXPECT_EQ(3, parser.GetPosition().offset);
    EXPECT_EQ(0, parser.PeekChar());
    EXPECT_EQ(0, parser.GetChar());
    parser.AdvancePos(4);
    EXPECT_EQ(3, parser.GetPosition().offset);
    EXPECT_FALSE(parser.IsNext("a"));
}

TEST_F(BaseParserTest, GetCharReadsThenMoves) {
    Attach("xy");
    EXPECT_EQ('x', parser.GetChar());
    EXPECT_EQ('y', parser.GetChar());
    EXPECT_TRUE(parser.IsEOF());
    EXPECT_EQ(0, parser.GetChar());
    EXPECT_EQ(2, parser.GetPosition().offset);
}

// With a count of -1 the zero byte at offset 2 is the end, so the "zz" behind it is never reached.
// Reading there returns 0 and does not step over the terminator.
TEST_F(BaseParserTest, ANegativeCountEndsAtTheFirstNul) {
    const char text[] = "ab\0zz";
    parser.SetInputStream(text, -1, "z.xml");
    parser.AdvancePos(1);
    EXPECT_FALSE(parser.IsEOF());
    parser.AdvancePos(1);
    EXPECT_TRUE(parser.IsEOF());
    EXPECT_EQ(2, parser.GetPosition().offset);
    EXPECT_EQ(0, parser.GetChar());
    EXPECT_EQ(2, parser.GetPosition().offset);
}

// Unlike AdvancePos, the comparison does not skip line breaks, so "<!-\r\n-" does not match
// "<!--".
TEST_F(BaseParserTest, IsNextMatchesRawBytesWithoutMoving) {
    const struct {
        const char* label;
        std::string bytes;
        int length;  // -1: up to the NUL
        bool expected;
    } cases[] = {
        {"whole literal", "<!--x", 5, true},
        {"exactly the rest", "<!--", 4, true},
        {"broken by a line break", "<!-\r\n-", 6, false},
        {"counted input too short", "<!--", 3, false},
        {"NUL-ended input too short", "<!", -1, false},
        {"NUL-ended input long enough", "<!--", -1, true},
        {"different byte", "<!-x", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        input = c.bytes;
        // With a count of 3 the fourth byte is present in memory and would match, yet the answer
        // must be false: the count bounds the comparison. The -1 cases need the terminator that
        // c_str() guarantees.
        parser.SetInputStream(input.c_str(), c.length, "a.xml");
        EXPECT_EQ(c.expected, parser.IsNext("<!--"));
        EXPECT_EQ(0, parser.GetPosition().offset);
        EXPECT_EQ('<', parser.PeekChar());
    }
}

TEST_F(BaseParserTest, ErrorStoresThePlaceAndTheMessage) {
    Attach("x\n\nabcdef");
    parser.AdvancePos(5);
    EXPECT_EQ(3, parser.GetPosition().line);
    EXPECT_EQ(5, parser.GetPosition().column);
    EXPECT_EQ(-1, parser.Error("bad"));
    EXPECT_EQ("file(a.xml)line(3)col(5): bad", parser.GetLastError());
}

TEST_F(BaseParserTest, ASavedPositionFormatsWithAnyName) {
    Attach("ab\ncd");
    const StdLib::BaseParser::Position start = parser.GetPosition();
    parser.AdvancePos(3);
    EXPECT_EQ("file(b.xml)line(1)col(0)", start.ToString("b.xml"));
    EXPECT_EQ("file(a.xml)line(2)col(2)", parser.GetPositionString());
}

TEST_F(BaseParserTest, AnEmptyInputIsAtItsEnd) {
    // The data pointer of an empty string is not null, so this is an input of length zero, not a
    // missing one, and no assertion is raised.
    Attach("");
    EXPECT_TRUE(parser.IsEOF());
    EXPECT_EQ(0, parser.PeekChar());
    EXPECT_FALSE(parser.IsNext("a"));
}

TEST_F(BaseParserTest, MisuseIsReportedAndHarmless) {
    // Cancel lets a failed assertion return, so one test can go through several misuses in a row.
    TestSupport::BoxCapture boxes(xPlatform::IDCANCEL);
    EXPECT_TRUE(parser.IsEOF());
    EXPECT_EQ(0, parser.PeekChar());
    EXPECT_EQ(0, parser.GetChar());
    parser.AdvancePos(1);  // no input: nothing, and no report
    Attach("ab");
    parser.AdvancePos(0);
    EXPECT_EQ(0, parser.GetPosition().offset);

    // The reports come in call order: PeekChar and GetChar without input, then AdvancePos(0) with
    // input. IsEOF and AdvancePos(1) without input add none.
    ASSERT_EQ(3u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("curPtr != NULL"));
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("StdLib::BaseParser::PeekChar"));
    EXPECT_NE(std::string::npos, boxes.Boxes()[1].text.find("StdLib::BaseParser::GetChar"));
    EXPECT_NE(std::string::npos, boxes.Boxes()[2].text.find("num_chars > 0"));
    EXPECT_NE(std::string::npos, boxes.Boxes()[2].text.find("StdLib::BaseParser::AdvancePos"));
}

TEST_F(BaseParserTest, NullInputEndsTheProcess) {
    // A null pointer is fatal and not a mere assertion, so the call is run in a child process. The
    // backslashes escape brackets and dots for the regular expression.
    EXPECT_EXIT(parser.SetInputStream(nullptr, 4, "a.xml"), testing::ExitedWithCode(1),
                "SetInputStream\\(a\\.xml\\) - null data ptr!");
}

}  // namespace
