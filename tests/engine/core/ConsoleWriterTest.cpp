/*
 * Checks how a writer gathers streamed values into text and hands it to the console when it is
 * destroyed, as pieces with a mode and a colour. A capture stands in for the console, so each
 * writer has to be gone before its pieces are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleWriter.h"

TEST(ConsoleWriter, HandsItsTextToTheConsoleWhenItGoes) {
    xConsole::eCapture capture;
    {
        xConsole::eWriter writer(3);
        writer.Add("Cannot open ") << std::string("level") << ' ' << 42 << ' ' << 2.5f << ' ' << true << xConsole::endl;
        // The writer is still alive here, so even a finished line has not been handed over.
        EXPECT_TRUE(capture.Pieces().empty());
    }
    ASSERT_EQ(1u, capture.Pieces().size());
    EXPECT_EQ("Cannot open level 42 2.5 1\n", capture.Pieces()[0].text);
    EXPECT_EQ(3, capture.Pieces()[0].mode);
}

TEST(ConsoleWriter, ModesAndColours) {
    xConsole::eCapture capture;
    xConsole::eWriter(0) << "plain" << xConsole::endl;
    xConsole::eWriter(1) << xColors::YELLOW << "campaign" << xConsole::endl;
    // A colour change in mid-line closes the piece so far, so this writer makes two pieces and the
    // three writers together make four.
    xConsole::eWriter(4) << "selectionInfo.push('" << xColors::CYAN << "x" << "')" << xConsole::endl;
    const auto& pieces = capture.Pieces();
    ASSERT_EQ(4u, pieces.size());
    EXPECT_EQ(0u, pieces[0].colour.value);
    EXPECT_EQ(1, pieces[1].mode);
    EXPECT_EQ(0xFFFFFF00u, pieces[1].colour.value);
    EXPECT_EQ("selectionInfo.push('", pieces[2].text);
    EXPECT_EQ(4, pieces[2].mode);
    EXPECT_EQ("x')\n", pieces[3].text);
    EXPECT_EQ(0xFF00FFFFu, pieces[3].colour.value);
}

TEST(ConsoleWriter, TwoWritersCanBuildOneLine) {
    xConsole::eCapture capture;
    { xConsole::eWriter(0) << "render info: "; }
    {
        xConsole::eWriter second(0);
        xConsole::WriterAppendText(second, "id ");
        // The largest unsigned short, which would print as -1 if it were taken as signed.
        xConsole::WriteUnsignedShort(second, 65535);
        second << xConsole::endl;
    }
    EXPECT_EQ(std::vector<std::string>{"render info: id 65535"}, capture.Lines());
}

TEST(ConsoleWriter, EmptyWriterWritesNothing) {
    xConsole::eCapture capture;
    { xConsole::eWriter writer(3); }
    EXPECT_TRUE(capture.Pieces().empty());
}
