#pragma once
// The print format of an error list: whether the list, the numbers of its
// items, each message level and the legend are printed, per output device.
// The list data (TErrListData) is the node's component and owns it.
//
//   root "Format listy diagnostyki" (the list's caption)
//     numbers "Numery"
//     levels "Poziomy błędów": one node per item of the levels look-up
//     legend "Legenda"
#include <cstdint>
#include <memory>
#include <string>

#include "records/views/view_format.h"

namespace hqz {

class TComponent;
class TCustomLookUp;
class TCustomLookUpItem;
class TErrListData;
class TOwningLabelViewFormat;

class TErrListViewFormat : public TCustomItemViewVisibilityFormat {
  HQZ_CLASS(TErrListViewFormat)
 public:
  static void Publish(TPropertyTable& t);

  explicit TErrListViewFormat(TErrListData* listData = nullptr);
  ~TErrListViewFormat() override;

  bool NewDataTypeBegin = true;

  TErrListData* ListData() const;
  // The list's caption, else "Format listy diagnostyki".
  std::string GetCaption() const override;
  // The list's hint, else its caption, else "Widoczność elementów listy diagnostyki".
  std::string GetHint() const override;

  TCustomItemViewVisibilityFormat* GetErrNumberVisibilityFormat() const { return errNumber_.get(); }
  TOwningLabelViewFormat* GetLevelsViewFormat() const { return levels_.get(); }
  TCustomItemViewVisibilityFormat* GetLegendVisibilityFormat() const { return legend_.get(); }

  // The own look-up when one is set, else the program's default levels
  // (ShellGlobals().DefaultErrMsgLevels); none when neither is there.
  TCustomLookUp* GetLevelsLookUp() const;
  // Not owned; the level nodes are made again.
  void SetLevelsLookUp(TCustomLookUp* lookUp);
  TCustomLookUp* OwnLevelsLookUp() const { return ownLevels_; }
  // One node per item of the levels look-up (but Leaving, an item on its
  // way out), made again; a level keeps the visibility it had. The levels
  // node is not listed in the format editor while it has no node.
  void RebuildLevels(const TCustomLookUpItem* leaving = nullptr);
  // The look-up is going (only its address is used: it is half gone): an
  // own one is forgotten, and the level nodes are made again without it.
  void LevelsLookUpGone(const TComponent* lookUp);

 private:
  std::unique_ptr<TCustomItemViewVisibilityFormat> errNumber_;
  std::unique_ptr<TOwningLabelViewFormat> levels_;
  std::unique_ptr<TCustomItemViewVisibilityFormat> legend_;
  TCustomLookUp* ownLevels_ = nullptr;  // not owned
};

}  // namespace hqz
