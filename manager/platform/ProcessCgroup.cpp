// Control groups of started programs (see ProcessCgroup.h).
#include "platform/ProcessCgroup.h"

#include <atomic>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

std::atomic<bool> g_enabled{true};
std::atomic<unsigned> g_made{0};

// The control files are small; a list of members is at most this many bytes read.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// The whole of a small file, at most kMaxFileBytes; empty when it cannot be read.
std::string ReadSmall(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return {};
  // Read in pieces: the memory sampler reads cgroup.procs many times a second, and
  // most such files are a line or two.
  std::string text;
  char piece[4096];
  while (text.size() < kMaxFileBytes) {
    const ssize_t n = ::read(fd, piece, std::min(sizeof piece, kMaxFileBytes - text.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(piece, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

bool WriteSmall(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return ok;
}

// The positive whole numbers in text, in order (pids, counts); one of more digits than a
// pid has is read as a number of at least kMaxNumber.
constexpr long kMaxNumber = 100000000;

std::vector<pid_t> PositiveNumbersIn(const std::string& text) {
  std::vector<pid_t> pids;
  long value = 0;
  bool digits = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      if (value < kMaxNumber) value = value * 10 + (c - '0');  // longer ones stay large
      digits = true;
    } else {
      if (digits && value > 0) pids.push_back(static_cast<pid_t>(value));
      value = 0;
      digits = false;
    }
  }
  if (digits && value > 0) pids.push_back(static_cast<pid_t>(value));
  return pids;
}

// The folder of this process's own cgroup in the unified hierarchy; empty when there
// is none (no cgroup2 mount, or this process is not in it).
std::string OwnCgroupFolder() {
  std::string mount;
  std::string root;
  const std::string mounts = ReadSmall("/proc/self/mountinfo");
  std::size_t start = 0;
  while (start < mounts.size() && mount.empty()) {
    std::size_t end = mounts.find('\n', start);
    if (end == std::string::npos) end = mounts.size();
    const std::string line = mounts.substr(start, end - start);
    start = end + 1;
    const std::size_t dash = line.find(" - ");
    if (dash == std::string::npos || line.compare(dash + 3, 8, "cgroup2 ") != 0) continue;
    // Fields: id, parent, major:minor, root, mount point, ...
    std::vector<std::string> fields;
    for (std::size_t at = 0; at < dash && fields.size() < 5;) {
      const std::size_t space = line.find(' ', at);
      fields.push_back(line.substr(at, space - at));
      at = space == std::string::npos ? dash : space + 1;
    }
    // A mount point with a blank in it is written escaped: such a one is passed over.
    if (fields.size() == 5 && fields[4].find('\\') == std::string::npos) {
      root = fields[3];
      mount = fields[4];
    }
  }
  if (mount.empty()) return {};
  const std::string groups = ReadSmall("/proc/self/cgroup");
  const std::size_t at = groups.rfind("0::", 0) == 0 ? 0 : groups.find("\n0::");
  if (at == std::string::npos) return {};
  const std::size_t from = at == 0 ? 3 : at + 4;
  std::string path = groups.substr(from, groups.find('\n', from) - from);
  if (root != "/" && path.rfind(root, 0) == 0) path = path.substr(root.size());
  if (path.find("/..") != std::string::npos) return {};
  return path == "/" ? mount : mount + path;
}

// The folder of the cgroups of a manager that is gone: each is ended and removed, and
// the folder after them (what does not die in a short while is left for another time).
void RemoveLeftOver(const std::string& folder) {
  std::vector<std::string> children;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      if (entry->d_type == DT_DIR && entry->d_name[0] != '.') children.push_back(folder + "/" + entry->d_name);
    }
    ::closedir(dir);
  }
  for (const std::string& child : children) {
    if (!WriteSmall(child + "/cgroup.kill", "1")) {
      for (pid_t pid : PositiveNumbersIn(ReadSmall(child + "/cgroup.procs"))) ::kill(pid, SIGKILL);
    }
    for (int tries = 0; tries < 100 && ::rmdir(child.c_str()) != 0 && errno == EBUSY; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ::rmdir(folder.c_str());
}

// This manager's folder of cgroups: made on first use, removed at exit.
class ManagerFolder {
 public:
  ManagerFolder() {
    const std::string own = OwnCgroupFolder();
    if (own.empty()) return;
    // The pid namespace is part of the name: a pid says whether its manager lives only
    // within its own namespace.
    char ns[64] = {};
    if (::readlink("/proc/self/ns/pid", ns, sizeof ns - 1) <= 0) return;
    const std::string link = ns;  // "pid:[4026531836]"
    const std::size_t open = link.find('[');
    const std::size_t close = link.find(']');
    if (open == std::string::npos || close == std::string::npos || close <= open + 1) return;
    const std::string prefix = "tolvarine." + link.substr(open + 1, close - open - 1) + ".";
    if (DIR* dir = ::opendir(own.c_str())) {
      std::vector<std::string> leftOver;
      while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (entry->d_type != DT_DIR || name.rfind(prefix, 0) != 0) continue;
        const std::vector<pid_t> owner = PositiveNumbersIn(name.substr(prefix.size()));
        if (owner.size() == 1 && ::kill(owner[0], 0) != 0 && errno == ESRCH) leftOver.push_back(own + "/" + name);
      }
      ::closedir(dir);
      for (const std::string& folder : leftOver) RemoveLeftOver(folder);
    }
    const std::string path = own + "/" + prefix + std::to_string(::getpid());
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return;
    m_path = path;
    // The memory controller for the programs' cgroups: it must be on for the folder
    // (in the subtree_control of the cgroup above, which is left as the system set it:
    // a cgroup holding processes cannot turn it on, and the root's is the whole
    // system's) and is turned on in the folder for the programs' cgroups.
    if (ReadSmall(own + "/cgroup.subtree_control").find("memory") != std::string::npos)
      m_memory = WriteSmall(m_path + "/cgroup.subtree_control", "+memory");
  }
  ~ManagerFolder() {
    if (!m_path.empty()) ::rmdir(m_path.c_str());
  }

  const std::string& Path() const { return m_path; }
  bool Memory() const { return m_memory; }

 private:
  std::string m_path;
  bool m_memory = false;
};

const ManagerFolder& Folder() {
  static const ManagerFolder folder;
  return folder;
}

}  // namespace

void ProcessCgroup::SetEnabled(bool enabled) { g_enabled = enabled; }

std::unique_ptr<ProcessCgroup> ProcessCgroup::Create(long long memoryBytes) {
  if (!g_enabled) return nullptr;
  const ManagerFolder& folder = Folder();
  if (folder.Path().empty()) return nullptr;
  const std::string path = folder.Path() + "/p" + std::to_string(++g_made);
  if (::mkdir(path.c_str(), 0755) != 0) return nullptr;
  std::unique_ptr<ProcessCgroup> cgroup(new ProcessCgroup(path));
  cgroup->m_procs = ::open((path + "/cgroup.procs").c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (cgroup->m_procs < 0) return nullptr;
  if (memoryBytes > 0 && folder.Memory()) {
    // No swap beyond the limit, and the whole program ends together when it is over.
    cgroup->m_memoryEnforced = WriteSmall(path + "/memory.max", std::to_string(memoryBytes));
    WriteSmall(path + "/memory.swap.max", "0");
    WriteSmall(path + "/memory.oom.group", "1");
  }
  return cgroup;
}

ProcessCgroup::~ProcessCgroup() {
  if (m_procs >= 0) ::close(m_procs);
  ::rmdir(m_path.c_str());
}

void ProcessCgroup::Kill() const {
  if (WriteSmall(m_path + "/cgroup.kill", "1")) return;
  for (pid_t pid : Members()) ::kill(pid, SIGKILL);
}

std::vector<pid_t> ProcessCgroup::Members() const { return PositiveNumbersIn(ReadSmall(m_path + "/cgroup.procs")); }

bool ProcessCgroup::MemoryKilled() const {
  if (!m_memoryEnforced) return false;
  // "oom_kill N": the processes the kernel ended for the limit.
  const std::string events = "\n" + ReadSmall(m_path + "/memory.events");
  const std::size_t at = events.find("\noom_kill ");
  if (at == std::string::npos) return false;
  const std::size_t from = at + 10;
  return !PositiveNumbersIn(events.substr(from, events.find('\n', from) - from)).empty();
}
