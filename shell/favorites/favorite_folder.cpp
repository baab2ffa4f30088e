#include "shell/favorites/favorite_folder.h"

#include <utility>

#include "krel/core/file_name.h"
#include "krel/system/find_file.h"

namespace {

constexpr int kExtensionLength = Length(".lnk");

bool IsShownFolder(std::string_view name) {
  return name != "." && name != ".." && !EqualsNoCase(name, "Imported bookmarks");
}

std::string_view WithoutExtension(std::string_view name) {
  return Length(name) > kExtensionLength ? name.substr(0, name.size() - kExtensionLength) : name;
}

}  // namespace

CFavoriteFolder::CFavoriteFolder(std::string_view path, std::string_view name)
    : path_(WithTrailingBackslash(path)), name_(name) {
  ScanFolder();
}

void CFavoriteFolder::ScanFolder() {
  CSortedStringList folders;
  CFindFile entry;
  for (bool found = entry.First(path_ + "*.*"); found; found = entry.Next()) {
    if (entry.is_folder()) {
      if (IsShownFolder(entry.name())) folders.AddSorted(entry.name());
    } else if (entry.attributes() & (CFindFile::kNormal | CFindFile::kArchive)) {
      files_.AddSorted(entry.name());
    }
  }
  for (int i = 0; i < folders.Count(); ++i) {
    CFavoriteFolder child(path_ + folders.GetString(i), folders.GetString(i));
    if (child.files_.Count() > 0) children_.push_back(std::move(child));
  }
}

void CFavoriteFolder::FillMenu(CMenu& menu, int& next_id) const {
  for (const CFavoriteFolder& child : children_) {
    CMenu* submenu = menu.AppendSubmenu(LiteralMenuText(child.name_));
    if (!submenu) return;
    child.FillMenu(*submenu, next_id);
  }
  for (int i = 0; i < files_.Count(); ++i) {
    menu.AppendItem(LiteralMenuText(WithoutExtension(files_.GetString(i))), next_id++);
  }
}

CString CFavoriteFolder::FindItemPath(int& index) const {
  for (const CFavoriteFolder& child : children_) {
    if (CString path = child.FindItemPath(index); !path.empty()) return path;
  }
  if (const auto name = files_.Get(index)) return path_ + *name;
  index -= files_.Count();
  return {};
}
