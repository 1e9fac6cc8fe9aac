// Sounds rendered ahead of their first use on background threads, so that starting a long music
// track never renders it inside a frame. Each lazy sound is one job that either a worker or the
// owner runs, whichever comes first; the other waits for it or skips it. The result does not
// depend on which thread rendered it, so a run plays the same sounds in the same frames.
#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/sound_buffer.hpp"

namespace engine {

class RenderJob {
  public:
    explicit RenderJob(std::function<SoundBuffer()> render) : render_(std::move(render)) {}

    // The rendered sound, once: rendered here when no worker has begun it, else waited for.
    // A render that threw throws here too.
    SoundBuffer take();
    // A worker's turn: renders unless someone has begun already.
    void run_if_waiting();
    bool done() const;

  private:
    enum class State { Waiting, Running, Done };
    bool claim();  // Waiting -> Running, under the lock
    void render_and_finish();

    mutable std::mutex mutex_;
    std::condition_variable finished_;
    State state_ = State::Waiting;
    std::function<SoundBuffer()> render_;
    SoundBuffer result_;
    std::exception_ptr error_;
};

// Runs the jobs in the order given on `threads` threads; destroying it lets the jobs being
// rendered finish and drops the rest (their owners render them when they need them).
class RenderQueue {
  public:
    RenderQueue(std::vector<std::shared_ptr<RenderJob>> jobs, int threads);
    ~RenderQueue();
    RenderQueue(const RenderQueue&) = delete;
    RenderQueue& operator=(const RenderQueue&) = delete;

  private:
    void work();

    std::vector<std::shared_ptr<RenderJob>> jobs_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

}  // namespace engine
