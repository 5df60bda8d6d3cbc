/*
 * Keeps the numbered component list of one room stream and the pointer through which rows find the
 * running state. When writing, Number first fixes the numbers and the row order, and NumberToWrite
 * then replays that order. When reading, AddRead fills the list and Claim hands out each ownership
 * once.
 */
#include "rooms/room/room_stream_state.h"

#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "rooms/room/bc_item.h"

namespace hqz {
namespace {

TRoomStreamState* g_running = nullptr;

}  // namespace

TRoomStreamState::TRoomStreamState() = default;
TRoomStreamState::~TRoomStreamState() { Clear(); }

int32_t TRoomStreamState::Number(const TDatBCItem& component) {
  int32_t number = NumberOf(component);
  if (number < 0) {
    number = Count();
    list_.push_back(const_cast<TDatBCItem*>(&component));
    component.StreamNumber = number;
  }
  // Recorded for repeated components too: rows naming A, B, A give 0, 1, 0, while the list holds
  // only A and B.
  rowNumbers_.push_back(number);
  return number;
}

int32_t TRoomStreamState::NumberOf(const TDatBCItem& component) const {
  const int32_t number = component.StreamNumber;
  return number >= 0 && number < Count() && list_[static_cast<size_t>(number)] == &component ? number : -1;
}

int32_t TRoomStreamState::NumberToWrite(const TDatBCItem& component) {
  if (nextRow_ < rowNumbers_.size()) {
    const int32_t next = rowNumbers_[nextRow_];
    // Compares pointers only. On a mismatch the cursor stays where it is and the component's own
    // stamp decides.
    if (list_[static_cast<size_t>(next)] == &component) {
      ++nextRow_;
      return next;
    }
  }
  const int32_t number = NumberOf(component);
  if (number < 0) throw EWriteError("A component row outside the written rooms.");
  return number;
}

void TRoomStreamState::ReserveRead(int32_t count) {
  const auto n = static_cast<size_t>(count);
  list_.reserve(n);
  unclaimed_.reserve(n);
  namedNeighbour_.reserve(n);
}

void TRoomStreamState::AddRead(std::unique_ptr<TDatBCItem> component) {
  list_.push_back(component.get());
  unclaimed_.push_back(std::move(component));
  namedNeighbour_.push_back(0);
}

void TRoomStreamState::RaiseDamaged(const TObjectStream& s) { s.RaiseDamaged(); }

std::unique_ptr<TDatBCItem> TRoomStreamState::Claim(int32_t number) {
  const auto i = static_cast<size_t>(number);
  // The move leaves null behind, so a second claim of the same number returns null.
  return number >= 0 && i < unclaimed_.size() ? std::move(unclaimed_[i]) : nullptr;
}

void TRoomStreamState::Clear() {
  list_.clear();
  rowNumbers_.clear();
  nextRow_ = 0;
  unclaimed_.clear();
  namedNeighbour_.clear();
}

TRoomStreamState* RoomStreamState() { return g_running; }

TRoomStreamScope::TRoomStreamScope(TRoomStreamState& state) : state_(state), previous_(g_running) {
  state_.Busy = true;
  g_running = &state_;
}

TRoomStreamScope::~TRoomStreamScope() {
  // Restoring the previous pointer lets scopes nest, provided they end in reverse order.
  state_.Busy = false;
  g_running = previous_;
}

}  // namespace hqz
