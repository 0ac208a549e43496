/*
 * Writes a damage record as named items into the block its holder has open, and reads them back by
 * walking that block. The readers claim an item by setting consumed and leave unknown names
 * unclaimed. Items may come in any order, and a missing one leaves its field as it was, apart from
 * the kind, which is reset. The logic effects nest one level deeper, one block per effect.
 */
#include "Game/Fighting/DamageRecordSdl.h"

#include <string>

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/Fighting/Damage.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

constexpr int KIND_COUNT = 10;

void StoreEffect(xIo::xSdl::eWriter& writer, const UnitActions::ActionLogicEffect& effect) {
    // The block closes when this object goes out of scope, after the last field.
    xIo::xSdl::eWriter::eBlock block(writer, "effect");
    writer["type"] << effect.kind << xIo::xSdl::endl;
    writer["damage"] << effect.value << xIo::xSdl::endl;
    writer["add"] << std::string(effect.tag.str()) << xIo::xSdl::endl;
    writer["cap"] << effect.cap << xIo::xSdl::endl;
}

UnitActions::ActionLogicEffect LoadEffect(xIo::xSdl::eReader& reader) {
    UnitActions::ActionLogicEffect effect;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        item.consumed = 1;
        if (key == "type") {
            int kind = 0;
            reader >> kind;
            // Only 0 to 9 are accepted: 9 stays 9, while 10 and -1 both become 0.
            effect.kind = kind >= 0 && kind < KIND_COUNT ? kind : 0;
        } else if (key == "damage") {
            effect.value = Utility::ReadFiniteFloat(reader, "damage");
        } else if (key == "add") {
            std::string tag;
            reader >> tag;
            effect.tag = eTag(tag);
        } else if (key == "cap") {
            reader >> effect.cap;
        } else {
            // The claim was made before the name was known, so it is taken back here.
            item.consumed = 0;
        }
    });
    return effect;
}

}  // namespace

void StoreDamageRecord(xIo::xSdl::eWriter& writer, const DamageRecord& record) {
    if (record.attacker.Get()) Utility::StoreEntityId(writer, "archer", record.attacker.Get());
    if (record.target.Get()) Utility::StoreEntityId(writer, "target", record.target.Get());
    writer["attacker_experience"] << record.experience << xIo::xSdl::endl;
    writer["target_damage"] << record.damage << xIo::xSdl::endl;
    writer["target_damage_without_defence"] << record.rawDamage << xIo::xSdl::endl;
    // Must stay last: the block is open until the function returns, and anything written after it
    // would land inside it. It is written even with no effects, and then loads as an empty list.
    xIo::xSdl::eWriter::eBlock effects(writer, "logic_effects");
    for (int i = 0; i < record.effects.Size(); ++i) StoreEffect(writer, record.effects[i]);
}

void LoadDamageRecord(xIo::xSdl::eReader& reader, DamageRecord& record) {
    // Saved data has no kind, so a reused record would otherwise keep its old one.
    record.kind = 0;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        item.consumed = 1;
        if (key == "archer") {
            Utility::ReadEntityLink(reader, record.attacker);
        } else if (key == "target") {
            Utility::ReadEntityLink(reader, record.target);
        } else if (key == "attacker_experience") {
            record.experience = Utility::ReadFiniteFloat(reader, "attacker_experience");
        } else if (key == "target_damage") {
            record.damage = Utility::ReadFiniteFloat(reader, "target_damage");
        } else if (key == "target_damage_without_defence") {
            record.rawDamage = Utility::ReadFiniteFloat(reader, "target_damage_without_defence");
        } else if (key == "logic_effects") {
            record.effects.Clear();
            reader.Walk([&](xIo::xSdl::eReaderIterator& sub) {
                if (!sub.Named() || sub.Token() != "effect") return;
                sub.consumed = 1;
                // Read before the room is checked, so the contents of a surplus effect are still
                // taken from the reader. With ten saved effects the first eight are kept and two
                // warnings are given.
                const UnitActions::ActionLogicEffect effect = LoadEffect(reader);
                if (record.effects.Full()) {
                    xDebug::Warning(1, "Fighting/DamageRecordSdl", 0,
                                    "damage record: more than " + std::to_string(DamageRecord::MAX_EFFECTS) +
                                        " logic effects; the rest are passed over");
                    return;
                }
                record.effects.Add(effect);
            });
        } else {
            item.consumed = 0;
        }
    });
}

}  // namespace Game
