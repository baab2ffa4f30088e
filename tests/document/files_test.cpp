// Loading and saving, above all when it goes wrong.
#include "document/files/bindings.h"
#include "document/files/paths.h"
#include "document/files/save_rollback.h"
#include "document/page_block.h"
#include "tests/document/container_fixture.h"
#include "tests/document/document_fixture.h"
#include "tests/support/assertion_catcher.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests compare what is on the disk with what the pages hold and with the questions asked. A
// queue of answers left empty is a check too: any question then fails the test.
class Files : public CDocumentFixture {
 protected:
  // Two saved files, "a.c" and "b.c", that have both been edited since.
  void EditTwoFiles() {
    // The pages are root 0, A 1, Sub 2 and B 3. Sub has no file of its own, so its text belongs to
    // a.c.
    AddRoot("{A:a{Sub:s}}{B:b}");
    // Without fold marks the files hold the bare text: "as" and "b" after the save, with "a+s" and
    // "+b" waiting in the pages.
    document_->header().set_fold_marks(false);
    Page("A").linked_file = "a.c";
    Page("B").linked_file = "b.c";
    Save();
    Type("Sub", "+");
    Type("B", "+");
  }

  // Cuts Sub out of A and pastes it at the start of B.
  void MoveSubIntoB() {
    CRoot& root = document_->root(0);
    // Starts at the marker and not at the page's first character, so that the page itself goes
    // along and not just its text.
    const TextRange whole{Page("Sub").marker(), Page("Sub").end() - Page("Sub").marker()};
    // Taken before the deletion, while the text is still there. The round trip through the
    // serialized form leaves the block with nothing but what that form carries.
    const auto block = CPageBlock::Parse(*CPageBlock(root, Page("A").IndexInRoot(), whole).Serialize());
    root.text().DeleteText(Page("A").IndexInRoot(), whole.start, whole.length);
    Page("A").handle().SetModified(true);
    // B is looked up again, because the cut took a page out before it and may have shifted its
    // index. A failed assertion leaves this helper only, not the test that called it.
    ASSERT_TRUE(block && block->Paste(root, Page("B").IndexInRoot(), Page("B").start()));
  }

  std::string BothFiles() const { return (folder_.Read("a.c") + '|' + folder_.Read("b.c")).str(); }
};

TEST(Paths, AreJoinedToAndTakenFromAFolder) {
  // A leading blank is dropped, and a leading backslash still joins to the folder, not to the root
  // of the drive. A name with a drive or a server stays as it is, and an empty one stays empty
  // instead of naming the folder.
  const char* const joined[][2] = {
      {"a", "C:\\d\\a"}, {" \\s\\a.c", "C:\\d\\s\\a.c"}, {"E:a.c", "E:a.c"}, {"\\\\s\\t\\a", "\\\\s\\t\\a"}, {"", ""}};
  for (const auto& [path, absolute] : joined) EXPECT_EQ(MakeAbsolutePath(path, "C:\\d\\"), absolute);

  // Folders are compared without regard to case and as whole names: "b" and "bd" share their first
  // letter but count as different, which gives "..\\b\\c\\x.c". Across drives or shares there is
  // no relative way, so the full path stays.
  const char* const relative[][3] = {
      {"C:\\A\\x.c", "c:\\a\\", "x.c"},
      {"C:\\a\\b\\c\\x.c", "C:\\a\\bd\\", "..\\b\\c\\x.c"},
      {"C:\\x.c", "C:\\d\\e\\", "..\\..\\x.c"},
      {"D:\\a\\x.c", "C:\\a\\", "D:\\a\\x.c"},
      {"\\\\s\\one\\a\\x.c", "\\\\s\\one\\b\\", "..\\a\\x.c"},
      {"\\\\s\\one\\x.c", "\\\\s\\two\\", "\\\\s\\one\\x.c"},
  };
  for (const auto& [file, base, name] : relative) EXPECT_EQ(MakeRelativeFileName(file, base), name);
}

TEST_F(Files, APlainFileKeepsEveryByte) {
  std::string bytes;
  // 7 and 256 have no common factor, so the low byte runs through all 256 values, zero and both
  // line end characters included; i = 37 gives 259 and thus 3.
  for (int i = 0; i < 100000; ++i) bytes += static_cast<char>(i * 7);
  folder_.Write("a.bin", bytes);
  ASSERT_EQ(Load("a.bin"), LoadResult::TextFile);
  EXPECT_TRUE(document_->IsSingleSmallPage());
  Type("a.bin", "+");
  EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
  // Compared outside EXPECT_EQ, which would print both strings of 100,000 bytes on a failure.
  EXPECT_TRUE(folder_.Read("a.bin") == '+' + bytes);
  EXPECT_FALSE(document_->handle().NeedsSaving());
}

TEST_F(Files, LoadingSaysWhatItFound) {
  // The cases damage one valid container in different ways. An empty file counts as an empty text
  // in spite of its extension, while one that lacks its last byte or differs in its first is
  // refused and not shown as text.
  const std::string good = SampleContainer().Bytes();
  const struct {
    std::string bytes;
    LoadResult result;
  } cases[] = {{good, LoadResult::Container},
               {"", LoadResult::TextFile},
               {good.substr(0, good.size() - 1), LoadResult::CannotLoad},
               {"X" + good.substr(1), LoadResult::CannotLoad},
               {"QVANECR" + good.substr(7), LoadResult::Unfinished},
               {SampleContainer{.version = 101}.Bytes(), LoadResult::NewerVersion}};
  for (const auto& [bytes, result] : cases) {
    folder_.Write("a.qv", bytes);
    EXPECT_EQ(Load("a.qv"), result);
  }
  EXPECT_EQ(Load("missing.c"), LoadResult::CannotLoad);
  // Emptied first, so that nothing of the last case's header is left at the front. Growing the
  // file then fills it with zeros, one byte beyond the longest text allowed, without building that
  // text in memory.
  std::filesystem::resize_file(folder_.NativePath("a.qv"), 0);
  std::filesystem::resize_file(folder_.NativePath("a.qv"), kMaxTextLength + 1);
  EXPECT_EQ(Load("a.qv"), LoadResult::TooLarge);
}

