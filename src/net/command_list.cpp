#include "net/command_list.h"

#include "core/log_mgr.h"

namespace Quill::Net {

void CommandList::AddCommand(std::unique_ptr<ICommand> command) {
    {
        const std::lock_guard lock(m_Lock);
        m_Commands.push_back(std::move(command));
    }
    m_Added.notify_one();
}

void CommandList::Await(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_Lock);
    m_Added.wait_for(lock, timeout, [this] { return !m_Commands.empty(); });
}

void CommandList::Execute() {
    ExecuteUntil([](bool) { return false; });
}

void CommandList::ExecuteUntil(CommandExecuteAbortCondition stop) {
    const bool isCatchingUp = m_Next < m_Batch.size();
    if (stop(isCatchingUp) || !RunBatch(stop, isCatchingUp))
        return;
    m_Batch.clear();
    m_Next = 0;
    {
        const std::lock_guard lock(m_Lock);
        m_Batch.swap(m_Commands);
    }
    RunBatch(stop, isCatchingUp);
}

bool CommandList::RunBatch(CommandExecuteAbortCondition stop, bool isCatchingUp) {
    while (m_Next < m_Batch.size()) {
        // Taken out first, because a script that it calls may run this list again.
        const std::unique_ptr<ICommand> command = std::move(m_Batch[m_Next++]);
        Core::LogFailureOf([&] { command->Execute(); });
        if (stop(isCatchingUp))
            return false;
    }
    return true;
}

} // namespace Quill::Net
