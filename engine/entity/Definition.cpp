/*
 * Builds a definition in one pass over its file. The prototype entity and its empty skeleton are
 * made first, because items met during the walk attach extenders, properties and bones straight to
 * them, while clips, states, views, scripts and plain values go into the definition itself. When
 * the walk is over, the prototype's extenders are notified in fixed stages, so they can rely on
 * the whole file having been read, whatever the order of its items. Bad data leaves through
 * reader.Fail, and the half-built definition is destroyed on the way out.
 */
#include "engine/entity/Definition.h"

#include <algorithm>
#include <vector>

#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Extender.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Physics.h"
#include "engine/entity/Placer.h"
#include "engine/entity/TexModder.h"
#include "engine/entity/Volumes.h"
#include "engine/entity/Zones.h"
#include "engine/io/Sdl/Reader.h"

namespace xEntity::xRaw {

using xIo::xSdl::eReader;
using xIo::xSdl::eReaderIterator;

namespace {

// {bone "name" {at x y z} {bone ...} ...}: the reader is inside the block, after "bone".
void ReadBone(eReader& reader, xBone::eSkeleton& skeleton, int parent) {
    if (reader.Peek() != 1 && reader.Peek() != 2) reader.Fail("bone name expected");
    const string name = reader.GetString();
    // Added before its block is walked, so that nested bones land directly after it and the
    // skeleton stays depth first. The position isn't known yet and starts at zero.
    const int index = skeleton.Add(eTag(name), Vec3::ZERO, parent);
    Vec3 at = Vec3::ZERO;
    reader.Walk([&](eReaderIterator& it) {
        if (!it.Named()) {
            // Unnamed elements are accepted only as the first or last step of the walk; one in
            // between is an error.
            if (!it.First() && !it.Last()) reader.Fail("bone item expected in bone \"" + name + "\"");
            return;
        }
        if (it.Token() == "at") {
            reader >> at.x >> at.y;
            // The z value may be left out and then stays 0.
            if (!reader.End()) reader >> at.z;
        } else if (it.Token() == "bone") {
            ReadBone(reader, skeleton, index);
        }
    });
    // Set through the index, not a bone pointer: nested bones added during the walk can move the
    // array in memory.
    skeleton.SetAt(index, at);
}

// {clip "open" {length 1.5} {frames 45} {end "ANIM_FINISHED"} {flags 2} {onspawn} {delete}}: the
// reader after "clip".
xBone::eClip ReadClip(eReader& reader) {
    xBone::eClip clip;
    clip.name = eTag(reader.GetString());
    // Records that the item was present, so an explicit {frames 0} is kept and not replaced by the
    // default.
    bool frames = false;
    reader.Walk([&](eReaderIterator& it) {
        if (!it.Named()) return;
        if (it.Token() == "length") {
            reader >> clip.length;
            // Written as a negated comparison so that a NaN length is refused as well.
            if (!(clip.length >= 0.0f)) reader.Fail("clip \"" + clip.name.str() + "\": the length must not be negative");
        } else if (it.Token() == "frames") {
            reader >> clip.frames;
            frames = true;
        } else if (it.Token() == "end") {
            clip.end = xBone::eAnimationFlags::Get(reader.GetString());
        } else if (it.Token() == "flags") {
            reader >> clip.flags;
        } else if (it.Token() == "onspawn") {
            // Added to the bits read so far: {flags 2} followed by {onspawn} gives 6.
            clip.flags |= xBone::eClip::FLAG_PLAY_ON_SPAWN;
        } else if (it.Token() == "delete") {
            clip.flags |= xBone::eClip::FLAG_DELETE_AT_END;
        }
    });
    // Worked out after the walk because the length may come after other items; a length of 1.5
    // gives 45 frames.
    if (!frames) clip.frames = clip.length * xBone::eClip::FRAMES_PER_SECOND;
    return clip;
}

// {physics {rigid} {pillar} {damping l a} {gravity g} {mass m}}: a rigid body, or a pillar simulator.
xPhysics::eSimulator* ReadPhysics(eReader& reader) {
    bool pillar = false;
    xPhysics::eRigidBody body;
    reader.Walk([&](eReaderIterator& it) {
        if (!it.Named()) return;
        if (it.Token() == "pillar") {
            pillar = true;
        } else if (it.Token() == "damping") {
            reader >> body.linearDamping;
            if (!reader.End()) reader >> body.angularDamping;
        } else if (it.Token() == "gravity") {
            reader >> body.gravity;
        } else if (it.Token() == "mass") {
            reader >> body.mass;
        }
    });
    xPhysics::eSimulator* simulator = pillar ? new xPhysics::ePillarSimulator : new xPhysics::eSimulator;
    simulator->Body() = body;
    return simulator;
}

// {views {view "smoke" "building_smoke" "root"} ...}: group, effect, bone.
std::vector<eView> ReadViews(eReader& reader) {
    std::vector<eView> views;
    reader.Walk([&](eReaderIterator& it) {
        // Items other than "view" are passed over without an error.
        if (!it.Named() || it.Token() != "view") return;
        eView view;
        view.group = eTag(reader.GetString());
        view.effect = eId(reader.GetString());
        // Without a third value the bone keeps its default tag.
        if (!reader.End()) view.bone = eTag(reader.GetString());
        views.push_back(view);
    });
    return views;
}

}  // namespace

// Defined here, where eEntity is a complete type; the header only declares it, and the unique_ptr
// to the prototype needs the full type to delete it.
eDefinition::~eDefinition() = default;

std::unique_ptr<eDefinition> eDefinition::Read(const eId& id, eReader& reader) {
    std::unique_ptr<eDefinition> def(new eDefinition);
    def->m_id = id;
    def->m_resource = reader.ResourceName();
    def->m_prototype.reset(new eEntity(def.get(), id, true));
    eEntity& raw = *def->m_prototype;
    raw.m_skeleton = std::make_unique<xBone::eSkeleton>(&raw);

    // An engine extender made from its own item: attached like a listed one, then loaded.
    const auto attachEngine = [&](eExtender* extender, bool load) {
        // On refusal the extender still belongs to this function, so it is deleted before Fail
        // throws. Its name is copied first for the message, which also names the extender already
        // holding that slot.
        if (!raw.Attach(extender)) {
            eExtender* holder = raw.m_extenders.At(extender->GetFastId());
            const string name = extender->ExtenderName();
            delete extender;
            reader.Fail("extender \"" + name + "\" takes the slot of \"" + (holder ? holder->ExtenderName() : "?") + "\"");
        }
        if (load) extender->Load(reader);
    };

    reader.Walk([&](eReaderIterator& it) {
        if (!it.Named()) return;  // unnamed elements at the top are passed over
        const string key = it.Token();
        if (key == "animations") {
            reader.Walk([&](eReaderIterator& clip) {
                if (!clip.Named()) return;
                if (clip.Token() != "clip") reader.Fail("clip block expected in \"animations\"");
                // Clips are appended, so several "animations" blocks add up, whereas a second
                // "views" or "scripts" block replaces the first.
                def->m_clips.push_back(ReadClip(reader));
            });
        } else if (key == "fsm") {
            def->m_fsm.Read(reader);
        } else if (key == "zones") {
            attachEngine(new eZones, true);
        } else if (key == "volumes") {
            attachEngine(new eVolumes, true);
        } else if (key == "placer") {
            attachEngine(new xLinkage::ePlacer, true);
        } else if (key == "texmodder") {
            attachEngine(new eTexModder, true);
        } else if (key == "physics") {
            // Not loaded afterwards: ReadPhysics has already consumed the block while building the
            // simulator.
            attachEngine(ReadPhysics(reader), false);
        } else if (key == "views") {
            def->m_views = ReadViews(reader);
        } else if (key == "scripts") {
            def->m_scripts = ReadEntityScripts(reader);
        } else if (key == "skeleton") {
            reader.Walk([&](eReaderIterator& bone) {
                if (bone.First() || bone.Last()) return;
                if (!bone.Named() || bone.Token() != "bone") reader.Fail("bone block expected in \"skeleton\"");
                // Bones at this level get no parent. If there are several, the first one added is
                // what Root() returns.
                ReadBone(reader, *raw.m_skeleton, -1);
            });
        } else if (key == "tags") {
            while (!reader.End()) def->m_tags.emplace_back(reader.GetString());
        } else if (key == "flags") {
            while (!reader.End()) def->m_flags.push_back(reader.GetString());
        } else if (key == "radius") {
            reader >> def->m_radius;
        } else if (key == "height") {
            reader >> def->m_height;
        } else if (key == "properties") {
            reader.Walk([&](eReaderIterator& item) {
                if (item.First() || item.Last()) return;
                if (!item.Named()) reader.Fail("property block expected in \"properties\"");
                eProperty::eIR_Info* info = eProperty::Find(item.Token());
                // An unregistered name and a registered property that can't be made get separate
                // messages.
                if (!info) reader.Fail("unknown property \"" + item.Token() + "\"");
                eProperty* property = info->create ? info->create() : nullptr;
                if (!property) reader.Fail("property \"" + item.Token() + "\" could not be made");
                // Put into the prototype's set before loading, so the property is already in place
                // while it reads its block.
                raw.m_properties.Put(property);
                property->Load(reader);
            });
        } else if (key == "extenders") {
            reader.Walk([&](eReaderIterator& item) {
                if (item.First() || item.Last()) return;
                if (!item.Named()) reader.Fail("extender block expected in \"extenders\"");
                const string name = item.Token();
                // Checked ahead of creation so that an unknown name is reported differently from a
                // failed creation.
                if (!FindExtenderEntry(name)) reader.Fail("unknown extender \"" + name + "\"");
                eExtender* extender = CreateExtender(name);
                if (!extender) reader.Fail("extender \"" + name + "\" could not be made");
                if (!raw.Attach(extender)) {
                    eExtender* holder = raw.m_extenders.At(extender->GetFastId());
                    delete extender;
                    reader.Fail("extender \"" + name + "\" takes the slot of \"" +
                                (holder ? holder->ExtenderName() : "?") + "\"");
                }
                // Loads after attaching, as engine extenders do, so the extender already sits on
                // the prototype when it reads its values.
                extender->Load(reader);
            });
        }
        // Unknown items are passed over.
    });

    // Set-up of the prototype: attach and after-attach to each, then NC_SetupRaw to subscribers.
    const std::vector<eExtender*> list = raw.m_extenders.List();
    for (eExtender* x : list) {
        NC_Attach notify;
        x->OnNotify(notify);
    }
    // A separate pass: no extender gets NC_AfterAttach until every one in the list has had
    // NC_Attach.
    for (eExtender* x : list) {
        NC_AfterAttach notify;
        x->OnNotify(notify);
    }
    NC_SetupRaw setup;
    raw.Deliver(setup);
    // Set after NC_SetupRaw has been delivered, so during that notification the prototype still
    // counts as not set up.
    raw.m_setupDone = true;
    return def;
}

bool eDefinition::HasFlag(std::string_view name) const {
    return std::find(m_flags.begin(), m_flags.end(), name) != m_flags.end();
}

std::vector<string> eDefinition::ExtenderNames() const {
    std::vector<string> names;
    // Asks the prototype's extenders, so engine extenders made from items such as "zones" are
    // included.
    for (eExtender* x : m_prototype->Extenders().List()) names.emplace_back(x->ExtenderName());
    return names;
}

bool eDefinition::HasExtender(std::string_view name) const { return m_prototype->Extenders().Find(name) != nullptr; }

const xBone::eSkeleton* eDefinition::Skeleton() const { return m_prototype->Skeleton(); }

}  // namespace xEntity::xRaw
