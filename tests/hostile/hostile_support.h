// Helpers of the hostile-input tests: a working directory with copies of the
// data files, a hang guard that ends the test program with a clear message
// when one step does not return, and the check of the texts a window shows.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace r717::test {

inline constexpr const char* kDataFiles[] = {"r717_ol.dat", "r717_ov.dat", "r717_l.dat", "r717_v.dat"};

inline QString SourceData(const char* name) {
    const char* root = std::getenv("R717_SOURCE_DIR");
    return QString::fromLocal8Bit(root ? root : ".") + "/data/" + name;
}

// A temporary working directory for the lifetime of the object, holding
// copies of the four data files and info.txt.
class DataDirectory {
public:
    DataDirectory() : saved_(QDir::currentPath()) {
        for (const char* name : kDataFiles) QFile::copy(SourceData(name), dir_.filePath(name));
        QFile::copy(SourceData("info.txt"), dir_.filePath("info.txt"));
        QDir::setCurrent(dir_.path());
    }
    ~DataDirectory() { QDir::setCurrent(saved_); }
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    QString Path(const char* name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString saved_;
};

// Ends the program with a message naming the step when a step runs longer
// than its limit, so that a hang fails at once instead of waiting for the
// test runner's timeout.
class HangGuard {
public:
    HangGuard() : thread_([this] { Watch(); }) {}
    ~HangGuard() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

    void Arm(std::string step, std::chrono::seconds limit) {
        {
            std::lock_guard lock(mutex_);
            step_ = std::move(step);
            deadline_ = std::chrono::steady_clock::now() + limit;
            armed_ = true;
        }
        wake_.notify_all();
    }
    void Disarm() {
        std::lock_guard lock(mutex_);
        armed_ = false;
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            if (!armed_) {
                wake_.wait(lock);
                continue;
            }
            if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ && !stop_ &&
                std::chrono::steady_clock::now() >= deadline_) {
                std::fprintf(stderr, "\nHANG: %s did not return in time; the test program ends here.\n",
                             step_.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::string step_;
    std::chrono::steady_clock::time_point deadline_;
    bool armed_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace r717::test
