#include "engine/base/block_pool.h"

#include <array>
#include <cstdlib>
#include <new>
#include <utility>

namespace crumple::blockPool {
namespace {

/// Sizes are rounded up to a multiple of this, which also keeps each block aligned for anything.
constexpr std::size_t kGrain = alignof(std::max_align_t);
/// Up to 2 KB, more than a datagram's packet needs.
constexpr std::size_t kClasses = 129;
constexpr std::size_t kUnpooled = kClasses;
/// More than a server's batch of datagrams has in flight, or a busy scene has routines running at once.
constexpr std::size_t kMostKept = 1024;

/// Before each block, so that giving it back needs no size: a coroutine's frame may be freed by an unsized delete.
union alignas(kGrain) Header {
    Header* next;  ///< While the block is kept.
    std::size_t sizeClass;
};

#ifndef __SANITIZE_ADDRESS__

class FreeLists {
public:
    ~FreeLists() {
        gone_ = true;
        for (Header* head : heads_) {
            while (head) std::free(std::exchange(head, head->next));
        }
    }

    /// Null if none of that class is kept.
    static Header* take(std::size_t sizeClass) {
        if (gone_ || sizeClass == kUnpooled || !lists_.heads_[sizeClass]) return nullptr;
        --lists_.counts_[sizeClass];
        Header*& head = lists_.heads_[sizeClass];
        return std::exchange(head, head->next);
    }
    /// False if the block is not kept.
    static bool keep(Header* block) {
        const std::size_t sizeClass = block->sizeClass;
        if (gone_ || sizeClass == kUnpooled || lists_.counts_[sizeClass] == kMostKept) return false;
        ++lists_.counts_[sizeClass];
        block->next = std::exchange(lists_.heads_[sizeClass], block);
        return true;
    }

private:
    std::array<Header*, kClasses> heads_{};
    std::array<std::size_t, kClasses> counts_{};

    static thread_local FreeLists lists_;
    /// After the thread's lists are destroyed, a block still given back then goes to the C library.
    static thread_local bool gone_;
};

thread_local FreeLists FreeLists::lists_;
thread_local bool FreeLists::gone_ = false;

#else

struct FreeLists {
    static Header* take(std::size_t) { return nullptr; }
    static bool keep(Header*) { return false; }
};

#endif

}  // namespace

void* take(std::size_t size) noexcept {
    const std::size_t grains = (size + kGrain - 1) / kGrain;
    const std::size_t sizeClass = grains < kClasses ? grains : kUnpooled;
    Header* block = FreeLists::take(sizeClass);
    if (!block) block = static_cast<Header*>(std::malloc(sizeof(Header) + grains * kGrain));
    if (!block) return nullptr;
    block->sizeClass = sizeClass;
    return block + 1;
}

void give(void* memory) noexcept {
    if (!memory) return;
    Header* block = static_cast<Header*>(memory) - 1;
    if (!FreeLists::keep(block)) std::free(block);
}

}  // namespace crumple::blockPool

namespace crumple {

void* Pooled::operator new(std::size_t size) {
    void* block = blockPool::take(size);
    if (!block) throw std::bad_alloc();
    return block;
}

}  // namespace crumple
