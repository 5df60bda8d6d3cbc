#pragma once
// The data behind record-bound tree lists: it turns a sequence of lines,
// each with its tree level, into the nodes of every tree list that shows it,
// and the fields of a record into their columns. It keeps which columns are
// shown (ColMask, bit i for field i), the row mask and the sort key, offers
// the sort and column dialogs, keeps them in the settings and pushes every
// change to its tree lists. TQKTreeListData takes its lines from an object
// collection, TQKLookUpTreeListData from a lookup.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/trees/tree_list_viewer.h"
#include "core/views/line_data_source.h"
#include "records/binding/record_viewer.h"
#include "records/lookups/lookup.h"

namespace hqz {

class TCustomQKDBRecord;
class TCustomQKField;
class TObjectStream;

class TQKCustomTreeListData : public TLinesDataSource, public IRecordViewer {
  HQZ_CLASS(TQKCustomTreeListData)
 public:
  static void Publish(TPropertyTable& t);

  // Runs ResetCompareKey.
  TQKCustomTreeListData();
  // Every viewer is removed and told the data is gone; the data leaves its
  // columns record.
  ~TQKCustomTreeListData() override;

  // ---- the slots the tree lists call ----
  // Builds the viewer's nodes; nothing here.
  virtual void FillNodes(ITreeListViewer& viewer);
  // Builds or refreshes the viewer's columns from the columns record.
  virtual void BuildColumns(ITreeListViewer& viewer);
  virtual bool CanBuildColumns() const { return true; }
  // The line collection of TQKTreeListData; nothing here.
  virtual void InsertLine(TLinesItem* line);
  virtual void AtInsertLine(int32_t index, TLinesItem* line);
  virtual void RemoveLine(TLinesItem* line);

  // ---- comparison operations ----
  // OnCompareKeyEdit when set, else the sort dialog over the columns record.
  void EditCompareKey() override;
  // OnFormatEdit when set, else the column dialog; its result becomes ColMask.
  void EditFormat() override;
  // After the key: RowMask (4 bytes), ColMask (8 bytes).
  void LoadCompareKey(TObjectStream& stream) override;
  void StoreCompareKey(TObjectStream& stream) const override;
  // Key 0, RowMask 0x7FFFFFFF, ColMask 0x7FFFFFFFFFFFFFFF, StoreColumnsVisibility on.
  void ResetCompareKey() override;
  // A kind with bit 2 (the column mask) applies ColMask to every viewer.
  void FormatChanged(int32_t kind) override;
  // A new row mask rebuilds every viewer's columns.
  void SetRowMask(int32_t value) override;
  // Applies the mask to every viewer.
  void SetColMask(int64_t value) override;

  // ---- viewers ----
  // Registers the viewer (once) and sets its back pointer.
  void AddViewer(ITreeListViewer& viewer);
  // Unregisters it and clears its back pointer; nothing for a stranger.
  void RemoveViewer(ITreeListViewer& viewer);
  const std::vector<ITreeListViewer*>& Viewers() const { return viewers_; }
  // BuildColumns for every viewer.
  void RebuildColumns();
  // Each field-bound column of every viewer is visible exactly when its
  // field's bit is set in ColMask.
  void ApplyColMask();
  void ApplyColMaskTo(ITreeListViewer& viewer) const;
  // ColMask := the bits of the fields that are Visible and ColumnVisible
  // (every usable bit without a columns record).
  void ColMaskFromRecord();
  // Hands MaxDisplayLevel to every viewer, which refills its nodes.
  void UpdateMaxDisplayLevel();
  // Whether field index Index has its bit set, tested as a signed 64-bit
  // value: bit 63 and higher never count.
  bool ColumnBitSet(int32_t index) const;

  // ---- building nodes ----
  // Starts filling Viewer: no last node, last level 0, deepest level 0.
  void BeginFill(ITreeListViewer& viewer);
  // Places a node for Line at the requested level below the last node (see
  // the rules in the source); the line learns its node and its real tree
  // level. Null outside BeginFill .. EndFill.
  TTreeListNode* AddNode(int32_t level, TLinesItem* line);
  // Ends the fill: the data keeps no node of the viewer.
  void EndFill();
  // The deepest level requested since BeginFill (kept after the fill).
  int32_t DeepestLevel() const { return deepestLevel_; }

  // ---- settings ----
  // "CompareKey", "RowMask" and, with StoreColumnsVisibility, "ColMask" (a
  // 64-bit number as decimal text) under Section of settings store Store.
  // Loading keeps the current value for a missing or unreadable entry.
  void LoadSettings(const std::string& section, int store);
  void SaveSettings(const std::string& section, int store) const;

  // ---- properties ----
  TCustomQKDBRecord* GetQKDBColumnsRecord() const { return columnsRecord_; }
  // Leaves the old record, joins the new one, rebuilds the columns and takes
  // ColMask from the record; nothing when unchanged.
  virtual void SetQKDBColumnsRecord(TCustomQKDBRecord* record);
  bool GetShowUnits() const { return showUnits_; }
  void SetShowUnits(bool on);
  int32_t GetMaxDisplayLevel() const { return maxDisplayLevel_; }
  void SetMaxDisplayLevel(int32_t level);
  // The column dialog and the sort dialog are offered; SortEnabled also
  // lets new columns sort.
  bool GetFormatEnabled() const { return formatEnabled_; }
  void SetFormatEnabled(bool on) { formatEnabled_ = on; }
  bool GetSortEnabled() const { return sortEnabled_; }
  void SetSortEnabled(bool on) { sortEnabled_ = on; }
  bool StoreColumnsVisibility = true;
  bool StoreColumnsWidth = false;

