/*
 * Creates a randomly named folder in the system's temporary folder and works on the files in it.
 * The folder has two paths: native_ serves std::filesystem, while path_, with a drive and
 * backslashes, is what tests receive and what Read goes through. The methods are const because
 * they change the disk and not the object. On destruction the symbolic links go first, then files
 * are made writable, and then the whole tree is removed.
 */
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>

#include "krel/core/file_system.h"

namespace fs = std::filesystem;

CScratchFolder::CScratchFolder() {
  std::random_device random;
  // create_directory returns false for a folder that already exists, so the loop draws another
  // name until the folder is new.
  do {
    native_ = fs::temp_directory_path() / CString::Format("qv%06x", random() & 0xFFFFFF).str();
  } while (!fs::create_directory(native_));

  std::string path = native_.string() + '\\';
  std::ranges::replace(path, '/', '\\');
  // Where paths have no drive, "/tmp/qv12ab34" becomes "Z:\tmp\qv12ab34\".
  path_ = native_.has_root_name() ? path : "Z:" + path;
}

CScratchFolder::~CScratchFolder() {
  RemoveSymbolicLinks();
  std::error_code ignored;
  // Not a range: a link that leads nowhere may end the walk, which must not throw.
  for (fs::recursive_directory_iterator entry(native_, ignored), end; entry != end; entry.increment(ignored)) {
    // Windows does not delete a file that is read-only, as SetReadOnly may have left it.
    fs::permissions(*entry, fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(native_, ignored);
}

fs::path CScratchFolder::NativePath(std::string_view name) const {
  std::string generic(name);
  std::ranges::replace(generic, '\\', '/');
  return native_ / generic;
}

CString CScratchFolder::Write(std::string_view name, std::string_view contents) const {
  const fs::path file = NativePath(name);
  fs::create_directories(file.parent_path());
  // Flushing before the check brings out errors that would otherwise stay hidden in the buffer
  // until the stream closes.
  EXPECT_TRUE(std::ofstream(file, std::ios::binary).write(contents.data(), Length(contents)).flush()) << name;
  return Path(name);
}

// Not std::filesystem::copy, which on Windows copies files as text.
void CScratchFolder::CopyFilesOf(const fs::path& folder) const {
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ofstream copy(native_ / entry.path().filename(), std::ios::binary);
    EXPECT_TRUE(copy << std::ifstream(entry.path(), std::ios::binary).rdbuf()) << entry.path();
  }
}

CString CScratchFolder::Read(std::string_view name) const { return ReadWholeFile(Path(name)).value_or("(no file)"); }

std::vector<CString> CScratchFolder::Names() const {
  std::vector<CString> names;
  for (const auto& entry : fs::directory_iterator(native_)) names.emplace_back(entry.path().filename().string());
  std::ranges::sort(names);
  return names;
}

void CScratchFolder::MakeHardLink(std::string_view name, std::string_view target) const {
  std::error_code error;
  // The standard function takes the existing file first, the reverse of this method's order.
  fs::create_hard_link(NativePath(target), NativePath(name), error);
  EXPECT_FALSE(error) << name << ": " << error.message();
}

void CScratchFolder::SetReadOnly(std::string_view name, bool read_only) const {
  const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // This replaces all permissions, so clearing read_only gives write access back to the owner
  // alone.
  fs::permissions(NativePath(name), read_only ? readable : readable | fs::perms::owner_write);
}

void CScratchFolder::ShiftTime(std::string_view name, int seconds) const {
  const fs::path file = NativePath(name);
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(seconds));
}

fs::file_time_type CScratchFolder::Time(std::string_view name) const { return fs::last_write_time(NativePath(name)); }

// The steps begin at even seconds, and so they do on the clock of std::filesystem.
void CScratchFolder::SetTimeWithinStepOf(std::string_view name, fs::file_time_type time) const {
  using std::chrono::seconds;
  const auto second = std::chrono::floor<seconds>(time);
  // Rounds down to an even second; the double remainder also handles times before the epoch, where
  // -3 % 2 is -1 and the step becomes -4. A time of 7.5 s gives step 6, which is used as it is. A
  // time of exactly 6 s equals its step, so 7 is used to make the stamp differ.
  const auto step = second - seconds((second.time_since_epoch().count() % 2 + 2) % 2);
  fs::last_write_time(NativePath(name), step == time ? step + seconds(1) : step);
}
