// The file system, as far as the layers without windows need it. Paths are Windows paths on every platform: the POSIX
// implementation turns backslashes into slashes and takes every drive ("Z:\tmp\x") for the root of its one tree.
// To write a user's file, use CFileReplacement.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "krel/core/string.h"

struct FileInfo {
  CString name;  // without its folder
  int64_t size = 0;
  // The last write in local time: the DOS date in the high word, the DOS time (in steps of two seconds) in the low
  // one, so a later time is a greater number. 0 when the form cannot hold it, as before 1980.
  uint32_t time = 0;
  // The same in UTC, in steps of 100 ns since 1601, as finely as the file system keeps it.
  int64_t exact_time = 0;
  bool is_folder = false;
  bool read_only = false;
};

// The file or folder with exactly this path.
std::optional<FileInfo> GetFileInfo(std::string_view path);
bool FileExists(std::string_view path);    // false for a folder
bool FolderExists(std::string_view path);  // with or without a trailing backslash

// The files, not the folders, that match a path whose last part may hold "*" and "?". Case does not count there.
std::vector<FileInfo> FindFiles(std::string_view pattern);

// Ends in a backslash.
CString CurrentFolder();
bool SetCurrentFolder(std::string_view folder);

// The absolute form of a path, without "." and ".." parts. The file need not exist.
CString FullPathOf(std::string_view path);

// The number that the file system gives a file or a folder, which no other one has while it exists, whatever name it
// is reached by: through another drive that leads to the same folder, a symbolic link or another hard link.
struct FileNumber {
  uint64_t volume = 0;
  uint64_t file = 0;
  bool operator==(const FileNumber&) const = default;
};

// Of the file or folder at the path, or of the one that a link there leads to; nothing when there is none.
std::optional<FileNumber> GetFileNumber(std::string_view path);

// A path as the file system reads it: absolute, without "\\?\" in front, without "." and ".." parts, without the
// points and blanks that end its name, and without a trailing backslash unless it is a root.
CString WholePathOf(std::string_view path);

// Which file a path names. A file that exists is known by its number; one that does not, by the number of the deepest
// folder on its way that exists and the rest of its name; where not even the drive answers, by its whole name.
struct FileIdentity {
  CString whole_name;  // WholePathOf, in lower case
  std::optional<FileNumber> number;
  CString below;  // what follows that folder in the whole name; empty for a file that exists

  bool IsSameFileAs(const FileIdentity& other) const;
  // The same for a hash map: equal keys name one file, as long as no file comes, goes or is replaced meanwhile.
  std::string Key() const;
};

FileIdentity IdentityOf(std::string_view path);

// Whether two paths name one file, however they spell it: in another case, with another drive, a "\\?\" name, a
// short name, a symbolic link or another hard link. Two files with the same bytes are two files. An empty path names
// none.
bool IsSameFile(std::string_view a, std::string_view b);

// Makes one level. False when it exists already.
bool CreateFolder(std::string_view folder);
// Makes every missing level. True when the folder exists afterwards.
bool EnsureFolder(std::string_view folder);

bool RemoveFile(std::string_view path);
// Removes a file unless a program is using it. On every platform, a stream that created the file (FileMode::CreateNew)
// uses it for as long as it is open. A symbolic link is left, and so is the file that it leads to.
bool RemoveUnusedFile(std::string_view path);

// All bytes of a file; nothing when it cannot be opened or read to its end.
std::optional<CString> ReadWholeFile(std::string_view path);

enum class FileMode {
  Read,       // an existing file
  Update,     // an existing file, to read and write
  Create,     // an empty file in place of any that exists, to read and write
  CreateNew,  // the same, but fails when the name is taken; while open, the file may be moved but not removed
};

struct FileStreamCloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using FileStream = std::unique_ptr<std::FILE, FileStreamCloser>;

// A binary stream that child processes do not inherit; null when the file cannot be opened or is a folder.
FileStream OpenFileStream(std::string_view path, FileMode mode);

// The file that the stream is open on, as it stands now, wherever it has been moved to. Its name is left empty.
std::optional<FileInfo> GetOpenFileInfo(std::FILE* stream);

// Returns once everything written to the stream is on the disk.
[[nodiscard]] bool FlushToDisk(std::FILE* stream);

// A path of the file itself, where `path` may name a symbolic link to it. Only for system calls: its form may be odd.
CString FollowLinks(std::string_view path);

// Renames `source` to `target` in one step. A file that is replaced hands its attributes and permissions on to the new
// one. Fails, leaving the target as it was, when that is write-protected, a folder or (on Windows) open, when
// `last_look`, asked as the last step before the renaming, says no, or when a target that was missing at the start has
// come meanwhile.
[[nodiscard]] bool MoveFileOver(std::string_view source, std::string_view target,
                                const std::function<bool()>& last_look = {});

// Gives a file a second name, which must be free: both lead to the same bytes until one of them is renamed over or
// removed. False where the file system has no such names, and (on Windows) while another program holds the file in a
// way that would keep the second name from being removed.
[[nodiscard]] bool LinkFile(std::string_view file, std::string_view new_name);
