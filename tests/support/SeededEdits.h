#pragma once
// What the seeded edit sequences of both model sides share: an edit as a small value (a command
// and the random choices it takes), drawn as often as a user gives each command; the choices
// taken in order; the names of the objects an edit chose when it first ran, so that a replay
// takes the same ones while they exist and an edit stays meaningful when edits before it are
// dropped; and the shrinking of a failing sequence.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace seeded {

template <typename Command>
struct Edit {
  Command command{};
  std::vector<std::uint16_t> choices;
  QStringList chosen;
};

// A command as often as its weight says, with that many fresh choices.
template <typename Command, std::size_t N>
Edit<Command> Draw(std::mt19937& rng, const std::pair<Command, int> (&weights)[N], std::size_t choices = 16) {
  int total = 0;
  for (const auto& w : weights) total += w.second;
  int roll = std::uniform_int_distribution<int>(0, total - 1)(rng);
  Edit<Command> e;
  for (const auto& w : weights) {
    if (roll < w.second) {
      e.command = w.first;
      break;
    }
    roll -= w.second;
  }
  e.choices.resize(choices);
  for (auto& c : e.choices) c = static_cast<std::uint16_t>(rng());
  return e;
}

// The choices of one edit, taken in order; past the last each is 0.
class Choices {
 public:
  template <typename Command>
  explicit Choices(Edit<Command>& e) : choices_(e.choices), chosen_(e.chosen) {}
  // A number below n (0 when n is 0).
  std::int32_t below(std::int32_t n) {
    const std::uint16_t c = next_ < choices_.size() ? choices_[next_] : 0;
    ++next_;
    return n <= 0 ? 0 : static_cast<std::int32_t>(c % n);
  }
  // True about once in n.
  bool once(std::int32_t n) { return below(n) == 0; }
  // One of the names (sorted), by the name the edit chose before where it is among them; -1 when
  // there is none.
  std::int32_t among(const QStringList& names) {
    const std::int32_t i = below(static_cast<std::int32_t>(names.size()));
    const qsizetype k = picked_++;
    if (names.isEmpty()) return -1;
    if (k < chosen_.size()) {
      const qsizetype before = names.indexOf(chosen_[k]);
      return before >= 0 ? static_cast<std::int32_t>(before) : i;
    }
    chosen_ << names[i];
    return i;
  }

 private:
  const std::vector<std::uint16_t>& choices_;
  QStringList& chosen_;
  std::size_t next_ = 0;
  qsizetype picked_ = 0;
};

// The shortest sequence found that still fails alike: edits dropped in ever smaller runs, then
// one by one, while the failure persists. failsAfter replays a candidate (which notes what its
// edits choose) and gives the number of edits after which it failed alike, nothing when it did
// not; the edits after that are dropped.
template <typename Edit>
std::vector<Edit> Shrink(std::vector<Edit> sequence,
                         const std::function<std::optional<std::size_t>(std::vector<Edit>&)>& failsAfter) {
  for (std::size_t run = std::max<std::size_t>(1, sequence.size() / 2);; run = std::max<std::size_t>(1, run / 2)) {
    bool dropped = false;
    for (std::size_t at = 0; at < sequence.size();) {
      std::vector<Edit> candidate(sequence.begin(), sequence.begin() + static_cast<std::ptrdiff_t>(at));
      candidate.insert(candidate.end(),
                       sequence.begin() + static_cast<std::ptrdiff_t>(std::min(sequence.size(), at + run)),
                       sequence.end());
      const std::optional<std::size_t> failed =
          candidate.size() < sequence.size() ? failsAfter(candidate) : std::nullopt;
      if (failed) {
        candidate.resize(*failed);
        sequence = candidate;
        dropped = true;
      } else {
        at += run;
      }
    }
    if (run == 1 && !dropped) return sequence;
  }
}

}  // namespace seeded