  std::string GetCaption() const override { return caption_; }
  void SetCaption(const std::string& text) override { caption_ = text; }

  // ---- IRecordViewer ----
  // Values are read by the tree lists when they paint: nothing to do here.
  void RecordChanged(TCustomQKDBRecord& record, bool recordVisible, uint8_t refreshMode) override;
  // The columns record going away leaves the viewers without columns.
  void RecordGone(TCustomQKDBRecord& record) override;

  // The column caption of a field: its tab caption, with ShowUnits and
  // units, the units ("[W]" after a blank, "W" as "!_ [W!_]").
  static std::string ColumnCaption(const TCustomQKField& field, bool showUnits);

 protected:
  // What the lookup data adds after the columns are built; nothing here.
  virtual void ColumnsBuilt(ITreeListViewer& /*viewer*/) {}
  // A viewer was registered; nothing here.
  virtual void ViewerAdded(ITreeListViewer& /*viewer*/) {}

 private:
  std::vector<ITreeListViewer*> viewers_;       // not owned
  TCustomQKDBRecord* columnsRecord_ = nullptr;  // not owned
  std::string caption_;
  bool showUnits_ = false;
  bool formatEnabled_ = true;
  bool sortEnabled_ = true;
  int32_t maxDisplayLevel_ = 0;
  // Node-building state.
  ITreeListViewer* fillViewer_ = nullptr;
  TTreeListNode* lastNode_ = nullptr;
  int32_t lastLevel_ = 0;
  int32_t deepestLevel_ = 0;
  // While the columns are built, the bits they set are not applied again.
  bool buildingColumns_ = false;
};

class TQKTreeListData : public TQKCustomTreeListData {
  HQZ_CLASS(TQKTreeListData)
 public:
  static void Publish(TPropertyTable& t);

  TQKTreeListData();
  // Frees the collection's items only with DataOwnsCollection.
  ~TQKTreeListData() override;

  // The lines, in order (created empty with the data); owned elsewhere
  // unless DataOwnsCollection.
  const TItemRefs& Lines() const { return lines_; }
  // The data frees its lines when it goes away.
  bool GetDataOwnsCollection() const { return dataOwnsCollection_; }
  void SetDataOwnsCollection(bool on) { dataOwnsCollection_ = on; }
  bool GetDragEnabled() const { return dragEnabled_; }
  // Switches the drag mode of every viewer.
  void SetDragEnabled(bool on);

  // Each line from its own tree level, with the previous fill's deepest
  // level as the depth limit.
  void FillNodes(ITreeListViewer& viewer) override;
  void InsertLine(TLinesItem* line) override;
  void AtInsertLine(int32_t index, TLinesItem* line) override;
  // Removes without freeing; the viewers' nodes let go of the line and its
  // sub-lines, which may go away next.
  void RemoveLine(TLinesItem* line) override;

 protected:
  // A new viewer takes the drag mode.
  void ViewerAdded(ITreeListViewer& viewer) override;

 private:
  TItemRefs lines_;
  bool dataOwnsCollection_ = false;
  bool dragEnabled_ = false;
};

// A viewer of one band and several columns: the band becomes fixed at the
// left with the first column (the symbol, in the flat symbol style), and the
// other columns go into a second band, sortable as asked.
void FixSymbolBand(ITreeListViewer& viewer, bool sortingAllowed);

// A client of its lookup: a change refills the viewers, and an item that
// leaves the lookup leaves their nodes first.
class TQKLookUpTreeListData : public TQKCustomTreeListData, public ILookUpClient {
  HQZ_CLASS(TQKLookUpTreeListData)
 public:
  static void Publish(TPropertyTable& t);

  TQKLookUpTreeListData();
  ~TQKLookUpTreeListData() override;

  TCustomLookUp* GetLookUp() const { return lookUp_; }
  // Takes the lookup's columns record (the program-wide lookup tree columns
  // without a lookup), switches the dialogs off and refills the viewers.
  void SetLookUp(TCustomLookUp* lookUp);
  // The lookup's caption.
  std::string GetCaption() const override;

  // Root lines on when the viewer shows deeper levels; the lookup's items in
  // order, each at its tree level, with the viewer's MaxDisplayLevel as the
  // depth limit.
  void FillNodes(ITreeListViewer& viewer) override;

  void LookUpChanged(TCustomLookUp& lookUp) override;
  void LookUpItemLeaving(TCustomLookUp& lookUp, const TCustomLookUpItem& item) override;

 protected:
  // One band with several columns: the first band fixed at the left, the
  // other columns in a new band without sorting, the first column in the
  // symbol-column style.
  void ColumnsBuilt(ITreeListViewer& viewer) override;
  // The lookup going away leaves the data without lookup.
  void Notification(TComponent* component) override;

 private:
  TCustomLookUp* lookUp_ = nullptr;  // not owned
};

}  // namespace hqz
