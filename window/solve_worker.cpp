#include "window/solve_worker.h"

#include "solver/floating_point.h"

#include <cfenv>
#include <utility>

namespace pivora {

SolveWorker::SolveWorker(std::unique_ptr<SolveRecords> records, SolveStage stage, QObject* context,
                         std::function<void()> ended)
    : records_(std::move(records)), stage_(std::move(stage)),
      thread_([this, context, ended = std::move(ended)] { run(context, ended); })
{
}

SolveWorker::~SolveWorker()
{
    stop();
    thread_.join();
}

// A new thread starts with the floating-point settings of the thread that
// made it, whatever they are at that moment; the solver needs its own: a
// 64-bit significand and rounding to nearest (also for SSE), every trap
// masked. The run's outcome, or its fault, is written before `ended` is
// posted, which hands both to the context's thread.
void SolveWorker::run(QObject* context, const std::function<void()>& ended)
{
    std::fesetround(FE_TONEAREST);
    {
        const ExtendedArithmeticScope solverSettings;
        end_ = SolveOrFault(*records_, stop_, stage_);
    }
    QMetaObject::invokeMethod(context, ended, Qt::QueuedConnection);
}

} // namespace pivora
