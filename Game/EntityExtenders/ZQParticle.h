#pragma once
// Lets an effect entity's own script remove it after a delay (entity extender "zqparticle"): the
// script raises the named notification "delayed_delete" with a float "delay", and the entity is
// deleted that many seconds of game time later. A second notification replaces the first; one
// without "delay" changes nothing. The timer is not saved: a game loaded while a deletion was
// pending keeps the entity.
#include "engine/core/QuantTimer.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game {

class ZQParticle : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "zqparticle";
    static constexpr const char* DELAYED_DELETE = "delayed_delete";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }

    const eQuantTimer& DeleteTimer() const { return m_timer; }

    void OnNotify(xEntity::eNotify& notify) override;
    void OnNotifyScript(const xEntity::eNotifyScript& notify) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new ZQParticle; }

private:
    eQuantTimer m_timer;
};

}  // namespace Game
