#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The outcome of a file operation: ok, or a message naming the file and what failed.
struct FileResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

// A whole file's text, or why it is missing: Status::Read when it was read.
struct FileText {
    enum class Status { Read, Unreadable, TooLarge };
    Status status = Status::Read;
    std::string text;
    std::string error;  // names the file and the reason
    explicit operator bool() const { return status == Status::Read; }
};

// Whole-file helpers. None of them throws; failures come back as results.
class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    // The whole file, or nothing when it is missing, unreadable or larger than maxBytes (error
    // says why; a file that is too large is not read at all).
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::string* error = nullptr,
                                                  size_t maxBytes = SIZE_MAX);
    // The same, telling a file that could not be read (permissions, a folder, an I/O error) from
    // one that was read but is too large.
    static FileText Read(const std::filesystem::path& path, size_t maxBytes = SIZE_MAX);
    // Replaces the file atomically: the text goes to a temporary file in the same folder, is
    // flushed to disk, renamed over the old file, and the folder is flushed. A crash at any
    // moment leaves either the old or the new file, never a torn one. The temporary file is
    // created fresh under a name of its own (never opened through a link or an old file), so
    // nothing left at a temporary name, and no link there, stands in the way.
    static FileResult WriteAllText(const std::filesystem::path& path, std::string_view text);
    // Writes a new file durably; fails, replacing nothing, when something already has that name.
    static FileResult WriteNewFile(const std::filesystem::path& path, std::string_view text);
    // Appends one line (a newline is added) and flushes it; for logs that only grow.
    static FileResult AppendLine(const std::filesystem::path& path, std::string_view line);
    // Creates the folder and its parents; ok when it already exists.
    static FileResult CreateDirectory(const std::filesystem::path& path);
    // Renames, replacing nothing: fails when `to` exists.
    static FileResult MoveAside(const std::filesystem::path& from, const std::filesystem::path& to);

    // Fault injection for tests: the next atomic writes stop after this many bytes of the
    // temporary file, as if the process died there (the temporary file is left behind and
    // the write reports failure). Nothing: writes complete.
    static void SetCrashAfterBytesForTesting(std::optional<size_t> bytes);
};

}  // namespace engine