TEST_F(Files, TheOlderFormatTakesAllOfItsTextFile) {
  folder_.Write("old.qv", OldFormatSample());
  folder_.Write("old.txt", "too short");
  // Yes tries again and finds the same short file, so the question returns; Cancel ends it. The
  // load still reports a container, but one without roots.
  host_.answers = {Answer::Yes, Answer::Cancel};
  ASSERT_EQ(Load("old.qv"), LoadResult::Container);
  EXPECT_THAT(host_.questions, ElementsAre(Question::RetryOpen, Question::RetryOpen));
  EXPECT_EQ(document_->root_count(), 0);

  const std::string text = std::string(40, 'x') + "added later";
  folder_.Write("old.txt", text);
  ASSERT_EQ(Load("old.qv"), LoadResult::Container);
  const std::string outline = Outline();
  EXPECT_EQ(document_->page({}).GetText(), text);
  // From here on the container holds the text itself, so emptying old.txt changes nothing in the
  // next load.
  ASSERT_TRUE(WriteContainer(*document_));
  folder_.Write("old.txt", "");
  ASSERT_EQ(Load("old.qv"), LoadResult::Container);
  EXPECT_EQ(Outline(), outline);
}

TEST_F(Files, NoFileIsWrittenFromAFirstPageThatMissesPartOfItsRoot) {
  CRoot& root = AddRoot("{Sub:s}tail");
  root.page(0).linked_file = "a.c";
  Type("Sub", "+");
  // The text is a marker, "+s" and "tail", 7 characters in all. Page 0 now covers 6 of them, and a
  // file written from it would lose the last "l".
  root.SetPageRange(0, {0, root.text_length - 1});
  // Has to live across the save, which is expected to raise one assertion. The empty folder below
  // shows that not even a partial file was left.
  const CAssertionCatcher catcher;
  host_.answers = {Answer::Cancel};
  EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Failed);
  EXPECT_EQ(catcher.count(), 1);
  EXPECT_THAT(folder_.Names(), ElementsAre());
}

TEST_F(Files, APageKnowsHowItStandsToItsFile) {
  // Sub has no file and its text goes into a.c, while Own has its own. So an edit in Sub counts as
  // a change of the root page's file and an edit in Own does not.
  AddRoot("{Sub:}{Own:}").page(0).linked_file = "a.c";
  Page("Own").linked_file = "own.c";
  const CPageHandle page = Page("root").handle();
  EXPECT_EQ(page.CompareFileTime(), FileState::Missing);
  Type("Sub", "x");
  EXPECT_EQ(page.CompareFileTime(), FileState::MissingAndPageChanged);
  Save();
  // If this counted for a.c, the root page would compare as changed although its file would be
  // written just as it is.
  Type("Own", "x");
  EXPECT_EQ(page.CompareFileTime(), FileState::InStep);
  WriteOutside("a.c", "");
  EXPECT_EQ(page.CompareFileTime(), FileState::FileChanged);
  Type("Sub", "x");
  EXPECT_EQ(page.CompareFileTime(), FileState::BothChanged);
}

TEST_F(Files, AFileThatCannotBeWrittenStaysWholeAndItsPagesModified) {
  EditTwoFiles();
  folder_.SetReadOnly("a.c", true);
  // Yes makes the save try a.c again, which fails again and asks again, hence two questions. b.c
  // is written all the same, and of the two edited pages just Sub stays modified.
  host_.answers = {Answer::Yes, Answer::Cancel};
  EXPECT_EQ(Save(), SaveResult::Failed);
  EXPECT_THAT(host_.questions, ElementsAre(Question::RetrySave, Question::RetrySave));
  EXPECT_EQ(BothFiles(), "as|+b");
  EXPECT_EQ(ModifiedPages(), "Sub ");
  // Nothing that the failed attempt may have created beside a.c is left in the folder.
  EXPECT_THAT(folder_.Names(), ElementsAre("a.c", "b.c", "doc.qv"));

  folder_.SetReadOnly("a.c", false);
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_EQ(BothFiles(), "a+s|+b");
  EXPECT_FALSE(document_->handle().NeedsSaving());
}

TEST_F(Files, AFileThatCouldNotBeSavedIsWrittenByTheNextSession) {
  EditTwoFiles();
  folder_.SetReadOnly("a.c", true);
  host_.answers = {Answer::Cancel};
  EXPECT_EQ(Save(), SaveResult::Failed);
  folder_.SetReadOnly("a.c", false);
  ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
  // The edit was made in Sub, but after loading it is A that is modified: the document keeps the
  // unsaved state with the page that has the file.
  EXPECT_EQ(ModifiedPages(), "A ");
  // The file differs from the page here because the page is ahead, not because of another program,
  // so no question may come. No answer is queued for one.
  EXPECT_TRUE(document_->CheckLinkedFiles());
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_EQ(BothFiles(), "a+s|+b");
  EXPECT_THAT(host_.questions, ElementsAre(Question::RetrySave));

  // An earlier version keeps what it does not know, also after the page has read its file again.
  Type("Sub", "-");
  folder_.SetReadOnly("a.c", true);
  host_.answers = {Answer::Cancel};
  EXPECT_EQ(Save(), SaveResult::Failed);
  CDocumentFile earlier;
  ASSERT_EQ(earlier.Open(folder_.Path("doc.qv")), ContainerResult::Ok);
  // The text has to be read before Create, which opens the same path for writing.
  const std::string text = earlier.ReadText(0).value();
  // With another file time the note of the failed save no longer fits the page's file and is
  // ignored, so the load finds no page modified.
  earlier.root(0).page(Page("A").IndexInRoot()).file_time += 2;
  ASSERT_EQ(earlier.Create(folder_.Path("doc.qv")), ContainerResult::Ok);
  ASSERT_EQ(earlier.Write(), ContainerResult::Ok);
  earlier.WriteText(text);
  ASSERT_TRUE(earlier.Close());
  ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
  EXPECT_EQ(ModifiedPages(), "");
}

