#pragma once

#include <cstddef>
#include <vector>

namespace crumple {

/// The members of something that is gone through every frame, in the order they joined. Joining and leaving take
/// constant time and are safe while it is being gone through; a newcomer waits for the next pass.
template <class T>
class Roster {
public:
    /// A member's place, kept inside the member.
    class Seat {
    public:
        Seat() = default;
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { leave(); }

        bool seated() const { return roster_ != nullptr; }
        void leave() {
            if (!roster_) return;
            roster_->entries_[index_] = {};
            ++roster_->gaps_;
            roster_ = nullptr;
        }

    private:
        friend Roster;
        Roster* roster_ = nullptr;
        std::size_t index_ = 0;
    };

    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;
    ~Roster() {
        for (const Entry& entry : entries_) {
            if (entry.seat) entry.seat->roster_ = nullptr;
        }
    }

    void join(T& member, Seat& seat) {
        seat.leave();
        closeGaps();
        seat.roster_ = this;
        seat.index_ = entries_.size();
        entries_.push_back({&member, &seat});
    }

    template <class Visit>
    void forEach(Visit&& visit) {
        closeGaps();
        ++passes_;
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (T* member = entries_[i].member) visit(*member);
        }
        --passes_;
    }

    std::size_t size() const { return entries_.size() - gaps_; }

private:
    struct Entry {
        T* member = nullptr;
        Seat* seat = nullptr;
    };

    void closeGaps() {
        if (passes_ > 0 || gaps_ * 4 <= entries_.size()) return;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].seat->index_ = i;
        gaps_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t gaps_ = 0;
    int passes_ = 0;
};

}  // namespace crumple
