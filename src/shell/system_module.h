#pragma once
// The system module: the program options (R_Config), the font record
// (R_Fonts), the display switches of error lists (R_ErrListConfig), the
// column records of catalogue and lookup tree lists, the spreadsheet file
// name, and the shared lookups every window uses (yes/no, units, months,
// message levels, standard buttons, catalogue search fields, ...).
//
// Made once by the program (CreateSystemModule); tests make their own. While
// it exists ShellGlobals() lists its message-level lookups and
// LookUpGlobals() its lookup tree-list columns. It reads the find and
// replace options of the table windows when it is made. The options window
// and the font choice only call what is here; the calendar and the printing
// module are reached through system_seams.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/component.h"

namespace hqz {

class TCustomQKField;
class TFontLookUp;
class TFontSizeLookUp;
class TFontStyleLookUp;
class TLookUp;
class TNumLookUp;
class TObjectStream;
class TPenWidthLookUp;
class TQKDBRecord;
class TSubLookUp;

class TDM_System : public TComponent {
  HQZ_CLASS(TDM_System)
 public:
  // Builds the records and lookups, sets the option defaults and reads the
  // find and replace options from store 1.
  TDM_System();
  ~TDM_System() override;

  // ---- program options ----
  TQKDBRecord& R_Config() const { return *config_; }
  TCustomQKField& PF_DataAutoSave() const { return *dataAutoSave_; }
  TCustomQKField& PF_CompressDataFiles() const { return *compressDataFiles_; }
  TCustomQKField& PF_CompressResFiles() const { return *compressResFiles_; }
  TCustomQKField& PF_ConfigAutoSave() const { return *configAutoSave_; }
  TCustomQKField& PF_DeskTopAutoSave() const { return *deskTopAutoSave_; }
  TCustomQKField& PF_BackUpData() const { return *backUpData_; }
  TCustomQKField& PF_TimerDataAutoSave() const { return *timerDataAutoSave_; }
  TCustomQKField& PF_SaveDataBeforeCalc() const { return *saveDataBeforeCalc_; }
  TCustomQKField& PF_AutoSaveTime() const { return *autoSaveTime_; }
  TCustomQKField& PF_StatusLine() const { return *statusLine_; }
  TCustomQKField& PF_StatusLineHint() const { return *statusLineHint_; }
  TCustomQKField& PF_ShowHints() const { return *showHints_; }
  TCustomQKField& PF_ReadHintCharPS() const { return *readHintCharPS_; }
  TCustomQKField& PF_MinHintHidePause() const { return *minHintHidePause_; }
  TCustomQKField& PF_ResDataSynchro() const { return *resDataSynchro_; }
  TCustomQKField& PF_FormPDFModeEnabled() const { return *formPDFModeEnabled_; }
  // The label of the hint times, shown while hints are.
  TCustomQKField& PL_Hints() const { return *hintsLabel_; }

  // Every option takes its default (a fresh installation's options).
  void SetConfigDefaults();
  // The options from store 1 under "Config", then the table font under
  // "TabFont". Options that cannot be read whole, or hold a value their
  // field refuses, leave all defaults in place; a font that cannot be read
  // so leaves the table font as it was. Nothing raises.
  void LoadConfig();
  // The options under "Config" and the table font under "TabFont" (store 1).
  void SaveConfig() const;

  // The hint-time track bar of the options window runs over the range of
  // PF_ReadHintCharPS, reversed: further right, fewer characters per second.
  int32_t HintTrackBarMin() const;
  int32_t HintTrackBarMax() const;
  int32_t HintTrackBarPosition() const;
  void SetHintTrackBarPosition(int32_t position);

  // ---- fonts ----
  // Linked to a font (TFontObject); LoadConfig and SaveConfig link it to the
  // table font for as long as they run.
  TQKDBRecord& R_Fonts() const { return *fonts_; }
  TCustomQKField& PF_Name() const { return *fontName_; }
  TCustomQKField& PF_Style() const { return *fontStyle_; }
  TCustomQKField& PF_Size() const { return *fontSize_; }
  // The base table font (the standard font) into the shared table font, and
  // the printing module resets its print font.
  void SyncSharedFonts();
  // The printing module's settings in a project file.
  void WritePrintSettings(TObjectStream& stream);
  void ReadPrintSettings(TObjectStream& stream);

  // ---- error lists, tree-list columns, files ----
  // Linked to an error list; bound to its ShowCheckBox, ShowHelpBtn and
  // ShowUnderline.
  TQKDBRecord& R_ErrListConfig() const { return *errListConfig_; }
  // The default columns of catalogue tree lists (DisplaySymbol, Description).
  TQKDBRecord& R_CatTreeListColumns() const { return *catTreeListColumns_; }
  // The default columns of lookups shown as tree lists (Caption).
  TQKDBRecord& R_CatLookTreeListColumns() const { return *catLookTreeListColumns_; }
  TQKDBRecord& R_StandardFiles() const { return *standardFiles_; }
  TCustomQKField& PF_ExcellFileName() const { return *excellFileName_; }

