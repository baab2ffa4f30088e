// Container files spelled out byte by byte, without any help from the code that reads and writes them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CBytes {
 public:
  CBytes& Byte(int value) { return Raw(std::string(1, static_cast<char>(value))); }
  CBytes& Word(int value) { return Byte(value).Byte(value >> 8); }
  CBytes& Long(int64_t value) { return Word(static_cast<int>(value)).Word(static_cast<int>(value >> 16)); }
  CBytes& Zeros(int count) { return Raw(std::string(count, '\0')); }
  CBytes& Raw(std::string_view bytes);
  CBytes& String(std::string_view text);
  CBytes& Packed(std::string_view block);
  CBytes& Chunk(std::string_view text) { return Long(std::ssize(text)).Long(std::ssize(text)).Raw(text); }

  int size() const { return static_cast<int>(bytes_.size()); }
  const std::string& str() const { return bytes_; }

 private:
  std::string bytes_;
};

// "sample.qv": two roots, with every field set to a value of its own, a root item, a document item and the user anna.
struct SampleContainer {
  static constexpr std::string_view kFirstText = "top\n sub\n end";
  static constexpr std::string_view kSecondText = "other";

  int version = 100;
  int first_page_start = 0;
  int first_page_length = 13;
  int sub_page_start = 5;
  int sub_page_length = 4;
  int shown_page = 1;
  std::string chains = CBytes().Chunk(kFirstText).Zeros(8).Chunk(kSecondText).Zeros(8).str();

  std::string Bytes() const;
};

// Three nested pages and a fourth beside the second, over 40 bytes of "old.txt", or over as many as the file says.
std::string OldFormatSample(int text_length = 40);
