// The solver run of one Solve command on a thread of its own, so that the
// window goes on handling events (repainting, a Cancel) however long it
// takes. The run may be asked to stop; the worker never outlives its object:
// destroying it asks the run to stop and waits for its thread.
#pragma once

#include "core/solve_command.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace pivora {

class SolveWorker {
public:
    // Starts the run at once. Once it is over, `ended` is called on the
    // thread of `context` (by its event loop), unless context is gone by then.
    SolveWorker(std::unique_ptr<SolveRecords> records, SolveStage stage, QObject* context, std::function<void()> ended);
    ~SolveWorker();
    SolveWorker(const SolveWorker&) = delete;
    SolveWorker& operator=(const SolveWorker&) = delete;

    void stop() { stop_.store(true); }

    // Only once `ended` has been called; an arithmetic fault's text is in
    // the records.
    const SolveRecords& records() const { return *records_; }
    SolveEnd end() const { return end_; }

private:
    void run(QObject* context, const std::function<void()>& ended);

    std::unique_ptr<SolveRecords> records_;
    SolveStage stage_;
    std::atomic<bool> stop_{false};
    SolveEnd end_ = SolveEnd::Stopped;
    std::thread thread_; // last: it starts once everything it uses is there
};

} // namespace pivora
