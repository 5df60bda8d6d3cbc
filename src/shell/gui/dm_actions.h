#pragma once
// The program's shared actions: one instance of every standard action, the
// window, help and scroll actions, made once at start-up before the windows
// that bind their menus, tool bars and buttons to them, and freed at the
// end. Their images are indexes into the shared glyph list.
#include <QObject>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/gui/standard_actions.h"

class QMdiSubWindow;

namespace hqz {

class TDM_Actions : public QObject {
  Q_OBJECT
 public:
  // GlyphCount: the number of images of the shared glyph list now.
  explicit TDM_Actions(int32_t glyphCount, QObject* parent = nullptr);
  ~TDM_Actions() override;

  // What the shared glyph list held when the module was made.
  int32_t GlyphCountAtCreation() const { return glyphCount_; }
  // Every action of the module in the order of its tables.
  const std::vector<TActionBase*>& ActionList() const { return actions_; }
  // The action of a name ("act_EditExCopy"), none when absent.
  TActionBase* FindAction(const QString& name) const;

  // Edit and table actions.
  TEditExUndo* act_EditExUndo;
  TEditExRedo* act_EditExRedo;
  TEditExCut* act_EditExCut;
  TEditExCopy* act_EditExCopy;
  TEditExPaste* act_EditExPaste;
  TEditExDelete* act_EditExDelete;
  TEditExSelectAll* act_EditExSelectAll;
  TEditExInsRow* act_EditExInsRow;
  TEditExDelRow* act_EditExDelRow;
  TEditExSearch* act_EditExSearch;
  TEditExReplace* act_EditExReplace;
  TEditExSearchNext* act_EditExSearchNext;
  TEditExVar* act_EditExVar;
  TEditExTextEditor* act_EditExTextEditor;
  TEditExEditReplacer* act_EditExEditReplacer;
  TEditPullDown* act_EditPullDown;
  TEditExFormat* act_ViewEditFormat;
  TEditExSort* act_ViewSort;
  TTabPrint* act_PrintTab;
  TExcelExportAction* act_ExcelExport;
  TEditAddPhrase* act_EditAddPhrase;
  TEditAddPhraseToReplace* act_EditAddPhraseToReplace;
  TEditTranslatePhrase* act_EditTranslatePhrase;
  TEditDeletePhrase* act_EditDeletePhrase;
  TEditCatPhrase* act_EditCatPhrase;
  TEditSearchTextInPhrases* act_EditSearchTextInPhrases;
  TEditSpellCheck* act_EditSpellCheck;
  TEditGoogleSearch* act_EditGoogleSearch;
  TEditSkypePhone* act_EditSkypePhone;

  // Catalogue-list actions (the insert action is a second row insert).
  TEditKatLBOk* act_EditKatLBOk;
  TEditKatLBCancel* act_EditKatLBCancel;
  TEditExInsRow* act_EditKatLBInsert;
  TEditKatLBDelete* act_EditKatLBDelete;
  TEditKatLBSelectAll* act_EditKatLBSelectAll;
  TEditKatLBOpen* act_EditKatLBOpen;
  TEditKatLBSave* act_EditKatLBSave;

