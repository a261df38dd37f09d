/*
 * Reads whole files into strings and replaces files by way of a temp file and a rename.
 * WriteTextFileAtomic holds one process-wide mutex while a short-lived AtomicWrite walks the
 * WriteStep values in enum order, each step relying on what the one before it left: an open temp,
 * a filled stream, synced bytes, a renamed file. A step that fails ends the walk with a log line
 * and a higher failure count. The test fault plan is set and consulted under the same mutex.
 */
#include "engine/storage/FileIO.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <memory>
#include <mutex>

namespace engine {
namespace {

std::mutex g_writeMutex;  // one temp name per target: writes of one process take turns
// Guarded by g_writeMutex. A plan stays in force for every later write until
// SetWriteFaultForTesting replaces or clears it.
std::optional<WriteFaultPlan> g_fault;
// Atomic so that FailedWriteCount need not wait for a write that holds the mutex through a slow
// sync.
std::atomic<std::uint64_t> g_failedWrites{0};

std::string ErrorText(int error) { return std::generic_category().message(error); }

std::string Describe(const std::filesystem::path& path, int error) { return path.string() + ": " + ErrorText(error); }

// Closes the descriptor on every return path. A negative fd is skipped, so the result of a failed
// open can be wrapped directly.
struct FdCloser {
    int fd = -1;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

// Drops the result of fclose, so the path that must know whether closing worked goes through
// CloseTemp instead.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// One write in progress: performs the steps in order and undoes what it can
// when one of them fails.
class AtomicWrite {
public:
    // Keeps a reference to the target and a view of the text, so both must outlive this object.
    AtomicWrite(const std::filesystem::path& target, std::string_view text)
        : target_(target), temp_(AtomicWriteTempPath(target)), text_(text) {}

    bool Run() {
        for (int i = 0; i < kWriteStepCount; ++i) {
            const auto step = static_cast<WriteStep>(i);
            // Cleared so that a step failing without setting errno is reported as EIO below, not
            // with a stale code from an earlier call.
            errno = 0;
            bool ok = false;
            if (Planned(step, WriteFault::Fail))
                errno = EIO;
            else
                ok = Perform(step);
            if (!ok) {
                // Copied before logging and clean-up, whose own system calls may change errno.
                const int error = errno ? errno : EIO;
                Log::Error("storage: cannot write " + target_.string() + " (" + WriteStepName(step) +
                           " failed: " + ErrorText(error) + ")");
                // Up to the rename the target is untouched; drop the temp so nothing half-done lingers.
                if (step <= WriteStep::Rename) Discard();
                // A failed folder sync counts too, although the new text is already in place by
                // then.
                g_failedWrites.fetch_add(1, std::memory_order_relaxed);
                return false;
            }
            if (Planned(step, WriteFault::Crash)) {
                // Stop dead: no clean-up, as if the process had been killed here.
                Log::Debug(std::string("storage: simulated crash after ") + WriteStepName(step));
                return false;
            }
        }
        return true;
    }

private:
    static bool Planned(WriteStep step, WriteFault fault) {
        return g_fault && g_fault->step == step && g_fault->fault == fault;
    }

    bool Perform(WriteStep step) {
        switch (step) {
            case WriteStep::CreateTemp: return CreateTemp();
            // Empty text passes, since 0 items written equals size 0, and gives an empty file.
            case WriteStep::Write: return std::fwrite(text_.data(), 1, text_.size(), file_.get()) == text_.size();
            // Must come before the sync: fsync covers what has reached the kernel, not bytes still
            // in the stdio buffer.
            case WriteStep::Flush: return std::fflush(file_.get()) == 0;
            // Closing belongs here: on some file systems close is where a late write error shows.
            case WriteStep::Sync: return ::fsync(::fileno(file_.get())) == 0 && CloseTemp();
            // The temp sits in the target's own folder, so this stays on one file system and swaps
            // the name in a single step.
            case WriteStep::Rename: return ::rename(temp_.c_str(), target_.c_str()) == 0;
            case WriteStep::SyncFolder: return SyncFolder();
        }
        return false;
    }

    bool CreateTemp() {
        // A leftover temp from a crash may be half written or read-only: start over.
        if (::unlink(temp_.c_str()) != 0 && errno != ENOENT) return false;
        // O_EXCL makes the open fail if something has taken the name again since the unlink. The
        // umask narrows mode 0666.
        const int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        file_.reset(::fdopen(fd, "wb"));
        if (!file_) {
            // A failed fdopen leaves the descriptor ours to close, and close may overwrite the
            // errno that Run reports.
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        return true;
    }

    // Releases the pointer first because fclose ends the stream even when it reports an error; a
    // second close by the deleter would be invalid.
    bool CloseTemp() { return std::fclose(file_.release()) == 0; }

    bool SyncFolder() {
        std::filesystem::path folder = target_.parent_path();
        // A bare name such as "prefs.json" has an empty parent path, which open would reject.
        if (folder.empty()) folder = ".";
        FdCloser dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        return dir.fd >= 0 && ::fsync(dir.fd) == 0;
    }

    void Discard() {
        file_.reset();
        ::unlink(temp_.c_str());
    }

    const std::filesystem::path& target_;
    std::filesystem::path temp_;
    std::string_view text_;
    std::unique_ptr<std::FILE, FileCloser> file_;
};

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    // Non-blocking so that a pipe or device in the file's place cannot hang us; it is refused below.
    FdCloser file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) {
        // Both codes mean there is no such file: ENOTDIR says that a parent in the path is not a
        // folder.
        if (errno != ENOENT && errno != ENOTDIR) Log::Warning("storage: cannot open " + Describe(path, errno));
        return std::nullopt;
    }
    struct stat info {};
    // Checks the opened descriptor, not the path, so the file examined is the one read even if the
    // path is replaced meanwhile.
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Warning("storage: not a readable file: " + path.string());
        return std::nullopt;
    }
    std::string text;
    // The size is just a hint for the allocation; the loop reads until end of file, so a file that
    // grows or shrinks meanwhile is handled.
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            // A signal arrived before any data did; nothing was consumed, so the read is repeated.
            if (errno == EINTR) continue;
            Log::Warning("storage: cannot read " + Describe(path, errno));
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text) {
    // Refused before the lock and the step loop, so it does not raise FailedWriteCount. A path
    // such as "saves/" has no file name.
    if (path.empty() || !path.has_filename()) {
        Log::Error("storage: cannot write a file without a name");
        return false;
    }
    std::lock_guard lock(g_writeMutex);
    return AtomicWrite(path, text).Run();
}

std::uint64_t FailedWriteCount() { return g_failedWrites.load(std::memory_order_relaxed); }

// Appends to the full name, keeping the extension: "prefs.json" becomes "prefs.json.tmp".
std::filesystem::path AtomicWriteTempPath(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

const char* WriteStepName(WriteStep step) {
    switch (step) {
        case WriteStep::CreateTemp: return "create temp";
        case WriteStep::Write: return "write";
        case WriteStep::Flush: return "flush";
        case WriteStep::Sync: return "sync";
        case WriteStep::Rename: return "rename";
        case WriteStep::SyncFolder: return "sync folder";
    }
    return "?";
}

void SetWriteFaultForTesting(std::optional<WriteFaultPlan> plan) {
    // Waits for a write in progress, so the plan cannot change between two of its steps.
    std::lock_guard lock(g_writeMutex);
    g_fault = plan;
}

}  // namespace engine
