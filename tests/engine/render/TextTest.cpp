// World-anchored text slots and the liner's outlines: each render is one line of the draw log.
#include "engine/render/Text.h"

#include <gtest/gtest.h>

#include "engine/render/DrawLog.h"

namespace {

// Fills text slots, renders them and draws an outline and a circle, then reads the result back as
// lines of the process-wide draw log. The log and the slots are static and outlive the test, so it
// empties slot 0 and the log before starting and clears the log again at its end.
TEST(TextSlots, RenderedSlotsAndOutlinesAreRecorded) {
    xRender::eDrawLog::Get().Clear();
    xRender::xText::TextPrepare(0);
    xRender::xText::TextRender(0, Vec3(1.0f, 2.0f, 3.0f), xRender::L_DIALOG, 0);
    EXPECT_TRUE(xRender::eDrawLog::Get().LinesStartingWith("text ").empty()) << "an empty slot draws nothing";

    xRender::xText::TextSet(0, "<e(shadow)> a\nb");
    xRender::xText::TextSet(3, "three");
    // SLOT_COUNT is one past the last slot: setting it is dropped and reading it gives an empty
    // text. Rendering slot -1 adds no line either.
    xRender::xText::TextSet(xRender::xText::SLOT_COUNT, "ignored");
    xRender::xText::TextRender(0, Vec3(1.0f, 2.0f, 3.0f), xRender::L_DIALOG, 0);
    xRender::xText::TextRender(3, Vec3(0.0f, 0.0f, 5.0f), xRender::L_DIALOG, 0);
    xRender::xText::TextRender(-1, Vec3::ZERO, xRender::L_DIALOG, 0);
    EXPECT_EQ(xRender::eDrawLog::Get().LinesStartingWith("text "),
              (std::vector<std::string>{"text 0 dialog 1.0 2.0 3.0 <e(shadow)> a\nb", "text 3 dialog 0.0 0.0 5.0 three"}));
    EXPECT_EQ(xRender::xText::TextGet(xRender::xText::SLOT_COUNT), "");
    xRender::xText::TextPrepare(3);
    EXPECT_EQ(xRender::xText::TextGet(3), "");

    const xRender::xLine::eLiner liner(xRender::L_DEBUG, false);
    liner.Outline(xRender::eShape({Vec3(0.0f, 0.0f, 1.0f), Vec3(2.0f, 0.0f, 1.0f)}), xColors::BLUE);
    liner.Circle(Vec3(2.0f, 0.0f, 1.0f), 0.1f, xColors::RED);
    // The log writes a colour as hex with alpha first, so opaque blue is ff0000ff and opaque red
    // ffff0000.
    EXPECT_EQ(xRender::eDrawLog::Get().LinesStartingWith("outline "),
              std::vector<std::string>{"outline debug ff0000ff 0.0 0.0 1.0 2.0 0.0 1.0"});
    EXPECT_EQ(xRender::eDrawLog::Get().LinesStartingWith("circle "), std::vector<std::string>{"circle debug 2.0 0.0 1.0 0.1 ffff0000"});
    xRender::eDrawLog::Get().Clear();
}

}  // namespace
