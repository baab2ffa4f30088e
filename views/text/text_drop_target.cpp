#include "views/text/text_drop_target.h"

#include <ranges>

#include "document/page_block.h"
#include "document/page_id.h"
#include "krel/core/assertion.h"
#include "krel/ole/dropped_files.h"
#include "views/text/text_frame.h"
#include "views/text/text_window.h"
#include "views/views_host.h"

namespace {

constexpr char kModule[] = "textdrag";
constexpr char kFileNameFormat[] = "FileName";

}  // namespace

CTextDropTarget::CTextDropTarget(CTextWindow& window) : CDropTarget(window), window_(window), edge_scroller_(window) {}

bool CTextDropTarget::OnDragEnter(int /*x*/, int /*y*/, DWORD& /*effect*/) {
  edge_scroller_.OnDragEnter();
  format_.reset();
  for (const CClipFormat& format : {CClipFormat(CF_HDROP), CClipFormat(kPageIdFormat), CClipFormat(kFileNameFormat),
                                    CClipFormat(kPageBlockFormat), CClipFormat(CF_TEXT)}) {
    if (!format_ && IsFormatAvailable(format)) format_ = format;
  }
  if (!format_) return false;
  // Without the focus there is no caret to see, and the keys that scripts handle go to the active window.
  if (!window_.IsActive()) window_.frame().Activate(true);
  if (!window_.HasFocus()) window_.SetFocus();
  return true;
}

void CTextDropTarget::OnDragOver(int x, int y, DWORD& effect) {
  if (!format_) return;
  edge_scroller_.OnDragOver(y);
  window_.MoveCaretToPoint({x, y});
  effect = DROPEFFECT_LINK;
}

CClipFormat CTextDropTarget::GetDropFormat(int /*x*/, int /*y*/) { return format_.value_or(CClipFormat(CF_TEXT)); }

// Never answers that it has moved anything: the source would delete what it dragged.
void CTextDropTarget::OnDrop(int /*x*/, int /*y*/, std::string_view data, DWORD& effect) {
  bool taken = false;
  if (format_ == CClipFormat(CF_HDROP)) {
    taken = OpenFiles();
  } else if (format_ == CClipFormat(kPageIdFormat)) {
    taken = CallMacro(data);
  }
  effect = taken ? DROPEFFECT_LINK : DROPEFFECT_NONE;
}

bool CTextDropTarget::OpenFiles() {
  const std::vector<CString> paths = DroppedFiles(static_cast<HDROP>(drop_data()));
  Assert(!paths.empty(), kModule);
  bool opened = false;
  for (const CString& path : paths | std::views::reverse) opened |= views_host().OpenFile(path);
  return opened;
}

// The macro goes by its name, so one from another document calls its namesake in this one.
bool CTextDropTarget::CallMacro(std::string_view record) {
  const std::optional<PageId> id = PageId::Parse(record);
  const CPage* macro = id && id->IsMacro() ? window_.document().handle().FindMacroPage(id->title) : nullptr;
  return macro && window_.page_ops().CreatePageFromBlock(macro->title);
}
