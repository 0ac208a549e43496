/*
 * Tips a tree over by giving its pillar body a spin and removes it after a fade. FallDown sets the
 * motion going and schedules the deletion; the script notification "fallen" arrives later in
 * OnNotifyScript, which marks the tree, spawns the effect and schedules the deletion again from
 * that moment. The requests for script calls and for that notification are made in OnNotify while
 * the extender is being attached.
 */
#include "Game/EntityExtenders/Tree.h"

#include <cmath>
#include <string>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/EntityExtenders/SoftDeleter.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/NamedId.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/NotifyScript.h"
#include "engine/entity/Physics.h"
#include "engine/entity/Spawn.h"
#include "engine/geometry/Vec2.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Land.h"

namespace Game::Nature {

namespace {

const char* const TREE_FALLEN = "fallen";

// The fx name as the id table keeps it: lower case, "/" for "\".
std::string TreeFxName(std::string name) {
    // The cast to unsigned char keeps std::tolower defined for characters above 127, which are
    // negative where char is signed.
    for (char& c : name) {
        if (c == '\\') c = '/';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

}  // namespace

void Tree::RegisterFallenName() { eNamedIdBase::Register(TREE_FALLEN); }

void Tree::FallDown() {
    xEntity::eEntity* tree = Owner();
    auto* pillar = dynamic_cast<xEntity::xPhysics::ePillarSimulator*>(FindExtender<xEntity::xPhysics::eSimulator>(tree));
    // Leaving before the deletion is scheduled means a tree that cannot tip is not removed either.
    if (!pillar) return;
    // A tree that already has a soft deleter keeps its schedule when it is felled again.
    if (!FindExtender<SoftDeleter>(tree)) SoftDeleter::ScheduleDelete(tree, m_fadeTime);

    float x = 0.0f;
    float y = 0.0f;
    const xEntity::eNotifyScript* current = xEntity::eNotifyScript::Current();
    if (current && current->Has("position")) {
        const Vec3 from = current->GetVec3("position");
        // The vector points from the source to the tree: a tree at (5, 2) hit from (2, 2) gets (3,
        // 0) and falls towards +x.
        x = tree->Position().x - from.x;
        y = tree->Position().y - from.y;
    } else {
        // Three draws in this order on every peer: z, then y, then x.
        const float z = xRnd::randomizer->SignedUnit();
        y = xRnd::randomizer->SignedUnit();
        x = xRnd::randomizer->SignedUnit();
        const float lengthSq = x * x + y * y + z * z;
        if (lengthSq > 1e-10f) {
            const float length = std::sqrt(lengthSq);
            x /= length;
            y /= length;
        } else {
            // A draw this close to zero has no usable direction; K has no horizontal part, so the
            // fall goes along Vec2::I, set below.
            x = Vec3::K.x;
            y = Vec3::K.y;
        }
    }
    pillar->Flags() |= 8u;
    if (!xEntity::xPhysics::SimulationTry(tree, 1, "FallDown")) return;

    // The speed is drawn even when the direction proves too short to use, so the generator
    // advances equally either way.
    const float speed = static_cast<float>(xRnd::randomizer->Next()) * 7.490141e-8f + 1.0681416f;
    Vec2 along = Vec2::I;
    const float horizontalSq = x * x + y * y;
    if (horizontalSq > 1e-5f) {
        const float scale = speed / std::sqrt(horizontalSq);
        along = Vec2{x * scale, y * scale};
    }
    xEntity::xPhysics::eRigidBody& body = pillar->Body();
    // K x (1, 0, 0) is (0, 1, 0): a spin about the y axis, which carries the top of the tree
    // towards +x, along the wanted direction.
    body.angularVelocity = Vec3::K.Cross(Vec3(along, 0.0f));
    body.linearDamping = 0.0f;
}

void Tree::OnNotifyScript(const xEntity::eNotifyScript& notify) {
    xEntity::eExtender::OnNotifyScript(notify);
    if (notify.Name() == eNamedId(TREE_FALLEN)) {
        m_fallen = true;
        xEntity::eEntity* tree = Owner();
        if (m_fx.Valid() && tree) {
            const Vec3& at = tree->Position();
            // The height comes from the land under the tree, not from the tree's own z.
            xEntity::eSpawn(m_fx).Manager(0).Position(Vec3(at.x, at.y, xScene::LandAltitude(at.x, at.y))).Entity();
        }
        SoftDeleter::ScheduleDelete(tree, m_fadeTime);
    }
    Notify(xEntity::NC_Quant::ID);
}

void Tree::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID)
        Notify(xEntity::NC_Dda::ID);
    else if (notify.Code() == xEntity::NC_AfterAttach::ID)
        NotifyScript(eNamedId(TREE_FALLEN), -1);
}

void Tree::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (!Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("ZQ_Fall", xDda::Type<void>()); function) {
        if (Utility::DDAFunctionPopContext()) FallDown();
    }
}

void Tree::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    // Only the fallen mark is written; the fade time and the effect come from the definition
    // through MakeInstance.
    Utility::StoreIfDiffers(writer, "fallen", *this, Utility::PrototypeAs<Tree>(prototype), &Tree::m_fallen);
}

void Tree::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("fallen")) {
        it.reader >> m_fallen;
    } else if (cursor.Accept("fadetime")) {
        m_fadeTime = Utility::ReadFiniteFloat(it.reader, "fadetime");
    } else if (cursor.Accept("fx")) {
        std::string name;
        it.reader >> name;
        // The id is looked up by the folded name, "Fx\Dust" as "fx/dust", while the message below
        // prints the name as it was written.
        m_fx = xEntity::xRaw::eId(TreeFxName(name));
        if (m_fx.ResourceName().empty())
            xConsole::eWriter(3) << "Error while loading tree extender. Fx \"" << name << "\" not found" << xConsole::endl;
    } else if (cursor.Accept("elapsedtime")) {
        // The number is read past and dropped, so a block that carries it still loads.
        float discarded = 0.0f;
        it.reader >> discarded;
    }
    xEntity::eExtender::LoadIt(it);
}

void Tree::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Tree* source = Utility::PrototypeAs<Tree>(prototype);
    if (!source || source == this) return;
    m_fallen = source->m_fallen;
    m_fadeTime = source->m_fadeTime;
    m_fx = source->m_fx;
}

}  // namespace Game::Nature
