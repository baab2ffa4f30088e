/*
 * Drives a document from compact outline strings and answers its questions from a queue. A test
 * builds roots with AddRoot, edits and saves them, and reads the result back with OutlineOf, the
 * inverse of AddRoot's parsing. Whatever the document asks or reports through the host lands in
 * public lists there, and the answers are taken from the front of one queue, so a test has to fill
 * it in the order of the questions. The lists outlive a Load, which replaces the document but
 * keeps the host and the folder.
 */
#include "tests/document/document_fixture.h"

#include "krel/core/file_name.h"

CScriptedHost::~CScriptedHost() {
  EXPECT_THAT(answers, testing::IsEmpty());
  EXPECT_THAT(problems_, testing::IsEmpty());
  // The fixture declares its document after the host, so the document is destroyed first and this
  // host is still registered while that happens.
  SetDocumentHost(nullptr);
}

Answer CScriptedHost::Confirm(Question question, std::string_view subject) {
  questions.push_back(question);
  return NextAnswer(subject);
}

Answer CScriptedHost::ConfirmPageDeletion(PageRole role, std::string_view title, bool has_sub_pages) {
  // Indexed by the value of the role, so the order has to match PageRole, and a role added there
  // needs an entry here.
  constexpr const char* kRoles[] = {"page ", "macro ", "caller "};
  return NextAnswer(CString(kRoles[static_cast<int>(role)]) + title + (has_sub_pages ? " and more" : ""));
}

Answer CScriptedHost::ConfirmOverwriteUnread(std::string_view path, const CPage& page, std::string_view source) {
  unread_files_asked.push_back(CString(path).str() + ": " + page.title.str());
  // An empty source means that no text moved in from another file, and then just the unread file
  // is recorded.
  if (!source.empty()) moved_texts_asked.push_back(FileNameOf(path) + " < " + FileNameOf(source));
  return NextAnswer(path);
}

Answer CScriptedHost::ConfirmTakingMovedText(Question question, std::string_view path, std::string_view source) {
  questions.push_back(question);
  moved_texts_asked.push_back(FileNameOf(path) + " < " + FileNameOf(source));
  return NextAnswer(path);
}

void CScriptedHost::ReportFileInUse(std::string_view path, const CPage& owner) {
  files_in_use.push_back(CString(path).str() + ": " + owner.title.str());
}

Answer CScriptedHost::ConfirmLeavingFile(const LeavingFile& leaving) {
  left_files.push_back(Describe(leaving));
  return NextAnswer(leaving.title);
}

CString CScriptedHost::Describe(const LeavingFile& leaving) {
  return CString(leaving.title) + ": " + FileNameOf(leaving.path) + ", " + leaving.holder + " > " +
         FileNameOf(leaving.new_file);
}