// As a program does that writes a file right after the editor, or a save that is killed before its container.
TEST_F(Files, AChangeWithinTwoSecondsIsNoticedByTheExactTimeOrTheSize) {
  AddRoot("{A:a}");
  Page("A").linked_file = "a.c";
  // Each round types "+", saves and then replaces the file. The first has the size of what was
  // saved, "+a" against "ab", and so differs in time alone; the third has exactly the saved time,
  // and just its size, 6 against 2, gives it away.
  const struct {
    const char* contents;
    bool same_time;
    Answer answer;
  } cases[] = {{"ab", false, Answer::Yes},
               {"b", false, Answer::Yes},
               {"longer", true, Answer::Yes},
               {"theirs", false, Answer::No}};
  for (const auto& [contents, same_time, answer] : cases) {
    SCOPED_TRACE(contents);
    Type("A", "+");
    Save();
    const auto saved = folder_.Time("a.c");
    folder_.Write("a.c", contents);
    if (same_time) std::filesystem::last_write_time(folder_.NativePath("a.c"), saved);
    if (!same_time) folder_.SetTimeWithinStepOf("a.c", saved);
    EXPECT_EQ(Page("A").handle().CompareFileTime(), FileState::FileChanged);
    host_.answers = {answer};
    EXPECT_TRUE(document_->CheckLinkedFiles());
  }
  EXPECT_THAT(host_.questions, ElementsAre(Question::UpdateFromFile, Question::UpdateFromFile, Question::UpdateFromFile,
                                           Question::UpdateFromFile));
  // The text that the user did not take in stays in the file, and only an edit replaces it, with consent, also in the
  // next session.
  EXPECT_EQ(ModifiedPages(), "");
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_EQ(folder_.Read("a.c"), "theirs");
  ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
  EXPECT_TRUE(document_->CheckLinkedFiles());
  Type("A", "+");
  host_.answers = {Answer::No};
  EXPECT_EQ(Save(), SaveResult::Skipped);
  EXPECT_EQ(folder_.Read("a.c"), "theirs");
  // The page held "+longer" when the user declined "theirs", and one more "+" was typed after the
  // load, hence "++longer" below.
  host_.answers = {Answer::Yes};
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_EQ(folder_.Read("a.c"), "++longer");
  EXPECT_THAT(host_.questions, ElementsAre(Question::UpdateFromFile, Question::UpdateFromFile, Question::UpdateFromFile,
                                           Question::UpdateFromFile, Question::OverwriteFile, Question::OverwriteFile));

  Type("A", "+");
  const auto first = folder_.Time("a.c");
  // Text files only, as in a save that ends before its container: a.c has "+++longer" while doc.qv
  // still knows "++longer" and the earlier time. The next load has to notice this although the
  // times are less than a step apart.
  EXPECT_EQ(SaveTextFiles(*document_), SaveResult::Saved);
  folder_.SetTimeWithinStepOf("a.c", first);
  ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
  host_.answers = {Answer::Yes};
  EXPECT_TRUE(document_->CheckLinkedFiles());
  EXPECT_EQ(Outline(), "{A:+++longer}");
}

TEST_F(Files, AFileChangedOutsideIsOverwrittenOnlyWithConsent) {
  EditTwoFiles();
  WriteOutside("a.c", "A");
  WriteOutside("b.c", "B");
  // Cancel at the first file ends the whole save, so one answer is enough for two changed files.
  // In the next save No spares a.c alone and goes on to b.c, but the result is Skipped although
  // b.c was written.
  host_.answers = {Answer::Cancel};
  EXPECT_EQ(Save(), SaveResult::Cancelled);
  host_.answers = {Answer::No, Answer::Yes};
  EXPECT_EQ(Save(), SaveResult::Skipped);
  EXPECT_EQ(BothFiles(), "A|+b");
  EXPECT_EQ(ModifiedPages(), "Sub ");

  WriteOutside("b.c", "B");
  // One All answers for both files. b.c is written as well, although B was not edited since its
  // last save.
  host_.answers = {Answer::All};
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_EQ(BothFiles(), "a+s|+b");
  // Files that the pages once wrote are asked about as changed, not as unread.
  EXPECT_THAT(host_.unread_files_asked, IsEmpty());
}

