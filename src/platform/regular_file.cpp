#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
// New files get the usual permissions, as the umask trims them.
int OpenNoWait(const char* path, int flags) {
  int fd;
  do fd = ::open(path, flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  while (fd < 0 && errno == EINTR);
  return fd;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = OpenNoWait(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}
}  // namespace

std::optional<TRegularFile> TRegularFile::Open(const std::filesystem::path& path) {
  const int fd = OpenNoWait(path.c_str(), O_RDONLY);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // A regular file never blocks; plain reads from here on.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return TRegularFile(fd, static_cast<uint64_t>(info.st_size));
}

TRegularFile::TRegularFile(TRegularFile&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }

TRegularFile::~TRegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::vector<uint8_t>> TRegularFile::ReadAt(uint64_t offset, size_t count) const {
  if (offset >= size_) return std::vector<uint8_t>{};
  // Never more than the file held when it was opened: the bound holds even
  // when the caller's count is generous.
  if (count > size_ - offset) count = static_cast<size_t>(size_ - offset);
  std::vector<uint8_t> bytes(count);
  size_t got = 0;
  while (got < count) {
    const ssize_t n = ::pread(fd_, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;  // the file shrank since it was opened
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

bool ReplaceFileDurably(const std::filesystem::path& target, const std::filesystem::path& temp,
                        const std::vector<uint8_t>& bytes) {
  const int fd = OpenNoWait(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself lives in the folder: without this a power cut may
  // still bring back the old name, or none.
  SyncFolder(target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path());
  return true;
}
