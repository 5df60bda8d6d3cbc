#pragma once
// The options of the bitmap and icon file viewer: the record R_Options,
// stored in store 1 under the viewer window's name.
#include <functional>
#include <string>

#include "core/objects/component.h"

namespace hqz {

class TCustomQKField;
class TQKDBRecord;

inline constexpr char kBmpViewWindowName[] = "F_BMPViewAppl";
inline constexpr int kBmpViewOptionsStore = 1;

class TBmpViewOptions : public TComponent {
  HQZ_CLASS(TBmpViewOptions)
 public:
  TBmpViewOptions();
  ~TBmpViewOptions() override;

  TQKDBRecord& R_Options() const { return *record_; }
  TCustomQKField& PF_Path() const { return *path_; }
  TCustomQKField& PF_Columns() const { return *columns_; }
  TCustomQKField& PF_ItemSize() const { return *itemSize_; }
  TCustomQKField& PF_ShowFileName() const { return *showFileName_; }
  TCustomQKField& PF_ShowFileExt() const { return *showFileExt_; }
  TCustomQKField& PF_LowerCase() const { return *lowerCase_; }
  TCustomQKField& PF_ShowIcons() const { return *showIcons_; }
  TCustomQKField& PF_ShowBitMaps() const { return *showBitMaps_; }

  // The folder (engine text) and the options as values.
  std::string Folder() const;
  int Columns() const;
  int ItemSize() const;
  bool ShowFileName() const;
  bool ShowFileExt() const;
  bool LowerCase() const;
  bool ShowIcons() const;
  bool ShowBitMaps() const;

  // Every field to its default. Changes and readings show in the bound controls.
  void SetDefaults();
  void LoadSettings();
  void SaveSettings() const;

  // Told after a field changed (a cleared number already back at its default).
  std::function<void(TCustomQKField& field)> OnOptionChange;

 private:
  void Changed(TCustomQKField& field);

  TQKDBRecord* record_ = nullptr;
  TCustomQKField* path_ = nullptr;
  TCustomQKField* columns_ = nullptr;
  TCustomQKField* itemSize_ = nullptr;
  TCustomQKField* showFileName_ = nullptr;
  TCustomQKField* showFileExt_ = nullptr;
  TCustomQKField* lowerCase_ = nullptr;
  TCustomQKField* showIcons_ = nullptr;
  TCustomQKField* showBitMaps_ = nullptr;
};

}  // namespace hqz
