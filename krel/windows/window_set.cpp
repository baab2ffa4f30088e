#include "krel/windows/window_set.h"

#include <algorithm>

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

// Each window lies half a caption below and to the right of the one before, until that passes a third of the area.
CBounds NextInCascade(const RECT& area) {
  static int steps = 0;
  const int offset = GetSystemMetrics(SM_CYCAPTION) / 2 * steps;
  steps = offset > area.right / 3 || offset > area.bottom / 3 ? 0 : steps + 1;
  return CBounds::Of({offset, offset, area.right, area.bottom});
}

// The sizing borders of a maximised window lie just outside the area.
CBounds MaximizedIn(SIZE area) {
  RECT rect = {0, 0, area.cx, area.cy};
  InflateRect(&rect, GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME));
  return CBounds::Of(rect);
}

}  // namespace

CWtxChild::CWtxChild(CWtxFrame& frame, std::string_view title)
    : CWindow(frame.client(), title, NextInCascade(frame.client()->GetClientRect())),
      frame_(frame),
      client_(*frame.client()) {
  creation().style = kChildStyle;
}

void CWtxChild::Activate(bool on) {
  if (on) {
    if (client_.active_ && client_.active_ != this) client_.active_->Activate(false);
    client_.active_ = this;
    BringToTop();
  }
  SendMessage(WM_NCACTIVATE, on);
}

int CWtxChild::IndexInClient() const { return client_.IndexOf(this); }

void CWtxChild::Show() { ShowWindow(SW_SHOWNA); }

const char* CWtxChild::GetClassName() const { return "WTXChildClass"; }

LRESULT CWtxChild::OnMessage(const CWindowMessage& message) {
  if (message.message == WM_NCLBUTTONDOWN) Activate(true);
  if (message.message == WM_CLOSE) client_.active_ = nullptr;
  // Either of those two may have deleted this object by the time the default returns.
  const LRESULT result = CWindow::OnMessage(message);

  if (message.message == WM_LBUTTONDOWN) Activate(true);
  if (message.message == WM_SYSCOMMAND && message.wparam == SC_MINIMIZE) ActivateMaximizedSibling();
  if (message.message == WM_GETMINMAXINFO) {
    const RECT area = client_.GetClientRect();
    const CBounds bounds = MaximizedIn({area.right, area.bottom});
    message.record<MINMAXINFO>().ptMaxPosition = {bounds.left, bounds.top};
    message.record<MINMAXINFO>().ptMaxSize = {bounds.width(), bounds.height()};
  }
  return result;
}

void CWtxChild::ActivateMaximizedSibling() {
  const auto sibling = std::ranges::find_if(client_.children_, [this](const auto& other) {
    return other.get() != this && other->IsZoomed() && (other->GetStyle() & WS_VISIBLE) != 0;
  });
  if (sibling != client_.children_.end()) (*sibling)->Activate(true);
}

CWtxClient::CWtxClient(CWtxFrame& frame) : CWindow(&frame, {}, CBounds::At(0, 0, 0, 0)), frame_(frame) {
  creation().style = kChildStyle;
}

int CWtxClient::ChildCount() const { return static_cast<int>(children_.size()); }

const char* CWtxClient::GetClassName() const { return "WTXCLIENT"; }

COLORREF CWtxClient::GetBackgroundColor() const { return GetSysColor(COLOR_APPWORKSPACE); }

bool CWtxClient::Adopt(std::unique_ptr<CWtxChild> adopted) {
  if (ChildCount() >= kMaxChildren) return false;
  CWtxChild* const added = children_.emplace_back(std::move(adopted)).get();
  if (added->Create()) return true;
  Delete(added);
  return false;
}

int CWtxClient::IndexOf(const CWindow* window) const {
  const auto entry = std::ranges::find_if(children_, [window](const auto& other) { return other.get() == window; });
  return entry == children_.end() ? -1 : static_cast<int>(entry - children_.begin());
}

void CWtxClient::Delete(const CWindow* window) {
  const int index = IndexOf(window);
  if (index < 0) return;
  if (active_ == window) active_ = nullptr;
  // Its destructor may look at the list, so it runs last.
  const std::unique_ptr<CWtxChild> leaving = std::move(children_[index]);
  children_.erase(children_.begin() + index);
}

void CWtxClient::OnChildDestroyed(CWindow& destroyed) { Delete(&destroyed); }

LRESULT CWtxClient::OnSize(const CWindowMessage& message) {
  for (int index = 0; index < ChildCount(); ++index) {
    if (child(index).IsZoomed()) child(index).SetBounds(MaximizedIn(message.size()));
  }
  return CWindow::OnSize(message);
}

void CWtxClient::TileHorizontally() { Tile(Axes::Vertical); }

void CWtxClient::TileVertically() { Tile(Axes::Horizontal); }

void CWtxClient::Tile(Axes stacked_along) {
  std::vector<CWtxChild*> tiles;
  for (const auto& candidate : children_) {
    if (candidate->IsVisible() && !candidate->IsIconic()) tiles.push_back(candidate.get());
  }
  if (tiles.empty()) return;

  RECT place = GetClientRect();
  POINT step = {};
  if (stacked_along == Axes::Horizontal) {
    step.x = place.right /= std::ssize(tiles);
  } else {
    step.y = place.bottom /= std::ssize(tiles);
  }
  CWtxChild* const was_active = active_;
  for (CWtxChild* tile : tiles) {
    if (tile->IsZoomed()) tile->SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    tile->SetBounds(CBounds::Of(place));
    OffsetRect(&place, step.x, step.y);
  }
  // Restoring a window may have activated it.
  if (was_active && was_active != active_) was_active->Activate(true);
}

CWtxFrame::CWtxFrame(std::string_view title) : CWindow(nullptr, title) {}

bool CWtxFrame::CreateClient(std::unique_ptr<CWtxClient> client) {
  client_ = std::move(client);
  return client_->Create();
}

LRESULT CWtxFrame::OnCreate(const CWindowMessage& message) {
  if (!client_) CreateClient(std::make_unique<CWtxClient>(*this));
  return CWindow::OnCreate(message);
}

LRESULT CWtxFrame::OnMessage(const CWindowMessage& message) {
  // The caption of the active document follows the frame's.
  if (message.message == WM_NCACTIVATE && message.wparam <= TRUE && client_ && client_->active()) {
    client_->active()->Activate(message.wparam == TRUE);
  }
  return CWindow::OnMessage(message);
}

void CWtxFrame::OnChildDestroyed(CWindow& child) {
  if (&child == client_.get()) client_.reset();
}
