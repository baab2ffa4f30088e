#include "krel/core/binary_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

using namespace std::string_literals;

namespace {

class BinaryFile : public testing::Test {
 protected:
  void Open(std::string_view contents) {
    file_.CloseFile();
    ASSERT_TRUE(file_.OpenFile(folder_.Write("stream", contents), FileMode::Update));
  }

  std::string Stored() {
    EXPECT_TRUE(file_.CloseFile());
    return folder_.Read("stream").str();
  }

  CScratchFolder folder_;
  CBinaryFile file_;
};

}  // namespace

TEST_F(BinaryFile, WritesTheSameBytesToAFileAndToMemory) {
  const std::string short_text(254, 's');
  const std::string long_text(255, 'l');
  const std::string expected = "\x01\x02\x03\x04\x05\x06\x87\0\xFE"s + short_text + "\xFF\xFF\0"s + long_text;
  const auto write_and_read_back = [&] {
    file_.WriteByte(0x101);
    file_.WriteWord(0x10302);
    file_.WriteLong(0x87060504);
    for (const std::string& text : {""s, short_text, long_text}) file_.WriteString(text);
    file_.Seek(0);
    EXPECT_EQ(file_.ReadByte(), 1);
    EXPECT_EQ(file_.ReadStringAt(8 + CBinaryFile::EncodedSize(short_text)), long_text);
    EXPECT_EQ(file_.Size(), Length(expected));
    EXPECT_EQ(file_.ReadWord(), 0x302);
    EXPECT_EQ(file_.ReadLong(), 0x87060504);
    EXPECT_EQ(file_.ReadNewString(), "");
    EXPECT_EQ(file_.ReadNewString(), short_text);
  };

  Open("");
  write_and_read_back();
  std::vector<uint8_t> block(expected.size());
  file_.AttachMemory(block, 0);
  write_and_read_back();
  EXPECT_EQ(std::string(block.begin(), block.end()), expected);
  EXPECT_EQ(Stored(), expected);
}

TEST_F(BinaryFile, AlternatesReadsAndWrites) {
  Open("abcdef");
  EXPECT_EQ(file_.ReadByte(), 'a');
  file_.WriteByte('B');
  EXPECT_EQ(file_.ReadByte(), 'c');
  file_.Seek(-1, SeekOrigin::End);
  file_.WriteBytes("FG");
  EXPECT_EQ(Stored(), "aBcdeFG");
}

TEST_F(BinaryFile, AddressesMemoryByFileOffsets) {
  uint8_t block[] = {0, 1, 2, 3, 4, 5, 6, 7};
  file_.AttachMemory(block, 1000);
  EXPECT_FALSE(file_.in_memory()) << "no file is open";

  Open("xy");
  file_.ReadByte();
  file_.AttachMemory(block, 1000);
  EXPECT_EQ(file_.Tell(), 1000);
  file_.Seek(1004);
  EXPECT_EQ(file_.ReadLong(), 0x07060504U);
  EXPECT_EQ(file_.Tell(), 1008);
  file_.DetachMemory();
  EXPECT_EQ(file_.ReadByte(), 'y');
  EXPECT_FALSE(file_.failed());
}

TEST_F(BinaryFile, StaysInsideTheBlock) {
  for (const int offset : {999, 1001, 1004, INT32_MAX, INT32_MIN}) {
    std::vector<uint8_t> block(4, 9);
    Open("");
    file_.AttachMemory(block, 1000);
    EXPECT_EQ(file_.Seek(offset), StreamResult::Ok);
    EXPECT_EQ(file_.ReadLong(), 0xFFFFFFFF) << offset;
    EXPECT_EQ(file_.WriteBytes("1234"), StreamResult::Failed) << offset;
    EXPECT_EQ(block, std::vector<uint8_t>(4, 9));
    EXPECT_TRUE(file_.failed());
  }
}

TEST_F(BinaryFile, RemembersAFailureUntilItIsOpenedAgain) {
  Open("\x05xy");
  EXPECT_EQ(file_.ReadNewString(), "");
  file_.Seek(0);
  EXPECT_EQ(file_.ReadByte(), 5);
  EXPECT_FALSE(file_.CloseFile());

  Open("");
  EXPECT_FALSE(file_.failed());
  EXPECT_EQ(file_.Seek(-1), StreamResult::SeekFailed);
  EXPECT_TRUE(file_.failed());

  ASSERT_TRUE(file_.OpenFile(folder_.Path("stream"), FileMode::Read));
  file_.WriteByte(1);
  EXPECT_FALSE(file_.CloseFile());
}

TEST_F(BinaryFile, RefusesAStringThatItsLengthWordCannotHold) {
  const CString longest(CBinaryFile::kMaxStringLength, 'x');
  Open("");
  EXPECT_EQ(file_.WriteString(longest + 'x'), StreamResult::Failed);
  EXPECT_TRUE(file_.failed());
  EXPECT_EQ(file_.WriteString(longest), StreamResult::Ok);
  EXPECT_EQ(file_.ReadStringAt(0), longest);
}

TEST_F(BinaryFile, CutsStringsToTheCallersBuffer) {
  Open("\x05hello\x02ghij\0klmnop"s);
  char buffer[4];
  EXPECT_EQ(file_.ReadString(buffer), 3);
  EXPECT_STREQ(buffer, "hel");
  EXPECT_EQ(file_.ReadString({}), 0);
  EXPECT_EQ(file_.ReadCString(buffer), 2);
  EXPECT_STREQ(buffer, "ij");
  EXPECT_EQ(file_.ReadCString(buffer), 3);
  EXPECT_STREQ(buffer, "klm");
  EXPECT_EQ(file_.ReadByte(), 'o');
}

TEST_F(BinaryFile, PacksRunsOfZeros) {
  const struct {
    std::string plain;
    std::string packed;
  } cases[] = {
      {"", ""},
      {std::string(1, 0), "\0"s},
      {std::string(31, 0), "\xE1"},
      {std::string(32, 0), "\xE1\0"s},
      {std::string(33, 0), "\xE1\xFE"},
      {"\xDF\xE0\0\0\xFF"s, "\xDF\xE0\xE0\xFE\xE0\xFF"},
  };
  for (const auto& [plain, packed] : cases) {
    Open("");
    file_.WritePacked(plain.data(), Length(plain));
    file_.Seek(0);
    std::string unpacked(plain.size(), '?');
    file_.ReadPacked(unpacked.data(), Length(plain));
    EXPECT_EQ(unpacked, plain);
    EXPECT_EQ(Stored(), packed);
  }
}

TEST_F(BinaryFile, RefusesDamagedPackedData) {
  std::vector<char> output(3);
  for (const char* packed : {"x\xE1", "xy", "xy\xE0"}) {
    Open(packed);
    EXPECT_EQ(file_.ReadPacked(output.data(), 3), StreamResult::Failed) << packed;
  }
  Open("x\xFFy");
  EXPECT_EQ(file_.ReadPacked(output.data(), 3, Packing{1}), StreamResult::Failed);
  EXPECT_EQ(file_.ReadPacked(output.data(), 3), StreamResult::Ok);
  EXPECT_EQ(output, (std::vector<char>{'x', 0, 'y'}));
}
