#pragma once
// What any reader of a share must do at least, timed beside the tool: one
// thread lists the tree and hands the paths of the reports (*.txt) on, a few
// hundred at a time, to the others, which open, read whole and close each.
// Written from the system's calls alone, sharing nothing with the tool.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace bench {

class PathQueue {
public:
    void Put(std::vector<std::string> paths);
    void Close();
    // False once the queue is closed and empty.
    bool Take(std::vector<std::string>& paths);

private:
    std::mutex lock_;
    std::condition_variable ready_;
    std::deque<std::vector<std::string>> batches_;
    bool closed_ = false;
};

// Lists the tree under root depth first, putting the reports' paths into
// the queue, then closes it.
void ListTree(const std::string& root, PathQueue& queue);

enum class Loop {
    List,         // the listing alone, no file touched
    ListStat,     // and the size and time of each file, as a cache would need
    SharedTable,  // reading, every thread in the process's one table of open files
    OwnTables,    // reading, each thread in a table of its own (unshare(CLONE_FILES))
};

// Runs the loop on as many threads as the calling process may use (its
// affinity mask); the number of files it handled.
std::size_t RunLoop(Loop loop, const std::string& root);

// The processors this process may run on.
unsigned UsableThreads();

}  // namespace bench
