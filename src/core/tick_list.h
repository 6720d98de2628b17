#pragma once

#include "base/callback.h"

namespace Quill::Core {

// A place in a ring of ticks. On its own it is a ring of one.
class TickLink {
public:
    TickLink() = default;
    TickLink(const TickLink&) = delete;

    bool IsLinked() const { return m_Next != this; }

    void Unlink() {
        Leave();
        m_Previous = m_Next = this;
    }

    // Unlinks a place that nobody asks about until it is linked again, so that it need not become a ring of one.
    void Leave() {
        m_Previous->m_Next = m_Next;
        m_Next->m_Previous = m_Previous;
    }

private:
    template <class Tick>
    friend class TickList;

    void LinkBefore(TickLink& next) {
        m_Next = &next;
        m_Previous = std::exchange(next.m_Previous, this);
        m_Previous->m_Next = this;
    }

    TickLink* m_Previous = this;
    TickLink* m_Next = this;
};

// A registered callback that is also the action that cancels it, so a registration is a single allocation. While it
// is listed, the list holds a reference to it.
template <class Function>
class Cancellable : public Action::Target, public TickLink {
public:
    explicit Cancellable(Function action) : m_Action(std::move(action)) {}

    bool Valid() const { return m_Valid; }

    // The caller holds a reference, which outlasts the one that the list gives up here.
    void Cancel() {
        m_Valid = false;
        if (IsLinked()) {
            Unlink();
            DropRef();
        }
        m_Action = nullptr;
    }

protected:
    Function m_Action;

private:
    void Invoke() override { Cancel(); }

    bool m_Valid = true;
};

// A queue that is threaded through its ticks: it never allocates, and a tick can leave it at any time. It does not
// own its ticks.
template <class Tick>
class TickList {
public:
    bool IsEmpty() const { return !m_Ends.IsLinked(); }

    void Append(Tick& tick) { tick.LinkBefore(m_Ends); }

    // Empties the list, handing each tick to `take`. Those that are appended meanwhile stay.
    template <class Take>
    void Drain(const Take& take) {
        if (IsEmpty())
            return;
        m_Taken.LinkBefore(m_Ends);
        m_Ends.Unlink();
        while (m_Taken.IsLinked()) {
            TickLink* first = m_Taken.m_Next;
            first->Unlink();
            take(static_cast<Tick&>(*first));
        }
    }

private:
    TickLink m_Ends;
    // What is left of the ticks that are being drained.
    TickLink m_Taken;
};

} // namespace Quill::Core
