/*
 * Links coroutine frames into a chain, so that one RoutineRecord follows a routine through the
 * routines it awaits. Awaiting a child moves the record's leaf down to it; the child's end moves
 * the leaf back to its awaiter or, for the outermost routine, marks the record finished.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace tabby {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.record) p.record->leaf = p.continuation;
        return p.continuation;
    }
    if (p.record) p.record->finished = true;
    return std::noop_coroutine();
}

// Logs and swallows the exception. The coroutine then goes on to its final suspend, so an awaiting
// routine resumes just as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        LogError("routine stopped by an exception");
    }
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    RoutineRecord* rec = parent.promise().record;
    child.promise().continuation = parent;
    child.promise().record = rec;
    if (rec) rec->leaf = child;
    return child;
}

}  // namespace tabby
