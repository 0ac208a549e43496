#pragma once
// The value that names one side of the game: the kingdom's name tag and whether a human plays it.
// Every order, command, rule and entity says to which kingdom it belongs with one of these, passed
// and copied by value. Two descriptors name the same kingdom when their tags are the same tag; the
// human-player flag takes no part in that.
//
// Saved into the writer's current block as two items: {kingdomdescriptor "<name>"} and
// {humanplayer true|false}. Loading walks the current block in any order, ignores other items
// and keeps a field whose item is missing.
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/Tag.h"

namespace Game {

class KingdomDescriptor : public Utility::ISDLSerialized {
public:
    KingdomDescriptor() = default;
    explicit KingdomDescriptor(eTag name, bool humanPlayer = false) : m_name(name), m_humanPlayer(humanPlayer) {}

    eTag GetName() const { return m_name; }
    void SetName(eTag name) { m_name = name; }
    bool IsHumanPlayer() const { return m_humanPlayer; }
    void SetHumanPlayer(bool humanPlayer) { m_humanPlayer = humanPlayer; }

    // By the name tag alone.
    bool operator==(const KingdomDescriptor& other) const { return m_name == other.m_name; }
    bool operator!=(const KingdomDescriptor& other) const { return !(*this == other); }
    // Orders by the name tag (maps keyed by kingdom).
    bool operator<(const KingdomDescriptor& other) const { return m_name < other.m_name; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    // The same items read to the end of the current block, which stays open: for records whose
    // reader closes the block itself (user actions after their numbers). Anything but named items
    // is refused (xIo::xSdl::EFormat).
    void LoadItems(xIo::xSdl::eReader& reader);

private:
    // Takes the current named item when it is one of the two fields.
    static bool TakeItem(xIo::xSdl::eReader& reader, const std::string& key, eTag& name, bool& humanPlayer);

    eTag m_name;
    bool m_humanPlayer = false;
};

}  // namespace Game
