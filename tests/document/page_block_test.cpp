#include "document/page_block.h"

#include "tests/document/container_fixture.h"
#include "tests/document/document_fixture.h"

namespace {

std::string Record(int flags, int start, int length, std::string_view title, int lines, std::string_view file = "") {
  CBytes record;
  record.Byte(flags).Long(start).Long(length).Raw(title).Zeros(256 - Length(title)).Long(lines);
  record.Word(0).Word(0).Word(0).Word(0).Raw(file).Zeros(256 - Length(file));
  return record.Long(0).Long(0).Word(0).Word(0).str();
}

// The range "b\n{P:c\n{Q:}}" of a page named root, with P disabled and bound to "p.c".
std::string SampleBlock(int long_spares = 0, int short_spares = 0) {
  CBytes block;
  block.Word(0).Long(3).Long(long_spares).Long(short_spares).Long(6).Word(2);
  block.Raw(Record(0, 0, 6, "root", 1)).Raw(Record(kPageDisabled, 3, 3, "P", 1, "p.c")).Raw(Record(0, 6, 0, "Q", 0));
  return block.Zeros(260 * long_spares + 4 * short_spares).Raw("b\n c\n ").str();
}

class PageBlock : public CDocumentFixture {
 protected:
  static CPageBlock Whole(const CRoot& root) { return CPageBlock(root, 0, root.page(0).range()); }
};

TEST_F(PageBlock, IsWrittenInTheClipboardFormat) {
  const CRoot& root = AddRoot("{Before:}b\n{P:c\n{Q:}}{After:}");
  Page("P").flags = kPageDisabled;
  Page("P").linked_file = "p.c";
  EXPECT_EQ(CPageBlock(root, 0, {1, 6}).Serialize(), SampleBlock());
}

TEST_F(PageBlock, IsReadPastItsSpareRecordsAndPasted) {
  CRoot& root = AddRoot("{A:x{B:}{C:}}");
  const auto block = CPageBlock::Parse(SampleBlock(2, 3) + "padding");
  ASSERT_TRUE(block);
  ASSERT_TRUE(block->Paste(root, 1, Page("B").end()));
  EXPECT_EQ(Outline(), "{A:x{B:}b\n{P:c\n{Q:}}{C:}}");
  EXPECT_EQ(ModifiedPages(), "A P Q ");
  EXPECT_EQ(Page("A").line_count, 1);
  EXPECT_EQ(Page("P").linked_file, "p.c");
  EXPECT_TRUE(Page("P").IsDisabled());
}

TEST_F(PageBlock, ASecondMacroOfANameBecomesItsCaller) {
  CRoot& root = AddRoot("{M:m}");
  MakeMacro("M");
  Whole(root).Paste(root, 0, 0);
  EXPECT_TRUE(root.page(1).handle().CallsMacro(root.page(2)));
  EXPECT_TRUE(root.page(1).handle().IsLinkPage());
}

TEST_F(PageBlock, CutsALongTitleButNoFileName) {
  CRoot& root = AddRoot('{' + std::string(300, 't') + ":}");
  CPageBlock::Parse(*Whole(root).Serialize())->Paste(root, 0, 0);
  EXPECT_EQ(root.page(1).title, std::string(255, 't'));
  root.page(1).linked_file = std::string(256, 'f');
  EXPECT_FALSE(Whole(root).Serialize());
}

TEST_F(PageBlock, ADamagedOneIsRefusedOrHarmless) {
  const std::string good = SampleBlock();
  for (size_t length = 0; length < good.size(); ++length) EXPECT_FALSE(CPageBlock::Parse(good.substr(0, length)));

  CRoot& root = AddRoot("<>");
  for (size_t position = 0; position < good.size(); ++position) {
    for (const int change : {0x01, 0x04, 0xFF}) {
      std::string bytes = good;
      bytes[position] = static_cast<char>(bytes[position] ^ change);
      const auto block = CPageBlock::Parse(bytes);
      if (!block) continue;
      ASSERT_TRUE(block->Paste(root, 0, 1));
      for (int page = 0; page < root.page_count(); ++page) ASSERT_LE(root.page(page).kind(), PageKind::MacroFunction);
      root.handle().DeleteSelectedPages(0, {1, block->text().GetLength()}, Ask::No);
      ASSERT_EQ(Outline(), "<>") << position << " ^ " << change;
    }
  }
}

}  // namespace
