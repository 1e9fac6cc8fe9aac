// Group reads and writes whose completion reaches the game as one event at the start of a
// later frame, never in the frame that asked for them, the way a console's storage API behaves.
// The game can rely on that delay (its save screens do), whether or not the work itself took
// any time.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/files.hpp"

namespace engine {

struct AsyncResult {
    int id = 0;
    std::string group;
    bool ok = false;  // every file of the group was written, or read
    // For a load: each asked-for name with its bytes, or nullopt when it could not be read.
    // For a save: each name with nullopt, as nothing is handed back.
    std::map<std::string, std::optional<std::string>> files;
};

class AsyncFiles {
  public:
    explicit AsyncFiles(SaveArea& area) : area_(area) {}

    // Each file of the group is written atomically; the group as a whole is not (a failure
    // part way leaves the earlier files written). Names are relative to the save area.
    int save(std::string group, std::vector<std::pair<std::string, std::string>> files);
    int load(std::string group, std::vector<std::string> files);

    // Called at the start of every frame: the completions of every request submitted before
    // this call, in submission order. A request made after this call waits for the next one.
    std::vector<AsyncResult> begin_frame();

    bool idle() const { return pending_.empty(); }

  private:
    SaveArea& area_;
    int next_id_ = 1;
    std::vector<AsyncResult> pending_;
};

}  // namespace engine
