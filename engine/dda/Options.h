#pragma once
// The engine's option registry: named groups of option values, each value owned by a parameter of
// its group. The registry is one data-definition server; its page holds every group as a
// sub-level named by the group, and each group's page holds what its parameters declare, in the
// order they joined the group:
//
//     {video {screen {resolution "1024x768"} {full_screen false}} {gamma 1.0} ...}
//     {audio {music {main_music 1.0} ...} {sound {sfx 1.0} ...}}
//
// So an option is named by a path: the group, then the parts inside it ("video/screen/resolution").
// Option files are the registry's page stored through xDda::xService (Service.h); single values
// are read and written by path with xService::Get and xService::Update.
//
// The registry is process-wide: every eOptions object (the game derives its options object from
// it) serves the same groups. Groups are registered at start-up, the engine's "video" and "audio"
// by xDda::RegisterOptions (RegisterOptions.h) and the engine's render library; a parameter is
// built with its group's name and joins that group (made when it is not there yet) for its life.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/String.h"
#include "engine/dda/Server.h"

class eOptions : public xDda::eServer {
public:
    class eGroup;

    // One owner of option values inside a group. Update is the data-definition exchange of its own
    // values (xDda::Exchange and friends, sub-levels for the parts of a path); ApplyChanges puts
    // changes into force, or drops them when cancelling.
    class eParameter {
    public:
        explicit eParameter(std::string_view group);
        virtual ~eParameter();
        eParameter(const eParameter&) = delete;
        eParameter& operator=(const eParameter&) = delete;

        virtual void Update() {}
        virtual void ApplyChanges(bool /*cancel*/) {}

        const string& GroupName() const { return m_groupName; }
        // The group it belongs to; null once the group was unregistered.
        eGroup* Group() const { return m_group; }

    private:
        friend class eGroup;
        string m_groupName;
        eGroup* m_group = nullptr;
    };

    // A named group: a data-definition server whose page is its parameters' Update in the order they
    // joined. Registered by its constructor, unregistered by its destructor.
    class eGroup : public xDda::eServer {
    public:
        explicit eGroup(std::string_view name);
        ~eGroup() override;
        eGroup(const eGroup&) = delete;
        eGroup& operator=(const eGroup&) = delete;

        const string& Name() const { return m_name; }
        string DDA_Name() const override { return m_name; }
        void DDA_Handle() override;
        // Every parameter's ApplyChanges, in order.
        virtual void ApplyChanges(bool cancel);
        const std::vector<eParameter*>& Parameters() const { return m_parameters; }

    private:
        friend class eParameter;
        string m_name;
        std::vector<eParameter*> m_parameters;
    };

    eOptions() = default;
    ~eOptions() override = default;

    string DDA_Name() const override { return "options"; }
    // Every group as a sub-level named by the group, in registration order.
    void DDA_Handle() override;
    // Every group's ApplyChanges, in registration order.
    virtual void ApplyChanges(bool cancel);

    // The registered group of that name (compared without regard to case), or null.
    static eGroup* FindGroup(std::string_view name);
    // The registered group of that name, made (and kept by the registry) when there is none.
    static eGroup& Group(std::string_view name);
    static const std::vector<eGroup*>& Groups();
    // Hands a parameter to the registry, which keeps it until ResetForTests (the engine's own
    // parameters, made by the registration functions).
    static eParameter& Keep(std::unique_ptr<eParameter> parameter);
    // An options object serving the registry (the engine's, for xService::Get and Update by path).
    static eOptions& Engine();
    // Frees the parameters and groups the registry keeps (tests); others stay registered.
    static void ResetForTests();
};
