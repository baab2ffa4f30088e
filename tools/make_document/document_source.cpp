/*
 * Builds a document file from source text in two stages: the parser fills plain data, and that
 * data is then copied into the records of a container and written out. The titles of the macros
 * are gathered from all roots first, because a page may bear the name of a macro in a later root.
 * The header and the root records must be complete before the file is written, and the roots'
 * texts follow them.
 */
#include "tools/make_document/document_source.h"

#include <algorithm>

#include "document/container/document_file.h"
#include "document/macros/macro_names.h"
#include "tools/make_document/source_parser.h"

namespace {

constexpr WindowFields kFirstWindow = {.left = 250,
                                       .top = 250,
                                       .width = 6000,
                                       .height = 6000,
                                       .style = kWindowVisible | kWindowMaximized,
                                       .restore_maximized = true};

std::vector<CString> MacroTitles(const SourceDocument& document) {
  std::vector<CString> titles;
  for (const SourceRoot& root : document.roots) {
    for (const SourcePage& page : root.pages) {
      if (page.fields.kind() == PageKind::Macro) titles.push_back(page.fields.title);
    }
  }
  return titles;
}

// Adds to the flags that the source has set, such as the one for a disabled page. A macro
// variable's name sets both flags, a macro's title just the one.
void MarkIfCaller(PageFields& page, std::span<const CString> macros) {
  if (page.kind() != PageKind::Text) return;
  if (FindMacroVariable(page.title)) page.flags |= kPageCallsMacro | kPageCallsVariable;
  if (std::ranges::any_of(macros, [&](const CString& macro) { return NamesMatch(macro, page.title); })) {
    page.flags |= kPageCallsMacro;
  }
}

void AddRoot(CDocumentFile& file, const SourceRoot& source, std::span<const CString> macros) {
  CRootRecord& root = file.AppendRoot();
  root.base_object = source.base_object;
  root.text_length = source.text.GetLength();
  for (const auto& [fields, range] : source.pages) {
    PageFields& page = root.CreatePage(root.page_count(), range);
    // Replaces all the fields, so what is worked out here has to be set after it.
    page = fields;
    page.fold_lines = kFoldLinesKnown;  // as a page that the editor makes
    // The first page is the root itself, whose title is the root's name and calls nothing.
    if (root.page_count() > 1) MarkIfCaller(page, macros);
  }
  WindowFields& window = root.AppendView();
  window = kFirstWindow;
}

}  // namespace

std::optional<SourceError> MakeDocument(std::string_view source, std::string_view path, std::string_view folder) {
  SourceDocument document;
  if (std::optional<SourceError> error = ParseSource(source, folder, document)) return error;

  CDocumentFile file;
  file.header() = document.header;
  file.header().creation_time = 0;  // shown as unknown; the clock would make every build differ
  const std::vector<CString> macros = MacroTitles(document);
  for (const SourceRoot& root : document.roots) AddRoot(file, root, macros);

  // The container stores the name without its folder, which it finds by the backslashes.
  std::string windows_path(path);
  std::ranges::replace(windows_path, '/', '\\');
  file.Create(windows_path);
  file.Write();
  // In the order in which AddRoot made the records, as each of those holds the length of its own
  // text.
  for (const SourceRoot& root : document.roots) file.WriteText(root.text.view());
  if (!file.Close()) return SourceError{0, CString("cannot write ") + path};
  return std::nullopt;
}
