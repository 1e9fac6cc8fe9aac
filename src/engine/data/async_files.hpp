// Group reads and writes whose completion reaches the game as one event at the start of a
// later frame, never in the frame that asked for them, the way a console's storage API behaves.
// The game can rely on that delay (its save screens do), whether or not the work itself took
// any time.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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

// The files are read and written on a worker thread, one request after another in the order
// they were asked for; the game thread waits for them only at the start of the next frame,
// where every request made before that moment is handed over. So the game sees the same frames
// whatever the disk's speed, and a slow disk costs a frame's wait, not a stall where the save
// was asked for. The save area is only touched by the worker while a request runs.
class AsyncFiles {
  public:
    explicit AsyncFiles(SaveArea& area) : area_(area) {}
    ~AsyncFiles();
    AsyncFiles(const AsyncFiles&) = delete;
    AsyncFiles& operator=(const AsyncFiles&) = delete;

    // Each file of the group is written atomically; the group as a whole is not (a failure
    // part way leaves the earlier files written). Names are relative to the save area.
    int save(std::string group, std::vector<std::pair<std::string, std::string>> files);
    int load(std::string group, std::vector<std::string> files);

    // Called at the start of every frame: the completions of every request submitted before
    // this call, in submission order. A request made after this call waits for the next one.
    std::vector<AsyncResult> begin_frame();

    // Nothing asked for is waiting to be handed over.
    bool idle() const;

  private:
    int submit(std::function<AsyncResult(int id)> job);
    void work();
    // Waits until the worker has finished every request it was given, and lets it go.
    void drain();

    SaveArea& area_;
    int next_id_ = 1;
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::deque<std::pair<int, std::function<AsyncResult(int)>>> jobs_;
    std::vector<AsyncResult> done_;
    bool working_ = false;
    std::thread worker_;
};

}  // namespace engine
