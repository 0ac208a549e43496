/*
 * Draws debugging text and shapes at the entity that carries the extender. Attaching subscribes it
 * to the DDA and paint notifications; a paint rebuilds the text from the owner's present state,
 * then draws the allure scores, the value rows and the build area, each under its own condition.
 * One table of switches drives the page, saving, loading and copying from a prototype, so the four
 * stay in step. Two console commands put the extender on the scene's entities or take it off
 * again.
 */
#include "Game/AI/EntityDebugInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Motivation/Motivator.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingPiece.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/GuardPoint.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/ConsoleCommand.h"
#include "engine/core/Colors.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Zones.h"
#include "engine/geometry/Concave2.h"
#include "engine/geometry/VirtualFunction.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/scene/Land.h"
#include "engine/scene/Scene.h"
#include "engine/script/Arguments.h"

namespace Game {

namespace {

// A row ties a saved key and a page name to a member pointer, so the loops below reach the field
// as this->*each.field. A new row is thereby edited, saved, loaded and copied without further
// code. Changing a key makes existing saves miss that switch, while changing a page name leaves
// saves alone.
struct DebugSwitch {
    const char* key;
    const char* page;
    bool EntityDebugInfo::*field;
};

// The ten switches: saved key, page name, field, in their saved order.
constexpr DebugSwitch DEBUG_SWITCHES[] = {
    {"showfatherland", "ShowFatherland", &EntityDebugInfo::showFatherland},
    {"showhealth", "ShowHealth", &EntityDebugInfo::showHealth},
    {"showcurrenttask", "ShowCurrentTask", &EntityDebugInfo::showCurrentTask},
    {"showtreasures", "ShowTreasures", &EntityDebugInfo::showTreasures},
    {"showlevelupinfo", "ShowLevelUpInfo", &EntityDebugInfo::showLevelUpInfo},
    {"showorderflags", "ShowOrderFlags", &EntityDebugInfo::showOrderFlags},
    {"showguardpoints", "ShowGuardPoints", &EntityDebugInfo::showGuardPoints},
    {"showsafetyemittionarea", "ShowSafetyEmittionArea", &EntityDebugInfo::showSafetyEmittionArea},
    {"showmotivation", "ShowMotivation", &EntityDebugInfo::showMotivation},
    {"showbuildarea", "ShowBuildArea", &EntityDebugInfo::showBuildArea},
};

// Keys older saves carry, passed over with their blocks.
constexpr const char* RETIRED_DEBUG_KEYS[] = {"showsatiety", "showjoy", "showname"};

// The longest float in this format takes 49 characters (sign, 39 digits, point, 8 decimals), well
// within the buffer; a larger double would be cut off by snprintf, not overrun it.
string DebugEightDecimals(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.8f", value);
    return buffer;
}

// A building without a cash machine, or a machine without an account of this kind, shows as 0, so
// the line is printed either way.
float DebugStoreAmount(const Utils::CashMachine* machine, int kind) {
    const TreasureKeeper* account = machine ? machine->GetAccount(kind) : nullptr;
    return account ? account->Get(TreasureKeeper::MONEY) : 0.0f;
}

string DebugBuildingLines(const Building& building) {
    string text = format("Brownie mood: %1%\n", building.GetBrownie().Mood().Value()).str();
    const Utils::CashMachine* machine = building.CashMachine();
    text += format("Tax money: %1%\n", DebugStoreAmount(machine, 0)).str();
    text += format("Personal money: %1%\n", DebugStoreAmount(machine, 1)).str();
    return text;
}

// The value alone when a bound is not in use, otherwise also its share of the range: 50 within 0
// to 200 gives "50.00000000 (25.00000000%)". A value outside the bounds is printed as it is, but
// its percentage stays within 0 to 100.
string DebugHealthLine(const Health& health) {
    const Utility::ValueBounds<float>& bounds = health.GetBounds();
    string text = "Health : " + DebugEightDecimals(bounds.Value());
    if (bounds.UseMin() && bounds.UseMax()) {
        const float range = bounds.Max() - bounds.Min();
        // The inner max keeps the upper limit from falling below 0 when Max is less than Min;
        // std::clamp is undefined for a low limit above the high one.
        const float above = std::clamp(bounds.Value() - bounds.Min(), 0.0f, std::max(range, 0.0f));
        // An empty range (Min equal to Max) counts as 0 percent instead of dividing by zero.
        const double percent = range != 0.0f ? static_cast<double>(above) * 100.0 / static_cast<double>(range) : 0.0;
        text += " (" + DebugEightDecimals(percent) + "%)\n";
    } else {
        text += "\n";
    }
    return text;
}

// Names the current motive, with "undefined" for a value other than work or relaxation, then lists
// the source value of every motive, the current one included.
string DebugMotiveLines(const AI::Motivator& motivator) {
    const int current = motivator.CurrentMotive();
    const char* name = current == AI::MOTIVE_WORK ? "work" : current == AI::MOTIVE_RELAXATION ? "relaxation" : "undefined";
    string text = format("Current motive: %1%.\n", name).str();
    for (int motive = 0; motive < AI::MOTIVE_COUNT; ++motive)
        text += format("%1%: %2%.\n", AI::MotiveName(motive), motivator.Source(motive).Value()).str();
    return text;
}

// The outline of a closed shape's box at the ground under its centre.
xRender::eShape DebugGroundOutline(const xGeometry::eBox3& box) {
    // One altitude serves the four corners, so the outline is level and on a slope may run partly
    // above or below the land.
    const float z = xScene::LandAltitude(box.Centre().x, box.Centre().y);
    return xRender::eShape({Vec3(box.min.x, box.min.y, z), Vec3(box.max.x, box.min.y, z), Vec3(box.max.x, box.max.y, z),
                            Vec3(box.min.x, box.max.y, z)});
}

// Tests the centre first, as the likeliest hit, then the corners. This is a test of nine points,
// not of the box's whole volume.
bool DebugSeenByCamera(const xGeometry::eBox3& box) {
    const xRender::eCamera& camera = xRender::cameraPerspective;
    if (camera.InView(box.Centre())) return true;
    // Bits 0, 1 and 2 of the number pick max or min for x, y and z: corner 5 (binary 101) is
    // max.x, min.y, max.z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                     (corner & 4) ? box.max.z : box.min.z);
        if (camera.InView(p)) return true;
    }
    return false;
}

}  // namespace

