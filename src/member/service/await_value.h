#pragma once

#include "core/async/latch.h"
#include "core/state/scope.h"

#include <QCoroTask>

namespace vantel {

// The value of an asynchronous provider that the provider of `ref` watches:
// its data, or its failure rethrown; while it loads, waits for it. A watched
// holder that settles rebuilds the watching provider, so a wait whose build
// is gone by then ends with ProviderDisposed instead of doing the work twice;
// a wait also ends when the watching build is disposed, so no load is left
// suspended for ever.
template <class T>
QCoro::Task<T> awaitValue(state::Ref ref, state::AsyncHolderPtr<T> holder)
{
    while (holder->state().isLoading()) {
        SharedCompletion settled;
        const int listener = holder->addListener([settled]() mutable { settled.complete({}); });
        ref.onDispose([settled]() mutable { settled.complete({}); });
        co_await settled.wait();
        holder->removeListener(listener);
        if (!ref.isAlive())
            throw state::ProviderDisposed();
    }
    const auto& value = holder->state();
    if (value.hasError()) {
        if (value.exception)
            std::rethrow_exception(value.exception);
        throw std::runtime_error(value.error.toStdString());
    }
    co_return *value.data;
}

}  // namespace vantel
