/*
 * Runs jobs one after another on a single thread. run and stop, called from outside, ask the
 * current job to stop through running_ and replace or clear next_; loop waits for next_, takes it
 * and runs it. The lock guards both fields.
 */
#include "ui/worker.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace kwarvex::ui {
namespace {

class threaded final : public worker {
public:
    ~threaded() override {
        // The pending job must go first: on quit the wait still returns true if next_ is set, and
        // that job would run before the thread ended.
        stop();
        thread_.request_stop(); // and joined as it goes
    }

    void run(job j) override {
        const std::scoped_lock hold(lock_);
        running_.request_stop();
        next_ = std::move(j);
        wanted_.notify_one();
    }

    void stop() override {
        const std::scoped_lock hold(lock_);
        running_.request_stop();
        next_ = nullptr;
    }

private:
    void loop(std::stop_token quit) {
        while (true) {
            job j;
            std::stop_source own;
            {
                std::unique_lock hold(lock_);
                if (!wanted_.wait(hold, quit, [&] { return next_ != nullptr; })) {
                    return;
                }
                j = std::move(next_);
                next_ = nullptr;
                // A stop request cannot be withdrawn, so each job gets a fresh source.
                running_ = std::stop_source();
                own = running_;
            }
            // Run without the lock, so that run and stop can reach the job while it works.
            j(own.get_token());
        }
    }

    std::mutex lock_;
    std::condition_variable_any wanted_;
    job next_;
    std::stop_source running_;
    std::jthread thread_{[this](std::stop_token quit) { loop(quit); }}; // last: first to go
};

} // namespace

std::unique_ptr<worker> thread_worker() {
    return std::make_unique<threaded>();
}

} // namespace kwarvex::ui
