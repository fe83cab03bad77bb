#pragma once

// The waiting part of awaitAsyncValue; included by providers.h.

#include "core/async/latch.h"

#include <QCoroSignal>

#include <chrono>
#include <stdexcept>

namespace vantel {

template <class T>
QCoro::Task<T> awaitAsyncValue(state::AsyncHolderPtr<T> holder)
{
    while (holder->state().isLoading()) {
        if (holder->disposed())
            throw state::ProviderDisposed();
        // Woken by the holder's next change; the short time-out notices a
        // holder disposed meanwhile (a disposed holder tells no one).
        auto signal = std::make_shared<LatchSignal>();
        const int id = holder->addListener([weak = std::weak_ptr<LatchSignal>(signal)] {
            if (auto s = weak.lock())
                Q_EMIT s->done();
        });
        co_await qCoro(signal.get(), &LatchSignal::done, std::chrono::milliseconds(100));
        holder->removeListener(id);
    }
    const auto& value = holder->state();
    if (value.hasError()) {
        if (value.exception)
            std::rethrow_exception(value.exception);
        throw std::runtime_error(value.error.toStdString());
    }
    co_return T(*value.data);
}

}  // namespace vantel
