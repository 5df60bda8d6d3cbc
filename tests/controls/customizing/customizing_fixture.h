/*
 * Builds the same small world before a test and takes it down afterwards: SetUp opens the settings
 * stores, clears the shared globals and handlers, fills the manager and registers its window last.
 * TearDown closes the customising window first, while manager, bar window and stores still exist.
 * Tests reach the commands and the menu through the pointers kept here and show the customising
 * window with Open.
 */
#pragma once
// A bar manager of a few categories, commands, bars and a context menu, its
// window, the settings stores in the test's folder and the message window
// recorded, for the tests of the customising window and its lists.
#include <QApplication>
#include <QWidget>
#include <memory>

#include "controls/bars/bar_model.h"
#include "controls/bars/shortcut_word.h"
#include "controls/controls_globals.h"
#include "controls/gui/customizing/customizing_form.h"
#include "controls/gui/customizing/customizing_registry.h"
#include "core/drawing/image_list.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {

class TCustomizingTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
    ControlsGlobals() = {};
    CustomizingHandlers() = {};
    CustomizingIconPicker() = nullptr;
    images_.Add(TBitmap(16, 16, 0x0000FF));
    manager_.Images = &images_;
    // The position in this list is the category number Item takes: 0 Plik, 1 Edycja, 2 Ukryta, 3
    // Menu. Ukryta is not visible, and Menu gets no commands.
    manager_.Categories = {{"Plik"_cp, true}, {"Edycja"_cp, true}, {"Ukryta"_cp, false}, {"Menu"_cp, true}};
    save_ = &Item("act_FileSave", "&Zachowaj dane"_cp, 0, ShortCutOf('S', false, true, false));
    open_ = &Item("act_FileOpen", "&Otwórz dane..."_cp, 0, ShortCutOf('O', false, true, false));
    copy_ = &Item("act_EditCopy", "Kopiuj"_cp, 1, ShortCutOf('C', false, true, false));
    // Has no Description and carries blanks around the part after the bar, so the text shown must
    // come from the hint and be trimmed.
    copy_->Hint = "Kopiuj|  Kopiuje zaznaczenie do schowka "_cp;
    paste_ = &Item("act_EditPaste", "Wklej"_cp, 1, 0);
    paste_->Description = "Wkleja ze schowka"_cp;
    Item("act_Secret", "Tajne"_cp, 2, 0);
    TBar& program = manager_.AddBar("TB_Program");
    program.Caption = "Program"_cp;
    program.Designed = true;
    program.ItemLinks().Add(*save_);
    program.ItemLinks().Add(*open_);
    TBar& menu = manager_.AddBar("MainMenu");
    menu.Caption = "Menu główne"_cp;
    menu.Designed = true;
    menu.IsMainMenu = true;
    TBar& hidden = manager_.AddBar("TB_Hidden");
    hidden.Caption = "Ukryty"_cp;
    hidden.Hidden = true;
    popup_ = &manager_.AddPopupMenu("PM_EDIT");
    for (TBarItem* item : {copy_, paste_, save_}) popup_->ItemLinks().Add(*item);
    window_.setObjectName("F_Test");
    window_.resize(300, 200);
    window_.show();
    RegisterBarManagerWindow(manager_, window_);
  }
  void TearDown() override {
    // Closing writes the page and rows to the settings, so it has to come before
    // CloseConfigStores.
    if (CustomizingForm()) ShowCustomizingForm(manager_, false);
    // The closed window is deleted by a posted event; sending it here deletes the window while the
    // manager still exists.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    UnregisterContextMenus(manager_);
    UnregisterBarManagerWindow(manager_);
    // Handlers may capture locals of the test body, which are gone by now.
    CustomizingHandlers() = {};
    ControlsGlobals() = {};
    CloseConfigStores();
    TMessageTest::TearDown();
  }

  TBarItem& Item(const char* name, const std::string& caption, int category, uint16_t shortCut) {
    TBarItem& item = manager_.AddItem(TBarItemKind::Button, name);
    item.Caption = caption;
    item.Category = category;
    item.ShortCut = shortCut;
    return item;
  }

  TdxBarCustomizingForm& Open() {
    ShowCustomizingForm(manager_, true);
    return *CustomizingForm();
  }

  // Declared first and therefore destroyed last, after the manager and the window.
  TTempDir dir_{"customizing"};
  TBarManager manager_{"F_Test"};
  TImageList images_{16, 16};
  QWidget window_;
  TBarItem* save_ = nullptr;
  TBarItem* open_ = nullptr;
  TBarItem* copy_ = nullptr;
  TBarItem* paste_ = nullptr;
  TBarPopupMenu* popup_ = nullptr;
};

}  // namespace hqz::test
