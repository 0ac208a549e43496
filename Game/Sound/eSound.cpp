/*
 * Connects an entity's notifications to its sound group. The group can come from loading, from
 * copying the prototype, from the effects table or from a setter; the setters hand over the owner
 * at once, while the other ways leave that to the spawn notification. Whatever changes the group
 * or its parameters afterwards has to refresh the quant use, or the group may miss its updates.
 * Sounds from animation frames bypass the group and are played directly at the entity.
 */
#include "Game/Sound/eSound.h"

#include <cctype>

#include "Game/EntityExtenders/AudibleProperty.h"
#include "Game/Sound/GenericGroup.h"
#include "Game/Sound/GlobalSoundDesc.h"
#include "Game/Sound/SceneValidListener.h"
#include "Game/Sound/SoundDesc.h"
#include "Game/animation/AnimationNotifies.h"
#include "engine/entity/Definition.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game::Sound {

namespace {

// Needs at least one character before the suffix: "step_snd" passes, "_snd" alone does not.
bool EndsWithSnd(const std::string& text) { return text.size() > 4 && text.compare(text.size() - 4, 4, "_snd") == 0; }

}  // namespace

eSound* eSound::GetGroup(const xEntity::eEntity* entity) { return xEntity::Extender<eSound>(entity); }

// Gives the key for the effects table: "\Buildings\Guilds\Tavern\a" becomes
// "buildings/guilds/tavern". Without a definition, or without a folder in the path, the result is
// empty.
std::string eSound::ResourceName(const xEntity::eEntity* entity) {
    const xEntity::xRaw::eDefinition* definition = entity ? entity->Definition() : nullptr;
    if (!definition) return {};
    std::string path = definition->ResourceName();
    for (char& c : path) {
        if (c == '\\') c = '/';
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, which a plain char can hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const size_t slash = path.rfind('/');
    path = slash == std::string::npos ? std::string() : path.substr(0, slash);
    size_t start = 0;
    while (start < path.size() && path[start] == '/') ++start;
    return path.substr(start);
}

bool eSound::HasDefaultSound(xEntity::eEntity* entity) {
    const GlobalSoundDesc* global = GlobalSoundDesc::Instance();
    std::string playList;
    // Only the success of the lookup counts here; the play list it fills in is dropped.
    return global && entity && global->GetEffectPlayList(ResourceName(entity), playList);
}

void eSound::UpdateQuantUse() {
    // Switches the notification and the extender's quant use together, so the two cannot disagree.
    const bool use = m_group && m_group->NeedsQuant();
    NotifyEnable(xEntity::NC_Quant::ID, use);
    QuantUse(use);
}

void eSound::AdoptGroup() {
    if (m_group) m_group->SetOwner(Owner());
    UpdateQuantUse();
}

void eSound::SetKind(const std::string& kindName) {
    CreateGroup(GetKindByName(kindName), &SoundSceneInvalid, GlobalSoundDesc::Instance(), m_group);
    AdoptGroup();
}

void eSound::SetGroup(std::unique_ptr<SoundGroup> group) {
    m_group = std::move(group);
    AdoptGroup();
}

void eSound::SetDefaultGroup() {
    // A group the definition gives is the entity's own: the effects table only fills the gap.
    if (m_group) return;
    const GlobalSoundDesc* global = GlobalSoundDesc::Instance();
    std::string playList;
    if (!global || !global->GetEffectPlayList(ResourceName(Owner()), playList)) return;
    // The owner is not set here, since this runs at raw setup; the spawn notification does it
    // later.
    CreateGroup(SGK_GENERIC, &SoundSceneInvalid, global, m_group);
    if (auto* generic = dynamic_cast<GenericGroup*>(m_group.get())) generic->Desc().SetTemplate(playList);
}

void eSound::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            // Each code handled below has to be subscribed here. The quant subscription is
            // provisional: UpdateQuantUse turns it off at spawn when the group does not need it.
            Notify(xEntity::NC_SetupRaw::ID);
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Quant::ID);
            Notify(xEntity::NC_Spawn::ID);
            Notify(xEntity::NC_Placement::ID);
            Notify(Animation::FrameNotify::ID);
            break;
        case xEntity::NC_Spawn::ID:
            UpdateQuantUse();
            // Groups that were loaded, copied or made by default get their owner here.
            if (m_group) m_group->SetOwner(Owner());
            break;
        case xEntity::NC_Quant::ID:
            if (m_group) m_group->Quant();
            break;
        case xEntity::NC_SetupRaw::ID:
            SetDefaultGroup();
            break;
        case xEntity::NC_Placement::ID:
            if (const auto* placement = dynamic_cast<const xEntity::NC_Placement*>(&notify);
                m_group && placement && (placement->Flags() & xEntity::NC_Placement::POSITION))
                m_group->UpdatePositions();
            break;
        case Animation::FrameNotify::ID:
            // Does not test for a group, so an audible entity without one still plays its frame
            // sounds.
            if (const auto* frame = dynamic_cast<const Animation::FrameNotify*>(&notify);
                frame && AudibleProperty::IsSet(Owner()) && EndsWithSnd(frame->tag.str()))
                PlaySoundAt(Owner(), frame->tag, SoundSceneInvalid, GlobalSoundDesc::Instance());
            break;
        default:
            break;
    }
}

void eSound::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    // An edit can change whether the group needs quants, so the use is worked out again.
    if (m_group && m_group->EditParams()) UpdateQuantUse();
}

void eSound::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    const auto* base = dynamic_cast<const eSound*>(prototype);
    // The prototype's group is passed for comparison; null is passed when there is no other sound
    // extender to compare with.
    StoreGroup(m_group.get(), writer, base && base != this ? base->m_group.get() : nullptr);
}

void eSound::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named()) {
        // Any named entry is taken as a group block, its token being the kind name.
        it.consumed = 1;
        LoadGroup(it.reader, it.Token(), &SoundSceneInvalid, GlobalSoundDesc::Instance(), m_group);
    }
    xEntity::eExtender::LoadIt(it);
}

void eSound::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const auto* base = dynamic_cast<const eSound*>(prototype);
    // The test against this keeps the group from being copied onto itself.
    if (base && base != this) CopyGroup(base->m_group.get(), &SoundSceneInvalid, GlobalSoundDesc::Instance(), m_group);
}

}  // namespace Game::Sound
