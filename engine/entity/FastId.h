#pragma once
// The slot index ("fast id") of an entity extender class: taken from the engine's counter
// eEnum<xEntity::eExtender, 0> on the first call and the same afterwards. Indexes depend on the
// order of first use and are never saved.
//
//     static int StaticFastId() { static xEntity::eFastId id; return id.Get(); }
//     int GetFastId() const override { return StaticFastId(); }
//
// Families that share one slot (the death extenders, the behaviours, the movers) share one
// eFastId object.
namespace xEntity {

class eExtender;

class eFastId {
public:
    eFastId() = default;
    eFastId(const eFastId&) = delete;
    eFastId& operator=(const eFastId&) = delete;

    int Get();
    bool Taken() const { return m_value >= 0; }

private:
    friend void ResetFastIds();
    int m_value = -1;
    eFastId* m_next = nullptr;  // chain of the taken ids, for the reset
};

// Tests: every class takes its index again on its next use, from 0.
void ResetFastIds();

}  // namespace xEntity
