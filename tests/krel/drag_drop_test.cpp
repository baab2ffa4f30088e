/*
 * Tests OLE drag and drop from both ends: a source that offers "hello", a target that records what
 * reaches it, and the data and format objects between them. Two tests drag with the real mouse and
 * let the system make the calls, while others call the COM interfaces directly through Drop. The
 * fixture declares application_ first, so it is built before the window, the target and the source
 * and destroyed after them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "krel/ole/data_source.h"
#include "krel/ole/drag_source.h"
#include "krel/ole/drop_target.h"
#include "krel/ole/format_enum.h"
#include "krel/system/global_memory.h"
#include "krel/system/timer.h"
#include "krel/windows/application.h"
#include "tests/support/assertion_catcher.h"
#include "tests/support/desktop.h"

namespace {

constexpr DWORD kCopyOrMove = DROPEFFECT_COPY | DROPEFFECT_MOVE;
// The length is spelled out because the closing zero belongs to the block; without it the view
// would end after five characters.
constexpr std::string_view kHelloBlock("hello\0", 6);

// Offers "hello" in each of its formats.
class CHelloSource : public CDataSource {
 public:
  using CDataSource::CDataSource;
  // Leaves out the closing zero: with a size of 5 the receiver gets a block of six bytes.
  int size = 5;

 private:
  int GetDataSize(int /*index*/) override { return size; }
  // Copies no more than the buffer holds and no more than the six characters there are.
  void GetData(int /*index*/, std::span<char> buffer) override { kHelloBlock.copy(buffer.data(), buffer.size()); }
};

class CRecordingTarget : public CDropTarget {
 public:
  using CDropTarget::CDropTarget;
  // Lies outside the client area, so it cannot pass for an arrival before the first OnDragOver.
  POINT point = {-1, -1};
  int leaves = 0;
  std::optional<CString> dropped;

 private:
  // Leaves effect alone, so the effect chosen from the keys stands.
  void OnDragOver(int x, int y, DWORD& /*effect*/) override { point = {x, y}; }
  void OnDragLeave() override { ++leaves; }
  void OnDrop(int x, int y, std::string_view data, DWORD& /*effect*/) override {
    point = {x, y};
    dropped = data;
  }
};

// Acts for the user inside the modal drag loop: tries its step until that says it is done.
class CUser : public CTimer {
 public:
  explicit CUser(std::function<bool()> step) : CTimer(nullptr, 10, 1), step_(std::move(step)) {}

 private:
  // Once the step has returned true, the short circuit keeps it from running again, so the drag is
  // finished a single time.
  void OnTimer() override { done_ = done_ || step_(); }

  std::function<bool()> step_;
  bool done_ = false;
};

class DragDrop : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.Create());
    // The target is made for an existing window, so Create comes first. TearDown goes the other
    // way and drops the target before it destroys the window.
    target_ = std::make_unique<CRecordingTarget>(window_);
  }

  void TearDown() override {
    target_.reset();
    window_.Destroy();
  }

  // Drags with the real mouse to the client point (120, 80), and then lets `finish` end the drag.
  std::optional<DWORD> Drag(const std::function<void()>& finish) {
    EXPECT_TRUE(BringToFront(window_.handle()));
    MoveMouse(ScreenPoint(window_.handle(), 10, 10));
    ButtonDown();
    // GetKeyState follows the messages that this thread has taken. Without the wait, the drag
    // could begin while the button still counts as up, and end at once.
    EXPECT_TRUE(WaitUntil([] { return GetKeyState(VK_LBUTTON) < 0; }));
    // DragDrop blocks until the drag is over, so a timer has to act inside it. Each tick moves the
    // mouse until the target has seen (120, 80); the tick that finds it there calls finish.
    const CUser user([&] {
      const bool arrived = target_->point.x == 120 && target_->point.y == 80;
      arrived ? finish() : MoveMouse(ScreenPoint(window_.handle(), 120, 80));
      return arrived;
    });
    return CDragSource().DragDrop(text_, kCopyOrMove);
  }

  // Plays the system's part, and returns the effect of the drop.
  static DWORD Drop(IDropTarget& target, IDataObject& data, DWORD keys = 0, DWORD allowed = kCopyOrMove) {
    // Each call gets a fresh copy of allowed, because the target writes its answer over the value
    // it is handed.
    DWORD at_enter = allowed;
    target.DragEnter(&data, keys, {}, &at_enter);
    DWORD at_move = allowed;
    target.DragOver(keys, {}, &at_move);
    EXPECT_EQ(at_enter, at_move);
    DWORD effect = allowed;
    target.Drop(&data, keys, {}, &effect);
    return effect;
  }

  const COleApplication application_{nullptr};
  CWindow window_{nullptr, "Drop here", CBounds::At(50, 50, 300, 200)};
  std::unique_ptr<CRecordingTarget> target_;
  CHelloSource text_{CClipFormat(CF_TEXT)};
};

}  // namespace

