#pragma once

#include <QString>

#include <exception>
#include <optional>

namespace vantel::state {

// Loading, data or error; previous data is kept while a refresh loads and
// after it fails, so pages can keep showing it.
template <typename T>
struct AsyncValue {
    enum class Kind { Loading, Data, Error };
    Kind kind = Kind::Loading;
    std::optional<T> data;
    QString error;
    std::exception_ptr exception;

    static AsyncValue loading(std::optional<T> previous = std::nullopt)
    {
        AsyncValue v;
        v.data = std::move(previous);
        return v;
    }
    static AsyncValue withData(T value)
    {
        AsyncValue v;
        v.kind = Kind::Data;
        v.data = std::move(value);
        return v;
    }
    static AsyncValue withError(QString message, std::exception_ptr e, std::optional<T> previous = std::nullopt)
    {
        AsyncValue v;
        v.kind = Kind::Error;
        v.error = std::move(message);
        v.exception = std::move(e);
        v.data = std::move(previous);
        return v;
    }

    bool isLoading() const { return kind == Kind::Loading; }
    bool hasError() const { return kind == Kind::Error; }
    bool hasValue() const { return data.has_value(); }
    bool isRefreshing() const { return kind == Kind::Loading && data.has_value(); }
};

}  // namespace vantel::state
