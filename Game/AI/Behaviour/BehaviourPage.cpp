// The behaviour's page of the data-definition editor: no parameters of its own, only command
// functions. Each answers with a text ("ok" or why nothing was done); every order first switches
// the unit to the golem strategy, so the order runs as soon as the unit may take it.
#include "Game/AI/Behaviour/Behaviour.h"

#include "Game/AI/Behaviour/Order.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"

namespace Game::AI {
namespace {

// The registered names of the extenders that some orders require of their target.
constexpr const char* HOME_EXTENDER = "home";
constexpr const char* BUILDING_EXTENDER = "building";

// Editor ids are actor ids: the low 16 bits find the entity.
xEntity::eEntity* FindActor(int id) {
    // Only the low half of the id is looked up, so 0x00030012 and 0x0012 find the same entity. The
    // cast to unsigned comes before the mask, so a negative id is cut in a defined way too: -1
    // becomes 0xFFFF.
    return xEntity::Find(eEntityObjectId(static_cast<unsigned short>(static_cast<unsigned>(id) & 0xFFFFu)));
}

string NotFound(int id) { return format("entity not found <id %1%>", id).str(); }

// "entity is not home <"castle", id 18>"
string LacksExtender(const char* what, const xEntity::eEntity* entity) {
    // Reads the entity's name and id, so it must not be null; the callers answer with NotFound
    // first.
    return format("entity is not %1% <\"%2%\", id %3%>", what, xEntity::Name(entity), entity->ActorId()).str();
}

// Declares the field and reads it into the same variable. The id stays 0 when nothing is read.
int ActorIdParam() {
    int id = 0;
    if (Utility::DDAParamInt("Actor id", &id)) Utility::DDAReadInt(&id);
    return id;
}

// On entry the pointers hold the defaults, which stay in place for a field that is not read. The
// order is internal, then external, as in the constructor of Order.
void RadiiParams(float* internal, float* external) {
    if (Utility::DDAParamFloat("Internal radius", internal)) Utility::DDAReadFloat(internal);
    if (Utility::DDAParamFloat("External radius", external)) Utility::DDAReadFloat(external);
}

}  // namespace

// Shows the base page and the kind pages first and goes on to the commands only if DDACloseIfDone
// allows it. Each command opens its function, declares its parameters, and acts only when
// DDAFunctionPopContext returns true; before that nothing about the unit is changed.
void Behaviour::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    EditKindPages();
    if (!Utility::DDACloseIfDone()) return;

    // Common end of the order commands, reached only after their checks have passed, so a refused
    // command leaves the strategy alone. The strategy is set before the order is executed. The
    // answer "ok" says that the order was handed over, not that its task has finished.
    const auto give = [this](const Order& order) {
        SetStrategy(GOLEM);
        ExecuteOrder(order);
        Utility::DDAReturnString("ok");
    };

