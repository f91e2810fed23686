#include "storage/sqlite_memory.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

namespace crumple::sqliteMemory {
namespace {

/// Before each block: how many bytes it holds. SQLite asks to know, and wants its memory aligned to 8.
using Header = std::uint64_t;
constexpr std::size_t kHeader = sizeof(Header);

/// Blocks of 32 bytes to 64 KB, header included: four sizes between each power of two and the next, so that a block
/// is at most a quarter larger than asked for. SQLite's pages past those set aside, and its scratch space for
/// rebalancing a tree, come a little above 4 KB. A larger block comes from the C library and goes back to it.
constexpr std::size_t kSmallestBlock = 32;
constexpr std::size_t kLargestBlock = 64 << 10;
constexpr std::size_t kClasses = 1 + 4 * (std::countr_zero(kLargestBlock) - std::countr_zero(kSmallestBlock));
constexpr std::array<std::size_t, kClasses> kBlockBytes = [] {
    std::array<std::size_t, kClasses> sizes{kSmallestBlock};
    for (std::size_t i = 1; i < kClasses; ++i) sizes[i] = sizes[i - 1] + std::bit_floor(sizes[i - 1]) / 4;
    return sizes;
}();
static_assert(kBlockBytes.back() == kLargestBlock);
/// More than the game's stores hold at once, schemas and kept statements included. Pages are set aside apart from this.
constexpr std::size_t kSetAsideBytes = std::size_t{512} << 10;

std::size_t classOf(std::size_t bytes) {
    return static_cast<std::size_t>(std::ranges::lower_bound(kBlockBytes, bytes + kHeader) - kBlockBytes.begin());
}

std::size_t blockBytes(std::size_t sizeClass) {
    return kBlockBytes[sizeClass];
}

class Heap {
public:
    void* take(std::size_t bytes) {
        if (bytes + kHeader > kLargestBlock) return fromLibrary(bytes);
        const std::size_t sizeClass = classOf(bytes);
        const std::size_t holds = blockBytes(sizeClass) - kHeader;
        {
            const std::lock_guard lock(mutex_);
            if (Free* kept = free_[sizeClass]) {
                free_[sizeClass] = kept->next;
                return kept;
            }
            if (setAside_.size() - carved_ >= blockBytes(sizeClass)) {
                auto* header = reinterpret_cast<Header*>(setAside_.data() + carved_);
                carved_ += blockBytes(sizeClass);
                *header = holds;
                return header + 1;
            }
        }
        return fromLibrary(holds);
    }

    void give(void* memory) {
        if (!memory) return;
        Header* header = static_cast<Header*>(memory) - 1;
        if (*header + kHeader > kLargestBlock) return std::free(header);
        // Kept whether it was set aside or came from the C library: either way, its size is in demand.
        const std::size_t sizeClass = classOf(*header);
        const std::lock_guard lock(mutex_);
        free_[sizeClass] = new (memory) Free{free_[sizeClass]};
    }

    void* resize(void* memory, std::size_t bytes) {
        const std::size_t holds = sizeOf(memory);
        if (bytes <= holds) return memory;
        void* moved = take(bytes);
        if (!moved) return nullptr;
        std::memcpy(moved, memory, holds);
        give(memory);
        return moved;
    }

    static std::size_t sizeOf(void* memory) { return *(static_cast<Header*>(memory) - 1); }

    Use use() {
        const std::lock_guard lock(mutex_);
        return {carved_, libraryBlocks_};
    }

private:
    struct Free {
        Free* next;
    };

    void* fromLibrary(std::size_t holds) {
        auto* header = static_cast<Header*>(std::malloc(kHeader + holds));
        if (!header) return nullptr;
        *header = holds;
        const std::lock_guard lock(mutex_);
        ++libraryBlocks_;
        return header + 1;
    }

    std::mutex mutex_;
    std::array<Free*, kClasses> free_{};
    alignas(16) std::array<unsigned char, kSetAsideBytes> setAside_;
    std::size_t carved_ = 0;
    std::size_t libraryBlocks_ = 0;
};

/// Never destroyed: SQLite may still free memory while the program ends.
Heap& heap() {
    static Heap* const made = new Heap;
    return *made;
}

int roundUp(int bytes) {
    const auto asked = static_cast<std::size_t>(bytes);
    if (asked + kHeader > kLargestBlock) return static_cast<int>((asked + 7) / 8 * 8);
    return static_cast<int>(blockBytes(classOf(asked)) - kHeader);
}

}  // namespace

bool install() {
    static const sqlite3_mem_methods kMethods{
        .xMalloc = [](int bytes) { return heap().take(static_cast<std::size_t>(bytes)); },
        .xFree = [](void* memory) { heap().give(memory); },
        .xRealloc = [](void* memory, int bytes) { return heap().resize(memory, static_cast<std::size_t>(bytes)); },
        .xSize = [](void* memory) { return static_cast<int>(Heap::sizeOf(memory)); },
        .xRoundup = roundUp,
        .xInit = [](void*) { return SQLITE_OK; },
        .xShutdown = [](void*) {},
        .pAppData = nullptr,
    };
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &kMethods) == SQLITE_OK;
}

Use use() {
    return heap().use();
}

}  // namespace crumple::sqliteMemory
