// What the main window's title, tree and status bar say about the active document.
#include <optional>

#include "krel/system/res_string.h"
#include "resources/editor/string_ids.h"
#include "shell/main_window.h"
#include "views/text/text_window.h"

namespace {

// The empty string clears the pane, so a mode that is off leaves no old text behind.
CString TextIf(bool shown, int string_id) { return shown ? CResString(string_id) : CString(); }

// Nothing for a kind that such a document does not have.
std::optional<int> KindText(const CPage& page) {
  // The order matters: an object's top-level page is reported as an object whatever its kind.
  // Outside object documents only text and macro pages have a name.
  if (page.IsObjectTopLevelPage()) return IDS_KIND_OBJECT;
  if (page.kind() == PageKind::Text) return IDS_KIND_TEXT;
  if (!page.document().header().object_document) return page.IsMacro() ? std::optional(IDS_KIND_MACRO) : std::nullopt;
  if (page.kind() == PageKind::Constructor) return IDS_KIND_CONSTRUCTOR;
  if (page.kind() == PageKind::Destructor) return IDS_KIND_DESTRUCTOR;
  if (page.kind() == PageKind::Function) return IDS_KIND_FUNCTION;
  return std::nullopt;
}

}  // namespace

void CMainWindow::ShowActiveDocument() {
  const CDocument* document = ActiveDocument();
  UpdateTitle(document);
  panes_->tabs().SelectActiveDocument();
  // A document can be active without a page, and the tree then gets kNoPlace.
  tree().Select(ActiveDocument(), ActivePage() ? ActivePage()->place() : kNoPlace);
  ShowModified(document && document->handle().NeedsSaving());
  // The insert indicator is left out because insert mode belongs to the editor as a whole and does
  // not change with the document.
  UpdateStatusIndicators(kIndicatorIndent | kIndicatorPageKind | kIndicatorTextFile);
  EndStatus();
  tool_bar().RefreshButtons();
}

void CMainWindow::UpdateTitle(const CDocument* document) {
  const CPageView* view = document ? ViewOf(*document) : nullptr;
  // The frame's caption is refreshed for an inactive document too. Only the active one, or null
  // when none is active, goes on to the main title.
  if (view && view->text_window()) view->text_window()->frame().RefreshCaption();
  if (document != ActiveDocument() || !Language().FindObject("Application")) return;

  CString title = Language().Text("Application", "Name");
  // A document that has no file name in its header leaves just the program's name in the title.
  if (document && !document->header().file_name.empty()) title += "    " + document->GetDisplayName();
  // Nothing is set when the title is unchanged, which is common since each change of page comes
  // through here.
  if (EqualsNoCase(title, last_title_)) return;
  last_title_ = title;
  SetText(title);
}

void CMainWindow::ShowModified(bool modified) {
  status_bar().pane(Pane::Modified).SetText(TextIf(modified, IDS_MODIFIED));
}

void CMainWindow::UpdateStatusIndicators(int indicators) {
  // This also guarantees the page below, since a text window is found only through the active
  // view. Without one the panes keep their texts, and EndStatus switches the bar to its message
  // mode.
  if (!ActiveTextWindow()) return;
  ShowEditingModes(indicators, SwitchGroup::Yes);
  const CPage& page = *ActivePage();
  if (const std::optional<int> kind = KindText(page); kind && (indicators & kIndicatorPageKind)) {
    status_bar().pane(Pane::PageKind).SetText(CResString(*kind));
  }
  if (indicators & kIndicatorTextFile) status_bar().pane(Pane::TextFile).SetText(page.handle().InheritedLinkedFile());
}

void CMainWindow::ShowEditingModes(int indicators, SwitchGroup switch_group) {
  if (indicators & kIndicatorInsert) {
    status_bar().pane(Pane::Insert).SetText(TextIf(CTextEditor::insert_mode(), IDS_INSERT), switch_group);
  }
  if (indicators & kIndicatorIndent) {
    // Any number other than 0 turns the indicator on.
    const bool indents = Language().LookupValue("Text", "AutoIndent", ValueType::Number).number() != 0;
    status_bar().pane(Pane::Indent).SetText(TextIf(indents, IDS_INDENT), switch_group);
  }
}

void CMainWindow::ShowStatus(std::string_view text) {
  // No text, as for the empty part of the tool bar or a menu item without help, gives the editing panes back at once.
  if (text.empty()) return EndStatus();
  // The bar leaves its editing mode first, and EndStatus brings it back.
  status_bar().SetMode(StatusMode::Message);
  status_bar().pane(Pane::Message).SetText(text);
  status_bar().Update();
}

void CMainWindow::EndStatus() {
  status_bar().pane(Pane::Message).SetText({}, SwitchGroup::No);
  // The editing panes describe a text window, so without one the bar stays in message mode with an
  // empty text.
  status_bar().SetMode(ActiveTextWindow() ? StatusMode::Editing : StatusMode::Message);
}