TEST_F(Files, AFileThatThePageNeverReadIsNotOverwrittenUnasked) {
  folder_.Write("precious.c", "precious");
  AddRoot("{P:p}");
  // Renaming the page binds it to the file of that name, which already exists with a text that the
  // page does not have.
  Page("P").Rename("precious.c", RenameFile::Yes);
  EXPECT_TRUE(document_->CheckLinkedFiles());
  host_.answers = {Answer::No};
  EXPECT_EQ(Save(), SaveResult::Skipped);
  // Not as another program's change: the page has simply never read the file.
  EXPECT_THAT(host_.questions, IsEmpty());
  EXPECT_THAT(host_.unread_files_asked, ElementsAre(folder_.Path("precious.c").str() + ": precious.c"));

  // Reading the file makes it known to the page, so the save after it asks nothing. The price is
  // the page's own "p", which the file's text replaces.
  host_.answers = {Answer::Yes};
  ASSERT_TRUE(Page("precious.c").handle().AskLoadFile());
  ASSERT_TRUE(Page("precious.c").handle().LoadFile());
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_EQ(Outline(), "{precious.c:precious}");
}

// Each case leaves in the file a change of another program that the pages did not take in.
TEST_F(Files, WhatThePagesCouldNotTakeInIsOverwrittenOnlyWithConsent) {
  // The first file gains a fold Q that the page has no sub-page for. The second has no fold lines
  // to tell which text belongs to P. The last two change a call of the macro Deep, once in its own
  // text and once in its sub-page.
  const struct {
    const char* file;
    bool folded;
    const char* outline;
    const char* outside;
    Problem problem;
  } cases[] = {
      {"fold.c", true, "{P:p\n}", "//{{{  P\np\n//{{{  Q\nq\n//}}}\n//}}}\nadded\n", Problem::StructureChanged},
      {"plain.c", false, "{P:p}", "theirs", Problem::FilesNotFolded},
      {"call.c", true, "{deep:}", "//{{{  deep\ntheirs\n//{{{  Sub\ns\n//}}}\n//}}}\n", Problem::MacroNotUpdated},
      {"copy.c", true, "{deep:}", "//{{{  deep\nd//{{{  Sub\ntheirs//}}}\n//}}}\n", Problem::MacroNotUpdated},
  };
  for (const auto& [file, folded, outline, outside, problem] : cases) {
    SCOPED_TRACE(file);
    // A new document for every case, so that no bindings or file times carry over. The host stays,
    // which is why its questions are cleared at the end of the loop.
    document_ = std::make_unique<CDocument>();
    document_->SetFileName(folder_.Path("doc.qv"), CDocument::HeaderName::Set);
    document_->header().set_fold_marks(folded);
    AddRoot("{Deep:d{Sub:s}}", "macros");
    MakeMacro("Deep");
    AddRoot(outline).page(0).linked_file = file;
    Save();
    WriteOutside(file, outside);
    host_.answers = {Answer::Yes};
    EXPECT_TRUE(document_->CheckLinkedFiles());
    EXPECT_THAT(host_.TakeProblems(), ElementsAre(problem));

    Type("root", "+");
    // Both answers have to leave the other program's text alone and, as the next round shows, must
    // not make the document forget that it is there.
    for (const Answer answer : {Answer::No, Answer::Cancel}) {
      host_.answers = {answer};
      EXPECT_NE(Save(), SaveResult::Saved);
      EXPECT_EQ(folder_.Read(file), outside);
    }
    host_.answers = {Answer::Yes};
    EXPECT_EQ(Save(), SaveResult::Saved);
    EXPECT_NE(folder_.Read(file), outside);
    // Once overwritten, the file is known again and this save asks nothing. That leaves four
    // questions: one about taking the file in and three about overwriting it.
    EXPECT_EQ(Save(), SaveResult::Saved);
    EXPECT_EQ(host_.questions.size(), 4u);
    host_.questions.clear();
  }
}

TEST_F(Files, AnEditThatTheFileLacksIsThrownAwayOnlyWithConsent) {
  AddRoot("{A:a}{B:b}");
  Page("A").linked_file = "a.c";
  Page("B").linked_file = "b.c";
  Save();
  Type("A", "mine ");
  WriteOutside("a.c", "theirs");
  WriteOutside("b.c", "theirs");
  // All covers the update of both files but not the loss of edits, which is asked about separately
  // for A. The No there keeps A's text, while B, which has no edits, takes in its file.
  host_.answers = {Answer::All, Answer::No};
  EXPECT_TRUE(document_->CheckLinkedFiles());
  EXPECT_THAT(host_.questions, ElementsAre(Question::UpdateFromFile, Question::DiscardUnsavedEdits));
  EXPECT_EQ(Outline(), "{A:mine a}{B:theirs}");

  // As after a No to taking the file in.
  host_.answers = {Answer::No};
  EXPECT_EQ(Save(), SaveResult::Skipped);
  EXPECT_EQ(folder_.Read("a.c"), "theirs");
  EXPECT_EQ(ModifiedPages(), "A ");

  WriteOutside("a.c", "theirs again");
  // The first Yes takes the file in and the second gives up the edit. The save after that has
  // nothing to ask, as page and file agree.
  host_.answers = {Answer::Yes, Answer::Yes};
  EXPECT_TRUE(document_->CheckLinkedFiles());
  EXPECT_EQ(Outline(), "{A:theirs again}{B:theirs}");
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_EQ(folder_.Read("a.c"), "theirs again");
}

