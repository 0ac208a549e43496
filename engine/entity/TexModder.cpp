/*
 * Keeps an entity's texture variants, its named modifiers and the variant in use, and records
 * changes as text lines in one log shared by all entities. The definition's block fills the lists
 * through LoadIt, MakeInstance copies them to an entity, and Single and Multi then change only the
 * choice.
 */
#include "engine/entity/TexModder.h"

#include <algorithm>

#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xEntity {

namespace {
std::vector<string>& TexModLines() {
    static std::vector<string> log;
    return log;
}
// An extender without an owner is logged as "-".
string OwnerId(const eExtender& x) { return x.Owner() ? std::to_string(x.Owner()->Id().Value()) : "-"; }
}  // namespace

const std::vector<string>& TexModLog() { return TexModLines(); }
void ClearTexModLog() { TexModLines().clear(); }

bool eTexModder::Single(const eTag& variant) {
    if (std::find(m_variants.begin(), m_variants.end(), variant) == m_variants.end()) return false;
    m_single = variant;
    TexModLines().push_back("single " + OwnerId(*this) + " " + variant.str());
    return true;
}

void eTexModder::Multi(const std::vector<xView::xTexMod::eValue>& changes) {
    m_multi = changes;
    // No early exit, so the last match wins: "neutral" enabled, then "enemy" disabled, selects
    // "neutral". With no match the earlier choice stays.
    for (const auto& change : changes) {
        if (change.enabled && std::find(m_variants.begin(), m_variants.end(), change.variant) != m_variants.end())
            m_single = change.variant;
    }
    // The count includes disabled changes.
    TexModLines().push_back("multi " + OwnerId(*this) + " " + std::to_string(changes.size()));
}

void eTexModder::Store(xIo::xSdl::eWriter& w, const eResource* prototype) {
    eExtender::Store(w, prototype);
    const auto* p = dynamic_cast<const eTexModder*>(prototype);
    // The lists are written only without a prototype to compare with; otherwise they are left out,
    // since MakeInstance brings them back.
    if (!p) {
        for (const eTag& v : m_variants) w["variant"] << v.str() << xIo::xSdl::endl;
        for (const eModifier& m : m_modifiers) {
            w["modifier"] << m.name.str();
            for (const eTag& v : m.variants) w << v.str();
            w << xIo::xSdl::endl;
        }
    }
    if (!p || p->m_single != m_single) w["single"] << m_single.str() << xIo::xSdl::endl;
}

void eTexModder::MakeInstance(const eResource* prototype, unsigned long flags) {
    eExtender::MakeInstance(prototype, flags);
    if (const auto* p = dynamic_cast<const eTexModder*>(prototype)) {
        m_variants = p->m_variants;
        m_modifiers = p->m_modifiers;
        m_single = p->m_single;
    }
}

void eTexModder::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named() && (it.Token() == "variant" || it.Token() == "modifier")) it.reader.ListItem();
    if (it.Named() && it.Token() == "variant") {
        const eTag variant(it.reader.GetString());
        // A repeated variant is dropped, so the list holds each one once.
        if (std::find(m_variants.begin(), m_variants.end(), variant) == m_variants.end()) m_variants.push_back(variant);
        it.consumed = 1;
    } else if (it.Named() && it.Token() == "modifier") {
        eModifier modifier;
        modifier.name = eTag(it.reader.GetString());
        while (!it.reader.End()) modifier.variants.emplace_back(it.reader.GetString());
        // A modifier of a known name replaces the earlier one in its place, variants included;
        // they are not merged.
        auto same = std::find_if(m_modifiers.begin(), m_modifiers.end(),
                                 [&](const eModifier& m) { return m.name == modifier.name; });
        if (same == m_modifiers.end())
            m_modifiers.push_back(std::move(modifier));
        else
            *same = std::move(modifier);
        it.consumed = 1;
    } else if (it.Named() && it.Token() == "single") {
        // Taken without looking at m_variants, so it may stand before the variant items in the
        // block.
        m_single = eTag(it.reader.GetString());
        it.consumed = 1;
    }
    eExtender::LoadIt(it);
}

}  // namespace xEntity
