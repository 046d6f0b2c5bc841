#include "uring_loop.h"

#include <fcntl.h>
#include <liburing.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "read_loops.h"

namespace bench {

namespace {

constexpr unsigned kSlots = 32;          // files in flight on a ring
constexpr unsigned kRetries = 1000;      // of an open refused for too many open files
constexpr unsigned kBuffer = 16 * 1024;  // reports are far smaller; a larger file takes more chains

enum Step : unsigned { kOpen, kRead, kClose };

std::uint64_t Tag(unsigned slot, Step step) { return (static_cast<std::uint64_t>(slot) << 2) | step; }

struct Slot {
    std::string path;  // the slot's own: the ring reads it when the chain is submitted
    std::uint64_t offset = 0;
    unsigned pending = 0;  // completions still to come for this chain
    int read = 0;
    int opened = 0;  // the open's result
    unsigned retries = 0;
    std::vector<char> buffer = std::vector<char>(kBuffer);
};

class Ring {
public:
    Ring() { ready_ = io_uring_queue_init(kSlots * 4, &ring_, 0) == 0; }
    ~Ring() {
        if (ready_) io_uring_queue_exit(&ring_);
    }
    Ring(const Ring&) = delete;
    Ring& operator=(const Ring&) = delete;
    bool ready() const { return ready_; }
    io_uring* get() { return &ring_; }

private:
    io_uring ring_{};
    bool ready_ = false;
};

// One chain: open into the slot's place in the ring's table, read from the
// offset, close; a file larger than the buffer gets another chain.
void Chain(io_uring* ring, unsigned index, Slot& slot) {
    io_uring_sqe* open = io_uring_get_sqe(ring);
    io_uring_prep_openat_direct(open, AT_FDCWD, slot.path.c_str(), O_RDONLY, 0, index);
    open->flags |= IOSQE_IO_LINK;
    open->user_data = Tag(index, kOpen);
    io_uring_sqe* read = io_uring_get_sqe(ring);
    io_uring_prep_read(read, static_cast<int>(index), slot.buffer.data(), kBuffer, slot.offset);
    read->flags |= IOSQE_FIXED_FILE | IOSQE_IO_LINK;
    read->user_data = Tag(index, kRead);
    io_uring_sqe* close = io_uring_get_sqe(ring);
    io_uring_prep_close_direct(close, index);
    close->user_data = Tag(index, kClose);
    slot.pending = 3;
}

std::size_t ReadOnRing(PathQueue& queue) {
    Ring ring;
    if (!ring.ready() || io_uring_register_files_sparse(ring.get(), kSlots) != 0) return 0;
    std::vector<Slot> slots(kSlots);
    std::vector<unsigned> free;
    for (unsigned i = 0; i < kSlots; ++i) free.push_back(kSlots - 1 - i);
    std::vector<std::string> paths;
    std::size_t next = 0;
    bool more = true;
    std::size_t done = 0;
    unsigned busy = 0;
    // A file server may allow fewer open files than the rings hold in
    // flight (smbnetfs answers EMFILE): then fewer at a time, and again.
    unsigned limit = kSlots;
    while (true) {
        while (!free.empty() && busy < limit) {
            if (next == paths.size()) {
                next = 0;
                paths.clear();
                if (!more || !queue.Take(paths)) {
                    more = false;
                    break;
                }
            }
            const unsigned index = free.back();
            free.pop_back();
            slots[index].path = std::move(paths[next++]);
            slots[index].offset = 0;
            slots[index].retries = 0;
            Chain(ring.get(), index, slots[index]);
            ++busy;
        }
        if (busy == 0) break;
        io_uring_submit_and_wait(ring.get(), 1);
        io_uring_cqe* cqe = nullptr;
        unsigned head = 0;
        unsigned seen = 0;
        io_uring_for_each_cqe(ring.get(), head, cqe) {
            ++seen;
            const unsigned index = static_cast<unsigned>(cqe->user_data >> 2);
            Slot& slot = slots[index];
            const auto step = static_cast<Step>(cqe->user_data & 3);
            if (step == kOpen) slot.opened = cqe->res;
            if (step == kRead) slot.read = cqe->res;
            if (--slot.pending > 0) continue;
            const bool tooMany = (slot.opened == -EMFILE || slot.opened == -ENFILE) && ++slot.retries < kRetries;
            if (tooMany && busy > 1) limit = std::min(limit, busy - 1);
            if (tooMany && busy == 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the others' files
            if (tooMany || (slot.opened >= 0 && slot.read == static_cast<int>(kBuffer))) {
                if (!tooMany) slot.offset += kBuffer;
                Chain(ring.get(), index, slot);
                continue;
            }
            if (slot.opened >= 0 && slot.read >= 0) ++done;
            free.push_back(index);
            --busy;
        }
        io_uring_cq_advance(ring.get(), seen);
    }
    return done;
}

}  // namespace

std::string UringUnavailable() {
    Ring ring;
    if (!ring.ready()) return "io_uring_queue_init failed";
    if (io_uring_register_files_sparse(ring.get(), kSlots) != 0) return "no direct descriptors (kernel before 5.19)";
    return {};
}

std::size_t RunUringLoop(const std::string& root) {
    PathQueue queue;
    std::atomic<std::size_t> read{0};
    auto work = [&] { read += ReadOnRing(queue); };
    std::vector<std::thread> readers;
    for (unsigned t = 1; t < UsableThreads(); ++t) readers.emplace_back(work);
    ListTree(root, queue);
    work();
    for (std::thread& reader : readers) reader.join();
    return read;
}

}  // namespace bench
