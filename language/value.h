// A value of the object language: nothing, a text or a number. Numbers are single-precision floats throughout, and
// nothing is ever converted from one type into another.
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "krel/core/string.h"

enum class ValueType { None, Text, Number };

// Converts from texts and numbers by itself, so that a list of arguments reads {"MainMenu", 1}.
class CValue {
 public:
  CValue() = default;
  CValue(CString text) : type_(ValueType::Text), text_(std::move(text)) {}
  CValue(std::string_view text) : CValue(CString(text)) {}
  CValue(const char* text) : CValue(CString(text)) {}
  template <typename Number>
  requires std::is_arithmetic_v<Number> CValue(Number number)
      : type_(ValueType::Number), number_(static_cast<float>(number)) {}

  ValueType type() const { return type_; }
  bool has_value() const { return type_ != ValueType::None; }
  bool is_text() const { return type_ == ValueType::Text; }
  bool is_number() const { return type_ == ValueType::Number; }
  const CString& text() const { return text_; }  // empty unless it is a text
  float number() const { return number_; }       // 0 unless it is a number

  bool operator==(const CValue& other) const {
    return type_ == other.type_ && text_ == other.text_ && number_ == other.number_;
  }

 private:
  ValueType type_ = ValueType::None;
  CString text_;
  float number_ = 0;
};

// Drops the fraction. Saturates, and gives 0 for what is not a number.
int TruncateToInt(float number);

// The decimal number at the start of the text; 0 when there is none.
float ParseNumber(std::string_view text);

// The form in which numbers are stored, in the registry and in constructors: "8.000000".
CString FormatNumber(float number);
