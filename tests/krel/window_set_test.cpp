#include "krel/windows/window_set.h"

#include "tests/krel/sample_window.h"

namespace {

class CDocumentWindow : public CWtxChild {
 public:
  explicit CDocumentWindow(CWtxFrame& owner) : CWtxChild(owner, "Document") { creation().style |= WS_OVERLAPPEDWINDOW; }
};

class WindowSet : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frame_.Create());
    frame_.Move(50, 50, 700, 500);
    client().Move(0, 0, 600, 301);
    ASSERT_TRUE(BringToFront(frame_.handle()));
  }

  void TearDown() override {
    frame_.Destroy();
    EXPECT_EQ(frame_.client(), nullptr);
  }

  CWtxClient& client() const { return *frame_.client(); }
  CWtxChild& Open() { return *client().CreateChild(std::make_unique<CDocumentWindow>(frame_)); }
  static CBounds Place(const CWindow& window) { return CBounds::Of(window.GetRectInParent()); }

  CWtxFrame frame_{"Frame"};
};

TEST_F(WindowSet, CascadesAndStartsAgain) {
  const int step = GetSystemMetrics(SM_CYCAPTION) / 2;
  int offset = Place(Open()).left;
  for (int count = 0; count < 30; ++count) {
    offset = offset > 100 ? 0 : offset + step;
    EXPECT_EQ(Place(Open()), CBounds::Of({offset, offset, 600, 301}));
  }
}

TEST_F(WindowSet, TilesWhatIsVisible) {
  client().TileVertically();
  CWtxChild& first = Open();
  Open().ShowWindow(SW_HIDE);
  CWtxChild& maximized = Open();
  Open().ShowWindow(SW_MINIMIZE);
  CWtxChild& last = Open();
  maximized.ShowWindow(SW_MAXIMIZE);

  client().TileHorizontally();
  EXPECT_FALSE(maximized.IsZoomed());
  EXPECT_EQ(Place(first), CBounds::At(0, 0, 600, 100));
  EXPECT_EQ(Place(maximized), CBounds::At(0, 100, 600, 100));
  EXPECT_EQ(Place(last), CBounds::At(0, 200, 600, 100));
  client().TileVertically();
  EXPECT_EQ(Place(last), CBounds::At(400, 0, 200, 301));
}

TEST_F(WindowSet, ClicksActivateAndClose) {
  CWtxChild& left = Open();
  CWtxChild& right = Open();
  client().TileVertically();
  EXPECT_EQ(client().active(), nullptr);

  Click(CenterOf(left.handle()));
  EXPECT_TRUE(WaitUntil([&] { return client().active() == &left; }));
  Click(ScreenPoint(right.handle(), 100, -8));
  EXPECT_TRUE(WaitUntil([&] { return client().active() == &right; }));

  const int close_box = left.GetClientRect().right - 8;
  Click(ScreenPoint(left.handle(), close_box, -8));
  ASSERT_TRUE(WaitUntil([&] { return client().ChildCount() == 1; }));
  EXPECT_EQ(client().active(), nullptr);
  EXPECT_EQ(right.IndexInClient(), 0);
}

TEST_F(WindowSet, AMaximizedChildCoversTheClientAndTakesOverFromAMinimizedOne) {
  const auto covering = [](int width, int height) {
    const int border = GetSystemMetrics(SM_CXFRAME);
    return CBounds::Of({-border, -border, width + border, height + border});
  };
  CWtxChild& large = Open();
  large.SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
  EXPECT_EQ(Place(large), covering(600, 301));
  client().Move(0, 0, 500, 400);
  EXPECT_EQ(Place(large), covering(500, 400));

  CWtxChild& other = Open();
  other.Activate(true);
  other.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
  EXPECT_EQ(client().active(), &large);
}

TEST_F(WindowSet, KeepsNoChildThatFailsOrIsOneTooMany) {
  struct CRefusing : CWtxChild {
    using CWtxChild::CWtxChild;
    LRESULT OnCreate(const CWindowMessage&) override { return -1; }
  };
  EXPECT_EQ(client().CreateChild(std::make_unique<CRefusing>(frame_, "")), nullptr);
  EXPECT_EQ(client().ChildCount(), 0);

  client().ShowWindow(SW_HIDE);
  for (int count = 0; count < 1024; ++count) {
    ASSERT_EQ(client().CreateChild(std::make_unique<CWtxChild>(frame_, "")) != nullptr, count < 1023) << count;
  }
}

}  // namespace
