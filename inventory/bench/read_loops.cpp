/*
 * Walks a folder tree for report files and hands their paths in batches to threads that count,
 * stat or read them, depending on the loop chosen. The calling thread lists the tree while the
 * workers already drain the queue, then joins them in the work. Closing the queue after the last
 * batch is what lets every thread finish.
 */
#include "read_loops.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace bench {

void PathQueue::Put(std::vector<std::string> paths) {
    const std::lock_guard<std::mutex> hold(lock_);
    batches_.push_back(std::move(paths));
    ready_.notify_one();
}

void PathQueue::Close() {
    const std::lock_guard<std::mutex> hold(lock_);
    closed_ = true;
    ready_.notify_all();
}

// Closing does not discard batches: those still queued are handed out first, and false comes only
// once the queue is both closed and empty.
bool PathQueue::Take(std::vector<std::string>& paths) {
    std::unique_lock<std::mutex> hold(lock_);
    ready_.wait(hold, [&] { return closed_ || !batches_.empty(); });
    if (batches_.empty()) return false;
    paths = std::move(batches_.front());
    batches_.pop_front();
    return true;
}

namespace {

constexpr std::size_t kBatch = 512;

bool IsReport(const char* name) {
    const std::size_t length = std::strlen(name);
    // A bare ".txt" (length 4) is refused, "a.txt" (length 5) passes; the match is case-sensitive.
    return length > 4 && std::strcmp(name + length - 4, ".txt") == 0;
}

void ListFolder(const std::string& folder, std::vector<std::string>& batch, PathQueue& queue) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> subfolders;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (entry->d_type == DT_DIR) {
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) subfolders.push_back(folder + "/" + name);
            continue;
        }
        if (!IsReport(name)) continue;
        batch.push_back(folder + "/" + name);
        if (batch.size() == kBatch) {
            queue.Put(std::move(batch));
            // A moved-from vector has unspecified contents, so it is emptied before being filled
            // again.
            batch.clear();
        }
    }
    ::closedir(dir);
    // Descends only after closedir, so one directory is open at a time however deep the tree is.
    for (const std::string& subfolder : subfolders) ListFolder(subfolder, batch, queue);
}

// Open, read until a short read says the file is done, close: three calls
// for a report, the fewest that read a file whole.
bool ReadWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[64 * 1024];
    ssize_t got = 0;
    // A file of 150000 bytes gives reads of 65536, 65536 and 18928; one of exactly 65536 needs a
    // second read, which returns 0. An error, -1, also ends the loop.
    do {
        got = ::read(fd, buffer, sizeof buffer);
    } while (got == static_cast<ssize_t>(sizeof buffer));
    ::close(fd);
    return got >= 0;
}

bool Stat(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

}  // namespace

void ListTree(const std::string& root, PathQueue& queue) {
    std::vector<std::string> batch;
    ListFolder(root, batch, queue);
    queue.Put(std::move(batch));
    queue.Close();
}

unsigned UsableThreads() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 1;
    return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
}

std::size_t RunLoop(Loop loop, const std::string& root) {
    PathQueue queue;
    std::atomic<std::size_t> handled{0};
    auto work = [&] {
        // Gives this thread its own descriptor table, so its opens and closes don't contend with
        // the other threads'.
        if (loop == Loop::OwnTables) ::unshare(CLONE_FILES);
        std::size_t mine = 0;
        std::vector<std::string> paths;
        while (queue.Take(paths)) {
            for (const std::string& path : paths) {
                const bool done = loop == Loop::List ? true : loop == Loop::ListStat ? Stat(path) : ReadWhole(path);
                if (done) ++mine;
            }
        }
        handled += mine;
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the caller is the last worker: 4 usable CPUs start 3 threads, 1 starts
    // none.
    for (unsigned t = 1; t < UsableThreads(); ++t) workers.emplace_back(work);
    ListTree(root, queue);
    work();
    for (std::thread& worker : workers) worker.join();
    return handled;
}

}  // namespace bench