// The position in this list is also the index into m_valueSources and m_valueCurrents, so moving a
// name without its values would label the wrong numbers.
const std::array<const char*, EntityDebugInfo::VALUE_COUNT>& EntityDebugInfo::ValueNames() {
    static const std::array<const char*, VALUE_COUNT> names = {
        "money",          "armour",         "weapon",          "action",           "artefact",
        "enchant_help",   "enchant_buff",   "enchant_attack",  "enchant_static",   "potion_mana",
        "potion_health",  "elixir_wisdom",  "elixir_strength", "elixir_accuracy",  "elixir_melee_prot",
        "elixir_range_prot", "elixir_magic_prot", "elixir_speed", "elixir_antipoison", "elixir_regeneration"};
    return names;
}

EntityDebugInfo* EntityDebugInfo::Find(const xEntity::eEntity* entity) { return FindExtender<EntityDebugInfo>(entity); }

// Builds the text from scratch, section by section, reading the entity without changing it. A
// section needs its switch on and the matching extender or object on the entity; when that is
// lacking it is left out without a message. The result may be empty, and Paint then draws no text.
string EntityDebugInfo::BuildText(const xEntity::eEntity* entity) const {
    string text;
    if (m_showBuildingInfo) {
        if (const Building* building = Building::FromEntity(entity)) text = DebugBuildingLines(*building);
    }
    if (showFatherland) {
        if (const EntityNationality* nationality = EntityNationality::Find(entity))
            text += "FatherLand : " + nationality->GetFatherland().GetName().str() + "\n";
    }
    if (showHealth) {
        if (const Health* health = FindExtender<Health>(entity)) text += DebugHealthLine(*health);
    }
    if (showCurrentTask) {
        if (const AI::Behaviour* behaviour = AI::Behaviour::Find(entity)) {
            const AI::Task* task = behaviour->GetCurrentTask();
            text += "Task: " + (task ? string(task->GetName()) : string("none")) + "\n";
        }
        // An assignment, not an append: for a dead entity it throws away the building,
        // nationality, health and task lines gathered so far. The sections below still add to it,
        // so a dead unit can show "death", a blank line and then its level. The test belongs to
        // the task switch; with that off, death is not mentioned.
        if (const Death* death = FindExtender<Death>(entity); death && !death->IsAlive()) text = "death\n\n";
    }
    // With the switch off the unit is null and the lookup is not made.
    if (const Unit* unit = showTreasures ? Unit::FromEntity(entity) : nullptr) {
        // A unit may carry one purse only (a beast has no tax purse): a missing one is no error here.
        if (const Utils::CashCard* tax = unit->TaxCard())
            text += format("TaxMoney: %1%\n", tax->Keeper().Get(TreasureKeeper::MONEY)).str();
        if (const Utils::CashCard* personal = unit->PersonalCard())
            text += format("PersonalMoney: %1%\n", personal->Keeper().Get(TreasureKeeper::MONEY)).str();
    }
    if (showLevelUpInfo) {
        if (const Level* level = FindExtender<Level>(entity)) {
            text += format("Level: %1%.\n", level->GetLevel()).str();
            text += format("Experience: %1%.\n", level->GetExperience()).str();
        }
    }
    if (showGuardPoints) {
        if (const GuardPoint* point = GuardPoint::FromEntity(entity))
            text += format("Guards count: %1%\n", static_cast<int>(point->Guards().size())).str();
    }
    if (showMotivation) {
        if (const AI::Motivator* motivator = AI::Motivator::Find(entity)) text += DebugMotiveLines(*motivator);
    }
    return text;
}

