/*
 * Puts new content in place by filling a uniquely named temporary beside the target, syncing it,
 * renaming it and then syncing the folder, so the target's name shows either the old file or the
 * whole new one. Temp carries the file through those steps in that order, and its destructor
 * removes whatever was not moved. Failures travel as errno values, with 0 for success. The
 * remaining functions move files aside without replacing others and sweep up leftover temporaries,
 * which they recognise by the same infix that named them.
 */
#include "engine/settings/StoredFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct StoredFileTuning {
    const char* tempInfix = ".tmp";
    // Names already taken (by a planted file or a very unlucky draw) are skipped this many times.
    int tempNameTries = 16;
    // .damaged, .damaged.1 ... .damaged.N; past that the file stays where it is.
    int maxAsideCopies = 1000;
};
constexpr StoredFileTuning kTuning{};

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    auto name = path.native();
    name += suffix;
    return name;
}

// 16 hex digits of 4 bits each use up exactly the 64 bits of one draw.
constexpr std::size_t kRandomDigits = 16;

// ".<16 random hex digits>" after the infix.
std::array<char, kRandomDigits + 1> RandomSuffix() {
    // Each thread seeds its own generator on first use, so drawing a name needs no lock. The
    // process id goes into the upper half, which the device's 32-bit value leaves at zero.
    static thread_local std::mt19937_64 generator{std::random_device{}() ^
                                                  (static_cast<std::uint64_t>(::getpid()) << 32)};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::uint64_t bits = generator();
    // 17 characters with no terminating zero, so callers must pass the size along.
    std::array<char, kRandomDigits + 1> out{};
    out[0] = '.';
    for (std::size_t i = 1; i < out.size(); ++i) {
        out[i] = kDigits[bits & 0xf];
        bits >>= 4;
    }
    return out;
}

// rename that never replaces: renameat2 where the file system has it, else link and unlink
// (regular files) or a check just before the rename (anything else).
int RenameNoReplace(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    // These two errors mean the call or its flag is not supported here; any other, EEXIST
    // included, is already the answer.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    struct stat info {};
    if (::lstat(from, &info) != 0) return errno;
    if (S_ISREG(info.st_mode)) {
        // link fails with EEXIST when the name is taken, so checking and claiming are one step.
        // Until the unlink below, both names lead to the same file.
        if (::link(from, to) != 0) return errno;
        ::unlink(from);
        return 0;
    }
    // lstat rather than stat, so even a symlink that leads nowhere counts as a taken name.
    if (::lstat(to, &info) == 0) return EEXIST;
    return ::rename(from, to) == 0 ? 0 : errno;
}

}  // namespace

std::string StoredFile::ErrorText(int error) { return std::generic_category().message(error); }

bool StoredFile::Name::Assign(std::string_view a, std::string_view b, std::string_view c) {
    // The >= keeps one byte for the terminating zero: with room for 4096 bytes, 4095 characters
    // fit and 4096 do not.
    if (a.size() + b.size() + c.size() >= bytes_.size()) {
        clear();
        return false;
    }
    char* at = bytes_.data();
    at += a.copy(at, a.size());
    at += b.copy(at, b.size());
    at += c.copy(at, c.size());
    *at = '\0';
    length_ = static_cast<std::size_t>(at - bytes_.data());
    return true;
}

bool StoredFile::TempName(const fs::path& target, Name& out) {
    const auto random = RandomSuffix();
    if (out.Assign(target.native(), kTuning.tempInfix, std::string_view(random.data(), random.size()))) return true;
    errno = ENAMETOOLONG;
    return false;
}

fs::path StoredFile::TempName(const fs::path& target) {
    Name name;
    if (!TempName(target, name)) {
        // A name too long for the fixed room is still returned, built on the heap with a fresh
        // draw.
        const auto random = RandomSuffix();
        return WithSuffix(target, std::string(kTuning.tempInfix) + std::string(random.data(), random.size()));
    }
    return fs::path(name.view());
}

// Ends either open, with the name and descriptor set, or with an empty name, no descriptor and the
// reason in error_. Only a name already taken leads to another draw; other errors would just
// repeat.
StoredFile::Temp::Temp(const fs::path& target, mode_t mode) {
    for (int attempt = 0; attempt < kTuning.tempNameTries; ++attempt) {
        if (!TempName(target, path_)) {
            error_ = ENAMETOOLONG;
            break;
        }
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            // The umask may have taken bits the file needs, or left bits it must not have.
            ::fchmod(fd_, mode);
            // A rename keeps device and inode, so these still identify the file once it has its
            // final name.
            struct stat info {};
            if (::fstat(fd_, &info) == 0) {
                device_ = info.st_dev;
                inode_ = info.st_ino;
            }
            return;
        }
        error_ = errno;
        if (error_ != EEXIST) break;
    }
    // After EEXIST the name belongs to another file; clearing it keeps the destructor from
    // unlinking that one.
    path_.clear();
}

