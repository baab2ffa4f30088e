/*
 * Answers the document layer's calls with message boxes and with updates of the main window.
 * Questions fill a string resource with their subject and come back as an Answer; reports show a
 * box and return nothing; notices of a change go on to the tree, the tabs, the tool bar and the
 * text windows. The class keeps no state: it asks MainWindow() or Language() at the time of the
 * call, so whatever a call uses has to exist by then.
 */
#include <optional>

#include "krel/system/res_string.h"
#include "resources/editor/string_ids.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/message_dialog.h"
#include "shell/files/add_root.h"
#include "shell/files/save_document.h"
#include "shell/hosts/shell_hosts.h"
#include "shell/line_count_check.h"
#include "shell/main_window.h"
#include "views/text/document_windows.h"
#include "views/text/text_frame.h"
#include "views/text/text_window.h"

namespace {

// By PageRole.
constexpr int kRoleTexts[] = {IDS_THE_PAGE, IDS_THE_MACRO, IDS_THE_CALLING_MACRO};

// By Problem. A file that is too large has a second line, which says why.
constexpr int kProblemTexts[] = {
    IDS_UNABLE_TO_SAVE,       IDS_UNABLE_TO_LOAD,
    IDS_UNABLE_TO_LOAD,       IDS_STRUCTURE_CHANGED,
    IDS_MACRO_NOT_UPDATED,    IDS_FILES_NOT_FOLDED,
    IDS_CANNOT_RENAME,        IDS_CANNOT_MOVE,
    IDS_TEXT_TOO_LARGE,       IDS_NO_ROOM_FOR_PAGES,
    IDS_FOLDS_NOT_KEPT,       IDS_UNABLE_TO_SAVE_WITHOUT_TEMPORARY,
    IDS_MACRO_NAME_IN_USE,    IDS_MACRO_CALL_WOULD_LOSE_TEXT,
    IDS_FILE_IS_THE_DOCUMENT,
};

// Asked again for each box, because a modal dialog that is open at the time has to own the box in
// place of the main window.
CWindow* Owner() { return MainWindow().DialogOwner(); }

CString Message(int string_id, std::string_view subject) { return CResString(string_id).Substitute(CString(subject)); }

// The table is indexed by the enumerator's number, so its entries have to keep the order of
// Problem. FileTooLarge leaves before the lookup, since UnreadableFileMessage builds its text.
CString ProblemText(Problem problem, std::string_view subject) {
  if (problem == Problem::FileTooLarge) return UnreadableFileMessage(CString(subject), LoadResult::TooLarge);
  return Message(kProblemTexts[static_cast<int>(problem)], subject);
}

// Which page leaves which file, and where its text goes.
CString LeavingText(int string_id, const LeavingFile& leaving) {
  // An empty new_file means that no other file takes the text, which then stays in the document.
  const CString new_place = leaving.new_file.empty()
                                ? CString(CResString(IDS_TEXT_STAYS_IN_DOCUMENT))
                                : CResString(IDS_TEXT_GOES_INTO_FILE).Substitute(CString(leaving.new_file));
  // Both patterns that come here have to take the same four arguments in this order: title, the
  // file left, the holder, and the finished phrase about the new place.
  return CResString(string_id).Substitute(CString(leaving.title), CString(leaving.path), CString(leaving.holder),
                                          new_place);
}

// The id goes along with the finished text because the text changes with the subject, while the id
// stays the same whenever the question is asked.
Answer AskAbout(int string_id, std::string_view subject, std::initializer_list<Answer> buttons) {
  return Confirm(Owner(), string_id, Message(string_id, subject), buttons);
}

// A reason, when there is one, is the second line.
Answer OfferRetry(int string_id, std::string_view subject, std::optional<int> reason_id = std::nullopt) {
  // Retry becomes Yes, and every other result of the box becomes Cancel, so a caller never sees No
  // or All from here.
  CString text = Message(string_id, subject);
  if (reason_id) text += "\n" + CResString(*reason_id);
  const UINT type = MB_RETRYCANCEL | MB_ICONEXCLAMATION;
  const int button = CMessageBox(Owner()).Show(text, CResString(IDS_ERROR), type);
  return button == IDRETRY ? Answer::Yes : Answer::Cancel;
}

// Compares addresses. While no document is active this is false for each one, and the notices
// below skip what shows only the active document.
bool IsActive(const CDocument& document) { return &document == MainWindow().ActiveDocument(); }

// ShellHosts makes the one object and registers it with SetDocumentHost. The overrides are
// private, so they are reached through the CDocumentHost interface.
class CShellDocumentHost final : public CDocumentHost {
  Answer Confirm(Question question, std::string_view subject) override {
    using enum Answer;
    // There is no default label, which lets a compiler warn about a new Question without a case.
    // The order of the buttons in each list is part of the question.
    switch (question) {
      case Question::SaveBeforeClosing:
        // The user answers about what the work area shows, not about the pages of documents that are closed already.
        MainWindow().work_area().Thaw();
        // CMainWindow::CloseAllDocuments keeps the work area frozen while it closes one document
        // after another. It activates a document that needs saving before it closes it, so the
        // thawed work area shows the one that is asked about.
        return AskAbout(IDS_ASK_SAVE_BEFORE_CLOSING, subject, {Cancel, No, Yes});
      case Question::RemoveRoot:
        return AskAbout(IDS_ASK_REMOVE_ROOT, subject, {No, Yes});
      case Question::DeleteSelectedPages:
        return AskAbout(IDS_ASK_DELETE_SELECTED_PAGES, subject, {No, Yes});
      case Question::LoadFileIntoPage:
        // Goes without a string id, unlike AskAbout, so there is nothing by which an answer could
        // be remembered.
        return CMessageBox(Owner()).AskYesNo(Message(IDS_ASK_LOAD_TEXT_FILE, subject));
      case Question::OverwriteFile:
        return AskAbout(IDS_ASK_OVERWRITE, subject, {Cancel, All, No, Yes});
      case Question::OverwriteDocument:
        return AskAbout(IDS_ASK_OVERWRITE_DOCUMENT, subject, {No, Yes});
      case Question::UpdateFromFile:
        return AskAbout(IDS_ASK_UPDATE_FROM_FILE, subject, {Cancel, All, No, Yes});
      // No stands last here, while the other lists with a Yes end in Yes.
      case Question::DiscardUnsavedEdits:
        // No, the default, keeps the edits.
        return AskAbout(IDS_ASK_DISCARD_UNSAVED_EDITS, subject, {Yes, No});
      case Question::RetrySave:
        return OfferRetry(IDS_UNABLE_TO_SAVE, subject);
      case Question::RetryNoTempFile:
        return OfferRetry(IDS_UNABLE_TO_SAVE_WITHOUT_TEMPORARY, subject);
      case Question::RetryOpen:
        return OfferRetry(IDS_UNABLE_TO_OPEN, subject);
      case Question::RetryOpenTooLarge:
        // The first line is the same as for RetryOpen; the reason is added below it.
        return OfferRetry(IDS_UNABLE_TO_OPEN, subject, IDS_TEXT_TOO_LARGE);
      case Question::BecomeCall:
        return CMessageBox(Owner()).AskYesNo(Message(IDS_CALL_REPLACES_TEXT, subject));
      case Question::PastedPageCalls:
        return CMessageBox(Owner()).AskYesNo(Message(IDS_ASK_PASTED_PAGE_CALLS, subject));
      case Question::PastedMacroCalls:
        return CMessageBox(Owner()).AskYesNo(Message(IDS_ASK_PASTED_MACRO_CALLS, subject));
      case Question::WriteDeletedFile:
        return AskAbout(IDS_ASK_WRITE_DELETED_FILE, subject, {Cancel, All, No, Yes});
    }
    // Reached only by a value that no case covers, which then counts as Cancel and never as
    // consent.
    return Cancel;
  }

