#include "GUI/StdControls/TaggedText/GlyphContext.h"

#include <algorithm>

namespace GUI::TaggedText {
namespace {

const GlyphContext::GlyphInfo& DefaultInfo() {
    static const GlyphContext::GlyphInfo info;
    return info;
}

bool Overlaps(const Detail::range& a, const Detail::range& b) { return a.first <= b.last && b.first <= a.last; }

}  // namespace

GlyphContext::GlyphInfoTree::GlyphInfoTree(const Detail::range& whole, const GlyphInfo& info) {
    m_root.range = whole;
    m_root.info = info;
}

void GlyphContext::GlyphInfoTree::Insert(const Detail::range& part, const GlyphInfo& info) {
    if (part.first > part.last) return;
    Insert(m_root, part, info);
}

void GlyphContext::GlyphInfoTree::Insert(Node& node, const Detail::range& part, const GlyphInfo& info) {
    // Nesting is bounded by the markup's (the guarded parser refuses deep texts).
    if (!Overlaps(node.range, part)) return;
    if (part.first <= node.range.first && part.last >= node.range.last) {
        node.info = info;
        return;
    }
    const Detail::range clipped{std::max(part.first, node.range.first), std::min(part.last, node.range.last)};
    // Children are disjoint and sorted, so the first one the range overlaps is the first whose
    // end reaches the range's start, if it starts before the range's end.
    const auto taker = std::lower_bound(node.children.begin(), node.children.end(), clipped.first,
                                        [](const Node& child, int first) { return child.range.last < first; });
    if (taker != node.children.end() && taker->range.first <= clipped.last) {
        Insert(*taker, clipped, info);
        return;
    }
    node.children.insert(taker, Node{clipped, info, {}});
}

const GlyphContext::GlyphInfo& GlyphContext::GlyphInfoTree::Find(int position) const {
    if (position < m_root.range.first || position > m_root.range.last) return DefaultInfo();
    const Node* node = &m_root;
    for (;;) {
        const auto child = std::lower_bound(node->children.begin(), node->children.end(), position,
                                            [](const Node& c, int p) { return c.range.last < p; });
        if (child == node->children.end() || child->range.first > position) return node->info;
        node = &*child;
    }
}

const GlyphContext::GlyphInfo& GlyphContext::At(int position) const {
    return m_tree ? m_tree->Find(position) : DefaultInfo();
}

}  // namespace GUI::TaggedText