StoredFile::Temp::~Temp() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
}

bool StoredFile::Temp::WriteSyncedAndClose(std::string_view bytes) {
    if (fd_ < 0) return false;
    // write may take only part: if 4 of 10 bytes go out, the next turn sends the other 6. An
    // interrupted call wrote nothing and is simply repeated.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // The content must reach the disk before the rename, or a power cut could leave the final name
    // on an incomplete file.
    if (::fsync(fd_) != 0) {
        error_ = errno;
        return false;
    }
    // Forgotten before closing, so the destructor cannot close the same number again after it may
    // have been given to another file.
    const int fd = fd_;
    fd_ = -1;
    // close() can report a late write error (NFS, full disk).
    if (::close(fd) != 0) {
        error_ = errno;
        return false;
    }
    return true;
}

int StoredFile::Temp::MoveTo(const fs::path& target, bool noReplace) {
    // A temporary that was never made reports why; one already moved has no error left and gives
    // EBADF.
    if (path_.empty()) return error_ ? error_ : EBADF;
    const int err = noReplace ? RenameNoReplace(path_.c_str(), target.c_str())
                              : (::rename(path_.c_str(), target.c_str()) == 0 ? 0 : errno);
    // The name now belongs to the target, so the destructor has nothing to remove.
    if (err == 0) path_.clear();
    // On failure the destructor removes the temporary.
    error_ = err;
    return err;
}

int StoredFile::WriteAtomically(const fs::path& path, std::string_view bytes, mode_t mode, bool noReplace) {
    Temp temp(path, mode);
    // EIO stands in when no errno was recorded, so a failure can never come back as 0.
    if (!temp.IsOpen()) return temp.Error() ? temp.Error() : EIO;
    if (!temp.WriteSyncedAndClose(bytes)) return temp.Error() ? temp.Error() : EIO;
    if (const int err = temp.MoveTo(path, noReplace); err != 0) return err;
    SyncFolder(path.parent_path());
    return 0;
}

std::optional<fs::path> StoredFile::SetAside(const fs::path& path, std::string_view suffix) {
    for (int n = 0; n <= kTuning.maxAsideCopies; ++n) {
        const auto candidate =
            WithSuffix(path, std::string(suffix) + (n == 0 ? std::string() : "." + std::to_string(n)));
        const int err = RenameNoReplace(path.c_str(), candidate.c_str());
        if (err == 0) {
            SyncFolder(path.parent_path());
            return candidate;
        }
        // Both errors mean the candidate is taken (ENOTEMPTY by a folder with content), so the
        // next number is tried. With any other error a new name would not help.
        if (err != EEXIST && err != ENOTEMPTY) return std::nullopt;
    }
    return std::nullopt;
}

void StoredFile::RemoveStaleTemps(const fs::path& path) {
    // A bare file name has an empty parent, which opendir would reject.
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const std::string prefix = path.filename().string() + kTuning.tempInfix;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) != prefix) continue;
        // After the prefix the name must end or go on with a dot: settings.json.tmp and
        // settings.json.tmp.1a go, settings.json.tmpl stays.
        if (name.size() != prefix.size() && name[prefix.size()] != '.') continue;
        // unlink takes a planted symlink itself, never its target; folders are left alone.
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

void StoredFile::RemoveStaleTempsOfCopies(const fs::path& path) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const std::string prefix = path.filename().string() + ".";
    const std::string_view infix = kTuning.tempInfix;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) != prefix) continue;
        // <path>.<copy>.tmp or <path>.<copy>.tmp.<random>, with a copy name of at least one letter
        const auto at = name.rfind(infix);
        // For settings.json.damaged.tmp.0a1b the prefix is 14 long and the last infix starts at
        // 21, so it matches. In settings.json.tmp.0a1b it starts at 13, which leaves that name to
        // RemoveStaleTemps.
        if (at == std::string_view::npos || at <= prefix.size() || name[at - 1] == '.') continue;
        const std::string_view rest = name.substr(at + infix.size());
        // At most one dotted part may follow the infix, so settings.json.damaged.tmp.a.b stays.
        if (!rest.empty() && (rest[0] != '.' || rest.find('.', 1) != std::string_view::npos)) continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

bool StoredFile::SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // EINVAL and ENOTSUP mean this file system cannot sync a folder, which counts as success.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return ok;
}

}  // namespace engine
