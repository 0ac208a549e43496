/*
 * Holds what a weapon item needs to be shown, heard and fired, plus a short list of enchants. The
 * fixed data comes from an XML node through LoadFromNode and passes between weapons through
 * CopyFrom. A save keeps only the base item's block, the weapon's name and its enchants; Load uses
 * the name to find the prototype again and takes the rest from there. OnActivate puts the models
 * and the attack sound on the owner.
 */
#include "Game/Fighting/Weapon.h"

#include <algorithm>
#include <cstdio>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/Sound/EntitySoundProp.h"
#include "Game/Units/ItemsAttachment.h"
#include "Game/Units/UnitDecour.h"
#include "Game/Units/WeaponTags.h"
#include "Localization/EntityKeys.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "txml/Node.h"

namespace Game {

namespace {
const eTag kAttackSound("attackprop");
}  // namespace

void Weapon::CopyFrom(const InventoryItem& other) {
    InventoryItem::CopyFrom(other);
    const auto* weapon = dynamic_cast<const Weapon*>(&other);
    // An item of another class gives only its base part; the weapon fields keep their values.
    if (!weapon) return;
    m_name = weapon->m_name;
    m_additional = weapon->m_additional;
    m_soundType = weapon->m_soundType;
    m_missile = weapon->m_missile;
    m_timeDiff = weapon->m_timeDiff;
    m_gunsCount = weapon->m_gunsCount;
    m_guiName = weapon->m_guiName;
    m_guiNameLoc = weapon->m_guiNameLoc;
    if (weapon != this) m_enchants = weapon->m_enchants;
}

// The name, sound type and time difference are read without a fallback. The other texts default to
// empty, and a missing gunsCount keeps the value the object already has.
void Weapon::LoadFromNode(const TXML::Node& node) {
    m_name = xEntity::xRaw::eId(node.GetString("name"));
    m_additional = xEntity::xRaw::eId(node.GetString("additional", std::string()));
    m_soundType = eTag(node.GetString("soundtype"));
    m_missile = xEntity::xRaw::eId(node.GetString("missile", std::string()));
    m_guiName = eTag(node.GetString("gui_name", std::string()));
    m_guiNameLoc = eTag(node.GetString("gui_name_loc", std::string()));
    m_timeDiff = node.GetFloat("timeDiff");
    m_gunsCount = node.GetInt("gunsCount", m_gunsCount);
    if (const TXML::Node* params = node.FindNodePtr("Params")) Params().LoadFromXml(*params);
}

// Refuses a duplicate as well as a full list, so each enchant occurs at most once and
// RemoveEnchant need only look for one match.
bool Weapon::CanAddEnchant(const eTag& enchant) const {
    return static_cast<int>(m_enchants.size()) < MAX_ENCHANTS &&
           std::find(m_enchants.begin(), m_enchants.end(), enchant) == m_enchants.end();
}

bool Weapon::AddEnchant(const eTag& enchant) {
    if (!CanAddEnchant(enchant)) return false;
    m_enchants.push_back(enchant);
    return true;
}

// Fills the gap with the last enchant instead of shifting the list, so the order can change:
// removing the first of A, B, C leaves C, B. False when the enchant isn't there.
bool Weapon::RemoveEnchant(const eTag& enchant) {
    const auto found = std::find(m_enchants.begin(), m_enchants.end(), enchant);
    if (found == m_enchants.end()) return false;
    *found = m_enchants.back();
    m_enchants.pop_back();
    return true;
}

void Weapon::OnActivate() {
    xEntity::eEntity* owner = GetOwner();
    if (!owner) return;
    // Each model is attached only if the skeleton has the bone for it. The sound below doesn't
    // depend on this and is set even for an owner without attachments.
    if (ItemsAttachment* attachment = ItemsAttachment::Find(owner)) {
        if (xBone::eBone::Find(owner->Skeleton(), WeaponPointTag())) attachment->SetAttachment(m_name, WeaponPointTag(), false);
        if (m_additional.Valid() && xBone::eBone::Find(owner->Skeleton(), WeaponExtPointTag()))
            attachment->SetAttachment(m_additional, WeaponExtPointTag(), false);
    }
    if (Sound::EntitySoundProp* sounds = Sound::EntitySoundProp::GetProps(owner)) sounds->Set(kAttackSound, m_soundType);
}

bool Weapon::Describe(InventoryItemEntry& entry) const {
    // A weapon without a GUI name isn't described, and the entry is left untouched.
    if (m_guiName.str().empty()) return false;
    entry.key = m_guiName.str();
    entry.icon = m_guiName.str();
    entry.first = 0;
    entry.second = 0;
    Localization::MakeNameAboutProperty(m_guiNameLoc.str(), entry.description);
    // The base class comes last and receives the entry already filled in.
    return InventoryItem::Describe(entry);
}

void Weapon::EditProperties(eEventable* target) {
    InventoryItem::EditProperties(target);
    if (xDda::SublevelBegin("enchants")) {
        for (std::size_t i = 0; i < m_enchants.size(); ++i) {
            string text = m_enchants[i].str();
            Utility::DDAParamString(std::to_string(i + 1), &text);
        }
        xDda::SublevelEnd();
    }
}

// The base item's data goes into a block of its own, which Load hands back to the base class. The
// name is written ahead of the enchants, and that order matters: Load handles keys as they come,
// and CopyFrom replaces the whole enchant list, so enchants read before such a copy would be lost.
void Weapon::Save(xIo::xSdl::eWriter& writer) const {
    writer.begb("w_base");
    InventoryItem::Save(writer);
    writer.endbl();
    if (m_name.Valid()) writer["weapon_name"] << m_name.Text() << xIo::xSdl::endl;
    for (const eTag& enchant : m_enchants) writer["enchant"] << enchant.str() << xIo::xSdl::endl;
}

void Weapon::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        if (key == "w_base") {
            item.consumed = 1;
            InventoryItem::Load(reader);
        } else if (key == "weapon_name") {
            item.consumed = 1;
            std::string name;
            reader >> name;
            UnitDecour& decour = UnitDecour::Instance();
            decour.Load();
            const UnitDecour::ItemEntry* entry = decour.FindWeaponInfo(eTag(name));
            // A known name brings back the fields that aren't saved, such as the missile and sound
            // type, from the prototype.
            if (entry && entry->prototype) {
                CopyFromPrototypeKeepingActive(*entry->prototype);
            } else {
                // An unknown name is still kept as the id, so a valid one is written out again by
                // the next Save; the other weapon fields stay as they were.
                m_name = xEntity::xRaw::eId(name);
                xConsole::eWriter(3) << "Fighting\\Weapon Information on weapon \"" << name
                                     << "\" not found in file gameData/units/unit_decour.xml." << xConsole::endl;
            }
        } else if (key == "enchant") {
            item.consumed = 1;
            item.reader.ListItem();
            eTag enchant;
            reader >> enchant;
            // Goes through the usual check, so a repeated enchant or one beyond MAX_ENCHANTS in
            // the saved data is dropped silently.
            AddEnchant(enchant);
        }
    });
}

}  // namespace Game