  // The calendar on Field's date (today when the field is empty or holds no
  // date); the day chosen is written into the field as date text, and
  // closing without a choice clears the field. Without a calendar window
  // nothing happens.
  void PickDate(TCustomQKField& field);

  // ---- shared lookups ----
  TLookUp& LUp_Check() const { return *check_; }
  TLookUp& LUp_CheckRed() const { return *checkRed_; }
  TLookUp& LUp_OKError() const { return *okError_; }
  TLookUp& LUp_HiLo() const { return *hiLo_; }
  TLookUp& LUp_Ti() const { return *ti_; }
  TLookUp& LUp_Units() const { return *units_; }
  TSubLookUp& SLUp_L() const { return *lengthUnits_; }
  TLookUp& LUp_CatSearchFields() const { return *catSearchFields_; }
  TSubLookUp& SLUp_DefCatSearchFields() const { return *defCatSearchFields_; }
  TLookUp& LUp_CatEditItemState() const { return *catEditItemState_; }
  TLookUp& LUp_ErrMsgLevels() const { return *errMsgLevels_; }
  TSubLookUp& SLUp_DefErrMsgLevels() const { return *defErrMsgLevels_; }
  TLookUp& LUp_Countries() const { return *countries_; }
  TLookUp& LUp_Info() const { return *info_; }
  TLookUp& LUp_StandartBtn() const { return *standartBtn_; }
  TLookUp& LUp_Month() const { return *month_; }
  TSubLookUp& SLUp_Month() const { return *months_; }
  TNumLookUp& LUp_Year() const { return *year_; }
  TFontLookUp& LUp_FontName() const { return *fontNames_; }
  TFontStyleLookUp& LUp_FontStyle() const { return *fontStyles_; }
  TFontSizeLookUp& LUp_FontSize() const { return *fontSizes_; }
  TPenWidthLookUp& LUp_PenWidth() const { return *penWidth_; }
  // The factor of each LUp_Units item per its base unit, indexed like the
  // items (read from their identifier texts when the module was made); the
  // no-value for items without one.
  const std::vector<double>& UnitFactors() const { return unitFactors_; }

 private:
  void BuildConfig();
  void BuildFonts();
  void BuildListRecords();
  void BuildLookUps();

  // owned as components
  TQKDBRecord *config_ = nullptr, *fonts_ = nullptr, *errListConfig_ = nullptr, *catTreeListColumns_ = nullptr,
              *catLookTreeListColumns_ = nullptr, *standardFiles_ = nullptr;
  TCustomQKField *dataAutoSave_ = nullptr, *compressDataFiles_ = nullptr, *compressResFiles_ = nullptr,
                 *configAutoSave_ = nullptr, *deskTopAutoSave_ = nullptr, *backUpData_ = nullptr,
                 *timerDataAutoSave_ = nullptr, *saveDataBeforeCalc_ = nullptr, *autoSaveTime_ = nullptr,
                 *statusLine_ = nullptr, *statusLineHint_ = nullptr, *showHints_ = nullptr, *readHintCharPS_ = nullptr,
                 *minHintHidePause_ = nullptr, *resDataSynchro_ = nullptr, *formPDFModeEnabled_ = nullptr,
                 *hintsLabel_ = nullptr;
  TCustomQKField *fontName_ = nullptr, *fontStyle_ = nullptr, *fontSize_ = nullptr, *excellFileName_ = nullptr;
  TLookUp *check_ = nullptr, *checkRed_ = nullptr, *okError_ = nullptr, *hiLo_ = nullptr, *ti_ = nullptr,
          *units_ = nullptr, *catSearchFields_ = nullptr, *catEditItemState_ = nullptr, *errMsgLevels_ = nullptr,
          *countries_ = nullptr, *info_ = nullptr, *standartBtn_ = nullptr, *month_ = nullptr;
  TSubLookUp *lengthUnits_ = nullptr, *defCatSearchFields_ = nullptr, *defErrMsgLevels_ = nullptr, *months_ = nullptr;
  TNumLookUp* year_ = nullptr;
  TFontLookUp* fontNames_ = nullptr;
  TFontStyleLookUp* fontStyles_ = nullptr;
  TFontSizeLookUp* fontSizes_ = nullptr;
  TPenWidthLookUp* penWidth_ = nullptr;
  std::vector<double> unitFactors_;
};

// The program's system module; null before CreateSystemModule and after
// FreeSystemModule.
TDM_System* DM_System();
// Makes the program's module (once; a second call keeps the first).
TDM_System& CreateSystemModule();
void FreeSystemModule();

}  // namespace hqz