  Answer ConfirmPageDeletion(PageRole role, std::string_view title, bool has_sub_pages) override {
    // Indexed by the role's number, so kRoleTexts has to keep the order of PageRole.
    const CString role_text = CResString(kRoleTexts[static_cast<int>(role)]);
    const CResString pattern(has_sub_pages ? IDS_ASK_DELETE_PAGE_TREE : IDS_ASK_DELETE_PAGE);
    // The leading :: is needed because the member Confirm hides the free function. The id is that
    // of the plain question even when the pattern is the one for a page with sub-pages, so both
    // wordings count as one question.
    return ::Confirm(Owner(), IDS_ASK_DELETE_PAGE, pattern.Substitute(role_text, CString(title)),
                     {Answer::No, Answer::Yes});
  }

  void Report(Problem problem, std::string_view subject) override {
    // Runs before the box, so a wrong stored line count of the active page is repaired, and
    // reported, before the user reads about the text.
    if (problem == Problem::TextTooLarge) CheckLineCount();
    const CString text = ProblemText(problem, subject);
    // CannotMove is the one problem shown as information; the return keeps the error box from
    // following.
    if (problem == Problem::CannotMove) return CMessageBox(Owner()).Information(text);
    CMessageBox(Owner()).Error(text);
  }

  // A source decides the wording first; only without one does it matter whether the page is the
  // first of its root.
  Answer ConfirmOverwriteUnread(std::string_view path, const CPage& page, std::string_view source) override {
    // A root takes no text out of another file.
    const int question = !source.empty()      ? IDS_ASK_OVERWRITE_UNREAD_MOVED_TEXT
                         : page.IsFirstPage() ? IDS_ASK_OVERWRITE_UNREAD_ROOT_FILE
                                              : IDS_ASK_OVERWRITE_UNREAD_FILE;
    // All three patterns get the same arguments, so the two without moved text receive an empty
    // third one.
    const CString text = CResString(question).Substitute(CString(path), page.title, CString(source));
    // The same id for the three wordings makes them one question, whichever of them was shown.
    return ::Confirm(Owner(), IDS_ASK_OVERWRITE_UNREAD_FILE, text,
                     {Answer::Cancel, Answer::All, Answer::No, Answer::Yes});
  }