// Read back, a page compares as it would be written: with the line end that the writer adds before a fold line.
TEST_F(Files, WhatTheWriterAddsIsNoChange) {
  AddRoot("{M:m}", "macros");
  MakeMacro("M");
  AddRoot("one\n{M:}two\n{P:p}three").page(0).linked_file = "a.c";
  Save();
  const std::string written = folder_.Read("a.c").str();
  // Neither "m" nor "p" ends its line, so the writer adds a line end to each before the closing
  // fold line.
  EXPECT_EQ(written, "one\n//{{{  M\nm\n//}}}  \ntwo\n//{{{  P\np\n//}}}  \nthree");

  // Its own file, touched, and then changed in another line.
  const std::pair<const char*, const char*> changes[] = {{"", ""}, {"two", "TWO"}};
  for (const auto& [from, to] : changes) {
    std::string text = written;
    text.replace(text.find(from), std::string_view(from).size(), to);
    WriteOutside("a.c", text);
    host_.answers = {Answer::Yes};
    EXPECT_TRUE(document_->CheckLinkedFiles());
    EXPECT_EQ(Page("M").GetText(), "m");
    EXPECT_EQ(Page("P").GetText(), "p");
    // "p" alone has no line end and counts 0 lines; had the page kept the one that the writer
    // added, it would count 1.
    EXPECT_EQ(Page("P").line_count, 0);
    EXPECT_EQ(ModifiedPages(), "");
  }
  EXPECT_EQ(Outline(1), "one\n{M:m}TWO\n{P:p}three");
  Type("root", "+");
  EXPECT_EQ(Save(), SaveResult::Saved);
  // The fold lines look as they did at first. Had the reading kept the added line ends, each round
  // of loading and saving could add more.
  EXPECT_EQ(folder_.Read("a.c"), "+one\n//{{{  M\nm\n//}}}  \nTWO\n//{{{  P\np\n//}}}  \nthree");
}

TEST_F(Files, AFileThatOnlyThisDocumentWroteIsBoundAgainWithoutAQuestion) {
  AddRoot("{P:p}");
  Page("P").linked_file = "t.c";
  Save();
  // u.c does not exist yet, so there is nothing to ask about. From this save on the document knows
  // it as its own work, although the page is then bound elsewhere.
  Page("P").Rebind("u.c");
  EXPECT_EQ(Save(), SaveResult::Saved);
  folder_.Write("v.c", "somebody's");
  Page("P").Rebind("v.c");
  host_.answers = {Answer::Cancel};
  EXPECT_EQ(Save(), SaveResult::Cancelled);
  // Known in spite of the other case, so even a changed text is written without a question.
  Page("P").Rebind("U.C");
  Type("P", "+");
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_EQ(folder_.Read("u.c"), "+p");
  EXPECT_THAT(host_.unread_files_asked, ElementsAre(folder_.Path("v.c").str() + ": P"));

  // Unless another program wrote it since.
  WriteOutside("u.c", "theirs");
  // Bound away and back, the page still knows what u.c was when it was last saved. That makes this
  // a question about a changed file and not about an unread one.
  Page("P").Rebind("t.c");
  Page("P").Rebind("u.c");
  host_.answers = {Answer::No};
  EXPECT_EQ(Save(), SaveResult::Skipped);
  EXPECT_EQ(folder_.Read("u.c"), "theirs");
  EXPECT_THAT(host_.questions, ElementsAre(Question::OverwriteFile));
}

// The file is the same under another name, so the page still knows it as it wrote it.
TEST_F(Files, AFileThatThisDocumentWroteIsKnownUnderEveryName) {
  AddRoot("{P:p}");
  Page("P").linked_file = "t.c";
  Save();
  Page("P").Rebind(folder_.PathThroughOtherDrive("t.c"));
  Type("P", "1");
  EXPECT_EQ(Save(), SaveResult::Saved);
  // Bound away without a save in between. The way back then uses both the long path prefix and
  // another case, and still has to reach the file that was written as t.c.
  Page("P").Rebind("u.c");
  Page("P").Rebind("\\\\?\\" + folder_.Path("T.C"));
  Type("P", "2");
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_THAT(host_.questions, IsEmpty());
  EXPECT_THAT(host_.unread_files_asked, IsEmpty());
  EXPECT_EQ(folder_.Read("t.c"), "21p");
}

TEST_F(Files, SavingIntoAnotherFolderAsksAboutTheFilesThere) {
  folder_.Write("other\\a.c", "older, and somebody else's");
  EditTwoFiles();
  // The links are relative, so a.c and b.c now mean files in the other folder. b.c is missing
  // there and is written without a question; a.c exists and was never read by this document.
  document_->SetFileName(folder_.Path("other\\doc.qv"), CDocument::HeaderName::Set);
  host_.answers = {Answer::No};
  EXPECT_EQ(Save(), SaveResult::Skipped);
  EXPECT_EQ(folder_.Read("other\\a.c"), "older, and somebody else's");
  EXPECT_EQ(folder_.Read("other\\b.c"), "+b");
  // The file that the relative name means now, in full.
  EXPECT_THAT(host_.unread_files_asked, ElementsAre(folder_.Path("other\\a.c").str() + ": A"));

  // A name that leaves the folder and comes back is named as the file that it reaches.
  folder_.Write("other\\c.c", "somebody else's");
  Page("B").Rebind("..\\other\\c.c");
  // One No for a.c, which is still unread after the first save, and one for c.c. The path shown
  // for c.c has its ".." resolved.
  host_.answers = {Answer::No, Answer::No};
  EXPECT_EQ(Save(), SaveResult::Skipped);
  EXPECT_EQ(host_.unread_files_asked.back(), folder_.Path("other\\c.c").str() + ": B");
}

TEST_F(Files, TheCopyOfABoundPageLeavesTheFileToIt) {
  EditTwoFiles();
  // Page 3 of the only root. The target is A, which is bound to a.c, so the text of a copy without
  // its own file ends up there.
  const PagePlace b{0, Page("B").IndexInRoot()};
  host_.answers = {Answer::No};
  EXPECT_FALSE(document_->TransferPage(b, {0, Page("A").IndexInRoot()}, Transfer::Copy));
  host_.answers = {Answer::Yes};
  document_->TransferPage(b, {0, Page("A").IndexInRoot()}, Transfer::Copy);
  EXPECT_THAT(host_.left_files, ElementsAre("B: b.c, B > a.c", "B: b.c, B > a.c"));
  // The first page titled B is the copy now, since it stands at the start of A and before the
  // original. The original's file therefore stays "+b", while a.c begins with "copy+b".
  Type("B", "copy");
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_EQ(BothFiles(), "copy+ba+s|+b");
}

