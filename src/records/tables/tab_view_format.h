#pragma once
// The view format of a text table: a tree of view-format nodes that says,
// for each output device, whether the table, its header, its units line, its
// legend, each column and each row group is shown. The table makes the root;
// the root makes the fixed nodes, and RebuildNodes makes one node per column
// (or refers to a record-bound column's field format there, which stays in
// its record's tree) and one per row group.
//
//   root (TTabViewFormat)
//     body "Tabela"
//       sort key (placed by the owner of the sort-key field)
//       header "Nagłówek"
//         units "Jednostki"
//       legend "Legenda"
//       columns "Kolumny": column i, index 10000 + i
//   rows "Wiersze" (kept by the root, placed by an owner): row group i, index 20000 + i
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/views/view_format.h"

namespace hqz {

class TTabViewFormat;

// Kinds of format change told to FormatChanged and OnFormatChange.
inline constexpr int32_t kFormatRowMask = 1;
inline constexpr int32_t kFormatColMask = 2;
inline constexpr int32_t kFormatFirstLineOrLoaded = 3;
inline constexpr int32_t kFormatSortApplied = 8;
inline constexpr int32_t kFormatDialogApplied = 11;

// What the nodes of a table's view format ask of their table, which
// implements it (the table data); the format knows the table only as this.
class ITabFormatOwner {
 public:
  virtual ~ITabFormatOwner() = default;
  virtual std::string GetCaption() const = 0;
  virtual std::string GetHint() const = 0;
  virtual int32_t GetColCount() = 0;
  virtual std::string GetColFormatTitle(int32_t col) = 0;
  virtual std::string GetColumnHint(int32_t col) = 0;
  virtual std::string GetRowFormatTitle(int32_t row) = 0;
  virtual std::string GetRowFormatHint(int32_t row) = 0;
  // The number of row groups with a format title.
  virtual int32_t RowFormatTitleCount() const = 0;
  virtual int32_t GetRowMask() const = 0;
  virtual int64_t GetColMask() const = 0;
  virtual int32_t GetCompareKey() const = 0;
  virtual void SetCompareKey(int32_t value) = 0;
  // The field shown in column Col of Row (-1: any row), or null.
  virtual TComponent* GetColumnField(int32_t row, int32_t col) = 0;
  // That field's format node, or null.
  virtual TCustomItemViewFormat* ColumnFieldFormat(TComponent* field) = 0;
  // The tree was changed by a visibility set in it (kind 11).
  virtual void FormatChanged(int32_t kind) = 0;
  // The nodes an open format dialog lists are going: it lists them again.
  virtual void RefreshFormatDialog() = 0;
};

inline constexpr int32_t kTabColumnIndexBase = 10000;
inline constexpr int32_t kTabRowIndexBase = 20000;
// Row nodes are made for the first 256 row groups.
inline constexpr int32_t kMaxTabRowGroup = 255;
// Only the first 32 row groups can be hidden; the rest are always shown.
inline constexpr int32_t kMaskableRowGroups = 32;

// Whether row group Row shows under the 32-bit row mask.
bool IsTabRowVisible(int32_t rowMask, int32_t row);

// The common base of a table's visibility nodes.
class TCustomTabItemVisibilityFormat : public TCustomItemViewVisibilityFormat {
  HQZ_CLASS(TCustomTabItemVisibilityFormat)
 public:
  using TCustomItemViewVisibilityFormat::TCustomItemViewVisibilityFormat;
  // The first TTabViewFormat among the node and its parents; null outside a table's tree.
  TTabViewFormat* FindTabViewFormat() const;
  // The table of that root, else the node's component when it is a table, or null.
  ITabFormatOwner* FindTable() const;
};

// A plain visibility node (body, units, legend).
class TTabItemVisibilityFormat : public TCustomTabItemVisibilityFormat {
  HQZ_CLASS(TTabItemVisibilityFormat)
 public:
  static void Publish(TPropertyTable& t);
  using TCustomTabItemVisibilityFormat::TCustomTabItemVisibilityFormat;
};

// The header node; it makes and owns the units node under itself.
class TTabHeaderVisibilityFormat : public TTabItemVisibilityFormat {
  HQZ_CLASS(TTabHeaderVisibilityFormat)
 public:
  static void Publish(TPropertyTable& t);
  explicit TTabHeaderVisibilityFormat(TComponent* component = nullptr, int32_t captionId = kNoValueInt,
                                      int32_t hintId = kNoValueInt, int32_t index = kNoValueInt);
  ~TTabHeaderVisibilityFormat() override;
  TTabItemVisibilityFormat* GetUnitsVisibility() const { return units_.get(); }

