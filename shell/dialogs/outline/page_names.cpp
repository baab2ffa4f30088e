#include "shell/dialogs/outline/page_names.h"

#include "document/document.h"
#include "document/macros/macro_names.h"
#include "krel/system/res_string.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/message_box.h"

bool WouldLoseTextAsCall(const CWindow& owner, const CDocument& document, std::string_view name, const CPage* macro,
                         std::string_view text) {
  // An empty page loses nothing, and may have been made to become a call.
  const CPage* loser = document.FindPage([&](const CPage& page) {
    const bool can_call = &page != macro && !page.IsFirstPage() && page.kind() == PageKind::Text &&
                          !page.handle().HasLinkedFile() && NamesMatch(page.title, name);
    return can_call && page.length() > 0 && page.GetText() != text;
  });
  if (loser) CMessageBox(&owner).Error(CResString(IDS_MACRO_CALL_WOULD_LOSE_TEXT));
  return loser != nullptr;
}

bool MayBecomeCall(const CWindow& owner, const CDocument& document, std::string_view name, std::string_view text,
                   bool has_pages) {
  const CPage* macro = document.handle().FindMacroPage(name);
  if (!macro && !FindMacroVariable(name)) return true;
  // An empty page may have been made to become a call, and one that holds the macro's text already loses nothing.
  const bool loses = has_pages || (!text.empty() && !(macro && macro->GetMacroText() == text));
  return !loses ||
         CMessageBox(&owner).AskYesNo(CResString(IDS_CALL_REPLACES_TEXT).Substitute(CString(name))) == Answer::Yes;
}

bool MayRename(const CWindow& owner, const CPage& page, std::string_view name, PageKind kind) {
  if (kind == PageKind::Macro) {
    if (page.IsMacro() && NamesMatch(name, page.title)) return true;
    if (!page.document().handle().IsMacroNameUnique(name, &page)) {
      CMessageBox(&owner).Error(CResString(IDS_MACRO_NAME_IN_USE));
      return false;
    }
    return !WouldLoseTextAsCall(owner, page.document(), name, &page, page.GetText());
  }
  // Any page but a root's first one calls by its title, whatever its kind or file. A call's text is the macro's
  // already.
  const bool may_call = !page.IsFirstPage() && !page.calls_macro();
  return !may_call || MayBecomeCall(owner, page.document(), name, page.GetText(), page.HasSubPages());
}