// Also called from the OnNotify of a building's piece, on the building's own extender, so it draws
// for its own owner and not for whoever received the notification.
void EntityDebugInfo::Paint() {
    const xEntity::eEntity* owner = Owner();
    if (!owner) return;
    m_text = BuildText(owner);
    // An empty text skips just this block; the allures, values and build area below have
    // conditions of their own.
    if (!m_text.empty()) {
        xRender::xText::TextPrepare(0);
        xRender::xText::TextSet(0, "<e(shadow)> " + m_text);
        xRender::xText::TextRender(0, owner->Position(), xRender::L_DIALOG, 0);
    }
    PaintAllures();
    PaintValues();
    PaintBuildArea();
}

// Targets and scores are parallel lists: entry i of one belongs to entry i of the other. Scores
// above 0 are drawn green, 0 and below red.
void EntityDebugInfo::PaintAllures() const {
    if (m_allureTargets.empty() || m_allureScores.empty()) return;
    int slot = 0;
    // Lists of unequal length are read up to the shorter one.
    const size_t count = std::min(m_allureTargets.size(), m_allureScores.size());
    for (size_t i = 0; i < count; ++i) {
        const xEntity::eEntity* target = m_allureTargets[i].Get();
        // A target that no longer resolves is passed over without using up a text slot: if entry 0
        // is gone, entry 1 is drawn in slot 0.
        if (!target) continue;
        const float score = m_allureScores[i];
        const string prefix = score > 0.0f ? "<e(shadow)c(00ff00)> " : "<e(shadow)c(ff0000)> ";
        xRender::xText::TextPrepare(slot);
        xRender::xText::TextSet(slot, prefix + format("Allure: %1%", score).str());
        xRender::xText::TextRender(slot, target->Position() + Vec3(0.0f, 0.0f, 5.0f), xRender::L_DIALOG, 0);
        ++slot;
    }
}

