// The fields of the records that travel through the clipboard and in drags: little-endian numbers, and names that are
// terminated within a fixed size.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "krel/core/string.h"

constexpr int kNameFieldSize = 256;

class CFieldWriter {
 public:
  void Number(uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes_ += static_cast<char>(value >> (8 * i));
  }
  void Name(std::string_view text) {
    text = text.substr(0, kNameFieldSize - 1);
    bytes_ += text;
    bytes_ += CString(kNameFieldSize - Length(text), '\0');
  }
  CString FinishWith(std::string_view text) {
    bytes_ += text;
    return std::move(bytes_);
  }

 private:
  CString bytes_;
};

// Its user has made sure that the bytes are there.
class CFieldReader {
 public:
  explicit CFieldReader(std::string_view bytes) : rest_(bytes) {}

  uint32_t Number(int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(rest_[i])} << (8 * i);
    Skip(size);
    return value;
  }
  // Nothing for a name without its terminator.
  std::optional<CString> Name() {
    const std::string_view field = rest_.substr(0, kNameFieldSize);
    Skip(kNameFieldSize);
    const size_t end = field.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    return field.substr(0, end);
  }
  void Skip(int size) { rest_.remove_prefix(size); }

 private:
  std::string_view rest_;
};
