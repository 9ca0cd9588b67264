#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace rt::automation {

// What a tester needs besides the display tree: the app's own fields, registered by the game
// under a name, and a log of what the app did (sounds played, addresses opened, photos saved),
// each entry stamped with the frame it happened in.
class EventLog {
  public:
    static EventLog& instance();

    void record(const std::string& kind, nlohmann::json details);
    const nlohmann::json& entries() const { return entries_; }
    void clear() { entries_ = nlohmann::json::array(); }

    // `provider` is asked for its fields at every dump, until it is replaced or removed.
    void registerState(const std::string& name, std::function<nlohmann::json()> provider);
    void removeState(const std::string& name);
    nlohmann::json state() const;

    void setFrame(long frame) { frame_ = frame; }
    long frame() const { return frame_; }

  private:
    static constexpr std::size_t kMaxEntries = 20000;
    nlohmann::json entries_ = nlohmann::json::array();
    std::map<std::string, std::function<nlohmann::json()>> providers_;
    long frame_ = 0;
};

}  // namespace rt::automation
