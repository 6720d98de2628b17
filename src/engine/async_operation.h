#pragma once

#include "engine/entity.h"

namespace Plinth {

// Work that goes on over frames. An engine routine that yields it waits until it is done.
class AsyncOperation : public Object {
public:
    virtual bool IsDone() const = 0;
    // From 0 to 1.
    virtual float Progress() const { return IsDone() ? 1 : 0; }
};

// A condition that a routine waits for. It is polled when it is yielded and then once in each pass of the runner, so
// that a condition may count its polls.
class Condition : public Object {
public:
    virtual bool IsReady() = 0;
};

// An operation that the engine carries out at the start of later frames, a few milliseconds of them per frame.
class Job : public AsyncOperation {
public:
    bool IsDone() const final { return m_Done; }

    template <class T, class... Args>
    static Ref<T> Start(Args&&... args) {
        Ref<T> job = New<T>(std::forward<Args>(args)...);
        job->Enqueue();
        return job;
    }

    // Does the next stage of the job at the head of the queue.
    static void RunNext();

private:
    // Does one frame's share, and answers whether that was the last. A failure is logged and ends the job.
    virtual bool Advance() = 0;
    void Enqueue();

    bool m_Done = false;
};

// Done once that many seconds of scaled time have passed since it was made.
class WaitForSeconds final : public AsyncOperation {
public:
    explicit WaitForSeconds(double seconds);
    bool IsDone() const override;

private:
    double m_End;
};

} // namespace Plinth
