/*
 * Fills the dialog from the document's header and from counts gathered over its pages, and writes
 * the editable fields back on OK. Loading and storing walk the same table of controls and header
 * members, so one new row there serves both ways.
 */
#include "shell/dialogs/outline/summary_dialog.h"

#include <ctime>
#include <utility>

#include "document/document.h"
#include "resources/editor/dialogs/summary_ids.h"

namespace {

constexpr int kMaxFieldLength = 255;

constexpr std::pair<int, CString CDocumentHeader::*> kFields[] = {
    {IDC_SUMMARY_TITLE, &CDocumentHeader::title},
    {IDC_SUMMARY_SUBJECT, &CDocumentHeader::subject},
    {IDC_SUMMARY_AUTHOR, &CDocumentHeader::author},
    {IDC_SUMMARY_KEYWORDS, &CDocumentHeader::keywords},
};

// Zero and kNever stand for no date and give "?", as does a time that cannot be converted. The
// month counts from 0 and the year from 1900, so tm_mon 0 and tm_year 100 print as 01 and 2000.
CString FormatTimeStamp(uint32_t header_time) {
  const __time64_t time = header_time;
  const std::tm* local = header_time == 0 || header_time == kNever ? nullptr : _localtime64(&time);
  if (!local) return "?";
  return CString::Format("%02i/%02i/%04i  (%02i:%02i)", local->tm_mday, local->tm_mon + 1, local->tm_year + 1900,
                         local->tm_hour, local->tm_min);
}

}  // namespace

CSummaryDialog::CSummaryDialog(CWindow* owner, CDocument& document)
    : CAppDialog(owner, IDD_SUMMARY), document_(document) {}

bool CSummaryDialog::OnInitDialog() {
  const CDocumentHeader& header = document_.header();
  SetItemText(IDC_SUMMARY_FILE_NAME, header.file_name);
  SetItemText(IDC_SUMMARY_FOLDER, document_.folder());
  for (const auto& [id, field] : kFields) SetEditText(id, header.*field, kMaxFieldLength);
  SetItemText(IDC_SUMMARY_CREATED, FormatTimeStamp(header.creation_time));
  SetItemText(IDC_SUMMARY_SAVED, FormatTimeStamp(header.save_time));
  SetItemText(IDC_SUMMARY_PRINTED, FormatTimeStamp(header.print_time));
  ShowCounts();
  SelectEditText(IDC_SUMMARY_TITLE);
  return false;
}

// Lines are summed over every page visited, but pages and characters once per root, at its first
// page, since those figures cover the whole root. A root with four visible descendants adds five
// pages. A first page counts as a file even without a link.
void CSummaryDialog::ShowCounts() {
  int files = 0;
  int pages = 0;
  int lines = 0;
  int characters = 0;
  document_.ForEachPage([&](const CPage& page) {
    lines += page.line_count;
    if (page.IsFirstPage() || page.handle().HasLinkedFile()) ++files;
    if (!page.IsFirstPage()) return;
    pages += page.root().handle().CountVisibleDescendants(0) + 1;
    characters += page.root().text_length;
  });
  SetItemInt(IDC_SUMMARY_FILES, files);
  SetItemInt(IDC_SUMMARY_PAGES, pages);
  SetItemInt(IDC_SUMMARY_LINES, lines);
  SetItemInt(IDC_SUMMARY_CHARACTERS, characters);
}

bool CSummaryDialog::OnCommandId(int id) {
  if (id == IDOK) {
    // The fields are read before the base class handles OK, while the dialog still stands.
    for (const auto& [field_id, field] : kFields) document_.header().*field = GetItemText(field_id);
    document_.handle().SetModified(true);
    document_.handle().RefreshCaption();
  }
  return CAppDialog::OnCommandId(id);
}
