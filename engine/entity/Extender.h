#pragma once
// The base of entity extenders: objects the engine attaches to an entity by registered name,
// keeps in the entity's table at the class's slot index (FastId.h), tells its notifications and
// stores and loads with the scene. The life cycle and its order are in engine/README.md
// ("engine/entity").
//
// A class provides GetFastId (its StaticFastId), ExtenderName (the registered name, as the
// definitions write it), OnNotify, and as a rule Store, MakeInstance, LoadIt and NewObject
// (Resource.h). It subscribes on the attach notification:
//
//     void OnNotify(xEntity::eNotify& n) override {
//         if (n.Code() == xEntity::NC_Attach::Id()) { Notify(xEntity::NC_Spawn::Id()); Notify(9); }
//         ...
//     }
#include "engine/core/NamedId.h"
#include "engine/dda/Server.h"
#include "engine/entity/Resource.h"

namespace xEntity {

class eEntity;
class eNotify;
class eNotifyScript;

class eExtender : public xDda::eServer, public eResourceShared, public eReferenced {
public:
    // Options bit: nothing to store (the scene writer skips the extender's block).
    static constexpr unsigned OPTION_NO_STORE = 0x8;

    eExtender() = default;
    eExtender(const eExtender&) = delete;
    eExtender& operator=(const eExtender&) = delete;
    ~eExtender() override;

    // The entity the extender is attached to (null before the attach; after ExtenderDelete it stays
    // set until the world frees the extender at the end of the quant).
    eEntity* Owner() const { return m_owner; }

    // Engine option mask: bit 0x8 = nothing to store; other bits are kept and mean nothing here.
    virtual unsigned Options() const { return 0; }
    // The class's slot index.
    virtual int GetFastId() const = 0;
    // The registered name ("health", "behaviour.herobehaviour").
    virtual const char* ExtenderName() const = 0;
    // A named script notification it subscribed to (NotifyScript).
    virtual void OnNotifyScript(const eNotifyScript& notify);
    // A numbered notification it subscribed to (Notify, NotifyFirst).
    virtual void OnNotify(eNotify& notify);
    virtual void Sync() {}

    // --- subscriptions (on the owner; accepted at any time while attached) -----------------------
    // Subscribes to a code; a second subscription to the same code is the same one.
    void Notify(unsigned code, int = 0);
    // Subscribes ahead of the plain subscribers (in the order the "first" ones asked).
    void NotifyFirst(unsigned code);
    // Switches one subscription off and on (kept in its place).
    void NotifyEnable(unsigned code, bool enable);
    bool Subscribed(unsigned code) const;
    // Switches the per-quant call (NC_Quant) off and on; on at the start.
    void QuantUse(bool use);
    bool QuantUse() const { return m_quantUse; }
    // Subscribes to a named script notification.
    void NotifyScript(const eNamedId& name, int = -1);

private:
    friend class eEntity;
    eEntity* m_owner = nullptr;
    bool m_quantUse = true;
};

}  // namespace xEntity