// The page that was cut comes back with what it knew of its file; an older copy of it has never read the file.
TEST_F(Files, APageThatIsCutAndPastedBackKnowsItsFile) {
  EditTwoFiles();
  CRoot& root = document_->root(0);
  const auto cut = [&] {
    // The marker is part of the cut, so the block carries the page with its link and not just its
    // text.
    const TextRange whole{Page("B").marker(), Page("B").end() - Page("B").marker()};
    const auto block = CPageBlock::Parse(*CPageBlock(root, 0, whole).Serialize());
    root.text().DeleteText(0, whole.start, whole.length);
    return block;
  };
  const auto older = cut();
  ASSERT_TRUE(older && older->Paste(root, 0, 0));
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_THAT(host_.unread_files_asked, IsEmpty());
  EXPECT_EQ(BothFiles(), "a+s|+b");

  Type("B", "newer ");
  const auto newer = cut();
  // The newer block is dropped and the older one pasted a second time. What the page knew of b.c
  // left with the last cut, so the save has to ask.
  ASSERT_TRUE(newer && older->Paste(root, 0, 0));
  host_.answers = {Answer::No};
  EXPECT_EQ(Save(), SaveResult::Skipped);
  EXPECT_THAT(host_.unread_files_asked, ElementsAre(folder_.Path("b.c").str() + ": B"));
  EXPECT_EQ(folder_.Read("b.c"), "+b");
}

// A page cut from one file and pasted into another keeps its lines in the first while the second is left as it is,
// however it was typed into since.
TEST_F(Files, APageMovedIntoAFileThatIsKeptStaysInTheFileItLeft) {
  EditTwoFiles();
  // Brings the disk to "a+s|+b", so that Sub's latest text is in a.c before the page moves.
  Save();
  MoveSubIntoB();
  Type("Sub", "typed ");
  WriteOutside("b.c", "theirs");

  host_.answers = {Answer::No};
  // A no longer contains Sub, yet a.c must not be written without it: declining b.c would
  // otherwise leave "+s" in neither file. The one question names both files.
  EXPECT_EQ(Save(), SaveResult::Skipped);
  EXPECT_EQ(BothFiles(), "a+s|theirs");
  EXPECT_THAT(host_.moved_texts_asked, ElementsAre("b.c < a.c"));

  // Opened again, the document still knows which file the page came from.
  ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
  host_.moved_texts_asked.clear();
  host_.answers = {Answer::No};
  EXPECT_EQ(Save(), SaveResult::Skipped);
  EXPECT_EQ(BothFiles(), "a+s|theirs");
  EXPECT_THAT(host_.moved_texts_asked, ElementsAre("b.c < a.c"));
  host_.answers = {Answer::Yes};
  EXPECT_EQ(Save(), SaveResult::Saved);
  // Consent for b.c releases a.c too: the text arrives in the one and leaves the other in the same
  // save.
  EXPECT_EQ(BothFiles(), "a|typed +s+b");
  EXPECT_FALSE(document_->handle().NeedsSaving());
}

// The file that the page left is written after the one that it went into, and not when that one fails.
TEST_F(Files, APageMovedIntoAFileThatCannotBeWrittenStaysInTheFileItLeft) {
  EditTwoFiles();
  Save();
  MoveSubIntoB();
  folder_.SetReadOnly("b.c", true);

  host_.answers = {Answer::Cancel};
  EXPECT_EQ(Save(), SaveResult::Failed);
  EXPECT_THAT(host_.questions, ElementsAre(Question::RetrySave));
  // Writing a.c first would have cut "+s" from it before b.c turned out to be read-only, and the
  // text would be in neither file.
  EXPECT_EQ(BothFiles(), "a+s|+b");
  folder_.SetReadOnly("b.c", false);
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_EQ(BothFiles(), "a|+s+b");
  EXPECT_FALSE(document_->handle().NeedsSaving());
}

// A page that gets a file of its own takes its text out of the file around it, which keeps it until the new file is
// written.
TEST_F(Files, APageBoundAnewStaysInTheFileAroundItUntilItsOwnIsWritten) {
  EditTwoFiles();
  Save();
  // An existing file that Sub has not read, so taking it needs consent just as for any other
  // unread file.
  folder_.Write("s.c", "theirs");
  Page("Sub").Rebind("s.c");
  host_.answers = {Answer::No};
  EXPECT_EQ(Save(), SaveResult::Skipped);
  EXPECT_THAT(host_.moved_texts_asked, ElementsAre("s.c < a.c"));
  EXPECT_EQ(BothFiles(), "a+s|+b");
  EXPECT_EQ(folder_.Read("s.c"), "theirs");

  folder_.SetReadOnly("s.c", true);
  // The Yes allows s.c to be overwritten and the Cancel gives up when that fails. Consent alone
  // does not release a.c; it shrinks to "a" once s.c is really written.
  host_.answers = {Answer::Yes, Answer::Cancel};
  EXPECT_EQ(Save(), SaveResult::Failed);
  EXPECT_EQ(BothFiles(), "a+s|+b");

  folder_.SetReadOnly("s.c", false);
  host_.answers = {Answer::Yes};
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_EQ(BothFiles(), "a|+b");
  EXPECT_EQ(folder_.Read("s.c"), "+s");
  EXPECT_FALSE(document_->handle().NeedsSaving());
}

