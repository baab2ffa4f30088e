#include "shell/files/last_documents.h"

#include <vector>

#include "krel/core/assertion.h"
#include "shell/editor_registry.h"
#include "shell/main_window.h"

namespace {

constexpr char kModule[] = "main";

constexpr struct {
  WindowState state;
  std::string_view name;
  uint32_t style;
} kStates[] = {
    {WindowState::Maximized, "MAXIMIZED", kWindowMaximized},
    {WindowState::Minimized, "MINIMIZED", kWindowMinimized},
    {WindowState::Normal, "NORMAL", 0},
};

void AppendEntry(std::vector<CString>& entries, const CDocument& document) {
  const CPageView* view = ViewOf(document);
  if (!view || document.file_name().empty()) return;
  if (document.IsSingleSmallPage() && document.root(0).text_length == 0) return;
  for (const auto& [state, name, style] : kStates) {
    if ((view->style & style) != style) continue;
    entries.push_back(document.full_name() + ", " + name);
    return;
  }
}

}  // namespace

LastDocument LastDocument::Parse(std::string_view entry) {
  const size_t comma = entry.rfind(',');
  if (comma == std::string_view::npos) return {entry};
  for (const auto& [state, name, style] : kStates) {
    if (WithoutLeading(entry.substr(comma + 1), " \t") == name) return {entry.substr(0, comma), state};
  }
  return {entry.substr(0, comma)};
}

void StoreLastDocuments(const CDocumentList& documents) {
  std::vector<CString> entries;
  for (int index = documents.count() - 1; index >= 0; --index) {
    if (&documents[index] != documents.active()) AppendEntry(entries, documents[index]);
  }
  if (documents.active()) AppendEntry(entries, *documents.active());
  Assert(WriteEditorList(kFilesKey, 1, entries), kModule);
}

void ReopenLastDocuments() {
  const CFrozenWorkArea frozen(MainWindow().work_area());
  for (const CString& entry : ReadEditorList(kFilesKey, 1)) {
    const LastDocument last = LastDocument::Parse(entry);
    OpenAndCheckLinkedFiles(last.path, last.state);
  }
}
