#pragma once
// Entity notifications: a code (low 31 bits; the top bit is the engine's) and, in derived types,
// data that handlers may read and write. Send delivers synchronously to the extenders of one
// entity that subscribed to the code (eExtender::Notify), those that asked with NotifyFirst
// first, then the others in subscription order.
//
//     xEntity::eNotify notify(53);            // a game code without data
//     notify.Send(entity);
//
// Engine codes (numbers fixed by the catalogue of the engine stand-in, engine/README.md):
#include "engine/geometry/Vec3.h"

namespace xEntity {

class eEntity;

class eNotify {
public:
    static constexpr unsigned CODE_MASK = 0x7FFFFFFFu;

    explicit eNotify(unsigned code) : m_code(code & CODE_MASK) {}
    eNotify(const eNotify&) = default;
    eNotify& operator=(const eNotify&) = default;
    virtual ~eNotify() = default;

    unsigned Code() const { return m_code; }
    void SetCode(unsigned code) { m_code = code & CODE_MASK; }

    // To the entity's subscribed extenders; nothing for null.
    void Send(eEntity* entity);

private:
    unsigned m_code;
};

// A notification without data whose code is fixed by its type: NC_Spawn::Id() == 7.
template <unsigned CODE>
class eNotifyCode : public eNotify {
public:
    static constexpr unsigned ID = CODE;
    static unsigned Id() { return CODE; }
    eNotifyCode() : eNotify(CODE) {}
    static void Send(eEntity* entity) {
        eNotifyCode notify;
        notify.eNotify::Send(entity);
    }
};

// A notification that carries another entity (downlink, downlink detach, overlap).
class eNotifyEntity : public eNotify {
public:
    eNotifyEntity(unsigned code, eEntity* other) : eNotify(code), m_other(other) {}
    eEntity* Other() const { return m_other; }

private:
    eEntity* m_other;
};

// The attach notification: the extender was attached; it subscribes here.
using NC_Attach = eNotifyCode<0x7FFFFFF0u>;
// After attach ("set-up"): initialise, set flags, subscribe to script notifications and events.
using NC_AfterAttach = eNotifyCode<0x7FFFFFF1u>;

using NC_Paint = eNotifyCode<1>;    // every rendered frame
using NC_Dda = eNotifyCode<2>;      // data-definition page and functions addressed to the entity
using NC_Spawn = eNotifyCode<7>;    // placed in the world (also after a load)
using NC_Quant = eNotifyCode<9>;    // the game quant, to subscribers with quant use on
using NC_Destroy = eNotifyCode<12>; // the entity is being removed (xEntity::Delete)
using NC_Visibility = eNotifyCode<15>;  // the visible flag changed
using NC_SetupRaw = eNotifyCode<27>;    // a prototype's extenders after its definition was loaded
using NC_Scale = eNotifyCode<30>;       // scale changed (sent by game code)

// An entity linked below the owner was detached; Other() is the detached entity.
class NC_DownlinkDetach : public eNotifyEntity {
public:
    static constexpr unsigned ID = 4;
    static unsigned Id() { return ID; }
    explicit NC_DownlinkDetach(eEntity* detached) : eNotifyEntity(ID, detached) {}
};

// An entity was linked below the owner; Other() is the linked entity.
class NC_Downlink : public eNotifyEntity {
public:
    static constexpr unsigned ID = 26;
    static unsigned Id() { return ID; }
    explicit NC_Downlink(eEntity* linked) : eNotifyEntity(ID, linked) {}
};

// Volumes of two entities that overlap touched; Other() is the other entity.
class NC_Overlap : public eNotifyEntity {
public:
    static constexpr unsigned ID = 5;
    static unsigned Id() { return ID; }
    explicit NC_Overlap(eEntity* other) : eNotifyEntity(ID, other) {}
};

// The placement changed: bit 0 the position, bit 1 the orientation.
class NC_Placement : public eNotify {
public:
    static constexpr unsigned ID = 28;
    static constexpr unsigned POSITION = 1;
    static constexpr unsigned ORIENTATION = 2;
    static unsigned Id() { return ID; }
    explicit NC_Placement(unsigned flags = POSITION | ORIENTATION) : eNotify(ID), m_flags(flags) {}
    unsigned Flags() const { return m_flags; }
    static void Send(eEntity* entity, unsigned flags) {
        NC_Placement notify(flags);
        notify.eNotify::Send(entity);
    }

private:
    unsigned m_flags;
};

// The skeleton changed; the data is an int (0 as the game sends it).
class NC_Skeleton : public eNotify {
public:
    static constexpr unsigned ID = 29;
    static unsigned Id() { return ID; }
    explicit NC_Skeleton(int data = 0) : eNotify(ID), m_data(data) {}
    int Data() const { return m_data; }
    static void Send(eEntity* entity, int data) {
        NC_Skeleton notify(data);
        notify.eNotify::Send(entity);
    }

private:
    int m_data;
};

// A velocity query: the receiver answers with Value.
class NC_GetVelocity : public eNotify {
public:
    static constexpr unsigned ID = 38;
    static unsigned Id() { return ID; }
    NC_GetVelocity() : eNotify(ID) {}
    Vec3 Value;
};

}  // namespace xEntity
