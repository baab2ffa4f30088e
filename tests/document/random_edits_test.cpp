// Random edits, made both in a document and in a model too simple to be wrong: the outline itself, as a string in which
// every page opens with "{:".
#include <algorithm>
#include <random>

#include "document/page_block.h"
#include "tests/document/document_fixture.h"

namespace {

constexpr std::string_view kOpening = "{:";

// A place where the model can be edited, and the same place in the root.
struct Spot {
  // index counts every byte of the model, while offset counts a page's opening as one marker byte
  // and its closing as nothing.
  int index;
  int page;
  int offset;
};

struct ModelPage {
  int opening = 0;  // indexes into the model
  int closing = 0;
  TextRange range;
  int lines = 0;
};

struct Reading {
  // One pass, with the stack open holding the pages not yet closed. Pages are numbered as they
  // open, the order that Compare expects of the root. For "a{:b}c" page 1 gets opening 1, closing
  // 4 and a range from 2 of length 1, and page 0 gets length 4. The end of the model closes page
  // 0, hence the <=.
  explicit Reading(std::string_view model) {
    std::vector<int> open = {0};
    int offset = 0;
    for (int i = 0; i <= Length(model); ++i) {
      spots.push_back({i, open.back(), offset});
      ModelPage& page = pages[open.back()];
      if (i == Length(model) || model[i] == '}') {
        page.closing = i;
        page.range.length = offset - page.range.start;
        open.pop_back();
      } else if (model[i] == '{') {
        open.push_back(static_cast<int>(pages.size()));
        // push_back may move the pages, so the reference taken above must not be used after this.
        pages.push_back({.opening = i++, .range = {++offset, 0}});
      } else {
        // A carriage return counts here unless a line feed follows directly; such a pair is
        // counted at its line feed. A brace between the two makes them two line ends.
        page.lines += model[i] == '\n' || (model[i] == '\r' && model.substr(i, 2) != "\r\n");
        ++offset;
      }
    }
  }

  std::vector<Spot> spots;
  std::vector<ModelPage> pages{1};
};

class RandomEdits : public CDocumentFixture {
 protected:
  // Looked up on each call, because SaveAndReopen loads the document again.
  CRoot& root() const { return document_->root(0); }
  int Below(size_t limit) { return static_cast<int>(random_() % limit); }

  std::string RandomText() {
    std::string text(Below(12), ' ');
    // No brace or colon may come up here, since it would change the structure of the model. Half
    // of the choices are line-end bytes, so pairs are often made and split.
    for (char& byte : text) byte = "ab \t\r\n\r\n"[Below(8)];
    return text;
  }

  // Two spots of one page, in order.
  std::pair<Spot, Spot> RandomRange(const Reading& reading) {
    const auto from = reading.spots.begin() + Below(reading.spots.size());
    std::vector<Spot> ends;
    std::copy_if(from, reading.spots.end(), back_inserter(ends), [&](Spot spot) { return spot.page == from->page; });
    // ends holds at least from itself, so the limit is never 0. The cap of 10 keeps a range within
    // nine spots.
    return {*from, ends[Below(std::min<size_t>(ends.size(), 10))]};
  }

  void CreatePage(Spot from, Spot to) {
    const std::string_view taken = std::string_view(model_).substr(0, to.index);
    const int line_end = taken.ends_with("\r\n") ? 2 : taken.ends_with('\r') || taken.ends_with('\n');
    // CreateSubPage leaves a final line end to the parent if the range is longer than two bytes:
    // of "b\r\n" the page gets b, while "\r\n" alone goes in whole. The closing brace is inserted
    // first, because the opening one would shift its index.
    model_.insert(to.index - (to.offset - from.offset > 2 ? line_end : 0), "}");
    model_.insert(from.index, kOpening);
    ASSERT_TRUE(root().CreateSubPage(from.page, {from.offset, to.offset - from.offset}, ""));
  }

  void CopyAndPaste(Spot from, Spot to, Spot target) {
    model_.insert(target.index, model_.substr(from.index, to.index - from.index));
    const CPageBlock block(root(), from.page, {from.offset, to.offset - from.offset});
    ASSERT_TRUE(CPageBlock::Parse(*block.Serialize())->Paste(root(), target.page, target.offset));
  }

  void SaveAndReopen() {
    ASSERT_EQ(Save(), SaveResult::Saved);
    std::string text = model_;
    std::erase_if(text, [](char byte) { return byte == '{' || byte == ':' || byte == '}'; });
    ASSERT_EQ(folder_.Read("a.txt"), text);
    ASSERT_EQ(Load("doc.qv"), LoadResult::Container);
  }

  void Edit() {
    const Reading reading(model_);
    const auto [from, to] = RandomRange(reading);
    const ModelPage& page = reading.pages[from.page];
    const int kind = Below(40);
    // Beyond 600 bytes every step deletes, which keeps the model small.
    if (model_.size() > 600 || kind < 5) {
      model_.erase(from.index, to.index - from.index);
      root().handle().DeleteSelectedPages(from.page, {from.offset, to.offset - from.offset}, Ask::No);
    } else if (kind < 13) {
      CreatePage(from, to);
    } else if (kind < 19) {
      CopyAndPaste(from, to, RandomRange(reading).first);
    } else if (kind < 23 && from.page > 0) {
      // The later byte goes first, so that the opening's index still holds.
      model_.erase(page.closing, 1).erase(page.opening, kOpening.size());
      root().DissolvePage(from.page);
    } else if (kind < 25 && from.page > 0) {
      model_.erase(page.opening, page.closing + 1 - page.opening);
      root().handle().DeletePage(from.page, Ask::No);
    } else if (kind == 25) {
      SaveAndReopen();
    } else {
      const std::string text = RandomText();
      model_.insert(from.index, text);
      root().text().InsertText(from.page, from.offset, text);
      root().page(from.page).handle().MarkModified();
    }
  }

  void Compare() const {
    ASSERT_EQ(Outline(), model_);
    const Reading reading(model_);
    for (int page = 0; page < root().page_count(); ++page) {
      ASSERT_EQ(root().page(page).range(), reading.pages[page].range) << "page " << page;
      ASSERT_EQ(root().page(page).line_count, reading.pages[page].lines) << "page " << page;
    }
  }

  std::string model_;
  std::mt19937 random_{2024};
};

TEST_F(RandomEdits, TheDocumentAgreesWithTheModel) {
  AddRoot("").page(0).linked_file = "a.txt";
  document_->AddViewState("anna");
  for (int step = 0; step < 6000; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    // An ASSERT in a helper leaves only the helper; this macro ends the test at the first step
    // that goes wrong.
    ASSERT_NO_FATAL_FAILURE(Edit());
    ASSERT_NO_FATAL_FAILURE(Compare());
  }
}

}  // namespace
