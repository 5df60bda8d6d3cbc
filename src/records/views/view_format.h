#pragma once
// View formats: a tree whose nodes stand for the items of a view (a record,
// a field, a column, a label, a control, a print document) and say on which
// output devices each item is shown. A node holds its children as links
// (TViewFormatObjectLink) that it owns; the child nodes themselves belong to
// whoever made them (the field, record or table they describe), and a node
// that goes away leaves its parent's children.
//
// The stored settings of a tree (SaveFormatValues) key every node by the
// CRC-32 of its path of node names, so that they can be applied again to a
// tree that has since grown or shrunk; docs/view_formats.md gives the bytes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/collections/tree_item.h"
#include "records/views/visibility.h"

namespace hqz {

class TBitmap;
class TComponent;
class TCustomLookUpItem;
class TCustomQKDBRecord;
class TObjectStream;
class TViewFormatObjectLink;

// Marks around the values a node stores (4 bytes each, little-endian); their
// first bytes are no value tag, so a value and a mark never look alike.
inline constexpr uint32_t kFormatBeginMark = 0x42465648;  // "HVFB"
inline constexpr uint32_t kFormatEndMark = 0x45465648;    // "HVFE"

class TCustomItemViewFormat : public TCustomTreeItem {
  HQZ_CLASS(TCustomItemViewFormat)
 public:
  // (Data, Level, Node) for ForEachListed.
  using TListedCallback = std::function<void(void* data, int32_t level, TCustomItemViewFormat* node)>;
  using TGetRecordEvent = std::function<TCustomQKDBRecord*(TCustomItemViewFormat& node)>;

  explicit TCustomItemViewFormat(TComponent* component = nullptr, int32_t captionId = kNoValueInt,
                                 int32_t hintId = kNoValueInt, int32_t index = kNoValueInt);
  // Leaves the parent's children; the children lose their parent.
  ~TCustomItemViewFormat() override;

  // The component the node stands for, or none (not owned).
  TComponent* Component = nullptr;
  // Image index and part of the node name; kNoValueInt for none.
  int32_t Index = kNoValueInt;
  // Set by printed views; -1 for none.
  int32_t PageNumber = -1;
  // Shown by no output and no editor (not stored).
  bool Suppressed = false;
  // Gives the record the format editor edits the node with.
  TGetRecordEvent OnGetRecord;

  uint16_t GetVisibilityInFormatControl() const { return formatControl_; }
  // Under the visibility rules on bits 0 to 5, higher bits kept.
  void SetVisibilityInFormatControl(uint16_t value);
  bool HasFlag(TItemVisibilityInFormatControl flag) const { return (formatControl_ & VisBit(flag)) != 0; }
  // The own device: iv_No means the parent's.
  TDisplayDevice OwnDevice() const { return device_; }
  // The own device, or the parent's for iv_No; a root with iv_No reports iv_Screen.
  TDisplayDevice GetDevice() const;

  // ---- virtual operations ----
  // The device is stored here and on every descendant.
  virtual void SetDevice(TDisplayDevice device);
  virtual void VisibilityChanged() {}
  virtual int32_t ChildIndexBase() const { return 0; }
  virtual void SetVisibleOnCurrentDevice(bool /*visible*/) {}
  // The component's owner name, ".", the component's name (the name alone
  // without owner, empty without component), then the index unless it is none.
  virtual std::string GetFormatName() const;
  // Links to the node and its subtree under ParentLink (which owns them),
  // leaving out suppressed nodes and, as asked, what is not visible or not
  // listed in the format control.
  virtual void AddVisibleLinks(TCustomTreeItem& parentLink, bool checkVisible, bool checkFormatControl);
  // Not suppressed.
  virtual bool IsVisibleOn(TDisplayDevice device) const;
  // Not suppressed, and the format-control flags show the device.
  virtual bool IsVisibleInFormatControl(TDisplayDevice device) const;
  // The record the format editor edits the node with: the event's, else the
  // editor's label record for labels and nodes with iv_NoCheckBox, else its
  // visibility record; none while no editor records are installed.
  virtual TCustomQKDBRecord* GetRecord();
  // A tree list edits the node with the record GetRecord gives.
  TCustomQKDBRecord* GetEditRecord() override { return GetRecord(); }
  // The format editor's image of the node's Index (its image for other
  // nodes when the index lies outside the list).
  const TBitmap& GetBitmap() const;
  bool IsVisibleNow() const { return IsVisibleOn(GetDevice()); }
  bool IsVisibleInFormatControlNow() const { return IsVisibleInFormatControl(GetDevice()); }

