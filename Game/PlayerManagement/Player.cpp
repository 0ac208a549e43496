/*
 * Changes a player's state and announces it by event, finds the point its spells are aimed at, and
 * saves and loads its block. A setter stores the new value before it sends, so a handler that asks
 * the player sees the new state.
 */
#include "Game/PlayerManagement/Player.h"

#include "Game/Utility/StringEventData.h"
#include "engine/core/Event.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/ui/CameraControl.h"
#include "engine/ui/Hid.h"

namespace Game {

void Player::SetFatherland(const KingdomDescriptor& fatherland) {
    // Only names count: a descriptor with the same name but another human flag is not stored.
    if (fatherland.GetName() == m_fatherland.GetName()) return;
    // Built before the assignment, while m_fatherland still holds the old kingdom.
    auto* data = new PlayerFatherlandEventData(this, m_fatherland, fatherland);
    m_fatherland = fatherland;
    eEvent(EV_FATHERLAND_CHANGED, data).Send();
}

void Player::AddSpell(const string& name) {
    m_spellBook.AddSpell(eTag(name));
    eEvent(EV_SPELL_ADDED, new StringEventData(name)).Send();
}

std::array<float, 4> Player::GetCastPoint() const {
    const auto* mouse = dynamic_cast<const xHid::eMouse*>(xHid::Find(xHid::eKind::Mouse));
    // Without a mouse device the screen point (0, 0) is projected instead.
    const Vec3 point = xSceneControl::ScreenToWorld(mouse ? mouse->position : Vec2{0.0f, 0.0f});
    return {point.x, point.y, point.z, 0.0f};
}

// The uid is not written; whoever constructs the player for a load supplies one.
void Player::Save(xIo::xSdl::eWriter& writer) const {
    writer["name"] << m_name << xIo::xSdl::endl;
    writer.begb("fatherland");
    m_fatherland.Save(writer);
    writer.endbl();
    writer.begb("spellbook");
    m_spellBook.Save(writer);
    writer.endbl();
}

void Player::Load(xIo::xSdl::eReader& reader) {
    reader.WalkKnown("player", [&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        // Set up front and taken back in the last branch, so an unknown key remains unconsumed for
        // WalkKnown.
        it.consumed = 1;
        if (it.Token() == "name")
            m_name = reader.GetString();
        else if (it.Token() == "fatherland")
            m_fatherland.Load(reader);
        else if (it.Token() == "spellbook")
            m_spellBook.Load(reader);
        else
            it.consumed = 0;
    });
}

}  // namespace Game
