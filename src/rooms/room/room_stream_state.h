#pragma once
// While rooms travel in one stream (project file, clipboard, import), the
// components their rows point at are written once, ahead of the rooms, and a
// row stores the component's number in that list instead of the component.
// This is the state the rows consult; outside such a stream there is none and
// a row stores its component inline.
//
// Reading: the list owns each component until the first row that names it
// claims it (that row becomes the component's owning first side); a second
// row becomes the second side. What no row claims is freed with the list, so
// a failed read frees everything it made exactly once.
#include <cstdint>
#include <memory>
#include <vector>

namespace hqz {

class TDatBCItem;
class TObjectStream;

class TRoomStreamState {
 public:
  TRoomStreamState();
  ~TRoomStreamState();
  TRoomStreamState(const TRoomStreamState&) = delete;
  TRoomStreamState& operator=(const TRoomStreamState&) = delete;

  // Set while the room stream is read or written.
  bool Busy = false;

  // ---- writing ----
  // The number is stamped in the component itself; a stamp counts only
  // where the list holds the component at that place, so stamps left by
  // earlier streams need no clearing.
  // Gives Component the next running number unless it has one; its number.
  // Called for each row in the order the rows are then written.
  int32_t Number(const TDatBCItem& component);
  // The number given, -1 when none.
  int32_t NumberOf(const TDatBCItem& component) const;
  // The number a row writes; a component without one raises EWriteError
  // (the stream would not read back). A row written in the order Number met
  // the rows takes its number from that order without reading the
  // component; the list confirms it.
  int32_t NumberToWrite(const TDatBCItem& component);

  // ---- reading ----
  // Room for Count components, a count the stream has bounded by its bytes.
  void ReserveRead(int32_t count);
  void AddRead(std::unique_ptr<TDatBCItem> component);
  // The component of a number read from S; outside 0..Count-1 the stream's
  // damaged-data error. Asked by every row read, so inline.
  TDatBCItem& At(TObjectStream& s, int32_t number) const {
    if (number < 0 || number >= Count()) RaiseDamaged(s);
    return *list_[static_cast<size_t>(number)];
  }
  // The ownership of the component of a valid Number the first time; none
  // afterwards.
  std::unique_ptr<TDatBCItem> Claim(int32_t number);
  // The row that claimed the component of a valid Number read a neighbour
  // text: only such a component may wait for its neighbour's room after the
  // read, so the check after it asks only these.
  void NoteNamedNeighbour(int32_t number) { namedNeighbour_[static_cast<size_t>(number)] = 1; }
  bool NamedNeighbour(int32_t index) const { return namedNeighbour_[static_cast<size_t>(index)] != 0; }

  // ---- both ----
  int32_t Count() const { return static_cast<int32_t>(list_.size()); }
  TDatBCItem* ItemAt(int32_t index) const { return list_.at(static_cast<size_t>(index)); }
  // Empties the list and the numbers; unclaimed components are freed.
  void Clear();

 private:
  [[noreturn]] static void RaiseDamaged(const TObjectStream& s);

  std::vector<TDatBCItem*> list_;
  std::vector<int32_t> rowNumbers_;  // writing: the number of each row Number met, in order
  size_t nextRow_ = 0;               // the next of rowNumbers_ to write
  std::vector<std::unique_ptr<TDatBCItem>> unclaimed_;  // parallel to list_ while reading
  std::vector<uint8_t> namedNeighbour_;                  // parallel to list_ while reading
};

// The state of the room stream now running; none outside it.
TRoomStreamState* RoomStreamState();
// Makes State the running one for the guard's life (none for none).
class TRoomStreamScope {
 public:
  explicit TRoomStreamScope(TRoomStreamState& state);
  ~TRoomStreamScope();
  TRoomStreamScope(const TRoomStreamScope&) = delete;
  TRoomStreamScope& operator=(const TRoomStreamScope&) = delete;

 private:
  TRoomStreamState& state_;
  TRoomStreamState* previous_;
};

}  // namespace hqz
