#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/storage/Storage.h"

namespace engine {
namespace {

std::optional<size_t>& crashAfter() {
    static std::optional<size_t> bytes;
    return bytes;
}

FileResult Fail(const std::filesystem::path& path, std::string_view what) {
    return FileResult{false, path.string() + ": " + std::string(what) + ": " + std::strerror(errno)};
}

// Writes all of text to fd, retrying short writes; false on error.
bool WriteFully(int fd, std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // some file systems refuse to open folders; the rename stands anyway
    ::fsync(fd);
    ::close(fd);
}

void NotifyWritten(const std::filesystem::path& path) {
    if (Storage::onWritten) Storage::onWritten(path);
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::optional<std::string> Files::ReadAllText(const std::filesystem::path& path, std::string* error, size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path.string() + ": cannot open for reading";
        return std::nullopt;
    }
    std::error_code ec;
    if (const uintmax_t size = std::filesystem::file_size(path, ec); !ec && size > maxBytes) {
        if (error) *error = path.string() + ": " + std::to_string(size) + " bytes, more than " + std::to_string(maxBytes);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        if (error) *error = path.string() + ": read failed";
        return std::nullopt;
    }
    return std::move(text).str();
}

FileResult Files::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(temp, "cannot create");
    if (const std::optional<size_t> crash = crashAfter()) {
        WriteFully(fd, text.substr(0, std::min(*crash, text.size())));
        ::close(fd);
        errno = EIO;
        return Fail(path, "write interrupted (simulated crash)");
    }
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
    NotifyWritten(path);
    return {};
}

FileResult Files::AppendLine(const std::filesystem::path& path, std::string_view line) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(path, "cannot open for appending");
    std::string withNewline(line);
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
    if (Exists(to)) return FileResult{false, to.string() + ": already exists"};
    if (::rename(from.c_str(), to.c_str()) != 0) return Fail(from, "cannot rename to " + to.filename().string());
    SyncFolder(to.parent_path());
    NotifyWritten(to);
    return {};
}

void Files::SetCrashAfterBytesForTesting(std::optional<size_t> bytes) { crashAfter() = bytes; }

}  // namespace engine
