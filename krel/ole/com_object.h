// What all our COM objects have in common, and the pointer that holds a reference to any COM object.
#pragma once

#include <memory>

#include "krel/win32.h"

struct ComReleaser {
  void operator()(IUnknown* object) const { object->Release(); }
};

// Owns one reference.
template <typename Object>
using ComPointer = std::unique_ptr<Object, ComReleaser>;

// Takes a further reference.
template <typename Object>
ComPointer<Object> AddReference(Object* object) {
  if (object) object->AddRef();
  return ComPointer<Object>(object);
}

// Implements IUnknown for an object with one interface. It is made with `new`, starts with its maker's reference and
// lives until the last Release, which another program may delay for as long as it likes.
template <typename Interface>
class CComObject : public Interface {
 public:
  CComObject() = default;
  CComObject(const CComObject&) = delete;
  CComObject& operator=(const CComObject&) = delete;

  STDMETHODIMP QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (id != IID_IUnknown && id != __uuidof(Interface)) return E_NOINTERFACE;
    *object = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }

  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~CComObject() = default;

 private:
  ULONG references_ = 1;
};
