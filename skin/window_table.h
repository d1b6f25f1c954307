// The skin's table of the windows it subclassed: open addressing with linear probing, at most
// half full, keyed by the window handle as a pointer-sized number (0 marks a free slot).
// The window procedure looks a window up on every message, so this must stay cheap; a window
// property would be fetched from Wine's server, about 30 us a look-up.
//
// Freestanding: no C runtime and no Windows headers, so that the skin library and the native
// tests share it. `Allocator` supplies the storage:
//   static void* Allocate(size_t bytes);  // nullptr when out of memory
//   static void Free(void* block);
// The table has no constructor work and no destructor, so that it can be a global of a library
// without start-up code; its owner calls Clear.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace skin {

template <typename Value, typename Allocator>
class WindowTable {
  // Records are copied as bytes into storage that the allocator hands out.
  static_assert(__is_trivially_copyable(Value));

 public:
  using Key = uintptr_t;
  static constexpr size_t kFirstCapacity = 256;

  // Where a key's probe run starts in a table of `capacity` slots (a power of two).
  static size_t HomeSlot(Key key, size_t capacity) {
    return ((key >> 2) * static_cast<size_t>(2654435761u)) & (capacity - 1);
  }

  size_t Size() const { return used_; }
  size_t Capacity() const { return capacity_; }

  // The slot index of `key`, or `capacity` when it is not in the table.
  size_t SlotOf(Key key) const {
    if (key == 0 || capacity_ == 0) return capacity_;
    for (size_t i = HomeSlot(key, capacity_);; i = (i + 1) & (capacity_ - 1)) {
      if (slots_[i].key == key) return i;
      if (slots_[i].key == 0) return capacity_;
    }
  }

  Value* Find(Key key) {
    const size_t i = SlotOf(key);
    return i == capacity_ ? nullptr : &slots_[i].value;
  }

  // Adds `key` with `value`, or replaces the value of a key already there. False, with the
  // table unchanged, for key 0 or when the storage cannot grow.
  bool Add(Key key, const Value& value) {
    if (key == 0) return false;
    if (Value* found = Find(key)) {
      *found = value;
      return true;
    }
    if ((used_ + 1) * 2 > capacity_ && !Grow()) return false;
    Place(key, value);
    ++used_;
    return true;
  }

  // Empties the key's slot and moves later records of the same probe run back into it, so that
  // no look-up stops early at the hole.
  void Remove(Key key) {
    size_t hole = SlotOf(key);
    if (hole == capacity_) return;
    const size_t mask = capacity_ - 1;
    slots_[hole].key = 0;
    for (size_t next = (hole + 1) & mask; slots_[next].key != 0; next = (next + 1) & mask) {
      const size_t home = HomeSlot(slots_[next].key, capacity_);
      // The record may stay when its home lies cyclically after the hole, up to its own slot.
      const bool staysPut =
          hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
      if (staysPut) continue;
      slots_[hole] = slots_[next];
      slots_[next].key = 0;
      hole = next;
    }
    --used_;
  }

  // Forgets every key and gives the storage back.
  void Clear() {
    if (slots_) Allocator::Free(slots_);
    slots_ = nullptr;
    capacity_ = 0;
    used_ = 0;
  }

 private:
  struct Slot {
    Key key;
    Value value;
  };

  void Place(Key key, const Value& value) {
    size_t i = HomeSlot(key, capacity_);
    while (slots_[i].key != 0) i = (i + 1) & (capacity_ - 1);
    slots_[i].key = key;
    slots_[i].value = value;
  }

  bool Grow() {
    const size_t capacity = capacity_ ? capacity_ * 2 : kFirstCapacity;
    if (capacity > static_cast<size_t>(-1) / sizeof(Slot)) return false;
    auto* slots = static_cast<Slot*>(Allocator::Allocate(capacity * sizeof(Slot)));
    if (!slots) return false;
    for (size_t i = 0; i < capacity; ++i) slots[i].key = 0;
    Slot* old = slots_;
    const size_t oldCapacity = capacity_;
    slots_ = slots;
    capacity_ = capacity;
    for (size_t i = 0; i < oldCapacity; ++i) {
      if (old[i].key != 0) Place(old[i].key, old[i].value);
    }
    if (old) Allocator::Free(old);
    return true;
  }

  Slot* slots_ = nullptr;
  size_t capacity_ = 0;  // a power of two, or 0
  size_t used_ = 0;
};

}  // namespace skin