  // ---- children ----
  // Child joins the end of the children (leaving any other parent) through a
  // new link owned by this node; Child stays its owner's. The node itself or
  // one of its ancestors is refused (nothing happens).
  void AddChild(TCustomItemViewFormat* child);
  void InsertChild(int32_t index, TCustomItemViewFormat* child);
  // Child is listed at the end of the children, but keeps its parent: it
  // stays in the one tree that holds it and is only referred to here (a
  // record-bound table's column lists its field's node so). The tree here
  // reaches it as a child (listing, links, stored values, devices), and its
  // visibility changes reach this tree's root too. Refused like AddChild,
  // and for a node already listed here.
  void AddReferredChild(TCustomItemViewFormat* child);
  // Child leaves the children (it stays its owner's, and a referred child
  // keeps its parent); nothing for another node.
  void RemoveChild(TCustomItemViewFormat* child);
  // The node of child link Index (EListError outside).
  TCustomItemViewFormat* GetChild(int32_t index) const;
  TCustomItemViewFormat* GetParent() const { return parentFormat_; }

  // The editor's walk: when the node is visible in the format control, the
  // callback for the node (unless skipped or iv_DontAddSelf) and then, unless
  // iv_DontAddChildren, for its children one level deeper.
  void ForEachListed(int32_t level, bool skipSelf, const TListedCallback& callback, void* data);

  // The stored settings of the tree under this node, and applying them again:
  // nodes are found by path id and class id; what matches no node is skipped.
  // Two nodes of one path are reported once with an error box; the first
  // takes the stored values.
  void SaveFormatValues(TObjectStream& stream);
  void LoadFormatValues(TObjectStream& stream);

  // The named formats of the user (the style catalogue, installed by the
  // program): picks a saved format for Node's tree, starting at Preset, and
  // applies it; true when one was applied. Without styles: false.
  static bool ChooseAndApplyStyle(TCustomItemViewFormat& node, const std::string& preset);
  // Stores Node's tree as a new named format; nothing without styles.
  static void SaveAsStyle(TCustomItemViewFormat& node);

  // Copies the tree item, its child links, the device, the format-control
  // flags, Suppressed and the component reference.
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  // The node and every descendant visible on Device run VisibilityChanged;
  // then the root of the tree hears of it (TreeVisibilityChanged).
  void NotifyTree(TDisplayDevice device);
  // Run on the root of the tree after a visibility changed anywhere in it
  // (the node's own subtree has heard of it first); a table's root tells its table.
  virtual void TreeVisibilityChanged(TDisplayDevice /*device*/) {}

 private:
  void NotifyVisibilityChanged(TDisplayDevice device);
  void AttachChild(int32_t index, TCustomItemViewFormat* child);
  void DropChildLink(const TCustomItemViewFormat* child);
  bool HasChildLink(const TCustomItemViewFormat* child) const;

  friend class TTreeNoticesMuted;

  TCustomItemViewFormat* parentFormat_ = nullptr;  // not owned
  // The nodes that list this one as a referred child (not owned).
  std::vector<TCustomItemViewFormat*> referrers_;
  uint16_t formatControl_ = kDefaultVisibility;
  TDisplayDevice device_ = iv_No;
  // Above 0 on a root while its tree's notices are held back.
  int32_t noticesMuted_ = 0;
};

// While one lives, visibility changes in the tree of Node reach the nodes
// (VisibilityChanged) but not the tree's root (TreeVisibilityChanged): for a
// caller that changes many nodes and then applies the whole tree once itself.
class TTreeNoticesMuted {
 public:
  explicit TTreeNoticesMuted(TCustomItemViewFormat& node);
  ~TTreeNoticesMuted();
  TTreeNoticesMuted(const TTreeNoticesMuted&) = delete;
  TTreeNoticesMuted& operator=(const TTreeNoticesMuted&) = delete;

 private:
  TCustomItemViewFormat& root_;
};

// A node edited as a label (caption and hint only).
class TCustomLabelViewFormat : public TCustomItemViewFormat {
  HQZ_CLASS(TCustomLabelViewFormat)
 public:
  using TCustomItemViewFormat::TCustomItemViewFormat;
};
class TLabelViewFormat : public TCustomLabelViewFormat {
  HQZ_CLASS(TLabelViewFormat)
 public:
  using TCustomLabelViewFormat::TCustomLabelViewFormat;
};

// A node with its own visibility per device. Its stored form is the value
// stream of the visibility record: six Boolean fields (PF_IVAll, PF_IVScreen,
// PF_IVPrinter, PF_IVFile, PF_IVExcel, PF_IVNo), then the end mark.
class TCustomItemViewVisibilityFormat : public TCustomItemViewFormat {
  HQZ_CLASS(TCustomItemViewVisibilityFormat)
 public:
  static void Publish(TPropertyTable& t);
  using TCustomItemViewFormat::TCustomItemViewFormat;

