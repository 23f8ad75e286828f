#pragma once
// Gathers the boxes raised while it lives, such as while one model file is read, and shows each
// distinct one once when it ends, with the number of times it came. A damaged file can raise
// the same complaint for every one of its objects; nobody should have to confirm it a thousand
// times. Questions and inputs need an answer at once and pass straight through.
#include <memory>

class MessageBatch {
 public:
  MessageBatch();
  // Shows what was gathered, in the order each first came.
  ~MessageBatch();
  MessageBatch(const MessageBatch&) = delete;
  MessageBatch& operator=(const MessageBatch&) = delete;

 private:
  class Collector;
  std::unique_ptr<Collector> collector_;
};