 private:
  std::unique_ptr<TTabItemVisibilityFormat> units_;
};

// The node of one column of a plain text table.
class TColumnVisibilityFormat : public TCustomTabItemVisibilityFormat {
  HQZ_CLASS(TColumnVisibilityFormat)
 public:
  using TCustomTabItemVisibilityFormat::TCustomTabItemVisibilityFormat;
  uint16_t Column = 0;
  // The table's format title and column hint of the column.
  std::string GetCaption() const override;
  std::string GetHint() const override;
};

// The node of one row group.
class TRowVisibilityFormat : public TCustomTabItemVisibilityFormat {
  HQZ_CLASS(TRowVisibilityFormat)
 public:
  using TCustomTabItemVisibilityFormat::TCustomTabItemVisibilityFormat;
  int32_t Row = 0;
  // The table's row-group format title and hint.
  std::string GetCaption() const override;
  std::string GetHint() const override;
};

// A label node that owns the nodes it makes for its children.
class TOwningLabelViewFormat : public TCustomLabelViewFormat {
  HQZ_CLASS(TOwningLabelViewFormat)
 public:
  using TCustomLabelViewFormat::TCustomLabelViewFormat;
  ~TOwningLabelViewFormat() override;
  // Appends a node of its own.
  TCustomItemViewFormat* AddOwnChild(std::unique_ptr<TCustomItemViewFormat> child);
  // Removes every child, one by one from the first: its own nodes are freed,
  // other formats (hung or referred to here) only leave it.
  void ClearChildren();

 private:
  std::vector<std::unique_ptr<TCustomItemViewFormat>> own_;
};

// The node that holds one node per column.
class TColumnsLabelViewFormat : public TOwningLabelViewFormat {
  HQZ_CLASS(TColumnsLabelViewFormat)
 public:
  static void Publish(TPropertyTable& t);
  using TOwningLabelViewFormat::TOwningLabelViewFormat;
  void ClearColumns() { ClearChildren(); }
};

class TTabViewFormat : public TCustomItemViewVisibilityFormat {
  HQZ_CLASS(TTabViewFormat)
 public:
  static void Publish(TPropertyTable& t);
  // The root of Table's tree (Table becomes its component) with its fixed nodes.
  explicit TTabViewFormat(TComponent* table = nullptr);
  // Removes the formats hung into the tree from outside, then frees the fixed nodes.
  ~TTabViewFormat() override;

  bool NewDataTypeBegin = true;

  // The owning table (the component, when it is a format owner), or null.
  ITabFormatOwner* Table() const;
  // The table's caption, else "Format tabeli".
  std::string GetCaption() const override;
  // The table's hint, else the caption when the table has one, else "Widoczność elementów tabeli".
  std::string GetHint() const override;
  int32_t GetCompareKey() const;
  void SetCompareKey(int32_t key);

  TTabItemVisibilityFormat* GetBodyVisibility() const { return body_.get(); }
  TTabHeaderVisibilityFormat* GetHeaderVisibility() const { return header_.get(); }
  TTabItemVisibilityFormat* GetLegendVisibility() const { return legend_.get(); }
  TColumnsLabelViewFormat* GetColumnsViewFormat() const { return columns_.get(); }
  TOwningLabelViewFormat* GetRowsViewFormat() const { return rows_.get(); }
  // The sort-key node, placed in the body by the owner of the sort-key field
  // (not owned; null while none is placed).
  TCustomItemViewFormat* GetCompareVisibility() const { return compareVisibility_; }
  void SetCompareVisibility(TCustomItemViewFormat* format);

  // The column and row nodes made again from the table.
  void RebuildNodes();
  // Device joins the visibility of every row node whose group the mask shows
  // and leaves the others.
  void ApplyRowMask(TDisplayDevice device, int32_t rowMask);
  // The same for the table's own column nodes under the column mask. A
  // record-bound column's field format keeps its own visibility: the table
  // shows and hides such a column through its field, device by device.
  void ApplyColMask(TDisplayDevice device, int64_t colMask);

  // Formats of other owners hung into the tree (not owned; null is ignored).
  void InsertIntoBody(TCustomItemViewFormat* format);
  void InsertIntoRoot(TCustomItemViewFormat* format);
  void AddToRoot(TCustomItemViewFormat* format);
  // Every child of the root but the body leaves it.
  void ClearRoot();
  // Every child of the body but the columns and rows nodes leaves it.
  void ClearBody();

  // The stored node values applied again (LoadFormatValues) without a
  // format change for each node: the table signals the load itself.
  void LoadStoredValues(TObjectStream& stream);

 protected:
  // A visibility changed anywhere in the tree (the format dialog, a column
  // hidden through its field): the table updates its windows (format change
  // 11). Not while the tree applies masks or stored values.
  void TreeVisibilityChanged(TDisplayDevice device) override;

 private:
  // Set while the tree itself sets visibilities.
  bool quiet_ = false;
  std::unique_ptr<TTabItemVisibilityFormat> body_;
  std::unique_ptr<TTabHeaderVisibilityFormat> header_;
  std::unique_ptr<TTabItemVisibilityFormat> legend_;
  std::unique_ptr<TColumnsLabelViewFormat> columns_;
  std::unique_ptr<TOwningLabelViewFormat> rows_;
  TCustomItemViewFormat* compareVisibility_ = nullptr;  // not owned
};

// Takes Format out of its parent's children (nothing without a parent).
void DetachViewFormat(TCustomItemViewFormat* format);

// The table view-format classes: TTabViewFormat (162), TTabHeaderVisibilityFormat
// (164), TTabItemVisibilityFormat (165) and TColumnsLabelViewFormat (166).
void RegisterTabViewFormatClasses();

}  // namespace hqz
