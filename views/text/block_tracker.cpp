#include "views/text/block_tracker.h"

#include <cstdint>
#include <utility>

#include "document/root.h"

namespace {

// How far back the first probe looks, and how much further each following one.
constexpr int kFirstReach = 4096;
constexpr int kReachGrowth = 32;

// All offsets are line starts of the formatter's page.
class CBlockScan {
 public:
  CBlockScan(const CPage& page, const LineStyle& style)
      : formatter_(page, style),
        root_(page.root()),
        page_(page.IndexInRoot()),
        block_(style.syntax->blocks().front()) {}

  // The state at `to`, given the one at `from`.
  bool Forward(int from, int to, bool in_block) {
    while (const std::optional<int> token = Find(in_block ? block_.end_token : block_.start_token, from, to)) {
      in_block = formatter_.EndsInBlock(root_.text().LineStart(page_, *token), in_block);
      from = root_.text().LinesForward(page_, *token, 1).value_or(to);
    }
    return in_block;
  }

  // The state at `from`, given the one at `to`; nothing when either would have led there.
  std::optional<bool> Backward(int from, int to, bool in_block) {
    const bool from_inside = Forward(from, to, true);
    if (from_inside == Forward(from, to, false)) return std::nullopt;
    return in_block == from_inside;
  }

  // As Forward, but faster over a long way: the last lines mostly end in one state, whichever they started in.
  bool Leap(int from, int to, bool in_block) {
    bool inverted = false;  // by the lines from `to` on
    for (int64_t reach = kFirstReach; reach < to - from; reach *= kReachGrowth) {
      const int probe = LineStartNear(to - static_cast<int>(reach));
      const bool from_outside = Forward(probe, to, false);
      if (from_outside == Forward(probe, to, true)) return from_outside != inverted;
      inverted = inverted != from_outside;
      to = probe;
    }
    return Forward(from, to, in_block) != inverted;
  }

 private:
  // In the page's own text.
  std::optional<int> Find(std::string_view token, int from, int to) const {
    while (from < to) {
      const int child = root_.text().NextChildPage(page_, from);
      const int end = child == kNoPage ? to : std::min(to, root_.page(child).marker());
      if (const auto found = root_.text().buffer().Find(from, end - from, token, MatchCase::Yes)) return found;
      from = end == to ? to : root_.page(child).end();
    }
    return std::nullopt;
  }

  int LineStartNear(int any_offset) const {
    const int child = root_.text().ChildPageAt(page_, any_offset);
    const int offset = child == kNoPage ? any_offset : root_.page(child).marker();
    return root_.text().LineStart(page_, offset);
  }

  CLineFormatter formatter_;
  const CRoot& root_;
  int page_;
  const CSyntaxBlock& block_;
};

}  // namespace

void CBlockTracker::OnTextChanged(const TextChange& change) {
  if (known_ && change.offset < known_->line_start) Reset();
}

bool CBlockTracker::StartsInBlock(const CPage& page, const LineStyle& style, int line_start) {
  if (std::exchange(syntax_, style.syntax) != style.syntax) Reset();
  if (!syntax_ || syntax_->blocks().empty()) return false;
  if (known_ && known_->line_start == line_start) return known_->in_block;

  CBlockScan scan(page, style);
  std::optional<bool> in_block;
  if (known_ && known_->line_start < line_start) {
    in_block = scan.Leap(known_->line_start, line_start, known_->in_block);
  } else if (known_ && known_->line_start - line_start < kFirstReach * kReachGrowth) {
    in_block = scan.Backward(line_start, known_->line_start, known_->in_block);
  }
  if (!in_block) in_block = scan.Leap(page.start(), line_start, false);
  known_ = {line_start, *in_block};
  return *in_block;
}
