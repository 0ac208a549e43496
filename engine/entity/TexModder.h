#pragma once
// The texture modifier of an entity: the engine's extender "texmodder", made from the definition's
// {texmodder {variant ""} {variant "neutral"} {variant "enemy"}}, and its named modifiers
// {modifier "tracery_cloak" "plain" "runes"} (a name, then its variants). Nothing is drawn: the variant
// chosen (Single) and the lists of changes applied together (Multi) are kept and recorded in
// TexModLog() ("single <entity id> <variant>", "multi <entity id> <count>"). The chosen variant is
// stored in the entity's block "texmodder" ({single "enemy"}) when it differs from the definition's.
#include <vector>

#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xView::xTexMod {

// One change of a list applied together.
struct eValue {
    bool enabled = true;
    eTag variant;
    float modifier = 1.0f;
    // The named modifier the change belongs to (empty: the entity's own variants).
    eTag target = {};
};

}  // namespace xView::xTexMod

namespace xEntity {

class eTexModder : public eExtender {
public:
    static int StaticFastId() {
        static eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return "texmodder"; }

    // A named set of alternative textures ({modifier "tracery_cloak" "plain" "runes"}).
    struct eModifier {
        eTag name;
        std::vector<eTag> variants;
    };

    const std::vector<eTag>& Variants() const { return m_variants; }
    const std::vector<eModifier>& Modifiers() const { return m_modifiers; }
    // Chooses a variant as the single texture mode; false (nothing changes) for one the definition
    // does not list.
    bool Single(const eTag& variant);
    const eTag& Single() const { return m_single; }
    // Applies the changes together (recorded); the last enabled one names the single mode.
    void Multi(const std::vector<xView::xTexMod::eValue>& changes);
    const std::vector<xView::xTexMod::eValue>& LastMulti() const { return m_multi; }

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    eResource* NewObject(unsigned long) const override { return new eTexModder; }

private:
    std::vector<eTag> m_variants;
    std::vector<eModifier> m_modifiers;
    eTag m_single;
    std::vector<xView::xTexMod::eValue> m_multi;
};

// The recorded texture changes; ClearTexModLog empties it.
const std::vector<string>& TexModLog();
void ClearTexModLog();

}  // namespace xEntity
