#include "krel/ole/drag_source.h"

namespace {

class CDropSourceObject final : public CComObject<IDropSource> {
 public:
  STDMETHODIMP QueryContinueDrag(BOOL escape_pressed, DWORD keys) override {
    if (escape_pressed) return DRAGDROP_S_CANCEL;
    return keys & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
  }

  STDMETHODIMP GiveFeedback(DWORD /*effect*/) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

}  // namespace

CDragSource::CDragSource() : source_(new CDropSourceObject) {}

std::optional<DWORD> CDragSource::DragDrop(CDataSource& data, DWORD allowed_effects) {
  // The loop dispatches messages, and one of them may destroy the window that this object is part of.
  const ComPointer<IDropSource> source = AddReference(source_.get());
  DWORD effect = DROPEFFECT_NONE;
  const HRESULT result = DoDragDrop(&data.com_object(), source.get(), allowed_effects, &effect);
  if (result != DRAGDROP_S_DROP && result != S_OK) return std::nullopt;
  return effect;
}