  // Drawing actions.
  TDrawZoomIn* act_ViewZoomIn;
  TDrawZoomOut* act_ViewZoomOut;
  TDrawZoomExt* act_ViewZoomExt;
  TDrawZoomAll* act_ViewZoomAll;
  TDrawZoomWindow* act_ViewZoomWindow;
  TDrawZoomPrev* act_ViewZoomPrev;
  TDrawZoomDynamic* act_ViewZoomDynamic;
  TDrawPan* act_ViewPan;
  TDrawRepaint* act_ViewRepaint;
  TDrawZoomValue* act_ViewZoom5;
  TDrawZoomValue* act_ViewZoom10;
  TDrawZoomValue* act_ViewZoom25;
  TDrawZoomValue* act_ViewZoom50;
  TDrawZoomValue* act_ViewZoom75;
  TDrawZoomValue* act_ViewZoom100;
  TDrawZoomValue* act_ViewZoom150;
  TDrawZoomValue* act_ViewZoom200;
  TDrawEditProperties* act_ViewDrawProperties;
  TDrawPlot* act_FilePlot;
  TDrawPlotPrev* act_FilePlotPrev;
  TDrawPlotFormat* act_FilePlotFormat;
  TDrawEditLabels* act_ViewEditLabels;
  TDrawEditLayers* act_ViewEditLayers;
  TDrawChangeLayer* act_DrawChangeLayer;
  TDrawGroup* act_DrawGroup;
  TDrawUnGroup* act_DrawUnGroup;
  TDrawMirrorL* act_DrawMirrorL;
  TDrawMirrorR* act_DrawMirrorR;
  TDrawMirrorT* act_DrawMirrorT;
  TDrawMirrorB* act_DrawMirrorB;
  TDrawNextTop* act_EditBlockCopyNextFlor;
  TDrawNextLeft* act_EditBlockCopyLeft;
  TDrawNextRight* act_EditBlockCopyRight;
  TDrawCopyEMFToClipboard* act_FileCopyEMFToClipboard;
  TDrawDXFDWGSave* act_FileSaveDXF;
  TDrawEMFWMFSave* act_FileSaveEMF;

  // Print-preview and plot-preview actions.
  TPrintPrevPageUp* act_PrintPrevPageUp;
  TPrintPrevPageDown* act_PrintPrevPageDown;
  TPrintPrevFirstPage* act_PrintPrevFirstPage;
  TPrintPrevLastPage* act_PrintPrevLastPage;
  TPrintPrevGoToPage* act_PrintPrevGoToPage;
  TPrintPrevPrint* act_PrintPrevPrint;
  TPrintPrevFormat* act_PrintPrevFormat;
  TPlotPrevShowPagination* act_PlotPrevShowPagination;
  TPlotPrevShowPageNumbers* act_PlotPrevShowPageNumbers;

  // Error-list actions.
  TErrListShowError* act_ErrListShowError;
  TErrListCheckItem* act_ErrListCheckItem;
  TErrListHelpItem* act_ErrListHelpItem;
  TErrListShowCheckBox* act_ErrListShowCheckBox;
  TErrListShowHelpBtn* act_ErrListShowHelpBtn;
  TErrListShowUnderline* act_ErrListShowUnderline;

  // Window, help and scroll actions: handlers of the module over the main
  // window's child windows.
  TActionBase* act_WindowTile;
  TActionBase* act_WindowCascade;
  TActionBase* act_WindowTileHorizontal;
  TActionBase* act_WindowTileVertical;
  TActionBase* act_WindowArrangeIcons;
  TActionBase* act_Windowrestore;
  TActionBase* act_WindowMinimize;
  TActionBase* act_WindowMaximize;
  TActionBase* act_WindowClose;
  TActionBase* act_WindowMinimizeAll;
  TActionBase* act_WindowCloseAll;
  TActionBase* act_HelpOnHelp;
  TActionBase* act_HelpContents;
  TActionBase* act_HelpIndex;
  TActionBase* act_HelpWindowsHelp;
  TActionBase* act_ViewScrollLeft;
  TActionBase* act_ViewScrollRight;
  TActionBase* act_ViewScrollUp;
  TActionBase* act_ViewScrollDown;

  // Asks the main window's child windows to close, the first one each time,
  // until as many attempts failed (the count of children did not fall) as
  // there are children left.
  void CloseAllChildWindows();

 private:
  template <class T>
  T* Add(T* action, const char* name, const char* caption, const QKeySequence& shortcut, int32_t image);
  void MakeWindowActions();

  std::vector<TActionBase*> actions_;
  int32_t glyphCount_;
};

// The program's module while it exists, else none.
TDM_Actions* DM_Actions();

// The help file of the program: the program file's name with ".chm".
std::string HelpFileOf(const std::string& programFile);

}  // namespace hqz