TEST_F(DragDrop, ARealDragReachesTheTarget) {
  EXPECT_EQ(Drag([] { ButtonUp(); }), DWORD{DROPEFFECT_MOVE});
  EXPECT_EQ(target_->dropped, kHelloBlock);
  EXPECT_EQ(target_->point.x, 120);
  EXPECT_EQ(target_->point.y, 80);
}

TEST_F(DragDrop, EscapeCancelsARealDrag) {
  EXPECT_FALSE(Drag([] { Press(VK_ESCAPE); }));
  // Escape ends the drag with the button still held, and it would stay down for the tests that
  // follow.
  ButtonUp();
  EXPECT_FALSE(target_->dropped);
  EXPECT_EQ(target_->leaves, 1);
}

TEST_F(DragDrop, TheKeysChooseTheEffect) {
  // Without keys, allowed decides: a move if it is there, else a copy, else nothing. With a key
  // held, the key decides: Shift gives a move where allowed has just the copy, and Control with
  // Shift gives a link, which kCopyOrMove lacks.
  const struct {
    DWORD keys;
    DWORD allowed;
    DWORD effect;
  } cases[] = {
      {0, kCopyOrMove, DROPEFFECT_MOVE},
      {0, DROPEFFECT_COPY, DROPEFFECT_COPY},
      {0, DROPEFFECT_LINK, DROPEFFECT_NONE},
      {MK_CONTROL, kCopyOrMove, DROPEFFECT_COPY},
      {MK_SHIFT, DROPEFFECT_COPY, DROPEFFECT_MOVE},
      {MK_CONTROL | MK_SHIFT, kCopyOrMove, DROPEFFECT_LINK},
  };
  for (const auto& [keys, allowed, effect] : cases) {
    EXPECT_EQ(Drop(target_->com_object(), text_.com_object(), keys, allowed), effect) << keys << ' ' << allowed;
  }
}

TEST_F(DragDrop, NothingIsDroppedWithoutAcceptableData) {
  // Control is held, yet a format that the target does not take must still give no effect.
  const CHelloSource foreign(CClipFormat("A private format"));
  EXPECT_EQ(Drop(target_->com_object(), foreign.com_object(), MK_CONTROL), DWORD{DROPEFFECT_NONE});
  // The source goes on listing the format but can no longer deliver the data.
  text_.size = CDataSource::kNotAvailable;
  EXPECT_EQ(Drop(target_->com_object(), text_.com_object()), DWORD{DROPEFFECT_NONE});
  EXPECT_FALSE(target_->dropped);
  // The target must forget the data object once the drop has been handled.
  EXPECT_FALSE(target_->IsFormatAvailable(CClipFormat(CF_TEXT))) << "the drag is over";
}

