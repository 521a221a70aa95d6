/*
 * Puts a policy for small private files on top of StoredFile: owner-only mode, a size limit and
 * log lines that carry the file name without its folder. StoredFile does the disk work and reports
 * errno values or a status, which the methods here turn into a bool, a CreateStatus or a
 * ReadStatus. Missing means that no content could be taken and the caller may try to create the
 * file, while Failed means that a file may be there but could not be read.
 */
#include "platform/SecureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Log.h"
#include "engine/settings/StoredFile.h"

namespace tovrin::platform {
namespace {

using engine::StoredFile;

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
// Keys and credentials are a few hundred bytes; anything this big is not ours.
constexpr std::size_t kMaxBytes = 1024 * 1024;

std::string Describe(const std::filesystem::path& path, std::string_view what, int err) {
    return "SecureFile: " + std::string(what) + " '" + path.filename().string() + "': " + StoredFile::ErrorText(err);
}

// Narrows the file just read, if it is still that same regular file.
void NarrowToOwner(const std::filesystem::path& path, const StoredFile::ReadResult& read) {
    // The name may have changed hands since the read. O_NOFOLLOW refuses a symbolic link,
    // O_NONBLOCK keeps open from waiting on a FIFO, and the device and inode must match those of
    // the file that was read. The mode is then changed through the descriptor, so a later swap of
    // the name cannot redirect it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_dev == read.device && info.st_ino == read.inode) {
        engine::Debug::LogWarning("SecureFile: '" + path.filename().string() +
                                  "' was readable by others; narrowed to owner only");
        ::fchmod(fd, kOwnerOnly);
    }
    ::close(fd);
}

}  // namespace

bool SecureFile::WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    // The error code overload keeps this from throwing. Its result is not looked at, because a
    // folder that is still missing makes the write below fail, and that is logged.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (const int err = StoredFile::WriteAtomically(path, bytes, kOwnerOnly); err != 0) {
        engine::Debug::LogError(Describe(path, "cannot write", err));
        return false;
    }
    return true;
}

SecureFile::CreateStatus SecureFile::CreateNew(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const int err = StoredFile::WriteAtomically(path, bytes, kOwnerOnly, true);
    if (err == 0) return CreateStatus::Created;
    // Not logged, since losing the race is an expected outcome that the caller settles, as
    // SecretKeysFile::Load does by reading the winner's file.
    if (err == EEXIST) return CreateStatus::Exists;
    engine::Debug::LogError(Describe(path, "cannot create", err));
    return CreateStatus::Failed;
}

SecureFile::ReadResult SecureFile::Read(const std::filesystem::path& path) {
    ReadResult result;
    auto read = StoredFile::Read(path, kMaxBytes);
    switch (read.status) {
        // An absent file is normal on a first launch, so the default result, Missing with no
        // bytes, goes back without a log line.
        case StoredFile::ReadStatus::Missing: return result;
        case StoredFile::ReadStatus::Failed:
            engine::Debug::LogError(Describe(path, "cannot read", read.error));
            result.status = ReadStatus::Failed;
            return result;
        case StoredFile::ReadStatus::NotRegular:
        case StoredFile::ReadStatus::TooLarge: {
            const std::string what = read.status == StoredFile::ReadStatus::NotRegular ? "is not a regular file"
                                                                                       : "is over 1 MB";
            const std::string name = "SecureFile: '" + path.filename().string() + "' " + what;
            if (const auto aside = StoredFile::SetAside(path)) {
                engine::Debug::LogWarning(name + "; moved aside to '" + aside->filename().string() + "'");
            } else {
                engine::Debug::LogError(name + "; it could not be moved aside, is left alone and not used");
            }
            // Still Missing, whether or not the move worked. If the object is still there, a later
            // CreateNew does not replace it.
            return result;
        }
        case StoredFile::ReadStatus::Ok: break;
    }
    // Tests the group and other bits: 0640 leaves 040 and is narrowed, 0600 leaves 0 and is not
    // touched.
    if ((read.mode & (S_IRWXG | S_IRWXO)) != 0) NarrowToOwner(path, read);
    result.status = ReadStatus::Ok;
    result.bytes = std::move(read.bytes);
    return result;
}

bool SecureFile::Remove(const std::filesystem::path& path) {
    // A file that is already gone counts as removed, so calling this twice is harmless.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        engine::Debug::LogError(Describe(path, "cannot remove", errno));
        return false;
    }
    // Syncing the folder makes the removal itself last through a crash; without it the old name
    // could come back.
    StoredFile::SyncFolder(path.parent_path());
    return true;
}

void SecureFile::KeepAside(const std::filesystem::path& path) {
    if (const auto aside = StoredFile::SetAside(path)) {
        engine::Debug::LogWarning("SecureFile: damaged '" + path.filename().string() + "' kept as '" +
                                  aside->filename().string() + "'");
        return;
    }
    engine::Debug::LogError("SecureFile: could not keep damaged '" + path.filename().string() + "' aside");
}

void SecureFile::RemoveStaleTemps(const std::filesystem::path& path) { StoredFile::RemoveStaleTemps(path); }

}  // namespace tovrin::platform
