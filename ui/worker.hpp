#pragma once
// Where the searches run: off the window's thread, one at a time a worker. A new job asks
// the one running to stop and takes its place; a job not yet begun when another comes is
// dropped. The session has one a tool window; tests hand it one that runs when told.

#include <functional>
#include <memory>
#include <stop_token>

namespace kwarvex::ui {

using job = std::function<void(std::stop_token)>;

class worker {
public:
    virtual ~worker() = default;
    virtual void run(job j) = 0;
    // The job running, if any, asked to stop; one not yet begun dropped.
    virtual void stop() = 0;
};

// A thread of its own, which ends with the worker once its job has stopped.
std::unique_ptr<worker> thread_worker();

} // namespace kwarvex::ui
