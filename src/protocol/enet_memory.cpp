#include "protocol/enet_memory.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

namespace crumple {
namespace {

#ifndef __SANITIZE_ADDRESS__

/// Each block starts with its size class, in a header that keeps what follows aligned for anything.
constexpr std::size_t kHeader = alignof(std::max_align_t);
constexpr std::array<std::size_t, 5> kClassSizes{64, 128, 256, 512, 1024};
constexpr std::size_t kUnpooled = kClassSizes.size();
/// More than a server's batch of datagrams has in flight, and at most about 2 MB for a thread to sit on.
constexpr std::size_t kMostKept = 1024;

std::size_t classOf(std::size_t size) {
    std::size_t sizeClass = 0;
    while (sizeClass < kUnpooled && kClassSizes[sizeClass] < size) ++sizeClass;
    return sizeClass;
}

class FreeLists {
public:
    ~FreeLists() {
        gone_ = true;
        for (Block*& head : heads_) {
            while (head) std::free(std::exchange(head, head->next));
        }
    }

    /// Null if none of that class is kept.
    static void* take(std::size_t sizeClass) {
        if (gone_ || sizeClass == kUnpooled || !lists_.heads_[sizeClass]) return nullptr;
        --lists_.counts_[sizeClass];
        Block*& head = lists_.heads_[sizeClass];
        return std::exchange(head, head->next);
    }
    /// False if the block is not kept.
    static bool keep(void* block, std::size_t sizeClass) {
        if (gone_ || sizeClass == kUnpooled || lists_.counts_[sizeClass] == kMostKept) return false;
        ++lists_.counts_[sizeClass];
        lists_.heads_[sizeClass] = new (block) Block{lists_.heads_[sizeClass]};
        return true;
    }

private:
    struct Block {
        Block* next;
    };

    std::array<Block*, kUnpooled> heads_{};
    std::array<std::size_t, kUnpooled> counts_{};

    static thread_local FreeLists lists_;
    /// After the thread's lists are destroyed, a block still freed then goes back to the C library.
    static thread_local bool gone_;
};

thread_local FreeLists FreeLists::lists_;
thread_local bool FreeLists::gone_ = false;

void* ENET_CALLBACK allocate(std::size_t size) {
    const std::size_t sizeClass = classOf(size);
    void* block = FreeLists::take(sizeClass);
    if (!block) block = std::malloc(kHeader + (sizeClass == kUnpooled ? size : kClassSizes[sizeClass]));
    if (!block) return nullptr;
    *static_cast<std::size_t*>(block) = sizeClass;
    return static_cast<std::byte*>(block) + kHeader;
}

void ENET_CALLBACK release(void* memory) {
    if (!memory) return;
    void* block = static_cast<std::byte*>(memory) - kHeader;
    if (!FreeLists::keep(block, *static_cast<std::size_t*>(block))) std::free(block);
}

constexpr ENetCallbacks kPooled{allocate, release, nullptr};

#else

constexpr ENetCallbacks kPooled{nullptr, nullptr, nullptr};

#endif

}  // namespace

const ENetCallbacks& enetMemory() {
    return kPooled;
}

}  // namespace crumple