  uint8_t GetVisibility() const { return visibility_; }
  // Under the visibility rules; then the tree hears of it on the node's device.
  void SetVisibility(uint8_t value);
  // Ignored while iv_ReadOnly is set. A device reads true with iv_All or itself.
  bool GetIVAll() const;
  void SetIVAll(bool on);
  bool GetIVNo() const;
  void SetIVNo(bool on);
  bool GetIVScreen() const { return GetDeviceFlag(iv_Screen); }
  void SetIVScreen(bool on) { SetDeviceFlag(iv_Screen, on); }
  bool GetIVPrinter() const { return GetDeviceFlag(iv_Printer); }
  void SetIVPrinter(bool on) { SetDeviceFlag(iv_Printer, on); }
  bool GetIVFile() const { return GetDeviceFlag(iv_File); }
  void SetIVFile(bool on) { SetDeviceFlag(iv_File, on); }
  bool GetIVExcel() const { return GetDeviceFlag(iv_Excel); }
  void SetIVExcel(bool on) { SetDeviceFlag(iv_Excel, on); }
  // The iv_ReadOnly flag, published read-only for the format editor's records.
  bool GetIVReadOnly() const { return HasFlag(iv_ReadOnly); }

  // Unless iv_ReadOnly: adds the node's device to the visibility or removes
  // it (with iv_All), as the device properties do.
  void SetVisibleOnCurrentDevice(bool visible) override;
  bool IsVisibleOn(TDisplayDevice device) const override;

  void Store(TObjectStream& stream) const override;
  // Fields of other names and tags are skipped; a missing end mark is damage.
  void Load(TObjectStream& stream) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  bool GetDeviceFlag(TDisplayDevice device) const;
  void SetDeviceFlag(TDisplayDevice device, bool on);

  uint8_t visibility_ = kDefaultVisibility;
};

// A visibility node whose caption and hint come from a lookup item.
class TCustomLookUpItemViewVisibilityFormat : public TCustomItemViewVisibilityFormat {
  HQZ_CLASS(TCustomLookUpItemViewVisibilityFormat)
 public:
  using TCustomItemViewVisibilityFormat::TCustomItemViewVisibilityFormat;
  TCustomLookUpItem* LookUpItem = nullptr;  // not owned
  std::string GetCaption() const override;
  std::string GetHint() const override;
};

// A visibility node whose caption and hint are its component's published
// Caption and Hint (a field's, a record's, a control's), else its own.
class TCustomObjectViewVisibilityFormat : public TCustomItemViewVisibilityFormat {
  HQZ_CLASS(TCustomObjectViewVisibilityFormat)
 public:
  using TCustomItemViewVisibilityFormat::TCustomItemViewVisibilityFormat;
  std::string GetCaption() const override;
  std::string GetHint() const override;
};

// Seam for the record framework: a record field that stores its value for
// an object (the field's StoreValueFor and LoadValueFor, one tag and value).
class IViewFormatValueField {
 public:
  virtual void StoreValueFor(TObjectStream& stream, TStreamableObject* object) = 0;
  virtual void LoadValueFor(TObjectStream& stream, TStreamableObject* object) = 0;

 protected:
  ~IViewFormatValueField() = default;
};

// A node whose component is a field whose value for the node is stored with
// the node: the begin mark, the value, the end mark. Caption and hint come
// from the component as for object nodes.
class TCustomObjectValueViewFormat : public TCustomItemViewFormat {
  HQZ_CLASS(TCustomObjectValueViewFormat)
 public:
  using TCustomItemViewFormat::TCustomItemViewFormat;
  std::string GetCaption() const override;
  std::string GetHint() const override;
  // Nothing when the component is no record field.
  // The value is the field's for the node's GetOwnerItem2 (the node itself
  // unless a class says otherwise).
  void Store(TObjectStream& stream) const override;
  // Reads the value only when the begin mark is there and no end mark follows it.
  void Load(TObjectStream& stream) override;

 protected:
  // The field whose value the node keeps: the component when it is one.
  virtual IViewFormatValueField* ValueField() const;
};

// The records of the format editor, installed by its data module: each
// shows the node's caption and hint (the label record as a label, the
// visibility record on its caption field).
class IViewFormatEditorRecords {
 public:
  virtual TCustomQKDBRecord* LabelRecord(TCustomItemViewFormat& node) = 0;
  virtual TCustomQKDBRecord* VisibilityRecord(TCustomItemViewFormat& node) = 0;

 protected:
  ~IViewFormatEditorRecords() = default;
};
// Not owned; null removes them.
void InstallViewFormatEditorRecords(IViewFormatEditorRecords* records);

// The style catalogue as the view formats reach it.
class IViewFormatStyles {
 public:
  virtual bool ChooseAndApplyStyle(TCustomItemViewFormat& node, const std::string& preset) = 0;
  virtual void SaveAsStyle(TCustomItemViewFormat& node) = 0;

 protected:
  ~IViewFormatStyles() = default;
};
// Not owned; null removes them. Returns the previous ones.
IViewFormatStyles* InstallViewFormatStyles(IViewFormatStyles* styles);

}  // namespace hqz
