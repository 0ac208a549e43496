/*
 * Reads armour values from XML, copies them between items and applies them to the unit that wears
 * the armour. LoadDefinition fills a prototype, CopyFrom passes its values on, and OnActivate
 * brings model, texture, colour and hit sound to the owner. A save names just the unit type and
 * level beside the item base, so Load takes the look from the UnitDecour table again.
 */
#include "Game/InventoryItems/Armour.h"

#include "Game/Nationality/EntityNationality.h"
#include "Game/Sound/EntitySoundProp.h"
#include "Game/Units/ItemsAttachment.h"
#include "Game/Units/UnitDecour.h"
#include "Localization/EntityKeys.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/entity/TexModder.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "txml/Node.h"

namespace Game {

namespace {
const eTag kHitSound("hitprop");
}  // namespace

void Armour::CopyFrom(const InventoryItem& other) {
    InventoryItem::CopyFrom(other);
    const auto* armour = dynamic_cast<const Armour*>(&other);
    // An item of another class has given its base values by now; the armour's own fields stay as
    // they were.
    if (!armour) return;
    m_model = armour->m_model;
    m_attachPoint = armour->m_attachPoint;
    m_texture = armour->m_texture;
    m_soundType = armour->m_soundType;
    m_level = armour->m_level;
    m_guiName = armour->m_guiName;
    m_guiNameLoc = armour->m_guiNameLoc;
}

void Armour::LoadDefinition(const TXML::Node& node) {
    m_level = node.GetInt("grade", m_level);
    m_model = xEntity::xRaw::eId(node.GetString("item", m_model.Text()));
    m_attachPoint = eTag(node.GetString("attachpoint", m_attachPoint.str()));
    m_texture = eTag(node.GetString("texture", m_texture.str()));
    m_soundType = eTag(node.GetString("soundtype", m_soundType.str()));
    // Unlike the values above, the two interface names fall back to empty and not to the current
    // value. Without a gui_name, Describe gives no entry.
    m_guiName = eTag(node.GetString("gui_name", std::string()));
    m_guiNameLoc = eTag(node.GetString("gui_name_loc", std::string()));
    if (const TXML::Node* params = node.FindNodePtr("Params")) Params().LoadFromXml(*params);
}

void Armour::OnActivate() {
    xEntity::eEntity* owner = GetOwner();
    if (!owner) return;
    if (m_model.Valid())
        if (ItemsAttachment* attachment = ItemsAttachment::Find(owner))
            attachment->SetAttachment(m_model, m_attachPoint, true);
    // The texture variants of the unit that name the armour's texture change to it; tracery
    // variants keep theirs.
    if (auto* modder = xEntity::Extender<xEntity::eTexModder>(owner); modder && !m_texture.empty()) {
        std::vector<xView::xTexMod::eValue> changes;
        for (const eTag& variant : modder->Variants())
            if (variant == m_texture && variant.str().find("tracery_") == std::string::npos)
                changes.push_back({true, variant, 1.0f});
        // The changes are collected first and handed over in one call; with no matching variant
        // the modder is left alone.
        if (!changes.empty()) modder->Multi(changes);
    }
    // A unit without a fatherland is not recoloured.
    if (EntityNationality* nationality = EntityNationality::Find(owner); nationality && nationality->HasFatherland())
        nationality->UpdateColor();
    if (Sound::EntitySoundProp* sounds = Sound::EntitySoundProp::GetProps(owner)) sounds->Set(kHitSound, m_soundType);
}

bool Armour::Describe(InventoryItemEntry& entry) const {
    // Leaves before the entry is touched, so the caller's entry is unchanged when this gives
    // false.
    if (m_guiName.empty()) return false;
    entry.key = m_guiNameLoc.str();
    entry.first = 0;
    entry.second = 1;
    entry.icon = m_guiName.str();
    Localization::MakeNameAboutProperty(m_guiNameLoc.str(), entry.description);
    return InventoryItem::Describe(entry);
}

void Armour::DDA_Handle() {
    if (xDda::SublevelBegin("Effector params")) {
        Params().DDA_Handle(nullptr);
        xDda::SublevelEnd();
    }
}

void Armour::Save(xIo::xSdl::eWriter& writer) const {
    const xEntity::eEntity* owner = GetOwner();
    // The type goes first because Load handles the blocks in the order they come: the prototype is
    // copied in, then the saved item base is read over it.
    writer.begb("type") << (owner ? owner->RawId().Text() : string()) << m_level;
    writer.endbl();
    writer.begb("inventoryitem");
    InventoryItem::Save(writer);
    writer.endbl();
}

void Armour::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        if (key == "inventoryitem") {
            item.consumed = 1;
            InventoryItem::Load(reader);
        } else if (key == "type") {
            item.consumed = 1;
            std::string type;
            int level = -1;
            reader >> type >> level;
            UnitDecour& decour = UnitDecour::Instance();
            // The table has to be loaded before it can be searched for the unit type.
            decour.Load();
            const UnitDecour::UnitInfo* info = decour.FindUnitInfo(eTag(type));
            if (!info) {
                xConsole::eWriter(3) << "Information on unit \"" << type
                                     << "\" not found in file gameData/units/unit_decour.xml" << xConsole::endl;
                // Leaves just the handler of this block. The walk goes on, so the item base is
                // still restored, without the prototype's values.
                return;
            }
            // For {type "hero_warrior" 1} this looks for level 1 among the armours of
            // "hero_warrior".
            const auto found = info->armour.find(level);
            if (found == info->armour.end()) {
                xConsole::eWriter(3) << "Unit \"" << type << "\" has no armour level " << level
                                     << " (look gameData/units/unit_decour.xml)" << xConsole::endl;
                return;
            }
            if (found->second.prototype) CopyFromPrototypeKeepingActive(*found->second.prototype);
        }
    });
}

}  // namespace Game
