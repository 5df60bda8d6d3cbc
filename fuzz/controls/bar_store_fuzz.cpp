// Feeds arbitrary bytes as the user's settings file to the reader of the
// stored bar model over a small design. A damaged model must leave the
// design untouched and name its key; a model that was applied must come
// back the same when written and read again. Anything else is a finding.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../core/fuzz_support.h"
#include "controls/bars/bar_model.h"
#include "controls/bars/bar_store.h"
#include "core/settings/config_store.h"

namespace {

using namespace hqz;

void BuildDesign(TBarManager& m) {
  m.Categories = {{"Plik", true}, {"Edycja", true}};
  for (const char* name : {"M_Open", "M_Save"}) m.AddItem(TBarItemKind::Button, name).Caption = name;
  TBarItem& sub = m.AddItem(TBarItemKind::SubItem, "M_File");
  sub.ItemLinks().Add(*m.FindItem("M_Open"));
  TBar& bar = m.AddBar("TB_Program");
  bar.ItemLinks().Add(*m.FindItem("M_Open"));
  bar.ItemLinks().Add(*m.FindItem("M_Save"));
  m.AddPopupMenu("PM_Edit").ItemLinks().Add(*m.FindItem("M_Save"));
  m.RecordDesign();
}

// What a manager holds, as the store writes it.
std::vector<std::string> State(const TBarManager& m) {
  std::vector<std::string> s;
  for (int i = 0; i < m.ItemCount(); ++i) {
    const TBarItem& item = m.Item(i);
    s.push_back(item.Name + "|" + item.Caption + "|" + std::to_string(item.ShortCut) + "|" +
                std::to_string(item.ImageIndex) + "|" + std::to_string(item.Tag));
  }
  auto links = [&s](const std::string& owner, const TBarItemLinks& l) {
    for (const TBarLinkData& d : TBarManager::LinksData(l))
      s.push_back(owner + ">" + d.ItemName + "|" + d.UserCaption.value_or("-") + "|" +
                  std::to_string(d.UserPaintStyle ? int{*d.UserPaintStyle} : -1) + std::to_string(d.BeginGroup) +
                  std::to_string(d.Visible));
  };
  for (int i = 0; i < m.BarCount(); ++i) {
    const TBar& bar = m.Bar(i);
    s.push_back(bar.Name + "|" + bar.Caption + "|" + std::to_string(bar.Visible) + std::to_string(bar.Floating) +
                std::to_string(bar.FloatLeft) + "," + std::to_string(bar.FloatTop));
    links(bar.Name, bar.ItemLinks());
  }
  for (int i = 0; i < m.PopupMenuCount(); ++i) links(m.PopupMenu(i).Name, m.PopupMenu(i).ItemLinks());
  for (int i = 0; i < m.ItemCount(); ++i) links(m.Item(i).Name, m.Item(i).ItemLinks());
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string user = fuzz::RunDir() + "/user";
  std::filesystem::create_directories(user + "/Zelmor");
  fuzz::WriteRunFile("user/Zelmor/Program.conf", data, size);
  OpenConfigStores("Family", "Program", user, fuzz::RunDir() + "/system");
  TBarManager design("F_Main");
  BuildDesign(design);
  TBarManager loaded("F_Main");
  BuildDesign(loaded);
  const TBarModelLoad load = LoadBarModel(loaded, 2);
  if (!load.DamagedKey.empty() || !load.Stored) {
    if (State(loaded) != State(design)) std::abort();
    CloseConfigStores();
    return 0;
  }
  SaveBarModel(loaded, 2);
  TBarManager again("F_Main");
  BuildDesign(again);
  if (!LoadBarModel(again, 2).DamagedKey.empty() || State(again) != State(loaded)) std::abort();
  CloseConfigStores();
  return 0;
}
