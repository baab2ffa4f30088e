// A work area of document windows: a top-level frame owns one client window, which owns the documents' windows and
// knows the active one. Each object is deleted by its owner as soon as its window has been destroyed.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "krel/windows/window.h"

class CWtxClient;
class CWtxFrame;

// A document window. It starts at the next place of a cascade; CWtxClient::CreateChild gives it its window.
class CWtxChild : public CWindow {
 public:
  // The frame's client must have its window.
  CWtxChild(CWtxFrame& frame, std::string_view title);

  // On: becomes the active child and comes to the top. Off: only draws its caption as inactive.
  virtual void Activate(bool on);
  // -1 when it is not in the client's list.
  virtual int IndexInClient() const;

  void Show() override;
  const char* GetClassName() const override;

  CWtxFrame& frame() const { return frame_; }
  CWtxClient& client() const { return client_; }

 protected:
  LRESULT OnMessage(const CWindowMessage& message) override;

 private:
  void ActivateMaximizedSibling();

  CWtxFrame& frame_;
  CWtxClient& client_;
};

// The work area. It starts without a size; the frame's layout places it.
class CWtxClient : public CWindow {
 public:
  static constexpr int kMaxChildren = 1023;

  explicit CWtxClient(CWtxFrame& frame);

  // Takes `child` into the list and creates its window, without activating it. Returns it; or null, having deleted
  // it, when the list is full or the window cannot be made.
  template <typename Child>
  Child* CreateChild(std::unique_ptr<Child> child) {
    Child* const created = child.get();
    return Adopt(std::move(child)) ? created : nullptr;
  }

  virtual int ChildCount() const;
  // In order of creation.
  CWtxChild& child(int index) const { return *children_[index]; }
  // May be null.
  CWtxChild* active() const { return active_; }
  CWtxFrame& frame() const { return frame_; }

  // The visible children that are not minimised share the area: one above the other, or side by side.
  void TileHorizontally();
  void TileVertically();

  const char* GetClassName() const override;
  COLORREF GetBackgroundColor() const override;

 protected:
  LRESULT OnSize(const CWindowMessage& message) override;
  void OnChildDestroyed(CWindow& destroyed) override;

 private:
  friend class CWtxChild;

  bool Adopt(std::unique_ptr<CWtxChild> adopted);
  int IndexOf(const CWindow* window) const;
  void Delete(const CWindow* window);
  void Tile(Axes stacked_along);

  CWtxFrame& frame_;
  std::vector<std::unique_ptr<CWtxChild>> children_;
  CWtxChild* active_ = nullptr;
};

class CWtxFrame : public CWindow {
 public:
  explicit CWtxFrame(std::string_view title);

  // Null before the frame's creation and after the client's destruction.
  CWtxClient* client() const { return client_.get(); }

 protected:
  // For a frame with a client class of its own: call it before this class's OnCreate, which otherwise makes a plain
  // one.
  bool CreateClient(std::unique_ptr<CWtxClient> client);

  LRESULT OnCreate(const CWindowMessage& message) override;
  LRESULT OnMessage(const CWindowMessage& message) override;
  void OnChildDestroyed(CWindow& child) override;

 private:
  std::unique_ptr<CWtxClient> client_;
};
