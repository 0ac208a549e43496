#pragma once
// Effects shown on an entity's bones (extender "fxattachment"): one effect per bone, kept as
// engine views under one empty view group, shown and hidden with the entity. Bones left without an
// effect may take one of their default candidates at random, after a random delay from spawn.
//
//     {"fxattachment" {defaults "head_fx_point" "glow_a" "glow_b"} {attachment "root" "dust"}
//                     {delay 2.0} {delay_min 1.0}}
//
// Saved: one {attachment "<bone>" "<effect>"} per current effect, in bone order; with a delay in
// its definition, then {delay_timer <due moment>} (0 once the delay is over), so that a restored
// entity shows its effects when the saved one would have, drawing no second delay. Older saves
// lack it: their restore draws a delay afresh.
#include <map>
#include <vector>

#include "engine/core/QuantTimer.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/RawId.h"

namespace Game {

class FXAttachment : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "fxattachment";
    // A delay at most this long shows the effects at spawn.
    static constexpr float NO_DELAY = 1.1920929e-7f;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new FXAttachment; }

    static FXAttachment* Find(const xEntity::eEntity* entity);

    // Puts the effect on the bone (stopping a running delay as Apply does). A bone that shows it
    // already is shown again only with `force`.
    void SetAttachment(const xEntity::xRaw::eId& effect, const eTag& bone, bool force);
    // Takes the effect off the bone (its views go); false when the bone had none.
    bool RemoveAttachment(const eTag& bone);
    // true: shows every current effect; false: hides the views on every bone named here and below.
    void ShowAttachments(bool show);
    // Stops the delay; when the entity is visible shows the effects and fills the empty bones
    // from their candidates at random; then stops its quant.
    void Apply();

    const std::map<eTag, xEntity::xRaw::eId>& Attachments() const { return m_attachments; }
    const std::map<eTag, std::vector<xEntity::xRaw::eId>>& Defaults() const { return m_defaults; }
    bool DelayRunning() const { return m_timer.Running(); }
    uint32_t DelayDue() const { return m_timer.Due(); }

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    void Show(const eTag& bone, const xEntity::xRaw::eId& effect);

    std::map<eTag, std::vector<xEntity::xRaw::eId>> m_defaults;
    std::map<eTag, xEntity::xRaw::eId> m_attachments;
    eQuantTimer m_timer;
    // The delay came back from a save: the spawn that follows draws none.
    bool m_delayRestored = false;
    float m_delay = 0.0f;
    float m_delayMin = 0.0f;
};

}  // namespace Game