    // The function object is declared in the condition, so it lives until the end of the block,
    // while the parameters are read and the context is popped.
    if (Utility::DDAFunction function("Switch strategy", xDda::Type<string>()); function) {
        string name;
        if (Utility::DDAParamString("Strategy name", &name)) Utility::DDAReadString(&name);
        if (Utility::DDAFunctionPopContext()) {
            const int index = StrategyByName(name);
            // An unknown name keeps the current strategy. This command sets a strategy without an
            // order, so it does not go through give.
            if (index == NO_STRATEGY) {
                Utility::DDAReturnString(format("strategy name \"%1%\" not found", name).str());
            } else {
                SetStrategy(index);
                Utility::DDAReturnString("ok");
            }
        }
    }
    if (Utility::DDAFunction function("Order \"attack entity\"", xDda::Type<string>()); function) {
        const int id = ActorIdParam();
        if (Utility::DDAFunctionPopContext()) {
            // The entity is looked up when the command runs, not while the id is being typed, so
            // no pointer is kept between two passes of the page.
            if (xEntity::eEntity* target = FindActor(id)) give(Order("AttackEntityTask", target));
            else Utility::DDAReturnString(NotFound(id));
        }
    }
    if (Utility::DDAFunction function("Order \"attack entities in zone\"", xDda::Type<string>()); function) {
        Vec2 center = Vec2::ZERO;
        float internal = 10.0f;
        float external = 20.0f;
        if (Utility::DDAParamVec2("Center", &center)) Utility::DDAReadVec2(&center);
        RadiiParams(&internal, &external);
        if (Utility::DDAFunctionPopContext()) {
            // Equal radii are accepted: 15 and 15 pass, while internal 20 with external 10 is
            // refused before the strategy is touched.
            if (external >= internal) {
                // A zone order has no target entity. Its centre travels in the position, which no
                // constructor takes, so it is set afterwards.
                Order order("AttackEntityInZoneTask", nullptr, internal, external);
                order.SetPosition(center);
                give(order);
            } else {
                Utility::DDAReturnString("incorrect data, uses: extRadius >= intRadius");
            }
        }
    }
    if (Utility::DDAFunction function("Order \"protect entity\"", xDda::Type<string>()); function) {
        const int id = ActorIdParam();
        float internal = 10.0f;
        float external = 20.0f;
        RadiiParams(&internal, &external);
        if (Utility::DDAFunctionPopContext()) {
            if (xEntity::eEntity* target = FindActor(id)) give(Order("ProtectEntityTask", target, internal, external));
            else Utility::DDAReturnString(NotFound(id));
        }
    }
    if (Utility::DDAFunction function("Order \"go waypoints\"", xDda::Type<string>()); function) {
        bool timid = true;
        string group;
        if (Utility::DDAParamBool("Is timid", &timid)) Utility::DDAReadBool(&timid);
        if (Utility::DDAParamString("Group name", &group)) Utility::DDAReadString(&group);
        if (Utility::DDAFunctionPopContext()) {
            // The order carries just the group's name, so a missing group is reported here, before
            // any switch of strategy. The last argument of Order means aggressive, the opposite of
            // the timid flag: timid gives false, bold gives true.
            if (!WaypointGroupExists(group))
                Utility::DDAReturnString(format("waypoint group \"%1%\" not found", group).str());
            else if (timid)
                give(Order("WaypointTimidTask", group.c_str(), false));
            else
                give(Order("WaypointBoldTask", group.c_str(), true));
        }
    }
    if (Utility::DDAFunction function("Order \"go home\"", xDda::Type<string>()); function) {
        int id = 0;
        Vec2 out = Vec2::ZERO;
        if (Utility::DDAParamInt("Entity id", &id)) Utility::DDAReadInt(&id);
        if (Utility::DDAParamVec2("Out position", &out)) Utility::DDAReadVec2(&out);
        if (Utility::DDAFunctionPopContext()) {
            xEntity::eEntity* home = FindActor(id);
            // The null test must come first, because the extender test and the text of
            // LacksExtender both work on the entity.
            if (!home) {
                Utility::DDAReturnString(NotFound(id));
            } else if (!HasNamedExtender(home, HOME_EXTENDER)) {
                Utility::DDAReturnString(LacksExtender("home", home));
            } else {
                Order order("GoHomeTask", home);
                // The point goes into the order next to the home, which is its target.
                order.SetPosition(out);
                give(order);
            }
        }
    }
    if (Utility::DDAFunction function("Order \"go safety building\"", xDda::Type<string>()); function) {
        const int id = ActorIdParam();
        if (Utility::DDAFunctionPopContext()) {
            xEntity::eEntity* building = FindActor(id);
            // Same sequence as for the home: existence, then the required extender, then the
            // order.
            if (!building) Utility::DDAReturnString(NotFound(id));
            else if (!HasNamedExtender(building, BUILDING_EXTENDER)) Utility::DDAReturnString(LacksExtender("building", building));
            else give(Order("GoSafetyBuildingTask", building));
        }
    }
}

}  // namespace Game::AI
