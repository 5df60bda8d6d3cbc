/*
 * Puts itself in place of the installed ICatWindows on construction and reinstates the previous
 * one on destruction, so nested instances have to go in reverse order of their creation. The two
 * window calls log a copy of the request, run the matching callback if one is set, and return
 * Answer last, so a callback can still change the answer. The other calls open nothing and leave a
 * string, a pointer, a count or an owned list for the test to inspect.
 */
#pragma once
// A recording stand-in for the catalogue windows: installed for its
// lifetime, it keeps every request and answers what the test set.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/dialogs/cat_lookup.h"
#include "catalog/dialogs/cat_windows.h"

namespace hqz {

class TRecordingCatWindows : public ICatWindows {
 public:
  TRecordingCatWindows() { previous_ = InstallCatWindows(this); }
  ~TRecordingCatWindows() { InstallCatWindows(previous_); }
  TRecordingCatWindows(const TRecordingCatWindows&) = delete;
  TRecordingCatWindows& operator=(const TRecordingCatWindows&) = delete;

  // The answer of the catalogue and manager windows; OnRun, when set, runs
  // while the window is open.
  TCatWindowResult Answer;
  std::function<void(const TCatWindowRequest&)> OnRun;
  std::function<void(const TCatManagerWindowRequest&)> OnManager;
  std::vector<TCatWindowRequest> Runs;
  std::vector<TCatManagerWindowRequest> ManagerRuns;
  std::vector<std::string> TreePopUps;
  std::vector<TCustomLookUp*> DropDowns;
  std::unique_ptr<TCatLookUp> PoppedUp;
  bool PanelInContainer = false;

  TCatWindowResult RunCatWindow(const TCatWindowRequest& request) override {
    // Logged before the callback runs, so OnRun already finds this request as Runs.back().
    Runs.push_back(request);
    if (OnRun) OnRun(request);
    return Answer;
  }
  TCatWindowResult RunCatManagerWindow(const TCatManagerWindowRequest& request) override {
    ManagerRuns.push_back(request);
    if (OnManager) OnManager(request);
    return Answer;
  }
  void ShowTreePopUp(const std::string& name, TCustomCat&, const std::string& symbol, const TIntSet*,
                     const TCustomCat::TCatChangeEvent&) override {
    TreePopUps.push_back(name + ":" + symbol);
  }
  bool InDataContainer(void*) override { return PanelInContainer; }
  void ShowItemInfoContainer(TComponent*, TCustomCat&, TCustomCatItemForm0&) override { ++Containers; }
  int32_t RunItemEditContainer(TComponent*, TCustomCat&, TCustomCatItemForm0&, TCatItem&, TCatItem*) override {
    ++Containers;
    return Answer.ModalResult;
  }
  // Bare pointers: an entry may be followed only while the look-up it names exists.
  void DropDown(void*, TCustomLookUp& lookUp, const TSetTextEvent&) override { DropDowns.push_back(&lookUp); }
  void PopUpLookUpList(void*, std::unique_ptr<TCatLookUp> lookUp, TReturnStr, const std::string&, const std::string&,
                       const TSetTextEvent&) override {
    // Takes ownership of the list; a second pop-up destroys the first.
    PoppedUp = std::move(lookUp);
  }
  // Counts the info and the edit containers together.
  int Containers = 0;

 private:
  ICatWindows* previous_ = nullptr;
};

}  // namespace hqz
