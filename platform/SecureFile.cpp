#include "platform/SecureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace tovrin::platform {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr int kMaxDamagedCopies = 100;

std::string Describe(const std::filesystem::path& path, std::string_view what) {
    return "SecureFile: " + std::string(what) + " '" + path.filename().string() + "': " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::filesystem::path TempPath(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    return tmp;
}

}  // namespace

bool SecureFile::WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path tmp = TempPath(path);
    // A leftover temporary may carry wider permissions; O_EXCL makes sure ours is new.
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) {
        engine::Debug::LogError(Describe(tmp, "cannot create"));
        return false;
    }
    // The umask may have removed owner bits; 0600 exactly is what the file needs.
    bool ok = ::fchmod(fd, kOwnerOnly) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) engine::Debug::LogError(Describe(tmp, "cannot write"));
    if (::close(fd) != 0 && ok) {
        engine::Debug::LogError(Describe(tmp, "cannot close"));
        ok = false;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        engine::Debug::LogError(Describe(path, "cannot replace"));
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (!SyncFolder(path.parent_path())) engine::Debug::LogWarning(Describe(path, "cannot sync the folder of"));
    return true;
}

SecureFile::ReadResult SecureFile::Read(const std::filesystem::path& path) {
    ReadResult result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return result;
        engine::Debug::LogError(Describe(path, "cannot open"));
        result.status = ReadStatus::Failed;
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        engine::Debug::LogWarning("SecureFile: '" + path.filename().string() +
                                  "' was readable by others; narrowed to owner only");
        ::fchmod(fd, kOwnerOnly);
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            engine::Debug::LogError(Describe(path, "cannot read"));
            ::close(fd);
            result.status = ReadStatus::Failed;
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.status = ReadStatus::Ok;
    return result;
}

bool SecureFile::Remove(const std::filesystem::path& path) {
    ::unlink(TempPath(path).c_str());
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        engine::Debug::LogError(Describe(path, "cannot remove"));
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

void SecureFile::KeepAside(const std::filesystem::path& path) {
    std::error_code ec;
    for (int i = 0; i < kMaxDamagedCopies; ++i) {
        std::filesystem::path aside = path;
        aside += i == 0 ? std::string(".damaged") : ".damaged." + std::to_string(i);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(path, aside, ec);
        if (!ec) {
            engine::Debug::LogWarning("SecureFile: damaged '" + path.filename().string() + "' kept as '" +
                                      aside.filename().string() + "'");
            return;
        }
        break;
    }
    engine::Debug::LogError("SecureFile: could not keep damaged '" + path.filename().string() + "' aside");
}

}  // namespace tovrin::platform
