// The worker runs only while there is something to do: the first request after an idle moment
// starts it, and it ends when its queue is empty. A process forked from a game (the saved-game
// kill test does that) starts its own worker on its first request.
#include "engine/data/async_files.hpp"

namespace engine {

AsyncFiles::~AsyncFiles() { drain(); }

int AsyncFiles::save(std::string group, std::vector<std::pair<std::string, std::string>> files) {
    return submit([this, group = std::move(group), files = std::move(files)](int id) mutable {
        AsyncResult result{id, std::move(group), true, {}};
        for (auto& [name, bytes] : files) {
            result.ok = area_.write_file(name, bytes) && result.ok;
            result.files.emplace(std::move(name), std::nullopt);
        }
        return result;
    });
}

int AsyncFiles::load(std::string group, std::vector<std::string> files) {
    return submit([this, group = std::move(group), files = std::move(files)](int id) mutable {
        AsyncResult result{id, std::move(group), true, {}};
        for (auto& name : files) {
            auto bytes = area_.read_file(name);
            result.ok = result.ok && bytes.has_value();
            result.files.insert_or_assign(std::move(name), std::move(bytes));
        }
        return result;
    });
}

int AsyncFiles::submit(std::function<AsyncResult(int)> job) {
    const int id = next_id_++;
    bool start = false;
    {
        std::lock_guard lock(mutex_);
        jobs_.emplace_back(id, std::move(job));
        start = !working_;
        working_ = true;
    }
    if (start) {
        // A worker that found its queue empty has left, or is leaving: it is let go first.
        if (worker_.joinable()) worker_.join();
        worker_ = std::thread(&AsyncFiles::work, this);
    }
    return id;
}

void AsyncFiles::work() {
    std::unique_lock lock(mutex_);
    while (!jobs_.empty()) {
        auto [id, job] = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        AsyncResult result = job(id);
        lock.lock();
        done_.push_back(std::move(result));
    }
    working_ = false;
    finished_.notify_all();
}

void AsyncFiles::drain() {
    {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return !working_; });
    }
    if (worker_.joinable()) worker_.join();
}

std::vector<AsyncResult> AsyncFiles::begin_frame() {
    drain();
    std::lock_guard lock(mutex_);
    std::vector<AsyncResult> done;
    done.swap(done_);
    return done;
}

bool AsyncFiles::idle() const {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && !working_ && done_.empty();
}

}  // namespace engine
