/*
 * Turns markup into a list of blocks and keeps them stacked over a label. Parse builds the blocks
 * from the shared default style, and Layout composes them, stacks them and records the total
 * height that Fits and ScrollTo compare against, so it has to run after Parse. Moving and
 * scrolling shift the laid-out blocks without composing them again, adding each shift to the
 * offsets so that ResetScroll can undo it.
 */
#include "GUI/StdControls/TaggedText/TaggedTextBase.h"

#include <tinyxml.h>

#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/TaggedText/SaturatedInt.h"
#include "GUI/StdControls/TaggedText/TaggedTextSettings.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "txml/GuardedTinyXml.h"

namespace GUI::TaggedText {
namespace {

// Nested blocks before their block, as deep as the markup nests them.
void ComposeTree(TextBlock& block, Label& label) {
    for (const std::shared_ptr<TextBlock>& nested : block.GetNestedBlocks()) ComposeTree(*nested, label);
    block.Compose(label);
}

}  // namespace

void TaggedTextBase::Clear() {
    m_blocks.clear();
    m_height = 0;
    m_offsetX = 0;
    m_offsetY = 0;
}

// Blocks are added to those already there, and the height stays as it was until the next Layout;
// call Clear first to replace a text.
void TaggedTextBase::Parse(const std::string& text) {
    TiXmlDocument document;
    std::string error;
    // A syntax error leaves what TinyXML read before it; a refused text leaves nothing.
    if (!TXML::ParseTinyXml(text.data(), text.size(), document, error) && !document.FirstChild())
        GUI_WRITE_ERR("Tagged text not read: " + error);
    const TiXmlElement* root = document.RootElement();
    if (!root) return;

    // A copy, so the overrides below touch this text only; an attribute that is absent keeps the
    // settings' value.
    TextStyle style = TaggedTextSettings::Instance().style;
    const TiXmlNode* node = root->FirstChild();
    const TiXmlElement* first = root->FirstChildElement();
    if (first && first->ValueStr() == "defaults") {
        if (const char* face = first->Attribute("font_face")) style.face = face;
        if (const char* colour = first->Attribute("font_color")) style.colour = colour;
        if (const char* kerning = first->Attribute("kerning")) style.kerning = ParseKerning(kerning);
        // Steps past the defaults element, which would otherwise become a block itself.
        node = first->NextSibling();
    }
    if (!node || !node->ToElement()) return;
    for (const TiXmlElement* element = node->ToElement(); element; element = element->NextSiblingElement())
        m_blocks.push_back(std::make_shared<TextBlock>(*element, style));
}

void TaggedTextBase::Layout(Label& label) {
    // The offsets must be back at 0 before blocks are placed anew, or a later ResetScroll would
    // take back a shift the new layout never had.
    ResetScroll();
    long long height = 0;
    for (const std::shared_ptr<TextBlock>& block : m_blocks) {
        ComposeTree(*block, label);
        // Each block moves down by the heights before it: after blocks of 30 and 50, the third
        // moves by 80.
        block->Move(0, SaturatedInt(height));
        height += block->GetBox().height;
    }
    m_height = SaturatedInt(height);
}

void TaggedTextBase::Draw(Label& label) {
    for (const std::shared_ptr<TextBlock>& block : m_blocks) block->Draw(label);
}

bool TaggedTextBase::ScrollTo(Label& label, int offset) {
    if (m_blocks.empty()) return false;
    // The offset is absolute, so the shift is worked out from where the first block stands now.
    // With the label at 100, the block at 90 and offset 25, delta is -15 and the block lands on
    // 75; repeating the call gives 0.
    const int delta = SaturatedInt(static_cast<long long>(label.GetAbsolutePosition().y) -
                                   m_blocks.front()->GetBox().y - offset);
    if (delta != 0) {
        m_offsetY = SaturatedInt(static_cast<long long>(m_offsetY) + delta);
        MoveBlocks(0, delta);
    }
    return offset < m_height;
}

void TaggedTextBase::ResetScroll() {
    if (m_blocks.empty() || (m_offsetX == 0 && m_offsetY == 0)) return;
    // Negated in the wide type because the lowest int has no positive counterpart.
    MoveBlocks(SaturatedInt(-static_cast<long long>(m_offsetX)), SaturatedInt(-static_cast<long long>(m_offsetY)));
    m_offsetX = 0;
    m_offsetY = 0;
}

void TaggedTextBase::Move(int dx, int dy) {
    if (m_blocks.empty() || (dx == 0 && dy == 0)) return;
    m_offsetX = SaturatedInt(static_cast<long long>(m_offsetX) + dx);
    m_offsetY = SaturatedInt(static_cast<long long>(m_offsetY) + dy);
    MoveBlocks(dx, dy);
}

void TaggedTextBase::SetAlpha(float factor) {
    for (const std::shared_ptr<TextBlock>& block : m_blocks) block->SetAlpha(factor);
}

bool TaggedTextBase::Fits(Label& label) const {
    // Uses the height of the last Layout, so a label resized since then is compared with the old
    // line breaks.
    return m_blocks.empty() || label.GetAbsolutePosition().height >= m_height;
}

void TaggedTextBase::MoveBlocks(int dx, int dy) {
    for (const std::shared_ptr<TextBlock>& block : m_blocks) block->Move(dx, dy);
}

}  // namespace GUI::TaggedText
