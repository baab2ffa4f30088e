/*
 * Opens containers spelled out byte by byte, compares the fields and texts that were read, and
 * writes containers whose bytes are compared in turn. Writing goes through Create, Write, one
 * WriteText for each root in order, and Close, which tells whether the whole file was saved. The
 * later tests cut, change or misuse containers, and expect a refusal or a document that still
 * keeps its rules.
 */
#include <gmock/gmock.h>

#include <string>

#include "document/container/document_file.h"
#include "krel/core/file_system.h"
#include "tests/document/container_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing::ElementsAre;

class Container : public testing::Test {
 protected:
  // Closes the former container first, since its file is about to be overwritten.
  ContainerResult Open(std::string_view bytes) {
    file_.Close();
    return file_.Open(folder_.Write("in.qv", bytes));
  }

  // Writes the open container, texts and all, as "sample.qv".
  bool SaveAgain() {
    // The texts are read while the source is still open, before Create begins a new file. The
    // results of the steps in between are not looked at, because Close answers for them all.
    std::vector<std::string> texts(file_.root_count());
    for (int root = 0; root < file_.root_count(); ++root) texts[root] = file_.ReadText(root).value_or("");
    file_.Create(folder_.Path("sample.qv"));
    file_.Write();
    for (const std::string& text : texts) file_.WriteText(text);
    return file_.Close();
  }

  CScratchFolder folder_;
  CDocumentFile file_;
};

// Nearly every field of the sample has a value of its own, so two fields read from each other's
// place would show.
TEST_F(Container, ReadsEveryFieldFromItsPlace) {
  ASSERT_EQ(Open(SampleContainer().Bytes()), ContainerResult::Ok);

  const CDocumentHeader& h = file_.header();
  EXPECT_THAT((std::array{h.file_name, h.title, h.subject, h.author, h.keywords, h.configuration_file}),
              ElementsAre("sample.qv", "Title", "Subject", "Author", "Keys", "own.qvo"));
  EXPECT_EQ(h.comment, std::string(300, 'c'));
  EXPECT_THAT((std::array{h.creation_time, h.save_time, h.print_time}), ElementsAre(801, 802, 804));
  EXPECT_EQ(h.current_root, 1);
  EXPECT_TRUE(h.fold_marks() && h.texts_in_container && !h.object_document);

  ASSERT_EQ(file_.root_count(), 2);
  const CRootRecord& root = file_.root(0);
  EXPECT_EQ(root.base_object, "Base");
  EXPECT_EQ(root.current_view, 1);
  EXPECT_EQ(WindowFields(root.view(1)), (WindowFields{1, 1, -100, 200, 3000, 4000, 0x30000000, -5, 6, true}));

  const CPageRecord& page = root.page(1);
  // In "top\n sub\n end" the blank at offset 4 is the marker, and the page covers the four bytes
  // "sub\n" from 5 on.
  EXPECT_EQ(page.range(), (TextRange{5, 4}));
  EXPECT_EQ(page.kind(), PageKind::Macro);
  EXPECT_EQ(PageUserFields(page), (PageUserFields{11, 12, 13, -14, 0x11F1, 1, {'p', 'q'}}));
  EXPECT_THAT((std::array{page.line_count, page.created_by, page.modified_by}), ElementsAre(1, 1, 0));
  EXPECT_EQ(page.title, "Sub");
  EXPECT_EQ(file_.FindPageByFileName("SUB.C"), (PagePlace{0, 1}));

  // The second text is read before the first, so reading must not depend on the order of the
  // chains.
  EXPECT_EQ(file_.ReadText(1), SampleContainer::kSecondText);
  EXPECT_EQ(file_.ReadText(0), SampleContainer::kFirstText);
}

TEST_F(Container, WritesBackTheSameBytes) {
  const std::string bytes = SampleContainer().Bytes();
  ASSERT_EQ(Open(bytes), ContainerResult::Ok);
  ASSERT_TRUE(SaveAgain());
  // The target is called "sample.qv" because the name is part of the header. Equal bytes also
  // cover the fields that no other test looks at.
  EXPECT_EQ(folder_.Read("sample.qv"), bytes);
}

