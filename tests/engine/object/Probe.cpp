// The journal-writing test component.
#include "tests/engine/object/Probe.h"

namespace objecttest {

ENGINE_TYPE_DEFINE(Probe, "Test.Probe")

std::vector<std::string>& Probe::Journal() {
    // Built on the first call and shared by all probes, so entries outlive a test until someone
    // clears them.
    static std::vector<std::string> journal;
    return journal;
}

std::vector<std::string> Probe::Entries(std::string_view text) {
    std::vector<std::string> out;
    for (const auto& e : Journal()) {
        if (e.find(text) != std::string::npos) out.push_back(e);
    }
    return out;
}

void Probe::Note(std::string_view hook) {
    // The entry goes in before the action runs, so an action can already find its own hook in the
    // journal.
    Journal().push_back((label.empty() ? name() : label) + ":" + std::string(hook));
    if (action) {
        // A copy: the action may replace itself.
        auto run = action;
        run(hook);
    }
}

void Probe::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& probe = static_cast<Probe&>(copy);
    probe.label = label;
    probe.value = value;
    // Mapped rather than copied, so that a target inside the cloned tree leads to its counterpart
    // in the copy.
    probe.target = map.Map(target);
}

}  // namespace objecttest
