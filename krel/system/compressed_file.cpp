#include "krel/system/compressed_file.h"

#include <cstdint>
#include <cstring>

#include "krel/core/file_name.h"
#include "krel/core/file_system.h"
#include "krel/win32.h"

namespace {

constexpr std::string_view kSignature = "SZDD\x88\xF0\x27\x33";
constexpr int kLastCharacterOffset = 9;  // the character that "_" replaced in the name; 0 when it was not kept
constexpr int kSizeOffset = 10;
constexpr int kHeaderSize = 14;
// A flag byte and eight references of two bytes give at most 8 * 18 bytes.
constexpr int kGreatestExpansion = 9;

// GetExpandedName would do this too, but not for a long path.
CString ExpandedName(CString name, char last_character) {
  if (!name.view().ends_with('_')) return name;
  name.Resize(name.GetLength() - 1);
  // The character comes from outside, and must not lead out of the folder.
  if (last_character > ' ' && !std::strchr("\\/:.", last_character)) return name + last_character;
  return name.view().ends_with('.') ? WithoutFileExtension(name) : name;
}

// Unpacks exactly `size` bytes. The file is opened here because LZOpenFile takes no long path, and it is read rather
// than copied because LZCopy takes a cut file for a short one.
std::optional<CString> Expand(const CString& path, int size) {
  const HFILE file = _lopen(path.c_str(), OF_READ | OF_SHARE_DENY_WRITE);
  if (file == HFILE_ERROR) return std::nullopt;
  const int expander = LZInit(file);
  if (expander < 0) {
    _lclose(file);
    return std::nullopt;
  }
  CString contents(size, '\0');
  const int expanded = size == 0 ? 0 : LZRead(expander, contents.data(), size);
  LZClose(expander);
  if (expanded != size) return std::nullopt;
  return contents;
}

}  // namespace

CString CompressedName(CString path) {
  constexpr int kFullExtension = 4;
  const int extension = FileExtensionOf(path).GetLength();
  if (extension == 0) path += '.';
  if (extension >= kFullExtension) path.Resize(path.GetLength() - 1);
  return path + '_';
}

std::optional<ExpandedFile> ReadExpandedFile(std::string_view path) {
  const CString stored_path = FileExists(path) ? CString(path) : CompressedName(path);
  std::optional<CString> stored = ReadWholeFile(stored_path);
  if (!stored) return std::nullopt;
  const bool cut_in_signature = stored_path.view().ends_with('_') && kSignature.starts_with(*stored);
  if (!stored->view().starts_with(kSignature) && !cut_in_signature) {
    return ExpandedFile{FileNameOf(path), std::move(*stored)};
  }
  if (stored->GetLength() < kHeaderSize) return std::nullopt;

  int32_t size = 0;
  std::memcpy(&size, stored->data() + kSizeOffset, sizeof size);
  if (size < 0 || size / kGreatestExpansion > stored->GetLength()) return std::nullopt;
  std::optional<CString> contents = Expand(stored_path, size);
  if (!contents) return std::nullopt;
  return ExpandedFile{ExpandedName(FileNameOf(path), (*stored)[kLastCharacterOffset]), std::move(*contents)};
}