TEST_F(Container, NewDocumentHasTheDefaultHeader) {
  file_.header().creation_time = 1234;
  EXPECT_EQ(file_.Write(), ContainerResult::NoFile);
  ASSERT_TRUE(SaveAgain());

  CBytes expected;
  expected.Raw("QVANE   ").Word(100).Long(94);
  // The file name at 94 takes ten bytes with its length. The eight empty strings behind it take
  // one byte each, from 104 to 111.
  for (int offset = 104; offset < 112; ++offset) expected.Long(offset);
  expected.Long(1234).Long(-1).Long(-1).Long(-1).Word(0).Word(-1).Long(0).Long(10000).Byte(1).Byte(1).Zeros(18);
  EXPECT_EQ(folder_.Read("sample.qv"), expected.String("sample.qv").Zeros(8).str());
}

TEST_F(Container, CutsTextsIntoChunks) {
  const std::string text = std::string(8192, 'a') + std::string(1808, 'b');
  CRootRecord& root = file_.AppendRoot();
  root.CreatePage(0, {0, 10000});
  root.text_length = 10000;
  file_.Create(folder_.Path("a.qv"));
  file_.Write();
  // The source hands out at most 777 bytes at a time. Chunks must be filled from several such
  // pieces up to 8192 bytes, which leaves 1808 for the second.
  file_.WriteText(10000, [&text](int offset) { return std::string_view(text).substr(offset, 777); });
  ASSERT_TRUE(file_.Close());
  const CBytes chain = CBytes().Chunk(text.substr(0, 8192)).Chunk(text.substr(8192)).Zeros(8);
  EXPECT_TRUE(folder_.Read("a.qv").view().ends_with(chain.str()));
}

TEST_F(Container, SkipsTheUnusedBytesOfAChunk) {
  CBytes chains;
  chains.Long(4).Long(7).Raw("top\n???").Chunk(" sub\n end").Zeros(8).Chunk("other and more").Zeros(8);
  ASSERT_EQ(Open(SampleContainer{.chains = chains.str()}.Bytes()), ContainerResult::Ok);
  EXPECT_EQ(file_.ReadText(0), SampleContainer::kFirstText);
  EXPECT_EQ(file_.ReadText(1), SampleContainer::kSecondText);
}

TEST_F(Container, LinkedFilesDependOnTheVersion) {
  // Pages have a language from 91 on. Their file names count from 95 on, but there the first page
  // still takes name and time from the root; from 96 on it has its own.
  const struct {
    int version;
    const char* first_file;
    uint32_t first_time;
    const char* sub_file;
    int language;
  } cases[] = {{7817, "", 0, "", 0},
               {90, "", 0, "", 0},
               {91, "", 0, "", 7},
               {94, "", 0, "", 7},
               {95, "root.c", 0x11112222, "sub.c", 7},
               {96, "top.c", 0x22B473C5, "sub.c", 7}};
  for (const auto& [version, first_file, first_time, sub_file, language] : cases) {
    SCOPED_TRACE(version);
    ASSERT_EQ(Open(SampleContainer{.version = version}.Bytes()), ContainerResult::Ok);
    // 7817 is read like 90 and reported as 90.
    EXPECT_EQ(file_.header().version, version == 7817 ? 90 : version);
    const CRootRecord& root = file_.root(0);
    EXPECT_EQ(root.page(0).linked_file, first_file);
    EXPECT_EQ(root.page(0).file_time, first_time);
    EXPECT_EQ(root.page(1).linked_file, sub_file);
    EXPECT_EQ(root.page(1).language, language);
    // The second root lies behind all pages of the first, so its title is found only if the page
    // size fits the version.
    EXPECT_EQ(file_.root(1).page(0).title, "Other");
    EXPECT_EQ(file_.ReadText(1), SampleContainer::kSecondText);
  }
}

TEST_F(Container, ImportsTheOlderFormat) {
  ASSERT_EQ(Open(OldFormatSample()), ContainerResult::Ok);
  // The name comes from the path that was opened.
  EXPECT_EQ(file_.header().file_name, "in.qv");
  EXPECT_EQ(file_.header().current_root, 0);
  EXPECT_FALSE(file_.header().texts_in_container);
  // The text stays in "old.txt", and the container has none to give.
  EXPECT_EQ(file_.ReadText(0), std::nullopt);

  const CRootRecord& root = file_.root(0);
  ASSERT_EQ(root.page_count(), 4);
  EXPECT_THAT((std::array{root.page(0).range(), root.page(1).range(), root.page(2).range(), root.page(3).range()}),
              ElementsAre(TextRange{0, 40}, TextRange{5, 13}, TextRange{9, 5}, TextRange{24, 7}));
  EXPECT_EQ(root.page(0).linked_file, "old.txt");
  EXPECT_EQ(root.page(0).file_time, 0x22B473C5u);
  EXPECT_EQ(root.page(3).title, "Beside");
  EXPECT_EQ(PageUserFields(root.page(3)), (PageUserFields{2, 3, 4, 5}));
  EXPECT_EQ(WindowFields(root.view(0)), (WindowFields{0, 2, 1250, 1250, 5000, 5000, 0x11000000, 0, 0, true}));
}

