/*
 * Builds the tree of visibility nodes of an error list: a root with three fixed children and,
 * below the levels node, one node per item of a look-up. GetLevelsLookUp chooses between the own
 * look-up and the default one, and RebuildLevels turns its items into nodes. The nodes point to
 * the look-up's items, so SetLevelsLookUp and LevelsLookUpGone both replace them when the look-up
 * changes or goes.
 */
#include "shell/err_list_view_format.h"

#include <map>

#include "core/objects/published.h"
#include "core/text/string_table.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/tables/tab_view_format.h"
#include "shell/err_data.h"
#include "shell/err_list_data.h"
#include "shell/shell_globals.h"
#include "shell/shell_messages.h"

namespace hqz {

HQZ_DEFINE_CLASS(TErrListViewFormat, TCustomItemViewVisibilityFormat)

namespace {

// Node indexes; a level's node is the level base plus the item's id.
constexpr int32_t kErrNumberIndex = 1;
constexpr int32_t kLevelsIndex = 2;
constexpr int32_t kLegendIndex = 3;
// An item with id 5 gets node index 1005, well away from the fixed indexes 1 to 3.
constexpr int32_t kLevelIndexBase = 1000;

}  // namespace

void TErrListViewFormat::Publish(TPropertyTable& t) {
  using T = TErrListViewFormat;
  t.Add(FieldProp<&T::NewDataTypeBegin>("NewDataTypeBegin", TPropKind::Boolean));
  t.Add(ObjectProp("ErrNumberVisibilityFormat", &T::GetErrNumberVisibilityFormat));
  t.Add(ObjectProp("LevelsViewFormat", &T::GetLevelsViewFormat));
  t.Add(ObjectProp("LegendVisibilityFormat", &T::GetLegendVisibilityFormat));
  t.Add(ObjectProp("LevelsLookUp", &T::GetLevelsLookUp, &T::SetLevelsLookUp));
}

TErrListViewFormat::TErrListViewFormat(TErrListData* listData)
    : TCustomItemViewVisibilityFormat(listData, kNoValueInt, kNoValueInt, 0),
      errNumber_(std::make_unique<TCustomItemViewVisibilityFormat>(listData, kStrErrListNumbers, kStrErrListNumbersHint,
                                                                   kErrNumberIndex)),
      levels_(
          std::make_unique<TOwningLabelViewFormat>(listData, kStrErrListLevels, kStrErrListLevelsHint, kLevelsIndex)),
      legend_(std::make_unique<TCustomItemViewVisibilityFormat>(listData, kStrErrListLegend, kStrErrListLegendHint,
                                                                kLegendIndex)) {
  // AddChild gets plain pointers and the unique_ptr members stay the owners; the level nodes are
  // handed over whole through AddOwnChild instead.
  AddChild(errNumber_.get());
  AddChild(levels_.get());
  AddChild(legend_.get());
  // Listed once it has level nodes.
  levels_->SetVisibilityInFormatControl(VisBit(iv_No));
}

// The body runs before the members are destroyed, so the level nodes go while the three fixed
// nodes still exist.
TErrListViewFormat::~TErrListViewFormat() { levels_->ClearChildren(); }

TErrListData* TErrListViewFormat::ListData() const { return dynamic_cast<TErrListData*>(Component); }

std::string TErrListViewFormat::GetCaption() const {
  const TErrListData* listData = ListData();
  const TErrData* data = listData ? listData->GetErrData() : nullptr;
  const std::string caption = data ? data->GetCaption() : std::string();
  return caption.empty() ? LoadStr(kStrErrListFormat) : caption;
}

std::string TErrListViewFormat::GetHint() const {
  const TErrListData* listData = ListData();
  const TErrData* data = listData ? listData->GetErrData() : nullptr;
  // A stored hint wins even when it is empty; the caption is tried only when no hint is stored.
  if (data && data->IsHintStored()) return data->GetHint();
  if (data && !data->GetCaption().empty()) return data->GetCaption();
  return LoadStr(kStrErrListFormatHint);
}

TCustomLookUp* TErrListViewFormat::GetLevelsLookUp() const {
  return ownLevels_ ? ownLevels_ : ShellGlobals().DefaultErrMsgLevels;
}

void TErrListViewFormat::SetLevelsLookUp(TCustomLookUp* lookUp) {
  if (lookUp == ownLevels_) return;
  ownLevels_ = lookUp;
  RebuildLevels();
}

void TErrListViewFormat::LevelsLookUpGone(const TComponent* lookUp) {
  if (ownLevels_ == lookUp) ownLevels_ = nullptr;
  // Asked after the own look-up is forgotten, so that the default can step in. RebuildLevels asks
  // the same way and would get the going look-up back, so it must not run when the default is the
  // one that goes.
  TCustomLookUp* now = GetLevelsLookUp();
  // The default levels may still name the look-up that is going.
  if (now == lookUp) now = nullptr;
  // Drops the pointers to the old items. The visibility goes with the nodes, so a rebuild from
  // here has none to carry over.
  levels_->ClearChildren();
  if (now)
    RebuildLevels();
  else
    levels_->SetVisibilityInFormatControl(VisBit(iv_No));
}

void TErrListViewFormat::RebuildLevels(const TCustomLookUpItem* leaving) {
  // Each level keeps its visibility across the rebuild.
  std::map<int32_t, uint8_t> kept;
  // Remembered by index, which follows the item's id and not its position, so a level keeps its
  // setting when the items change order.
  for (int32_t i = 0; i < levels_->GetChildCount(); ++i)
    if (auto* node = dynamic_cast<TCustomLookUpItemViewVisibilityFormat*>(levels_->GetChild(i)))
      kept[node->Index] = node->GetVisibility();
  levels_->ClearChildren();
  TCustomLookUp* lookUp = GetLevelsLookUp();
  if (TErrListData* listData = ListData()) listData->WatchLevelsLookUp(lookUp);
  for (int32_t i = 0; lookUp && i < lookUp->Count(); ++i) {
    TCustomLookUpItem* item = lookUp->Items(i);
    if (!item || item == leaving) continue;
    auto node = std::make_unique<TCustomLookUpItemViewVisibilityFormat>(Component, kNoValueInt, kNoValueInt,
                                                                        kLevelIndexBase + item->GetId());
    node->LookUpItem = item;
    if (auto it = kept.find(node->Index); it != kept.end()) node->SetVisibility(it->second);
    levels_->AddOwnChild(std::move(node));
  }
  // Clears the low six bits and keeps the higher ones, so 0x1C5 leaves 0x1C0; the new visibility
  // is then put in.
  const auto high = static_cast<uint16_t>(levels_->GetVisibilityInFormatControl() & ~0x3F);
  levels_->SetVisibilityInFormatControl(
      static_cast<uint16_t>(high | (levels_->GetChildCount() == 0 ? VisBit(iv_No) : kDefaultVisibility)));
}

}  // namespace hqz