TEST_F(Files, ASaveThatFindsTwoPagesOnOneFileSaysWhichLeavesIt) {
  EditTwoFiles();
  // Set directly, past the check that a rename goes through, to get two pages on one file. The
  // save tells the user which page gives way but does not ask, as the empty queue of answers
  // proves.
  Page("Sub").linked_file = "b.c";
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_THAT(host_.left_files, ElementsAre("Sub: b.c, B > a.c"));
  EXPECT_EQ(BothFiles(), "a+s|+b");
}

// As a document of an earlier version may have them.
TEST_F(Files, TwoPagesOnOneFileAreFoundWhateverNamesTheyGiveIt) {
  AddRoot("{A:a{S1:1}{S2:2}{S3:3}{S4:4}{S5:5}}{B:b}");
  document_->header().set_fold_marks(false);
  Page("A").linked_file = "a.c";
  Page("B").linked_file = "b.c";
  Save();
  // The links need an existing b.c, so the document is saved once before they are made.
  folder_.MakeHardLink("hard.c", "b.c");
  folder_.MakeSymbolicLink("alias.c", "b.c");
  // The first two differ from b.c in their spelling. The others lead to it through another drive
  // or a link, which comparing names cannot show.
  const CString names[] = {"B.C", "\\\\?\\" + folder_.Path("b.c"), folder_.PathThroughOtherDrive("b.c"), "hard.c",
                           "alias.c"};
  for (int i = 0; i < 5; ++i) Page(CString::Format("S%d", i + 1)).linked_file = names[i];
  EXPECT_EQ(Save(), SaveResult::Saved);
  ASSERT_EQ(host_.left_files.size(), 5U);
  // Each of the five pages gives way to B, and its digit joins the text of A in a.c.
  for (const CString& left : host_.left_files) EXPECT_TRUE(left.view().ends_with(" > a.c")) << left;
  EXPECT_THAT(host_.unread_files_asked, IsEmpty());
  EXPECT_EQ(BothFiles(), "a12345|b");
}

// Neither page had read the file, which the first one wrote: the second leaves it only then, after the file around
// it was written.
TEST_F(Files, APageThatLeavesItsFileAtItsTurnIsWrittenIntoTheFileAroundItInTheSameSave) {
  AddRoot("{A:a{Sub:s}{B:b}}");
  document_->header().set_fold_marks(false);
  Page("A").linked_file = "a.c";
  Page("Sub").linked_file = "s.c";
  Page("B").linked_file = "s.c";
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_THAT(host_.left_files, ElementsAre("B: s.c, Sub > a.c"));
  // Sub keeps s.c, so its "s" is missing from a.c, which has B's "b" right after the "a". That b
  // is there means that a.c was written again after B had lost its file.
  EXPECT_EQ(folder_.Read("s.c") + '|' + folder_.Read("a.c"), "s|ab");
  EXPECT_FALSE(document_->handle().NeedsSaving());
}

TEST_F(Files, AContainerThatCannotBeWrittenLeavesAllAsItWas) {
  AddRoot("old");
  Save();
  const CString saved = folder_.Read("doc.qv");
  Type("root", "new");
  folder_.SetReadOnly("doc.qv", true);
  EXPECT_FALSE(WriteContainer(*document_));
  EXPECT_THAT(host_.TakeProblems(), ElementsAre(Problem::CannotSave));
  EXPECT_EQ(folder_.Read("doc.qv"), saved);
  // A failed attempt leaves no second file beside the document, and the document still counts as
  // unsaved.
  EXPECT_THAT(folder_.Names(), ElementsAre("doc.qv"));
  EXPECT_TRUE(document_->handle().NeedsSaving());
}

TEST_F(Files, AFailedSaveUnderANewNameIsTakenBack) {
  EditTwoFiles();
  MakeMacro("B");
  {
    // Takes everything back when the block ends, so it has to be created before the name and the
    // links change. The folder "nowhere" does not exist, which makes the container fail.
    const CSaveRollback rollback(*document_);
    document_->SetFileName(folder_.Path("nowhere\\doc.qvo"), CDocument::HeaderName::Set);
    document_->ClearLinks();
    EXPECT_FALSE(WriteContainer(*document_));
  }
  EXPECT_THAT(host_.TakeProblems(), ElementsAre(Problem::CannotSave));
  EXPECT_FALSE(document_->header().object_document);
  EXPECT_TRUE(Page("B").IsMacro());
  // Shows that the name and the links are back as well: the edits reach a.c and b.c in the first
  // folder.
  EXPECT_EQ(Save(), SaveResult::Saved);
  EXPECT_EQ(BothFiles(), "a+s|+b");
}

