#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/ref.h"

namespace crumple {

/// Handlers that are called in the order they were added. Any of them may add or remove handlers meanwhile.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Id connect(Handler handler) { return add(std::move(handler), std::nullopt); }
    /// The handler goes with its owner, so it may capture the owner's `this`.
    Id connect(Referable& owner, Handler handler) { return add(std::move(handler), Ref<Referable>(owner)); }

    void disconnect(Id id) {
        for (const auto& listener : listeners_) listener->removed |= listener->id == id;
    }

    void operator()(Args... args) {
        ++depth_;
        for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
            if (listeners_[i]->live()) listeners_[i]->handler(args...);
        }
        --depth_;
    }

private:
    struct Listener {
        Id id;
        Handler handler;
        std::optional<Ref<Referable>> owner;
        bool removed = false;

        bool live() const { return !removed && (!owner || *owner); }
    };

    Id add(Handler handler, std::optional<Ref<Referable>> owner) {
        if (depth_ == 0) std::erase_if(listeners_, [](const auto& listener) { return !listener->live(); });
        listeners_.push_back(std::make_unique<Listener>(Listener{++lastId_, std::move(handler), owner}));
        return lastId_;
    }

    std::vector<std::unique_ptr<Listener>> listeners_;
    Id lastId_ = 0;
    int depth_ = 0;
};

}  // namespace crumple
