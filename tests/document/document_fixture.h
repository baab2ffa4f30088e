// A document in a scratch folder, with a host that answers from a script and remembers what the user was shown.
//
// An outline is a root written as one string: "a{T:b}c" is a page with the sub-page "b", titled T.
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/document.h"
#include "document/document_host.h"
#include "document/files/document_io.h"
#include "tests/support/scratch_folder.h"

// Files ending in ".c" fold with "//", ".occ" with "--", ".htm" and ".mod" with comments that have to be closed, and
// no others.
class CScriptedHost : public CDocumentHost {
 public:
  CScriptedHost() { SetDocumentHost(this); }
  // Every answer must have been asked for, and every problem taken.
  ~CScriptedHost() override;

  // The problems since the last call.
  std::vector<Problem> TakeProblems() { return std::exchange(problems_, {}); }

  Answer Confirm(Question question, std::string_view subject) override;
  Answer ConfirmPageDeletion(PageRole role, std::string_view title, bool has_sub_pages) override;
  void Report(Problem problem, std::string_view /*subject*/) override { problems_.push_back(problem); }
  Answer ConfirmOverwriteUnread(std::string_view path, const CPage& page, std::string_view source) override;
  Answer ConfirmTakingMovedText(Question question, std::string_view path, std::string_view source) override;
  void ReportFileInUse(std::string_view path, const CPage& owner) override;
  Answer ConfirmLeavingFile(const LeavingFile& leaving) override;
  void ReportLeftFile(const LeavingFile& leaving) override { left_files.push_back(Describe(leaving)); }
  void ReportFoldLinesMissing(FileStep step, std::string_view path, std::string_view object_file) override;
  CString UserName() override { return "anna"; }
  const CSyntax* SyntaxByNumber(int number) override;
  const CSyntax* SyntaxForExtension(std::string_view extension) override;
  FoldMarkSettings FoldMarksForExtension(std::string_view extension) override;
  bool Save(CDocument& /*document*/) override { return save_succeeds; }
  void CloseDocument(CDocument& /*document*/) override { closed = true; }
  void CloseWindow(CPageView& /*view*/) override {}
  void CloseWindows(CRoot& /*root*/) override {}
  void ModifiedChanged(CDocument& /*document*/, bool /*modified*/) override {}
  void CaptionChanged(CDocument& /*document*/) override {}
  void OutlineChanged(CDocument& /*document*/) override {}
  void RootRemoved(CDocument& /*document*/) override {}
  void PageRenamed(CPage& /*page*/) override {}
  void LinkedFileChanged(CPage& /*page*/) override {}
  void PageReloaded(CPage& /*page*/) override {}
  void ShownPageChanged(CPageView& /*view*/) override {}

  std::deque<Answer> answers;  // a question that finds none fails the test
  std::vector<Question> questions;
  std::vector<std::string> unread_files_asked;  // each as "path: title of the page that would write it"
  std::vector<std::string> files_in_use;        // each as "path: title of the page that holds it"
  std::vector<CString> moved_texts_asked;       // each as "file < file that the text came from", with the names only
  // Each as "title: file, holder's title > new file", with the files' names only; asked or told.
  std::vector<CString> left_files;
  std::vector<CString> unfolded_files;  // each as "step file: object file", with the file's name only
  // In place of the languages above, for the extensions that it holds.
  std::unordered_map<std::string, FoldMarkSettings> languages;
  CString subject_asked;   // of the last question
  CString language_asked;  // the number or extension
  bool save_succeeds = true;
  bool closed = false;

 private:
  Answer NextAnswer(std::string_view subject);
  static CString Describe(const LeavingFile& leaving);

  std::vector<Problem> problems_;
};

std::string OutlineOf(const CRoot& root);

class CDocumentFixture : public testing::Test {
 protected:
  // The document is "doc.qv", has no root, writes fold marks and is not on the disk yet.
  CDocumentFixture();

  // Nothing is marked as modified.
  CRoot& AddRoot(std::string_view outline, std::string_view title = "root");
  std::string Outline(int root = 0) const { return OutlineOf(document_->root(root)); }
  // The first page with that title.
  CPage& Page(std::string_view title) const;
  // Inserts at the page's start, as the user would.
  void Type(std::string_view title, std::string_view text) const;
  void MakeMacro(std::string_view title) const;
  // The titles of the modified pages, each followed by a blank.
  std::string ModifiedPages() const;

  // All three steps; the container must succeed.
  SaveResult Save() const;
  // Takes the place of the document.
  LoadResult Load(std::string_view name, Explode explode = Explode::No);
  // Writes a file as another program does, later than anything before.
  void WriteOutside(std::string_view name, std::string_view contents);

  CScratchFolder folder_;
  CScriptedHost host_;
  std::unique_ptr<CDocument> document_ = std::make_unique<CDocument>();

 private:
  int seconds_ahead_ = 0;
};
