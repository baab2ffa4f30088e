#include "language/sys_object.h"

#include <utility>

#include "language/value_stack.h"

void CSysObject::Call(const BuiltIn& method, const CCallFrame& frame) {
  if (!method.run) return;
  const CCallFrame* outer_frame = std::exchange(frame_, &frame);
  (this->*method.run)();
  frame_ = outer_frame;
}

bool CSysObject::CanCall(const BuiltIn& method) const { return !method.is_available || method.is_available(); }

int CSysObject::CountArguments() const { return frame_->argument_count(); }

const CValue& CSysObject::GetArgument(int index) const {
  static const CValue kMissing;
  const CValue* cell = frame_->GetArgumentCell(index + 1);
  return cell ? *cell : kMissing;
}

std::optional<PagePlace> CSysObject::GetPositionArgument(int index, const CDocumentFile* document) const {
  if (!document || !GetArgument(index).is_number()) return std::nullopt;
  const int packed = IntegerArgument(index);
  const PagePlace place = UnpackPosition(packed);
  if (packed < 0 || place.root >= document->root_count()) return std::nullopt;
  if (place.page >= document->root(place.root).page_count()) return std::nullopt;
  return place;
}

void CSysObject::SetResult(CValue result) { frame_->result() = std::move(result); }
