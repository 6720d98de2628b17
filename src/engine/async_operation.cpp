/*
 * Runs queued jobs in turns within a small time budget per frame, and times waits by the scaled
 * clock.
 */
#include "engine/async_operation.h"

#include "engine/clock.h"
#include "engine/frame.h"

#include <deque>

namespace Plinth {
namespace {

constexpr double JOB_SECONDS_PER_FRAME = 0.008;

std::deque<Ref<Job>>& Jobs() {
    static auto& jobs = *new std::deque<Ref<Job>>;
    return jobs;
}

} // namespace

void Job::Enqueue() {
    Jobs().emplace_back(this);
}

void Job::RunNext() {
    const Ref<Job> job = std::move(Jobs().front());
    Jobs().pop_front();
    // Stays true if `Advance` fails, which ends the job.
    bool done = true;
    Frame::Guard([&] { done = job->Advance(); });
    job->m_Done = done;
    if (!done)
        job->Enqueue();
}

void Frame::RunJobs() {
    const double deadline = Clock::RealTime() + JOB_SECONDS_PER_FRAME;
    // The count is taken up front, so a job that queues itself again waits for the next frame. The
    // deadline is checked after a job, so at least one advances.
    for (std::size_t due = Jobs().size(); due > 0; --due) {
        Job::RunNext();
        if (Clock::RealTime() > deadline)
            break;
    }
}

WaitForSeconds::WaitForSeconds(double seconds) : m_End(Clock::Time() + seconds) {}

bool WaitForSeconds::IsDone() const {
    // Sums of frame times are a hair off.
    return Clock::Time() >= m_End - 1e-9;
}

} // namespace Plinth