TEST_F(Container, SaysWhyItRefusesAFile) {
  const std::string good = SampleContainer().Bytes();
  // The length is given because the literal contains a zero byte. Both signatures have eight
  // bytes, so all that follows keeps its place.
  const std::string unfinished = std::string("QVANECR\0", 8) + good.substr(8);
  // Each case breaks one rule of the sample, whose text has 13 bytes and whose third page starts
  // at 10. A first page of 9 bytes leaves that page outside, a sub-page of 9 ends at 14, one at 0
  // has no room for its marker, and one at 11 comes after the third.
  const struct {
    const char* what;
    std::string bytes;
    ContainerResult result;
  } cases[] = {
      {"empty", "", ContainerResult::NotContainer},
      {"text", std::string(200, 't'), ContainerResult::NotContainer},
      {"unfinished", unfinished, ContainerResult::Unfinished},
      {"bad signature", "q" + good.substr(1), ContainerResult::Damaged},
      {"first page short of the text", SampleContainer{.first_page_length = 12}.Bytes(), ContainerResult::Damaged},
      {"first page after the start", SampleContainer{.first_page_start = 1, .first_page_length = 12}.Bytes(),
       ContainerResult::Damaged},
      {"page beside the first", SampleContainer{.first_page_length = 9}.Bytes(), ContainerResult::Damaged},
      {"older file longer than its first page", OldFormatSample(41), ContainerResult::Damaged},
      {"page beyond its parent", SampleContainer{.sub_page_length = 9}.Bytes(), ContainerResult::Damaged},
      {"page without a marker", SampleContainer{.sub_page_start = 0}.Bytes(), ContainerResult::Damaged},
      {"pages out of order", SampleContainer{.sub_page_start = 11, .sub_page_length = 0}.Bytes(),
       ContainerResult::Damaged},
      {"short text", SampleContainer{.chains = CBytes().Chunk("top").Zeros(8).Chunk("other").Zeros(8).str()}.Bytes(),
       ContainerResult::Damaged},
      {"newer", SampleContainer{.version = 101}.Bytes(), ContainerResult::NewerVersion},
  };
  for (const auto& [what, bytes, result] : cases) {
    EXPECT_EQ(Open(bytes), result) << what;
    EXPECT_EQ(file_.root_count(), 0) << what;
  }
  // The newer container has to stay last in the table: its version is still in the header after
  // the refusal.
  EXPECT_EQ(file_.header().version, 101);
  EXPECT_EQ(file_.Open(folder_.Path("missing.qv")), ContainerResult::CannotOpen);

  // The title can be read even from a container that Open refuses as unfinished.
  EXPECT_EQ(CDocumentFile::ReadTitle(folder_.Write("a.qv", unfinished)), CString("Title"));
  EXPECT_EQ(CDocumentFile::ReadTitle(folder_.Write("a.txt", "text")), std::nullopt);
}

TEST_F(Container, NeedsAFolderInTheName) {
  folder_.Write("here.qv", SampleContainer().Bytes());
  const CString before = CurrentFolder();
  ASSERT_TRUE(SetCurrentFolder(folder_.path()));
  // The file is there in the current folder, so the lack of a folder in the name is the one reason
  // to fail.
  EXPECT_EQ(file_.Open("here.qv"), ContainerResult::CannotOpen);
  SetCurrentFolder(before);
}

TEST_F(Container, WindowOnAMissingPageShowsTheFirst) {
  // The first root has the pages 0 to 2. The sample puts the 3 into the window of the index and
  // into that of the user, and both must fall back.
  ASSERT_EQ(Open(SampleContainer{.shown_page = 3}.Bytes()), ContainerResult::Ok);
  EXPECT_EQ(file_.root(0).view(1).shown_page, 0);
  EXPECT_EQ(file_.view_states()[0].roots[0].windows[0].shown_page, 0);
}

