#include "tests/support/odd_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <thread>

namespace testing_support {

bool MakeOddFile(OddFile kind, const std::string& path) {
    switch (kind) {
        case OddFile::Fifo:
            return ::mkfifo(path.c_str(), 0600) == 0;
        case OddFile::Folder:
            return std::filesystem::create_directory(path);
        case OddFile::Huge: {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd < 0) return false;
            const bool ok = ::ftruncate(fd, off_t{2} << 30) == 0;
            return ::close(fd) == 0 && ok;
        }
    }
    return false;
}

bool FinishesWithin(std::chrono::milliseconds limit, const std::function<void()>& work,
                    const std::vector<std::string>& fifos) {
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    std::thread runner(std::move(task));
    const bool inTime = done.wait_for(limit) == std::future_status::ready;
    std::vector<int> readers;
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        for (const std::string& fifo : fifos) {
            // Succeeds only while a reader has the FIFO open or is opening it.
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
            // A writer waiting on it goes on once a reader is there; the reader stays open and
            // takes what is written until the work ends, so that no write meets a closed pipe.
            if (readers.size() < fifos.size()) {
                const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (reader >= 0) readers.push_back(reader);
            }
        }
        char drain[4096];
        for (int reader : readers)
            while (::read(reader, drain, sizeof drain) > 0) {
            }
    }
    runner.join();
    for (int reader : readers) ::close(reader);
    done.get();
    return inTime;
}

}  // namespace testing_support
