/*
 * Keeps a small map of sound properties on an entity and carries it through its life. MakeInstance
 * starts an instance with its prototype's pairs, LoadIt adds pairs from a definition or save,
 * DDA_Handle lets the editor change them, and Store writes back just what differs from the
 * prototype. All of them work on the one map m_props, which the hit sounds read through GetProps.
 */
#include "Game/Sound/EntitySoundProp.h"

#include <string>
#include <vector>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Sound {

namespace {

// The keys the editor offers for a new pair.
void SoundPropKeyChoices(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    items.push_back(EntitySoundProp::AttackProp().str());
    items.push_back(EntitySoundProp::HitProp().str());
    items.push_back(EntitySoundProp::CryHitProp().str());
}

// The keys the extender holds, for a removal.
void SoundPropPresentKeys(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason) {
    // The context must be the EntitySoundProp pointer itself, as DDA_Handle passes it: the class
    // has two bases, and a void pointer made from one of them could not be cast back this way.
    if (const auto* props = static_cast<const EntitySoundProp*>(context))
        for (const auto& [key, value] : props->Props()) items.push_back(key.str());
}

}  // namespace

const eTag& EntitySoundProp::AttackProp() {
    static const eTag tag("attackprop");
    return tag;
}
const eTag& EntitySoundProp::HitProp() {
    static const eTag tag("hitprop");
    return tag;
}
const eTag& EntitySoundProp::CryHitProp() {
    static const eTag tag("cryhitprop");
    return tag;
}

EntitySoundProp* EntitySoundProp::GetProps(const xEntity::eEntity* entity) {
    return xEntity::Extender<EntitySoundProp>(entity);
}

void EntitySoundProp::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    // The base class has handled the notice by now; attaching then raises the NC_Dda notice as
    // well.
    if (notify.Code() == xEntity::NC_Attach::ID) Notify(xEntity::NC_Dda::ID);
}

void EntitySoundProp::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    // The loop walks a copy because Set changes the properties while the texts are being shown.
    const std::map<eTag, eTag> shown = m_props;
    for (const auto& [key, value] : shown) {
        string text = value.str();
        if (Utility::DDAParamString(key.str(), &text)) {
            Utility::DDAReadString(&text);
            // An emptied text is ignored and the pair keeps its value; taking a pair away is left
            // to "Remove" below.
            if (!text.empty()) Set(key, eTag(text));
        }
    }
    // Counted after the edits above. It is a local copy, so nothing done to the parameter reaches
    // the map.
    int count = static_cast<int>(m_props.size());
    Utility::DDAParamInt("count", &count, xDda::eValueInfo::WithFlag(0, true));
    if (!Utility::DDACloseIfDone()) return;

    if (Utility::DDAFunction function("AddPair", xDda::Type<int>()); function) {
        string name;
        string value;
        xDda::eValueInfo keys = xDda::eValueInfo::Default();
        keys.browse = &SoundPropKeyChoices;
        if (Utility::DDAParamString("name", &name, keys)) Utility::DDAReadString(&name);
        if (Utility::DDAParamString("val", &value)) Utility::DDAReadString(&value);
        // The context is popped first in the condition, so this happens even when a text is empty
        // and no pair is set.
        if (Utility::DDAFunctionPopContext() && !name.empty() && !value.empty()) Set(eTag(name), eTag(value));
        return;
    }
    if (Utility::DDAFunction function("Remove", xDda::Type<int>()); function) {
        string name;
        xDda::eValueInfo keys = xDda::eValueInfo::Default();
        keys.browse = &SoundPropPresentKeys;
        keys.browseContext = this;
        if (Utility::DDAParamString("name", &name, keys)) Utility::DDAReadString(&name);
        if (Utility::DDAFunctionPopContext() && !name.empty()) Remove(eTag(name));
        return;
    }
}

void EntitySoundProp::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    using xIo::xSdl::endl;
    xEntity::eExtender::Store(writer, prototype);
    const auto* base = Utility::PrototypeAs<EntitySoundProp>(prototype);
    for (const auto& [key, value] : m_props) {
        eTag inPrototype;
        // A pair equal to the prototype's is left out: with "hitprop" as "wood" in both, nothing
        // is written, while "stone" over "wood" is. Without a prototype, or when the prototype is
        // this very object, every pair is written.
        if (base && base != this && base->Get(key, inPrototype) && inPrototype == value) continue;
        writer.begb("prop") << endl;
        writer["tag"] << key << endl;
        writer["val"] << value << endl;
        writer.endbl();
    }
}

void EntitySoundProp::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.AcceptItem("prop")) {
        std::string key;
        std::string value;
        // Tag and value are collected first and judged after the walk, so they may stand in either
        // order within the block.
        it.reader.Walk([&](xIo::xSdl::eReaderIterator& entry) {
            Utility::SdlBlockCursor item(entry);
            if (item.Accept("tag")) entry.reader >> key;
            else if (item.Accept("val")) entry.reader >> value;
        });
        // Of two blocks with the same key the first one read stays.
        if (!key.empty() && !value.empty() && !Has(eTag(key))) Set(eTag(key), eTag(value));
    }
    xEntity::eExtender::LoadIt(it);
}

void EntitySoundProp::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const auto* base = Utility::PrototypeAs<EntitySoundProp>(prototype);
    // The whole map is replaced, not merged, so pairs set on this object before the call are lost.
    if (base && base != this) m_props = base->m_props;
}

}  // namespace Game::Sound
