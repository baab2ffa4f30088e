#include "language/value_stack.h"

#include <utility>

bool CValueStack::Push(CValue value) {
  if (size_ == kCapacity) return false;
  cells_[size_++] = std::move(value);
  return true;
}

bool CValueStack::PushFrame(int argument_count) { return Push(argument_count) && Push({}); }

void CValueStack::Truncate(int size) {
  while (size_ > size) cells_[--size_] = {};
}

int CCallFrame::argument_count() const { return TruncateToInt(stack_.cells_[result_index_ - 1].number()); }

const CValue* CCallFrame::GetArgumentCell(int number) const {
  if (number < 0 || number > argument_count()) return nullptr;
  return &stack_.cells_[result_index_ - 1 - number];
}