  Answer ConfirmTakingMovedText(Question question, std::string_view path, std::string_view source) override {
    // Remembered as the answer to the question without the moved text.
    const bool deleted = question == Question::WriteDeletedFile;
    // Any question other than WriteDeletedFile gets the overwrite wording.
    const int id = deleted ? IDS_ASK_WRITE_DELETED_MOVED_TEXT : IDS_ASK_OVERWRITE_MOVED_TEXT;
    const CString text = CResString(id).Substitute(CString(path), CString(source));
    // These two ids have to stay the ones that Confirm passes for WriteDeletedFile and
    // OverwriteFile, or the answers would no longer be shared.
    return ::Confirm(Owner(), deleted ? IDS_ASK_WRITE_DELETED_FILE : IDS_ASK_OVERWRITE, text,
                     {Answer::Cancel, Answer::All, Answer::No, Answer::Yes});
  }

  void ReportFileInUse(std::string_view path, const CPage& owner) override {
    const CString file(path);
    // The title of a first page is enough to find it; for a deeper page the name of its root is
    // given as well.
    const CString text = owner.IsFirstPage()
                             ? CResString(IDS_FILE_OF_ANOTHER_ROOT).Substitute(file, owner.title)
                             : CResString(IDS_FILE_OF_ANOTHER_PAGE).Substitute(file, owner.title, owner.root().name());
    CMessageBox(Owner()).Error(text);
  }

  Answer ConfirmLeavingFile(const LeavingFile& leaving) override {
    return CMessageBox(Owner()).AskYesNo(LeavingText(IDS_ASK_PASTED_PAGE_LEAVES_FILE, leaving));
  }

  void ReportLeftFile(const LeavingFile& leaving) override {
    CMessageBox(Owner()).Information(LeavingText(IDS_PAGE_LEFT_FILE, leaving));
  }

  CString UserName() override { return MainWindow().user_name(); }

  const CSyntax* SyntaxByNumber(int number) override { return Language().syntaxes().FindSyntax(number); }

  const CSyntax* SyntaxForExtension(std::string_view extension) override {
    return Language().syntaxes().FindSyntax(extension, SyntaxKey::Extension);
  }

  FoldMarkSettings FoldMarksForExtension(std::string_view extension) override {
    return Language().FoldMarksForExtension(extension);
  }

  void ReportFoldLinesMissing(FileStep step, std::string_view path, std::string_view object_file) override {
    // Any step other than Save gets the wording for an update.
    const int text = step == FileStep::Save ? IDS_FOLD_LINES_NEED_OBJECT_FILE : IDS_UPDATE_NEEDS_OBJECT_FILE;
    CMessageBox(Owner()).Error(CResString(text).Substitute(CString(path), CString(object_file)));
  }

  // Uses the default mode, Both, and may ask for a name. False means failed or cancelled, with the
  // document still modified.
  bool Save(CDocument& document) override { return SaveDocument(document); }
  void CloseDocument(CDocument& document) override { MainWindow().CloseDocument(document); }
  void CloseWindow(CPageView& view) override { view.text_window()->frame().Destroy(); }
  void CloseWindows(CRoot& root) override { DiscardWindows(root); }

  void ModifiedChanged(CDocument& document, bool modified) override {
    // The flag alone is not enough: with modified false the document can still need saving, and
    // the indicator then has to stay on.
    if (IsActive(document)) MainWindow().ShowModified(modified || document.handle().NeedsSaving());
  }

  void CaptionChanged(CDocument& document) override {
    MainWindow().UpdateTitle(&document);
    MainWindow().panes().tabs().Rebuild();
  }

  void OutlineChanged(CDocument& document) override {
    MainWindow().tree().InvalidateDocument(document);
    InvalidateWindows(document);
    // The tree and the windows are refreshed for any document, the tool bar only for the active
    // one.
    if (IsActive(document)) MainWindow().tool_bar().RefreshButtons();
  }

  void RootRemoved(CDocument& document) override {
    CMainWindow& main = MainWindow();
    // The document is active already; activating it again takes the main window through its
    // activation steps with the roots that are left.
    if (IsActive(document)) main.ActivateDocument(main.documents().GetModuleIndex(document));
    main.panes().tabs().Rebuild();
  }

  void PageRenamed(CPage& page) override {
    NotifyPageRenamed(page);
    // Only a first page's new title makes the tabs be rebuilt; the titles of deeper pages leave
    // them as they are.
    if (page.IsFirstPage()) MainWindow().panes().tabs().Rebuild();
  }

  void LinkedFileChanged(CPage& page) override {
    MainWindow().tree().InvalidateDocument(page.document());
    if (IsActive(page.document())) MainWindow().UpdateStatusIndicators(kIndicatorTextFile);
    InvalidateWindows(page.document());  // the file's extension chooses the colours
  }

  void PageReloaded(CPage& page) override { NotifyPageReloaded(page); }
  void ShownPageChanged(CPageView& view) override { view.text_window()->OnShownPageChanged(); }
};

}  // namespace

// The caller owns the host. ShellHosts registers a bare pointer to it, so it has to live as long
// as documents can call it.
std::unique_ptr<CDocumentHost> NewDocumentHost() { return std::make_unique<CShellDocumentHost>(); }