TEST_F(Container, RefusesEveryCutFile) {
  // From this many bytes on, a cut file is known for a container and must be called damaged. Below
  // that, it could be any file.
  const struct {
    std::string bytes;
    size_t recognisable;
  } cases[] = {{SampleContainer().Bytes(), 5}, {OldFormatSample(), 26}};
  for (const auto& [bytes, recognisable] : cases) {
    for (size_t length = recognisable; length < bytes.size(); ++length) {
      EXPECT_EQ(Open(bytes.substr(0, length)), ContainerResult::Damaged) << length;
    }
  }
}

TEST_F(Container, AChangedByteIsRefusedOrHarmless) {
  const std::string good = SampleContainer().Bytes();
  for (size_t position = 0; position < good.size(); ++position) {
    // The three masks change the lowest bit, the lower seven bits or the upper three of a byte.
    for (const int change : {0x01, 0x7F, 0xE0}) {
      SCOPED_TRACE(testing::Message() << position << " ^ " << change);
      std::string bytes = good;
      bytes[position] = static_cast<char>(bytes[position] ^ change);
      const ContainerResult result = Open(bytes);
      ASSERT_NE(result, ContainerResult::NotContainer);
      // A refused file has no roots, so this checks accepted ones: the first page covers the whole
      // text, the last page ends within it, and the text has the promised length.
      for (int index = 0; index < file_.root_count(); ++index) {
        const CRootRecord& root = file_.root(index);
        ASSERT_EQ(root.page(0).range(), (TextRange{0, root.text_length}));
        ASSERT_LE(root.page(root.page_count() - 1).end(), root.text_length);
        if (!file_.header().texts_in_container) continue;
        // A failed read counts as four bytes, which fits neither the 13 nor the 5 bytes of the
        // sample's texts.
        ASSERT_EQ(Length(file_.ReadText(index).value_or("none")), root.text_length);
      }
    }
  }
}

TEST_F(Container, OnlyAWholeFileReplacesTheTarget) {
  // In turn: a text without Write, one text for two roots, a text longer than its root, a page
  // that ends at 105 in a text of 13 bytes, and a title too long for a length word. The last two
  // already make Write fail.
  const std::function<void(CDocumentFile&)> mistakes[] = {
      [](CDocumentFile& file) { file.WriteText(SampleContainer::kFirstText); },
      [](CDocumentFile& file) {
        file.Write();
        file.WriteText(SampleContainer::kFirstText);
      },
      [](CDocumentFile& file) {
        file.Write();
        file.WriteText(SampleContainer::kFirstText);
        file.WriteText("longer than its root says");
      },
      [](CDocumentFile& file) {
        file.root(0).SetPageRange(1, {5, 100});
        EXPECT_EQ(file.Write(), ContainerResult::CannotOpen);
      },
      [](CDocumentFile& file) {
        file.root(0).page(0).title = std::string(70000, 't');
        EXPECT_EQ(file.Write(), ContainerResult::CannotOpen);
      },
  };
  const std::string bytes = SampleContainer().Bytes();
  for (const auto& mistake : mistakes) {
    ASSERT_EQ(Open(bytes), ContainerResult::Ok);
    // The target is the very file that was just opened, so a failed save could destroy its own
    // source.
    ASSERT_EQ(file_.Create(folder_.Path("in.qv")), ContainerResult::Ok);
    mistake(file_);
    EXPECT_FALSE(file_.Close());
    EXPECT_EQ(folder_.Read("in.qv"), bytes);
    // No temporary file may be left behind either.
    EXPECT_THAT(folder_.Names(), ElementsAre("in.qv"));
  }
}

TEST_F(Container, AFileBeingWrittenSaysSo) {
  const std::string text(100000, 'x');
  file_.AppendRoot().CreatePage(0);
  // The length must be known before Write, because the index goes out ahead of the text.
  file_.root(0).ResizePage(0, 0, Length(text));
  file_.Create(folder_.Path("a.qv"));
  file_.Write();
  file_.WriteText(text);
  ASSERT_EQ(folder_.Names().size(), 1u);
  // Without Close, the one file in the folder is the save in progress. The text is far longer than
  // a usual stream buffer, so its beginning has reached the disk.
  EXPECT_EQ(CDocumentFile().Open(folder_.Path(folder_.Names()[0])), ContainerResult::Unfinished);
}

}  // namespace
