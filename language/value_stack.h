// The stack on which calls pass their arguments and results. A frame is, from the bottom: the arguments, the last one
// first; their count; the result. A script or built-in method that is running has its frame on top.
#pragma once

#include <array>

#include "language/value.h"

class CValueStack {
 public:
  static constexpr int kCapacity = 64;

  int size() const { return size_; }

  // False when the stack is full.
  [[nodiscard]] bool Push(CValue value);
  // Completes a frame over arguments that have been pushed. False when the stack is full.
  [[nodiscard]] bool PushFrame(int argument_count);
  // Drops the cells above the first `size`.
  void Truncate(int size);

 private:
  friend class CCallFrame;

  std::array<CValue, kCapacity> cells_;
  int size_ = 0;
};

// The frame that was on top of the stack when this was made.
class CCallFrame {
 public:
  explicit CCallFrame(CValueStack& stack) : stack_(stack), result_index_(stack.size() - 1) {}

  int argument_count() const;
  // Cell 0 holds the count, cell 1 the first argument. Null beyond the last argument.
  const CValue* GetArgumentCell(int number) const;
  CValue& result() const { return stack_.cells_[result_index_]; }

 private:
  CValueStack& stack_;
  int result_index_;
};

// Gives back every cell that is pushed during its life, however the call ends.
class CStackMark {
 public:
  explicit CStackMark(CValueStack& stack) : stack_(stack), size_(stack.size()) {}
  CStackMark(const CStackMark&) = delete;
  CStackMark& operator=(const CStackMark&) = delete;
  ~CStackMark() { stack_.Truncate(size_); }

 private:
  CValueStack& stack_;
  int size_;
};
