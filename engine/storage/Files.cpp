/*
 * Reads and writes files through POSIX calls and turns failures into messages with the path and
 * the reason. WriteAllText builds the new contents in a temporary file, syncs it and renames it
 * over the target, then syncs the folder, sweeps old temporaries and notifies Storage.
 * WriteNewFile, AppendLine and MoveAside work on the final name directly. The sweep list, name
 * counter and crash limit are shared by the whole process.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>
#include <system_error>

#include "engine/storage/Storage.h"

namespace engine {
namespace {

// Only WriteAllText looks at this limit, and it stays in force until it is set again.
std::optional<size_t>& crashAfter() {
    static std::optional<size_t> bytes;
    return bytes;
}

// Reads errno, so it has to be called before a close or unlink can overwrite it.
FileResult Fail(const std::filesystem::path& path, std::string_view what) {
    return FileResult{false, path.string() + ": " + std::string(what) + ": " + std::strerror(errno)};
}

// Writes all of text to fd, retrying short writes; false on error.
bool WriteFully(int fd, std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the data: if 4 of 10 bytes are accepted, the next round
        // sends the other 6 from offset 4.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes a new or renamed directory entry durable, since fsync on the file alone need not cover its
// name. A bare file name has an empty parent path, which stands for the current folder.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // some file systems refuse to open folders; the rename stands anyway
    ::fsync(fd);
    ::close(fd);
}

void NotifyWritten(const std::filesystem::path& path) {
    if (Storage::onWritten) Storage::onWritten(path);
}

// Creates "<file>.tmp-<pid>-<n>" beside the file, exclusively: a name taken by anything (a link,
// a folder, a file left by a killed process) is skipped for the next. The descriptor, or -1
// with errno set and temp holding the last name tried.
int CreateTemporary(const std::filesystem::path& file, std::filesystem::path& temp) {
    // Keeps counting across calls, so with pid 4321 the first two names for save.json end in
    // .tmp-4321-0 and .tmp-4321-1.
    static unsigned counter = 0;
    constexpr int kTries = 100;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        temp = file;
        temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a taken name is worth another try; any other error goes straight back to the
        // caller.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A write killed before its rename leaves its temporary file behind. The first save of a file in
// this process removes those of processes that are gone; a live writer's, and anything that is
// not a plain file, are left alone.
void RemoveStaleTemporaries(const std::filesystem::path& file) {
    static std::vector<std::filesystem::path> swept;
    if (std::find(swept.begin(), swept.end(), file) != swept.end()) return;
    swept.push_back(file);
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // strtol stops at the next dash, so save.json.tmp-4321-0 gives 4321. A suffix without a
        // number gives 0 and is skipped below, because kill takes 0 and negative ids as process
        // groups.
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        std::error_code statError;
        if (pid <= 0 || pid == ::getpid() || !it->is_regular_file(statError) || it->is_symlink(statError)) continue;
        // Signal 0 sends nothing and just checks for the process. Only ESRCH proves it gone; EPERM
        // means it exists but may not be signalled.
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) std::filesystem::remove(it->path(), statError);
    }
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

FileText Files::Read(const std::filesystem::path& path, size_t maxBytes) {
    FileText out;
    auto fail = [&](FileText::Status status, std::string why) {
        out.status = status;
        out.text.clear();
        out.error = path.string() + ": " + std::move(why);
        return out;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(FileText::Status::Unreadable, std::string("cannot open for reading: ") + std::strerror(errno));
    struct stat info {};
    // Refuses by size before reading anything. Pipes and devices have no useful size, so the loop
    // below checks the limit as well. A file of exactly maxBytes passes.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return fail(FileText::Status::TooLarge,
                    std::to_string(info.st_size) + " bytes, more than " + std::to_string(maxBytes));
    }
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved because close may change errno.
            const int readError = errno;
            ::close(fd);
            return fail(FileText::Status::Unreadable, std::string("read failed: ") + std::strerror(readError));
        }
        if (out.text.size() + static_cast<size_t>(n) > maxBytes) {  // grew while being read
            ::close(fd);
            return fail(FileText::Status::TooLarge, "more than " + std::to_string(maxBytes) + " bytes");
        }
        out.text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

std::optional<std::string> Files::ReadAllText(const std::filesystem::path& path, std::string* error, size_t maxBytes) {
    FileText file = Read(path, maxBytes);
    if (!file) {
        if (error) *error = std::move(file.error);
        return std::nullopt;
    }
    return std::move(file.text);
}

FileResult Files::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path temp;
    const int fd = CreateTemporary(path, temp);
    if (fd < 0) return Fail(temp, "cannot create");
    // Leaves the temporary file in place and path untouched. No system call has failed here, so
    // errno is set to EIO to give Fail a reason.
    if (const std::optional<size_t> crash = crashAfter()) {
        WriteFully(fd, text.substr(0, std::min(*crash, text.size())));
        ::close(fd);
        errno = EIO;
        return Fail(path, "write interrupted (simulated crash)");
    }
    // The data must be on disk before the rename, or a power loss could leave the final name
    // pointing at incomplete contents.
    if (!WriteFully(fd, text) || ::fsync(fd) != 0) {
        const FileResult failed = Fail(temp, "cannot write");
        ::close(fd);
        ::unlink(temp.c_str());
        return failed;
    }
    if (::close(fd) != 0) {
        const FileResult failed = Fail(temp, "cannot close");
        ::unlink(temp.c_str());
        return failed;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const FileResult failed = Fail(path, "cannot replace");
        ::unlink(temp.c_str());
        return failed;
    }
    SyncFolder(path.parent_path());
    RemoveStaleTemporaries(path);
    NotifyWritten(path);
    return {};
}

FileResult Files::WriteNewFile(const std::filesystem::path& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(path, "cannot create");
    const bool written = WriteFully(fd, text) && ::fsync(fd) == 0;
    const FileResult failed = written ? FileResult{} : Fail(path, "cannot write");
    // close comes first in the test, so the descriptor is released even when the write failed. The
    // unlink removes what this call created, since O_EXCL refused any earlier file.
    if (::close(fd) != 0 || !written) {
        ::unlink(path.c_str());
        return written ? Fail(path, "cannot close") : failed;
    }
    SyncFolder(path.parent_path());
    NotifyWritten(path);
    return {};
}

FileResult Files::AppendLine(const std::filesystem::path& path, std::string_view line) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(path, "cannot open for appending");
    std::string withNewline(line);
    // Joined into one buffer so that the line and its newline normally go out in a single write,
    // which O_APPEND places at the end of the file.
    withNewline += '\n';
    const bool ok = WriteFully(fd, withNewline);
    const FileResult failed = ok ? FileResult{} : Fail(path, "cannot append");
    ::close(fd);
    if (ok) NotifyWritten(path);
    return failed;
}

FileResult Files::CreateDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return FileResult{false, path.string() + ": cannot create folder: " + ec.message()};
    if (!std::filesystem::is_directory(path, ec))
        return FileResult{false, path.string() + ": cannot create folder: a file is in the way"};
    return {};
}

FileResult Files::MoveAside(const std::filesystem::path& from, const std::filesystem::path& to) {
    // rename would silently replace an existing file, so this check has to come first.
    if (Exists(to)) return FileResult{false, to.string() + ": already exists"};
    if (::rename(from.c_str(), to.c_str()) != 0) return Fail(from, "cannot rename to " + to.filename().string());
    SyncFolder(to.parent_path());
    NotifyWritten(to);
    return {};
}

void Files::SetCrashAfterBytesForTesting(std::optional<size_t> bytes) { crashAfter() = bytes; }

}  // namespace engine
