/*
 * Passes OLE's calls about a drag on to the hooks of a CDropTarget. DragEnter keeps the data
 * object and the hook's verdict, DragOver and Drop go by that verdict, and DragLeave and Drop
 * clear both. For a drop, the data is fetched in the format that the owner names, locked, shown to
 * OnDrop and released. The registered COM object is separate from its owner, so a hook can destroy
 * the owner in the middle of a call.
 */
#include "krel/ole/drop_target.h"

#include "krel/core/assertion.h"
#include "krel/system/global_memory.h"
#include "krel/windows/window.h"

namespace {

constexpr char kModule[] = "ole";

}  // namespace

// Forwards to its owner, and refuses everything once that is gone, which any hook may bring about.
class CDropTargetObject final : public CComObject<IDropTarget> {
 public:
  explicit CDropTargetObject(CDropTarget& owner) : owner_(&owner) {}

  void Orphan() {
    owner_ = nullptr;
    EndDrag();
  }

  bool Offers(const CClipFormat& format) const {
    FORMATETC request = FormatEtcFromClipFormat(format);
    return current_ && current_->QueryGetData(&request) == S_OK;
  }

  STDMETHODIMP DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override {
    // Destroying the owner gives up its reference to this object, yet accepted_ is written after
    // the hook returns.
    const auto alive = AddReference(this);
    if (owner_) {
      current_ = AddReference(data);
      const auto [x, y] = ToClient(point);
      // The hook may change the allowed effects, and ChooseEffect then works with what it left.
      accepted_ = owner_->OnDragEnter(x, y, *effect);
    }
    *effect = ChooseEffect(keys, *effect);
    return S_OK;
  }

  // Takes no reference of its own, unlike the others: no member is touched once the hook has
  // returned.
  STDMETHODIMP DragOver(DWORD keys, POINTL point, DWORD* effect) override {
    *effect = ChooseEffect(keys, *effect);
    if (owner_) {
      const auto [x, y] = ToClient(point);
      owner_->OnDragOver(x, y, *effect);
    }
    return S_OK;
  }

  STDMETHODIMP DragLeave() override {
    const auto alive = AddReference(this);
    if (owner_) owner_->OnDragLeave();
    EndDrag();
    return S_OK;
  }

  STDMETHODIMP Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override {
    const auto alive = AddReference(this);
    current_ = AddReference(data);
    *effect = data ? ChooseEffect(keys, *effect) : DWORD{DROPEFFECT_NONE};
    // ChooseEffect gives no effect without an owner, so ToClient and Fetch start with a valid
    // owner_.
    const HRESULT result = *effect == DROPEFFECT_NONE ? S_OK : Fetch(*data, ToClient(point), *effect);
    EndDrag();
    return result;
  }

 private:
  DWORD ChooseEffect(DWORD keys, DWORD allowed) const {
    if (!accepted_ || !owner_) return DROPEFFECT_NONE;
    if (keys & MK_CONTROL) return keys & MK_SHIFT ? DROPEFFECT_LINK : DROPEFFECT_COPY;
    // Without keys, a source allowing copy and move gets a move, one allowing copy and link gets a
    // copy, and one allowing only a link gets no effect.
    if ((keys & MK_SHIFT) || (allowed & DROPEFFECT_MOVE)) return DROPEFFECT_MOVE;
    return allowed & DROPEFFECT_COPY;
  }

  POINT ToClient(POINTL screen) const {
    POINT point = {screen.x, screen.y};
    // A null source window stands for screen coordinates.
    MapWindowPoints(nullptr, owner_->window_.handle(), &point, 1);
    return point;
  }

  // Unless the hook got the data, the effect is none: after a move, the source deletes its copy.
  HRESULT Fetch(IDataObject& data, POINT point, DWORD& effect) {
    FORMATETC request = FormatEtcFromClipFormat(owner_->GetDropFormat(point.x, point.y));
    STGMEDIUM medium{};
    const HRESULT result = data.GetData(&request, &medium);
    if (FAILED(result)) {
      effect = DROPEFFECT_NONE;
      return result;
    }
    if (medium.tymed != TYMED_HGLOBAL || !Deliver(medium.hGlobal, point, effect)) effect = DROPEFFECT_NONE;
    // Deliver's lock has ended by now, so the block is unlocked before it is freed. A medium of
    // another kind is released here too.
    ReleaseStgMedium(&medium);
    return S_OK;
  }

  bool Deliver(HGLOBAL block, POINT point, DWORD& effect) {
    const CGlobalLock lock(block);
    // The owner may have gone during GetDropFormat or while the data was fetched, so it is checked
    // again.
    if (!lock.is_locked() || !owner_) return false;
    owner_->drop_data_ = block;
    owner_->OnDrop(point.x, point.y, lock.view(), effect);
    if (owner_) owner_->drop_data_ = nullptr;
    return true;
  }

  void EndDrag() {
    accepted_ = false;
    // From here on Offers is false for every format.
    current_.reset();
  }

  CDropTarget* owner_;
  ComPointer<IDataObject> current_;  // the data of the drag that is over the window
  bool accepted_ = false;
};

CDropTarget::CDropTarget(CWindow& window) : window_(window), target_(new CDropTargetObject(*this)) {
  Assert(SUCCEEDED(CoLockObjectExternal(target_.get(), TRUE, TRUE)), kModule);
  if (window_.handle()) Register();
}

CDropTarget::~CDropTarget() {
  if (registered_ && window_.handle()) Revoke();
  // Comes before the external lock is undone, so a call arriving in between finds no owner. The
  // last step, releasing target_, follows after this body.
  target_->Orphan();
  CoLockObjectExternal(target_.get(), FALSE, TRUE);
  // Reports an owner destroyed from within its own OnDrop, the only time the handle is set.
  Assert(!drop_data_, kModule);
}

HRESULT CDropTarget::Register() {
  Assert(!registered_, kModule);
  const HRESULT result = RegisterDragDrop(window_.handle(), target_.get());
  Assert(SUCCEEDED(result), kModule);
  registered_ = true;
  return result;
}

HRESULT CDropTarget::Revoke() {
  Assert(registered_, kModule);
  registered_ = false;
  return RevokeDragDrop(window_.handle());
}

bool CDropTarget::IsFormatAvailable(const CClipFormat& format) const { return target_->Offers(format); }

IDropTarget& CDropTarget::com_object() const { return *target_; }

bool CDropTarget::OnDragEnter(int /*x*/, int /*y*/, DWORD& /*effect*/) {
  return IsFormatAvailable(CClipFormat(CF_TEXT));
}

CClipFormat CDropTarget::GetDropFormat(int /*x*/, int /*y*/) { return CClipFormat(CF_TEXT); }

void CDropTarget::OnDrop(int /*x*/, int /*y*/, std::string_view data, DWORD& /*effect*/) {
  MessageBoxA(nullptr, CString(data).c_str(), "Drag & Drop default process", MB_OK);
}
