#pragma once
// What a record sees of the views that show it (record-bound table data,
// the tree-list data of the controls library). A view adds itself with
// TCustomQKDBRecord::AddViewer and removes itself when it goes away; a
// record that goes away calls RecordGone of every view still added.
#include <cstdint>

namespace hqz {

class TCustomQKDBRecord;

class IRecordViewer {
 public:
  // The record's values or layout changed. A table that shows the record as
  // a whole takes RecordVisible as its own visibility; RefreshMode is the
  // program-wide table refresh mode (1 repaint, otherwise update fully; 2
  // never reaches a view).
  virtual void RecordChanged(TCustomQKDBRecord& record, bool recordVisible, uint8_t refreshMode) = 0;
  // The record goes away: the view forgets it.
  virtual void RecordGone(TCustomQKDBRecord& record) = 0;

 protected:
  ~IRecordViewer() = default;
};

}  // namespace hqz