Answer CScriptedHost::NextAnswer(std::string_view subject) {
  // Recorded before the queue is looked at, so the subject is known for an unexpected question
  // too.
  subject_asked = subject;
  if (answers.empty()) {
    // This marks the test as failed but does not leave the function; Cancel then gives the caller
    // an answer to go on with.
    ADD_FAILURE() << "An unexpected question about " << subject;
    return Answer::Cancel;
  }
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

const CSyntax* CScriptedHost::SyntaxByNumber(int number) {
  language_asked = std::to_string(number);
  return nullptr;
}

const CSyntax* CScriptedHost::SyntaxForExtension(std::string_view extension) {
  language_asked = extension;
  return nullptr;
}

void CScriptedHost::ReportFoldLinesMissing(FileStep step, std::string_view path, std::string_view object_file) {
  unfolded_files.push_back(CString(step == FileStep::Save ? "save " : "update ") + FileNameOf(path) + ": " +
                           object_file);
}

FoldMarkSettings CScriptedHost::FoldMarksForExtension(std::string_view extension) {
  // The test's own table wins over the built-in extensions. Its keys are std::string, hence the
  // copy of the view for the lookup.
  if (const auto language = languages.find(std::string(extension)); language != languages.end()) {
    return language->second;
  }
  if (extension == ".c") return {"//", {}, {}, {}};
  if (extension == ".htm") return {"<!-- -->", {}, {}, {}};
  if (extension == ".occ") return {"--", {}, {}, {}};
  if (extension == ".mod") return {"(* *)", {}, {}, {}};
  return {};
}

std::string OutlineOf(const CRoot& root) {
  const CString text = root.text().GetString({0, root.text().length()});
  std::string outline;
  std::vector<int> ends;
  // Page 0 is the root itself and gets no braces.
  int next = 1;
  // Runs one step past the last character, so that pages ending with the text are closed as well.
  // For "a{T:b}c" the text is a, marker, b, c: offset 1 writes "{T:" and pushes the end 3, and
  // offset 3 writes "}" before the "c".
  for (int offset = 0; offset <= text.GetLength(); ++offset) {
    // Ends come before a marker at the same offset, or "{A:a}{B:b}" would show B inside A. Nested
    // pages that end together are closed in one go, innermost first.
    for (; !ends.empty() && ends.back() == offset; ends.pop_back()) outline += '}';
    if (next < root.page_count() && root.page(next).marker() == offset) {
      outline += '{' + root.page(next).title.str() + ':';
      ends.push_back(root.page(next++).end());
    } else if (offset < text.GetLength()) {
      outline += text[offset];
    }
  }
  return outline;
}

CDocumentFixture::CDocumentFixture() {
  document_->SetFileName(folder_.Path("doc.qv"), CDocument::HeaderName::Set);
  document_->header().set_fold_marks(true);
}

// Braces have no escape, and each opening one needs a colon after its title. "a{T:b}c" gives a
// text of four characters, the marker among them, and a draft for T with start 2 and length 1.
CRoot& CDocumentFixture::AddRoot(std::string_view outline, std::string_view title) {
  CRoot& root = document_->AddRoot(title);
  CString text;
  std::vector<PageDraft> pages;
  // Indices rather than pointers, since pages may reallocate as it grows. The length of a draft
  // stays 0 until its closing brace.
  std::vector<size_t> open;
  for (size_t i = 0; i < outline.size(); ++i) {
    if (outline[i] == '{') {
      const size_t colon = outline.find(':', i);
      text += kPageMarker;
      open.push_back(pages.size());
      pages.push_back(root.DraftPage({text.GetLength(), 0}, outline.substr(i + 1, colon - i - 1)));
      i = colon;
    } else if (outline[i] == '}') {
      TextRange& range = pages[open.back()].range;
      range.length = text.GetLength() - range.start;
      open.pop_back();
    } else {
      text += outline[i];
    }
  }
  // The ranges of the drafts are offsets into the finished text, so the text goes in before the
  // pages.
  root.text().InsertText(0, 0, text);
  root.InsertPages(0, pages);
  return root;
}

CPage& CDocumentFixture::Page(std::string_view title) const {
  CPage* page = document_->FindPage([title](const CPage& each) { return each.title == title; });
  EXPECT_NE(page, nullptr) << "No page " << title;
  // Lets a test with a wrong title run on to its end, as the failure above does not stop it.
  return page ? *page : document_->page({});
}

void CDocumentFixture::Type(std::string_view title, std::string_view text) const {
  CPage& page = Page(title);
  page.root().text().InsertText(page.IndexInRoot(), page.start(), text);
  page.handle().SetModified(true);
}

void CDocumentFixture::MakeMacro(std::string_view title) const {
  Page(title).set_kind(PageKind::Macro);
  Page(title).modified = true;
  document_->handle().UpdateMacroStates();
}

std::string CDocumentFixture::ModifiedPages() const {
  std::string titles;
  document_->ForEachPage([&titles](const CPage& page) {
    if (page.modified) titles += page.title.str() + ' ';
  });
  return titles;
}

SaveResult CDocumentFixture::Save() const {
  // Calls get the text of their macros first, so that the files are written with it. The container
  // comes last and is written whatever became of the text files; the result speaks of those alone.
  document_->handle().PropagateAllMacros();
  const SaveResult result = SaveTextFiles(*document_);
  EXPECT_TRUE(WriteContainer(*document_));
  return result;
}

LoadResult CDocumentFixture::Load(std::string_view name, Explode explode) {
  // References to pages and roots of the previous document dangle from here on.
  document_ = std::make_unique<CDocument>();
  return LoadDocument(*document_, folder_.Path(name), explode);
}

void CDocumentFixture::WriteOutside(std::string_view name, std::string_view contents) {
  folder_.Write(name, contents);
  // The shift grows with each call, 10 seconds and then 20, so a second outside write differs in
  // time from the first even when both happen at once.
  folder_.ShiftTime(name, seconds_ahead_ += 10);
}
