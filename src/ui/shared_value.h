#pragma once
// A value shared between the GUI thread and the animation threads.
//
// The animation threads write a few small frame fields (the mouth frame, each
// ghost's body frame) that the GUI thread reads when it draws, and read the
// game's state flag to know when to stop. Every access goes through a relaxed
// std::atomic, so there is no data race; a stale value only changes which
// frame is drawn. Copying takes a snapshot, so records holding such fields
// stay copyable.
#include <atomic>

template <typename T>
class SharedValue {
public:
    constexpr SharedValue(T v = T{}) noexcept : value_(v) {}
    SharedValue(const SharedValue& other) noexcept : value_(other.load()) {}
    SharedValue& operator=(const SharedValue& other) noexcept {
        store(other.load());
        return *this;
    }
    SharedValue& operator=(T v) noexcept {
        store(v);
        return *this;
    }
    operator T() const noexcept { return load(); }

    T load() const noexcept { return value_.load(std::memory_order_relaxed); }
    void store(T v) noexcept { value_.store(v, std::memory_order_relaxed); }

private:
    std::atomic<T> value_;
};
