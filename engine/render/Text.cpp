/*
 * Keeps a fixed table of text slots shared by the whole process, and turns text and outline draws
 * into draw-log lines. Text set in a slot stays there after rendering, so it can be rendered again
 * until it is replaced or emptied by TextPrepare. Slot numbers are checked before each access to
 * the table.
 */
#include "engine/render/Text.h"

#include <array>

#include "engine/core/ToString.h"
#include "engine/render/DrawLog.h"
#include "engine/scene/DebugDraw.h"

namespace xRender {

namespace {

std::array<string, xText::SLOT_COUNT>& Slots() {
    // Built on first use, so code running during static initialisation can already reach the
    // slots.
    static std::array<string, xText::SLOT_COUNT> slots;
    return slots;
}

bool ValidSlot(int slot) { return slot >= 0 && slot < xText::SLOT_COUNT; }

string PointText(const Vec3& p) { return xHelper::DebugPointText(p); }
string ColourText(eRGBAColor c) { return xHelper::DebugColourText(c); }

}  // namespace

namespace xText {

void TextPrepare(int slot) {
    if (ValidSlot(slot)) Slots()[static_cast<size_t>(slot)].clear();
}

void TextSet(int slot, const string& text) {
    if (ValidSlot(slot)) Slots()[static_cast<size_t>(slot)] = text;
}

const string& TextGet(int slot) {
    // Static because the function returns a reference, which must outlive the call.
    static const string none;
    return ValidSlot(slot) ? Slots()[static_cast<size_t>(slot)] : none;
}

void TextRender(int slot, const Vec3& position, const eOperationId& layer, int) {
    if (!ValidSlot(slot) || Slots()[static_cast<size_t>(slot)].empty()) return;
    eDrawLog::Get().Add("text " + std::to_string(slot) + " " + layer.Name() + " " + PointText(position) + " " +
                        Slots()[static_cast<size_t>(slot)]);
}

}  // namespace xText

namespace xLine {

void eLiner::Outline(const eShape& shape, eRGBAColor colour) const {
    string line = "outline " + m_layer.Name() + " " + ColourText(colour);
    // The first corner is not repeated at the end: a square gives four points.
    for (const Vec3& corner : shape.Corners()) line += " " + PointText(corner);
    eDrawLog::Get().Add(line);
}

void eLiner::Circle(const Vec3& centre, float radius, eRGBAColor colour) const {
    eDrawLog::Get().Add("circle " + m_layer.Name() + " " + PointText(centre) + " " + ToString(radius) + " " +
                        ColourText(colour));
}

}  // namespace xLine

}  // namespace xRender
