#include "shell/files/recent_files.h"

#include <algorithm>
#include <vector>

#include "krel/windows/menu.h"
#include "language/language.h"
#include "shell/commands.h"
#include "shell/editor_registry.h"
#include "shell/files/open_document.h"

namespace {

constexpr int kMaxListed = kCommandLastRecentFile - kCommandFirstRecentFile + 1;

std::vector<CString> ReadHistory() { return ReadEditorList(kHistoryKey, 0); }

}  // namespace

void AddToHistory(const CString& path) {
  std::vector<CString> entries = ReadHistory();
  const int limit = std::max(Language().Integer("File", "HistoryCount"), 1);
  entries.insert(entries.begin(), path);
  // Entries beyond a limit that was lowered stay where they are.
  if (std::ssize(entries) > limit) entries.erase(entries.begin() + limit);
  WriteEditorList(kHistoryKey, 0, entries);
}

CString GetHistoryEntry(int index) { return ReadEditorValue(kHistoryKey, CString::Format("%d", index)); }

void HistoryMenu(HMENU menu) {
  const std::vector<CString> entries = ReadHistory();
  if (!entries.empty()) AppendMenuA(menu, MF_SEPARATOR, kCommandRecentFilesSeparator, nullptr);
  for (int index = 0; index < std::min<int>(std::ssize(entries), kMaxListed); ++index) {
    const CString text = CString::Format("&%d ", index + 1) + LiteralMenuText(entries[index]);
    AppendMenuA(menu, MF_STRING, kCommandFirstRecentFile + index, text.c_str());
  }
}

void OpenHistoryItem(int command) {
  const CString path = GetHistoryEntry(command - kCommandFirstRecentFile);
  if (!path.empty()) OpenAndCheckLinkedFiles(path);
}
