#pragma once

#include "base/function_ref.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace Quill::Net {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

// The one way from one thread to another: any thread adds commands, and one thread runs them, in order and outside
// the lock. A command that fails is logged. One that is added during a run waits for the next.
class CommandList {
public:
    // Answers true to stop. `isCatchingUp` says that this run began with commands left over from an earlier one.
    using CommandExecuteAbortCondition = FunctionRef<bool(bool isCatchingUp)>;

    void AddCommand(std::unique_ptr<ICommand> command);

    void Execute();
    // Asks `stop` first and after each command.
    void ExecuteUntil(CommandExecuteAbortCondition stop);
    // Returns once a command has been added since the last run, or after `timeout`.
    void Await(std::chrono::milliseconds timeout);

private:
    // False when it was stopped.
    bool RunBatch(CommandExecuteAbortCondition stop, bool isCatchingUp);

    std::mutex m_Lock;
    std::condition_variable m_Added;
    std::vector<std::unique_ptr<ICommand>> m_Commands;

    // What the running thread has taken. The commands from `m_Next` on have yet to run.
    std::vector<std::unique_ptr<ICommand>> m_Batch;
    std::size_t m_Next = 0;
};

} // namespace Quill::Net
