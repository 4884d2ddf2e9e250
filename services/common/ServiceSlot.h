#pragma once
// Storage behind a service locator: the implementation the game reaches, swapped by the
// start-up code (local backends) or by tests (doubles). Until one is installed, Instance()
// returns an inert stand-in that behaves like a device without the service.
// Main thread only.

#include <memory>
#include <utility>

namespace services {

template <class I>
class ServiceSlot {
public:
    using MakeOff = std::unique_ptr<I> (*)();
    explicit ServiceSlot(MakeOff makeOff) : makeOff_(makeOff) {}

    I& Get() {
        if (installed_) return *installed_;
        if (!off_) off_ = makeOff_();
        return *off_;
    }
    // The previous implementation is destroyed (joining its threads) after the swap.
    void Install(std::unique_ptr<I> service) {
        auto previous = std::exchange(installed_, std::move(service));
        previous.reset();
    }
    bool Installed() const { return installed_ != nullptr; }

private:
    MakeOff makeOff_;
    std::unique_ptr<I> installed_;
    std::unique_ptr<I> off_;
};

// Adds Emplace<T>(args...) to a locator class `Self` with a static Install: builds T, installs
// it and returns it, so a test keeps a typed handle on the double it swapped in.
template <class Self, class I>
class LocatorEmplace {
public:
    template <class T, class... A>
    static T& Emplace(A&&... args) {
        auto service = std::make_unique<T>(std::forward<A>(args)...);
        T& typed = *service;
        Self::Install(std::move(service));
        return typed;
    }
};

}  // namespace services