void EntityDebugInfo::PaintValues() const {
    const xEntity::eEntity* owner = Owner();
    if (!m_showValues || !owner) return;
    string running;
    for (int i = 0; i < VALUE_COUNT; ++i) {
        const auto at = static_cast<size_t>(i);
        running += format("%1%: source %2% ___ current %3%\n", ValueNames()[at], m_valueSources[at], m_valueCurrents[at]).str();
        xRender::xText::TextPrepare(i);
        xRender::xText::TextSet(i, "<c(00ffff)> " + running);
        xRender::xText::TextRender(i, owner->Position(), xRender::L_DIALOG, 0);
    }
}

// Outlines the box around the owner's "build_area" zone on the ground. An owner without zones or
// without that area draws nothing, and neither does an area that gives no box or one out of the
// camera's view.
void EntityDebugInfo::PaintBuildArea() const {
    const xEntity::eEntity* owner = Owner();
    if (!showBuildArea || !owner) return;
    const xEntity::eZones* zones = xEntity::Zones(owner);
    const xGeometry::eBoundingObject* area = zones ? zones->GetArea(eTag("build_area")) : nullptr;
    if (!area) return;
    xGeometry::eBox3 box;
    if (!xGeometry::virtual_constructor(*area, box) || !DebugSeenByCamera(box)) return;
    const xRender::xLine::eLiner liner(xRender::L_DEBUG, false);
    liner.Outline(DebugGroundOutline(box), xColors::BLUE);
    // For a concave polygon the last point of its list is marked as well, at the land's altitude
    // under that very point, which may differ from the outline's.
    if (const auto* polygon = dynamic_cast<const xGeometry::eBoundingConcave2*>(area); polygon && !polygon->points.empty()) {
        const Vec2& last = polygon->points.back();
        liner.Circle(Vec3(last.x, last.y, xScene::LandAltitude(last.x, last.y)), 0.1f, xColors::RED);
    }
}

// The base class handles the notification first. Paint arrives only because the attach case asks
// for it, so dropping that subscription would silence the drawing.
void EntityDebugInfo::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Paint::ID);
            break;
        // Sets the starting value: on for a building, off for anything else. The flag is neither
        // saved nor copied from a prototype, so it is worked out again here; a building's page can
        // change it afterwards.
        case xEntity::NC_AfterAttach::ID: m_showBuildingInfo = Building::FromEntity(Owner()) != nullptr; break;
        case xEntity::NC_Paint::ID: {
            // A piece stands for its building: the building's own debug info paints, or nothing.
            if (const BuildingPiece* piece = BuildingPiece::FromEntity(Owner())) {
                // A building without this extender leaves its pieces without debug drawing too.
                if (EntityDebugInfo* info = Find(piece->OwnerBuilding())) info->Paint();
                break;
            }
            Paint();
            break;
        }
        default: break;
    }
}

// Offers the switches as parameters first and the two clearing functions after them; the functions
// are reached only once DDACloseIfDone returns true.
void EntityDebugInfo::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    // ShowBuildingInfo stands outside the table because it is offered for buildings alone and is
    // not saved.
    if (Building::FromEntity(Owner())) {
        if (Utility::DDAParamBool("ShowBuildingInfo", &m_showBuildingInfo)) Utility::DDAReadBool(&m_showBuildingInfo);
    }
    for (const DebugSwitch& each : DEBUG_SWITCHES) {
        bool& field = this->*each.field;
        if (Utility::DDAParamBool(each.page, &field)) Utility::DDAReadBool(&field);
    }
    if (!Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("ClearAllures", xDda::Type<void>()); function) {
        if (Utility::DDAFunctionPopContext()) {
            m_allureTargets.clear();
            m_allureScores.clear();
            // The call has been served, so the second function is not tried.
            return;
        }
    }
    if (Utility::DDAFunction function("ClearValueNecessity", xDda::Type<void>()); function) {
        if (Utility::DDAFunctionPopContext()) {
            // Hides the rows as well as zeroing them: PaintValues draws nothing until the flag is
            // set again.
            m_showValues = false;
            m_valueSources.fill(0.0f);
            m_valueCurrents.fill(0.0f);
        }
    }
}