// Notes without a file; prog.c bound to prog.c, with Part and with Lib, which is bound to lib.c and has Inner.
TEST_F(Files, AFileIsBoundToOnePageOfTheDocumentOnly) {
  AddRoot("notes", "Notes");
  AddRoot("main{Part:part}{Lib:lib{Inner:inner}}", "prog.c");
  Page("prog.c").linked_file = "prog.c";
  Page("Lib").linked_file = "lib.c";
  const CString lib = folder_.Path("lib.c");
  // No file exists yet, so these names are compared as paths, without regard to case and with ".."
  // resolved. A page may keep its own file, and an empty name is allowed for any page that gives
  // its file up.
  const struct {
    const char* page;
    const char* name;
    const char* owner;  // null when the page may have the file
  } cases[] = {
      {"Notes", "lib.c", "Lib"}, {"Notes", "LIB.C", "Lib"},     {"Notes", "sub\\..\\lib.c", "Lib"},
      {"Part", "lib.c", "Lib"},  {"Inner", "prog.c", "prog.c"}, {"Notes", lib.c_str(), "Lib"},
      {"Lib", "lib.c", nullptr}, {"Notes", "free.c", nullptr},  {"Lib", "", nullptr},
  };
  for (const auto& [page, name, owner] : cases) {
    host_.files_in_use.clear();
    // Asks without binding: a later row is not affected by an earlier one, and free.c is still
    // free further down after Notes was allowed to have it.
    EXPECT_EQ(MayBind(Page(page), name), owner == nullptr) << page << " to " << name;
    if (owner) {
      EXPECT_THAT(host_.files_in_use, ElementsAre(testing::EndsWith(std::string(": ") + owner)));
    }
  }
  // Names that only the file system knows to be the same file.
  folder_.Write("lib.c", "lib");
  folder_.MakeHardLink("hard.c", "lib.c");
  folder_.MakeSymbolicLink("alias.c", "lib.c");
  for (const CString& name :
       {"\\\\?\\" + lib, folder_.PathThroughOtherDrive("lib.c"), CString("hard.c"), CString("alias.c")}) {
    host_.files_in_use.clear();
    EXPECT_FALSE(MayBind(Page("Part"), name)) << name;
    // The path reported is the name that was asked for, made absolute, and not the name under
    // which Lib has the file.
    EXPECT_THAT(host_.files_in_use, ElementsAre(MakeAbsolutePath(name, folder_.path()).str() + ": Lib"));
  }
  host_.files_in_use.clear();
  EXPECT_FALSE(MayBindNew(*document_, lib));
  EXPECT_TRUE(MayBindNew(*document_, folder_.Path("free.c")));
  EXPECT_THAT(host_.files_in_use, ElementsAre(lib.str() + ": Lib"));

  // A rename in the tree that would name the file of another page leaves the page as it was.
  EXPECT_FALSE(Page("Part").Rename("LIB.c", RenameFile::Yes));
  EXPECT_EQ(Page("Part").linked_file, "");
  EXPECT_EQ(ModifiedPages(), "");
  EXPECT_TRUE(Page("Part").Rename("part.c", RenameFile::Yes));
  EXPECT_EQ(Page("part.c").linked_file, "part.c");
}

// The document's own file is no text file: a save would write a page's text over the document.
TEST_F(Files, NoPageIsBoundToTheDocumentsOwnFile) {
  AddRoot("main{Part:part}", "prog.c");
  Save();
  for (const char* name : {"doc.qv", "DOC.QV", "sub\\..\\doc.qv"}) EXPECT_FALSE(MayBind(Page("Part"), name)) << name;
  EXPECT_FALSE(MayBindNew(*document_, folder_.Path("doc.qv")));
  EXPECT_FALSE(Page("Part").Rename("doc.qv", RenameFile::Yes));
  // Three names through MayBind, one through MayBindNew and one rename make five reports.
  EXPECT_EQ(host_.TakeProblems(), std::vector<Problem>(5, Problem::FileIsTheDocument));
  EXPECT_EQ(Page("Part").linked_file, "");
  // It is the document's file that is refused, not the first part of its name.
  EXPECT_TRUE(MayBind(Page("Part"), "doc.c"));
}

TEST_F(Files, ADocumentThatAnotherProgramWroteIsReplacedOnlyWithConsent) {
  AddRoot("mine");
  Save();
  WriteOutside("doc.qv", "theirs");
  Type("root", "+");
  host_.answers = {Answer::No};
  // Called directly, because the fixture's Save expects the container to succeed.
  EXPECT_FALSE(WriteContainer(*document_));
  EXPECT_EQ(folder_.Read("doc.qv"), "theirs");
  EXPECT_TRUE(document_->handle().NeedsSaving());
  EXPECT_THAT(host_.questions, ElementsAre(Question::OverwriteDocument));
  host_.answers = {Answer::Yes};
  EXPECT_TRUE(WriteContainer(*document_));
  // Known again as this document wrote it: the next save asks nothing.
  Type("root", "+");
  EXPECT_TRUE(WriteContainer(*document_));
  ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
  EXPECT_EQ(Outline(), "++mine");

  // Also after a reading. A document that is gone is written anew.
  WriteOutside("doc.qv", "theirs");
  host_.answers = {Answer::No};
  EXPECT_FALSE(WriteContainer(*document_));
  EXPECT_EQ(folder_.Read("doc.qv"), "theirs");
  ASSERT_TRUE(RemoveFile(folder_.Path("doc.qv")));
  // With the file gone there is no other text to lose, so nothing is asked. The three questions
  // come from the two refusals and the one consent above.
  EXPECT_TRUE(WriteContainer(*document_));
  EXPECT_EQ(host_.questions, std::vector(3, Question::OverwriteDocument));
}

TEST_F(Files, ATextFileLeadsToTheDocumentThatBindsIt) {
  EditTwoFiles();
  // An incomplete document in the same folder must not end the search or hide the binding in
  // doc.qv.
  folder_.Write("broken.qv", "QVANE");
  const auto binding = FindBindingDocument(folder_.Path("B.C"));
  ASSERT_TRUE(binding);
  EXPECT_EQ(binding->document_path, folder_.Path("doc.qv"));
  // Root 0, page 3: the root page, A and Sub come before B. The name is found although its case
  // differs from the link.
  EXPECT_EQ(binding->place, (PagePlace{0, 3}));
  EXPECT_FALSE(FindBindingDocument(folder_.Path("c.c")));
}

}  // namespace
