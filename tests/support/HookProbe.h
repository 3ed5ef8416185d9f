/*
 * Records the order in which a component's hooks are called. A probe writes its label and the
 * hook's name, such as "a enable", into a journal that several probes can share, which gives one
 * common order.
 */
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace ironhold {

/// What happened, in order.
class Journal {
public:
    void Note(std::string entry) { entries.push_back(std::move(entry)); }
    // Leaves the journal empty, so the next call returns only what has happened since.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }

private:
    std::vector<std::string> entries;
};

/// Notes each of its hooks in a journal, which must outlive the app.
class HookProbe : public Component {
public:
    HookProbe(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}

    std::function<void()> onDisable;

    void OnCreate() override { journal.Note(label + " create"); }
    void OnEnable() override { journal.Note(label + " enable"); }
    void OnFirstFrame() override { journal.Note(label + " first"); }
    void OnPhysicsStep() override { journal.Note(label + " step"); }
    void OnFrame() override { journal.Note(label + " frame"); }
    void OnLateFrame() override { journal.Note(label + " late"); }
    void OnDestroy() override { journal.Note(label + " destroy"); }
    void OnDisable() override {
        // Noted before the callback runs, so whatever the callback sets off comes later in the
        // journal.
        journal.Note(label + " disable");
        if (onDisable)
            onDisable();
    }

private:
    Journal& journal;
    std::string label;
};

} // namespace ironhold