TEST_F(DragDrop, ComObjectsOutliveTheirOwners) {
  auto source = std::make_unique<CHelloSource>(CClipFormat(CF_TEXT));
  const ComPointer<IDataObject> data = AddReference(&source->com_object());
  const ComPointer<IDropTarget> target = AddReference(&target_->com_object());
  source.reset();
  // The reference keeps the COM object alive, but the source behind it is gone, so nothing can be
  // delivered. The second drop turns this round: a live source meets a target without its owner.
  EXPECT_EQ(Drop(*target, *data), DWORD{DROPEFFECT_NONE});
  target_.reset();
  EXPECT_EQ(Drop(*target, text_.com_object()), DWORD{DROPEFFECT_NONE});
}

TEST_F(DragDrop, RevokingTwiceIsReported) {
  const CAssertionCatcher catcher;
  EXPECT_EQ(target_->Revoke(), S_OK);
  EXPECT_EQ(catcher.count(), 0);
  EXPECT_NE(target_->Revoke(), S_OK);
  EXPECT_EQ(catcher.count(), 1);
}

TEST(DataSource, ServesOnlyAnExactRequestForDataThatIsThere) {
  CHelloSource source{CClipFormat(CF_TEXT)};
  IDataObject& data = source.com_object();
  STGMEDIUM medium{};
  // Asking for two media at once is not an exact match, although the source serves one of them.
  FORMATETC request = FormatEtcFromClipFormat(CClipFormat(CF_TEXT, TYMED_HGLOBAL | TYMED_ISTREAM));
  EXPECT_EQ(data.QueryGetData(&request), S_FALSE);
  EXPECT_EQ(data.GetData(&request, &medium), DV_E_FORMATETC);

  request.tymed = TYMED_HGLOBAL;
  ASSERT_EQ(data.GetData(&request, &medium), S_OK);
  EXPECT_EQ(CGlobalLock(medium.hGlobal).view(), kHelloBlock);
  // After a successful GetData the medium belongs to the caller.
  ReleaseStgMedium(&medium);

  source.size = CDataSource::kNotAvailable;
  // The query looks at the format alone, so it still agrees when the data is missing.
  EXPECT_EQ(data.QueryGetData(&request), S_OK);
  EXPECT_EQ(data.GetData(&request, &medium), DV_E_FORMATETC);
}

TEST(DataSource, ListsItsFirstEightFormats) {
  CDataSource source;
  for (UINT format = 1; format <= 9; ++format) source.AddFormat(CClipFormat(format));
  IEnumFORMATETC* made = nullptr;
  ASSERT_EQ(source.com_object().EnumFormatEtc(DATADIR_GET, &made), S_OK);
  const ComPointer<IEnumFORMATETC> formats(made);
  EXPECT_EQ(formats->Skip(5), S_OK);
  ASSERT_EQ(formats->Clone(&made), S_OK);
  const ComPointer<IEnumFORMATETC> clone(made);
  // Of the eight formats kept, 6, 7 and 8 are left after skipping five, so skipping four more
  // fails. The clone has its own position and still hands out those three.
  EXPECT_EQ(formats->Skip(4), S_FALSE);

  FORMATETC rest[9];
  ULONG fetched = 0;
  EXPECT_EQ(clone->Next(9, rest, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 3U);
  EXPECT_EQ(rest[0].cfFormat, 6);
  formats->Reset();
  // The count may be null because a single element is asked for.
  EXPECT_EQ(formats->Next(1, rest, nullptr), S_OK);
  EXPECT_EQ(rest[0].cfFormat, 1);
}

TEST(FormatEnum, HandsOutCopiesOfTargetDevices) {
  DVTARGETDEVICE device = {sizeof device, 7, 0, 0, 0, {}};
  FORMATETC format = {CF_TEXT, &device, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  ComPointer<IEnumFORMATETC> formats = CreateFormatEnum({&format, 1});
  // The enumerator must have copied the device by now, so it goes on handing out the 7.
  device.tdDriverNameOffset = 0;
  ASSERT_EQ(formats->Next(1, &format, nullptr), S_OK);
  // Released before ptd is read, since the device handed out is a copy of its own that the caller
  // frees with CoTaskMemFree.
  formats.reset();
  EXPECT_EQ(format.ptd->tdDriverNameOffset, 7);
  CoTaskMemFree(format.ptd);
}
