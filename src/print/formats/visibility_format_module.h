#pragma once
// The visibility-format module: the records, lookups and images of the tree
// lists that edit format trees (one row a view-format node, one check-box
// column a display device), the records of a page format's rows, the
// sort-key record of the table sort dialog, the tree-list data of such tree
// lists, and the one table-format window open in the program.
//
// The program makes one (CreateVisibilityFormatModule); while it exists it
// is DM_VisibilityFormat() and gives the format nodes their editor records
// (the label record, the visibility record).
#include <array>
#include <cstdint>
#include <memory>

#include "core/drawing/canvas.h"
#include "core/objects/component.h"
#include "records/tables/tab_format_form.h"
#include "records/views/view_format.h"

namespace hqz {

class TCustomQKField;
class TDM_Styles;
class TImageList;
class TLookUp;
class TQKDBRecord;
class TQKTreeListData;

class TDM_VisibilityFormat : public TComponent, public IViewFormatEditorRecords {
  HQZ_CLASS(TDM_VisibilityFormat)
 public:
  // Styles: the program's cell styles, which give the colours of selected
  // and unselected device cells (not owned; null: no colours). The device
  // fields show the check lookup of the system module when there is one.
  explicit TDM_VisibilityFormat(const TDM_Styles* styles = nullptr);
  // Frees a table-format window it holds.
  ~TDM_VisibilityFormat() override;

  // ---- the format trees ----
  // The columns: PF_RootIVCaption, PF_RootIVAll, PF_RootIVScreen,
  // PF_RootIVPrinter, PF_RootIVFile, PF_RootIVExcel, PF_RootIVNo,
  // PF_RootIVAdd, PF_RootIVReadOnly.
  TQKDBRecord& R_RootItemVisility() const { return *rootItem_; }
  // The rows of ordinary nodes: PF_IVCaption, PF_IVAll .. PF_IVNo (each on
  // the matching root field), PF_IVReadOnly.
  TQKDBRecord& R_ItemVisility() const { return *item_; }
  // The rows of nodes shown without check boxes: L_Label.
  TQKDBRecord& R_Label() const { return *label_; }
  // The device field of a record for Device (iv_All .. iv_Excel).
  TCustomQKField& RootDeviceField(TDisplayDevice device) const { return *rootDevices_.at(device); }
  TCustomQKField& DeviceField(TDisplayDevice device) const { return *itemDevices_.at(device); }
  TCustomQKField& PF_RootIVCaption() const { return *rootCaption_; }
  TCustomQKField& PF_RootIVAdd() const { return *rootAdd_; }
  TCustomQKField& PF_IVCaption() const { return *itemCaption_; }

  // ---- the page format ----
  TQKDBRecord& R_PageLayout() const { return *pageLayout_; }
  TCustomQKField& PF_PageLayout() const { return *pageLayoutField_; }
  // The margin records in the order top, bottom, left, right, gutter, and
  // their value fields.
  static constexpr size_t kMarginCount = 5;
  TQKDBRecord& MarginRecord(size_t index) const { return *margins_.at(index); }
  TCustomQKField& MarginField(size_t index) const { return *marginFields_.at(index); }
  TLookUp& LUp_PageLayout() const { return *pageLayouts_; }

  // ---- the sort key ----
  // Linked to a table format while a sort dialog is open.
  TQKDBRecord& R_CompareKey() const { return *compareKey_; }
  TCustomQKField& PF_CompareKey() const { return *compareKeyField_; }
  TLookUp& LUp_TabColumns() const { return *tabColumns_; }
  TLookUp& LUp_TabColumnsPullDown() const { return *tabColumnsPullDown_; }

  // The tree-list data of format trees (columns R_ItemVisility).
  TQKTreeListData& TLD_Format() const { return *format_; }
  // The node images (format_node_images.h).
  const TImageList& ImageList() const { return *images_; }

  // Shows the device columns of both records whose bits are set (bit 0
  // IVAll, 1 IVNo, 2 IVScreen, 3 IVPrinter, 4 IVFile, 5 IVExcel) and hides
  // the others. The extra column shows only when asked for and at most one
  // device column shows; the page-format values move to the column of the
  // first device column shown.
  void ShowVisibilityColumns(uint8_t deviceBits, bool extraColumn);

  // The table-format window open in the program: a new one frees the one
  // held before (the same one is kept); Release frees the held one.
  // The program's module is the records' holder (TabFormatForms()).
  void SetTabFormatForm(ITabFormatForm* form) { tabFormatForms_.Set(form); }
  void ReleaseTabFormatForm() { tabFormatForms_.Release(); }
  // The window goes of itself: the module forgets it (nothing for another).
  void TabFormatFormGone(ITabFormatForm* form) { tabFormatForms_.Gone(form); }
  ITabFormatForm* TabFormatForm() const { return tabFormatForms_.Current(); }
  TTabFormatForms& TabFormatForms() { return tabFormatForms_; }

  // ---- IViewFormatEditorRecords ----
  TCustomQKDBRecord* LabelRecord(TCustomItemViewFormat& node) override;
  TCustomQKDBRecord* VisibilityRecord(TCustomItemViewFormat& node) override;

 private:
  void BuildFormatRecords();
  void BuildPageRecords();
  void BuildCompareKey();
  // The handlers of the device and caption fields (PF_RootIVScreenGetText,
  // PF_RootIVCaptionGetGlyph) and of the sort key.
  void SetDeviceColour(TCustomQKField& field) const;

  std::unique_ptr<TImageList> images_;
  TColor selectedColour_ = clNone;
  TColor unselectedColour_ = clNone;
  // owned as components
  TQKDBRecord *rootItem_ = nullptr, *item_ = nullptr, *label_ = nullptr, *pageLayout_ = nullptr, *compareKey_ = nullptr;
  std::array<TQKDBRecord*, kMarginCount> margins_{};
  std::array<TCustomQKField*, kMarginCount> marginFields_{};
  std::array<TCustomQKField*, 6> rootDevices_{};
  std::array<TCustomQKField*, 6> itemDevices_{};
  TCustomQKField *rootCaption_ = nullptr, *rootAdd_ = nullptr, *itemCaption_ = nullptr, *pageLayoutField_ = nullptr,
                 *compareKeyField_ = nullptr;
  TLookUp *pageLayouts_ = nullptr, *tabColumns_ = nullptr, *tabColumnsPullDown_ = nullptr;
  TQKTreeListData* format_ = nullptr;
  TTabFormatForms tabFormatForms_;
};

// The program's module; null before CreateVisibilityFormatModule and after
// FreeVisibilityFormatModule.
TDM_VisibilityFormat* DM_VisibilityFormat();
// Makes the program's module (once; a second call keeps the first) and
// installs its editor records for the format nodes.
TDM_VisibilityFormat& CreateVisibilityFormatModule(const TDM_Styles* styles);
void FreeVisibilityFormatModule();

}  // namespace hqz
