#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace vantel {

// An optional record held behind a pointer, for records that nest a record of
// their own kind (std::optional needs a complete type). Behaves like
// std::optional<const T>; copies share the immutable value, equality compares it.
template <class T>
class Boxed {
public:
    Boxed() = default;
    Boxed(std::nullopt_t) {}
    Boxed(T value) : p_(std::make_shared<const T>(std::move(value))) {}

    bool has_value() const noexcept { return p_ != nullptr; }
    explicit operator bool() const noexcept { return has_value(); }
    const T& operator*() const { return *p_; }
    const T* operator->() const { return p_.get(); }
    const T& value() const
    {
        if (!p_)
            throw std::bad_optional_access();
        return *p_;
    }
    void reset() noexcept { p_.reset(); }

    friend bool operator==(const Boxed& a, const Boxed& b)
    {
        if (a.p_ == b.p_)
            return true;
        return a.p_ && b.p_ && *a.p_ == *b.p_;
    }

private:
    std::shared_ptr<const T> p_;
};

}  // namespace vantel
