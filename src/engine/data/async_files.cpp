// The work is done at submission, on the calling thread: saved games are a few kilobytes, and
// doing it at once keeps the order of writes obvious. Only the hand-over is deferred.
#include "engine/data/async_files.hpp"

namespace engine {

int AsyncFiles::save(std::string group, std::vector<std::pair<std::string, std::string>> files) {
    AsyncResult result{next_id_++, std::move(group), true, {}};
    for (auto& [name, bytes] : files) {
        result.ok = area_.write_file(name, bytes) && result.ok;
        result.files.emplace(std::move(name), std::nullopt);
    }
    pending_.push_back(std::move(result));
    return pending_.back().id;
}

int AsyncFiles::load(std::string group, std::vector<std::string> files) {
    AsyncResult result{next_id_++, std::move(group), true, {}};
    for (auto& name : files) {
        auto bytes = area_.read_file(name);
        result.ok = result.ok && bytes.has_value();
        result.files.insert_or_assign(std::move(name), std::move(bytes));
    }
    pending_.push_back(std::move(result));
    return pending_.back().id;
}

std::vector<AsyncResult> AsyncFiles::begin_frame() {
    std::vector<AsyncResult> done;
    done.swap(pending_);
    return done;
}

}  // namespace engine
