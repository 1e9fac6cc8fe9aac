/*
 * Each job is rendered by exactly one thread: claim() lets a single caller move it out of Waiting,
 * and that caller renders with the lock released. take() then blocks until the state is Done,
 * while a worker that loses the claim goes on to the next job. Workers share the list through an
 * atomic index.
 */
#include "engine/audio/render_queue.hpp"

namespace engine {

bool RenderJob::claim() {
    std::lock_guard lock(mutex_);
    if (state_ != State::Waiting) return false;
    state_ = State::Running;
    return true;
}

void RenderJob::render_and_finish() {
    SoundBuffer result;
    std::exception_ptr error;
    try {
        result = render_();
    } catch (...) {
        // An exception escaping a worker's thread function would end the program, so it is stored
        // for take() to rethrow in the owner's thread.
        error = std::current_exception();
    }
    {
        std::lock_guard lock(mutex_);
        result_ = std::move(result);
        error_ = error;
        render_ = nullptr;
        state_ = State::Done;
    }
    finished_.notify_all();
}

SoundBuffer RenderJob::take() {
    if (claim()) render_and_finish();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return state_ == State::Done; });
    if (error_) std::rethrow_exception(error_);
    return std::move(result_);
}

void RenderJob::run_if_waiting() {
    if (claim()) render_and_finish();
}

bool RenderJob::done() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Done;
}

RenderQueue::RenderQueue(std::vector<std::shared_ptr<RenderJob>> jobs, int threads)
    : jobs_(std::move(jobs)) {
    for (int i = 0; i < threads && std::size_t(i) < jobs_.size(); ++i)
        threads_.emplace_back([this] { work(); });
}

RenderQueue::~RenderQueue() {
    stop_ = true;
    for (auto& t : threads_) t.join();
}

void RenderQueue::work() {
    while (!stop_) {
        const std::size_t i = next_++;
        if (i >= jobs_.size()) return;
        jobs_[i]->run_if_waiting();
    }
}

}  // namespace engine
