#pragma once
// A listener list for UI events (a button's click, a slider's change). Listeners run in the order they were
// added; one added with an owner is dropped once the owner is destroyed.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener; returns a token for RemoveListener.
    int AddListener(Listener fn, const Object* owner = nullptr) {
        int token = nextToken_++;
        entries_.push_back({token, std::move(fn), owner ? owner->LifeToken() : nullptr, owner != nullptr});
        return token;
    }
    void RemoveListener(int token) {
        for (auto& e : entries_)
            if (e.token == token) e.fn = nullptr;
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e.fn = nullptr;
    }
    // Listeners still registered (owners alive).
    int listenerCount() const {
        int n = 0;
        for (const auto& e : entries_) n += e.Live() ? 1 : 0;
        return n;
    }

    // Calls every listener; listeners added or removed meanwhile take effect for the next call.
    void Invoke(Args... args) {
        if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.Live(); });
        const size_t count = entries_.size();
        ++depth_;
        for (size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (!entries_[i].Live()) continue;
            Listener fn = entries_[i].fn; // the listener may clear the list
            fn(args...);
        }
        --depth_;
    }

private:
    struct Entry {
        int token;
        Listener fn;
        std::shared_ptr<detail::Life> owner;
        bool hasOwner;
        bool Live() const { return fn && (!hasOwner || (owner && owner->alive)); }
    };
    std::vector<Entry> entries_;
    int nextToken_ = 1;
    int depth_ = 0;
};

} // namespace eng