// The prototype goes to the base class only; the switches are written even where they equal the
// prototype's.
void EntityDebugInfo::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    for (const DebugSwitch& each : DEBUG_SWITCHES) writer[each.key] << this->*each.field << xIo::xSdl::endl;
}

// One call takes at most one switch. The retired keys are tried only when no current key matched,
// and are accepted without storing anything. The base class gets the iterator in either case.
void EntityDebugInfo::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    bool taken = false;
    for (const DebugSwitch& each : DEBUG_SWITCHES) {
        if (cursor.Accept(each.key)) {
            it.reader >> this->*each.field;
            taken = true;
            break;
        }
    }
    for (const char* key : RETIRED_DEBUG_KEYS) {
        if (taken) break;
        taken = cursor.Accept(key);
    }
    xEntity::eExtender::LoadIt(it);
}

// Copies the ten switches and the last text. Allures, value rows and the building flag stay the
// instance's own, as they describe one particular entity. A prototype of another type, or the
// object itself, ends the copy after the base class's part.
void EntityDebugInfo::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const auto* source = dynamic_cast<const EntityDebugInfo*>(prototype);
    if (!source || source == this) return;
    for (const DebugSwitch& each : DEBUG_SWITCHES) this->*each.field = source->*each.field;
    m_text = source->m_text;
}

// --- the console commands ----------------------------------------------------------------------------

void ShowEntityDebugInfo() {
    if (!xScene::eScene::the) return;
    // A copy: creating extenders may not change the list, but nothing here relies on that.
    const std::vector<xEntity::eEntity*> entities = xScene::eScene::the->Entities();
    // Entities that already have the extender are passed over, so repeating the command keeps
    // their switches as they were set.
    for (xEntity::eEntity* entity : entities)
        if (entity && !EntityDebugInfo::Find(entity)) entity->ExtenderCreate(EntityDebugInfo::NAME);
}

// Deletes the extender along with its switches, so showing the info again starts from a newly
// created one. The loop runs over a copy of the list, as in ShowEntityDebugInfo.
void HideEntityDebugInfo() {
    if (!xScene::eScene::the) return;
    const std::vector<xEntity::eEntity*> entities = xScene::eScene::the->Entities();
    for (xEntity::eEntity* entity : entities)
        if (EntityDebugInfo* info = EntityDebugInfo::Find(entity)) entity->ExtenderDelete(info);
}

}  // namespace Game

namespace xConsole {

// The result is preset through SetErr and replaced by an empty value once the work is done.
// Without a scene the helper simply returns, so that case ends in the empty value too.
class eAtom_zqShowEntityDebugInfo : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) override {
        xScript::SetErr(result);
        Game::ShowEntityDebugInfo();
        result = xDda::eValue();
        return 0;
    }
};

class eAtom_zqHideEntityDebugInfo : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) override {
        xScript::SetErr(result);
        Game::HideEntityDebugInfo();
        result = xDda::eValue();
        return 0;
    }
};

}  // namespace xConsole

namespace Game {

// Makes both commands known to the console under their names.
void RegisterEntityDebugInfoCommands() {
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqShowEntityDebugInfo>("zqShowEntityDebugInfo");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqHideEntityDebugInfo>("zqHideEntityDebugInfo");
}

}  // namespace Game
