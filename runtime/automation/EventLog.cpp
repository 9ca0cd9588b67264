/*
 * Keeps two things for a tester: a bounded list of JSON entries and a map of named callbacks that
 * state() calls for fresh values. Both live in the one object that instance() creates on first
 * use.
 */
#include "runtime/automation/EventLog.h"

namespace rt::automation {

EventLog& EventLog::instance() {
    static EventLog log;
    return log;
}

void EventLog::record(const std::string& kind, nlohmann::json details) {
    // A long real game must not grow without end: the oldest entries make room.
    if (entries_.size() >= kMaxEntries) entries_.erase(entries_.begin());
    // These two keys replace any the caller put in `details` under the same names.
    details["kind"] = kind;
    details["frame"] = frame_;
    entries_.push_back(std::move(details));
}

void EventLog::registerState(const std::string& name, std::function<nlohmann::json()> provider) {
    providers_[name] = std::move(provider);
}

void EventLog::removeState(const std::string& name) {
    providers_.erase(name);
}

nlohmann::json EventLog::state() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, provider] : providers_)
        out[name] = provider();
    return out;
}

}  // namespace rt::automation
