// The base of the twelve system objects, through which scripts reach the editor. A system object is one table:
//
//   const BuiltIn kBlockMethods[] = {
//       {"Copy", 3, &CSysBlock::Copy, HasSelection},  // bool HasSelection();
//       {"ReadFrom", 9, &CSysBlock::ReadFrom},        // always available
//       {"EvMiddleButtonClick", 22},                  // does nothing
//   };
//   CSysBlock::CSysBlock() : CSysObject(kBlockMethods) {}
//   void CSysBlock::ReadFrom() { SetNumberResult(Read(TextArgument(0))); }
//
// Availability only greys menu items and buttons. A script may call any method at any time, so each method checks
// for itself what it needs.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "document/container/document_file.h"
#include "krel/core/string.h"
#include "language/value.h"

class CCallFrame;
class CSysObject;

struct BuiltIn {
  using Availability = bool (*)();

  template <typename SysObject>
  BuiltIn(std::string_view method_name, int method_number, void (SysObject::*member)(),
          Availability availability = nullptr)
      : name(method_name),
        number(method_number),
        run(static_cast<void (CSysObject::*)()>(member)),
        is_available(availability) {}
  BuiltIn(std::string_view method_name, int method_number, Availability availability = nullptr)
      : name(method_name), number(method_number), is_available(availability) {}

  std::string_view name;
  int number;
  void (CSysObject::*run)() = nullptr;
  Availability is_available;
};

constexpr int kPositionsPerRoot = 65536;

// The number by which scripts name a page of a document.
constexpr int PackPosition(PagePlace place) { return place.root * kPositionsPerRoot + place.page; }
constexpr PagePlace UnpackPosition(int position) {
  return {position / kPositionsPerRoot, position % kPositionsPerRoot};
}

class CSysObject {
 public:
  CSysObject(const CSysObject&) = delete;
  CSysObject& operator=(const CSysObject&) = delete;
  virtual ~CSysObject() = default;

  std::span<const BuiltIn> methods() const { return methods_; }

  // Runs one of its methods. The method may run scripts that call this object again.
  void Call(const BuiltIn& method, const CCallFrame& frame);

  virtual bool CanCall(const BuiltIn& method) const;
  // Whether FunctionIndex may run now with this first argument.
  virtual bool CanCallIndex(int /*index*/) const { return true; }

 protected:
  // The table must outlive the object.
  explicit CSysObject(std::span<const BuiltIn> methods) : methods_(methods) {}

  // The rest is about the call in progress. Argument 0 is the script's %1. Nothing is converted: an argument that is
  // missing or of the other type gives an empty text, or 0. References hold until the method returns.
  int CountArguments() const;
  const CValue& GetArgument(int index) const;
  const CString& TextArgument(int index) const { return GetArgument(index).text(); }
  float NumberArgument(int index) const { return GetArgument(index).number(); }
  int IntegerArgument(int index) const { return TruncateToInt(NumberArgument(index)); }
  // Nothing without a document, or unless the argument is a number that names one of its pages.
  std::optional<PagePlace> GetPositionArgument(int index, const CDocumentFile* document) const;

  // A method that sets no result yields no value.
  void SetResult(CValue result);
  void SetStringResult(std::string_view text) { SetResult(text); }
  template <typename Number>
  void SetNumberResult(Number number) {
    SetResult(static_cast<float>(number));
  }

 private:
  std::span<const BuiltIn> methods_;
  const CCallFrame* frame_ = nullptr;  // of the innermost call in progress
};
