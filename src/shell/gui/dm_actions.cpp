/*
 * Builds the table of shared actions and gives the window, help and scroll ones their behaviour.
 * The constructor passes each action through Add, which sets its name, caption, shortcut and glyph
 * index and appends it to one list; the constructor's update pass and FindAction both walk that
 * list. Actions of the standard classes bring their own behaviour, while those made in
 * MakeWindowActions are plain TActionBase objects with update and execute handlers attached. The
 * handlers keep no window pointers: they ask for the MDI area, its active child or the focused
 * widget at the moment they run. The module publishes itself once its tables are complete and
 * withdraws itself first thing in its destructor.
 */
#include "shell/gui/dm_actions.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QUrl>

#include "core/desktop/launcher.h"

namespace hqz {

namespace {

// Set near the end of the constructor and cleared by the destructor, so it is null while the
// actions are still being made.
TDM_Actions* theModule = nullptr;

// The child windows of the main window; one that was closed and waits to
// be freed is none.
QList<QMdiSubWindow*> ChildWindows() {
  // The hidden test matters because a window that is freed on close is first hidden and deleted
  // later, and it stays in the area's list until then. Minimized windows are not hidden and do
  // count. The order is that of creation, Qt's default for subWindowList, and without an area the
  // list is empty.
  QList<QMdiSubWindow*> children;
  if (QMdiArea* area = MainMdiArea())
    for (QMdiSubWindow* window : area->subWindowList())
      if (!window->isHidden()) children.push_back(window);
  return children;
}

// Null without an area and also when no child is active. The execute handlers below use the result
// without a test; they count on their update handlers, which disable the action when this returns
// null.
QMdiSubWindow* ActiveChild() {
  QMdiArea* area = MainMdiArea();
  return area ? area->activeSubWindow() : nullptr;
}

// The child windows that are not minimized side by side (Vertical) or one
// above the other, each over the whole width or height of the area.
void TileChildren(bool vertical) {
  QMdiArea* area = MainMdiArea();
  if (!area) return;
  // The windows are collected before any is moved, because the share of each one depends on how
  // many take part.
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : area->subWindowList())
    if (window->isVisible() && !window->isMinimized()) windows.push_back(window);
  if (windows.isEmpty()) return;
  const QRect room = area->viewport()->rect();
  const int n = static_cast<int>(windows.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* window = windows[i];
    // The maximized state has to go first, so that the geometry set below is applied to a normal
    // window.
    if (window->isMaximized()) window->showNormal();
    if (vertical) {
      // Both edges are computed from the index, and the width is their difference, so rounding
      // leaves neither gaps nor a rest at the border. With a room 1000 wide and three windows the
      // left edges are 0, 333 and 666 and the widths 333, 333 and 334. Multiplying before dividing
      // is what keeps the remainder.
      const int left = room.width() * i / n;
      window->setGeometry(left, 0, room.width() * (i + 1) / n - left, room.height());
    } else {
      // The same division as above, applied to the height.
      const int top = room.height() * i / n;
      window->setGeometry(0, top, room.width(), room.height() * (i + 1) / n - top);
    }
  }
}

// The minimized child windows in a row along the bottom of the area.
void ArrangeMinimized() {
  QMdiArea* area = MainMdiArea();
  if (!area) return;
  // The left edge of the next minimized window: each one placed moves it on by its own width, so
  // three windows 160 wide stand at 0, 160 and 320.
  int left = 0;
  for (QMdiSubWindow* window : area->subWindowList()) {
    if (!window->isMinimized()) continue;
    const QSize size = window->size();
    // The windows are aligned by their lower edges with the bottom of the viewport, whatever their
    // heights.
    window->move(left, area->viewport()->height() - size.height());
    left += size.width();
  }
}

// One line of scrolling of the focused widget.
void ScrollFocused(Qt::Orientation orientation, QAbstractSlider::SliderAction step) {
  // The cast gives null both when nothing has the focus and when the focused widget is not a
  // scroll area; the key or menu command then does nothing.
  auto* area = qobject_cast<QAbstractScrollArea*>(QApplication::focusWidget());
  if (!area) return;
  QScrollBar* bar = orientation == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
  // Going through the slider action uses the bar's own single step and keeps the value within its
  // range, so a step at either end has no effect.
  bar->triggerAction(step);
}

}  // namespace

// The complete base name reaches up to the last dot, so only the final extension is replaced:
// "prog.exe" gives "prog.chm" and "prog.2.exe" gives "prog.2.chm". A name without an extension
// just gets ".chm" appended. The folder of the program file is kept.
std::string HelpFileOf(const std::string& programFile) {
  const QFileInfo file(QString::fromStdString(programFile));
  return file.dir().filePath(file.completeBaseName() + QStringLiteral(".chm")).toStdString();
}

TDM_Actions* DM_Actions() { return theModule; }

// Gives a new action its common properties, enters it in actions_ and hands it back with its
// concrete type, so the caller can store it in a typed member. The vector does not own the action:
// the parent passed to the action's constructor does. The name is plain Latin-1 and is the key
// FindAction compares, while the caption is read as UTF-8 because of its Polish letters. The order
// of the calls becomes the order of ActionList.
template <class T>
T* TDM_Actions::Add(T* action, const char* name, const char* caption, const QKeySequence& shortcut, int32_t image) {
  action->setObjectName(QString::fromLatin1(name));
  action->setText(QString::fromUtf8(caption));
  action->setShortcut(shortcut);
  action->SetImageIndex(image);
  actions_.push_back(action);
  return action;
}

// The action members have no initial values, so each one must be assigned here or in
// MakeWindowActions before anyone reads it. A new action needs its member in the header, one Add
// call with a unique name, and a glyph index that exists in the shared list.
TDM_Actions::TDM_Actions(int32_t glyphCount, QObject* parent) : QObject(parent), glyphCount_(glyphCount) {
  // An empty key sequence means the action has no shortcut.
  const QKeySequence none;
  // These helpers only shorten the table below: each turns a key code into a sequence with the
  // modifiers of its name.
  const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | key); };
  const auto ctrlAlt = [](int key) { return QKeySequence(Qt::CTRL | Qt::ALT | key); };
  const auto key = [](int key) { return QKeySequence(key); };

  act_EditExUndo = Add(new TEditExUndo(this), "act_EditExUndo", "Cofnij", ctrl(Qt::Key_Z), 21);
  act_EditExRedo = Add(new TEditExRedo(this), "act_EditExRedo", "Ponów", ctrlAlt(Qt::Key_Backspace), 105);
  act_EditExCut = Add(new TEditExCut(this), "act_EditExCut", "Wy&tnij", ctrl(Qt::Key_X), 1);
  act_EditExCopy = Add(new TEditExCopy(this), "act_EditExCopy", "&Kopiuj", ctrl(Qt::Key_C), 0);
  act_EditExPaste = Add(new TEditExPaste(this), "act_EditExPaste", "&Wklej", ctrl(Qt::Key_V), 3);
  act_EditExDelete = Add(new TEditExDelete(this), "act_EditExDelete", "Usuń", key(Qt::Key_Delete), 2);
  act_EditExSelectAll =
      Add(new TEditExSelectAll(this), "act_EditExSelectAll", "Zaznacz wszystko", ctrl(Qt::Key_A), 22);
  act_EditExInsRow = Add(new TEditExInsRow(this), "act_EditExInsRow", "Wstaw w&iersz", key(Qt::Key_Insert), 18);
  act_EditExDelRow = Add(new TEditExDelRow(this), "act_EditExDelRow", "Usuń wie&rsz", ctrl(Qt::Key_Backspace), 19);
  act_EditExSearch = Add(new TEditExSearch(this), "act_EditExSearch", "&Znajdź ...", ctrl(Qt::Key_F), 6);
  act_EditExReplace = Add(new TEditExReplace(this), "act_EditExReplace", "Zas&tąp ...", ctrl(Qt::Key_H), 7);
  act_EditExSearchNext =
      Add(new TEditExSearchNext(this), "act_EditExSearchNext", "Znajdź &następny", ctrl(Qt::Key_N), 8);
  act_EditExVar = Add(new TEditExVar(this), "act_EditExVar", "&Zmienne", none, 4);
  act_EditExTextEditor = Add(new TEditExTextEditor(this), "act_EditExTextEditor", "Wyświetl tekst w osobnym oknie",
                             ctrl(Qt::Key_T), 427);
  act_EditExEditReplacer = Add(new TEditExEditReplacer(this), "act_EditExEditReplacer",
                               "Edytuj tabelę zamiany tekstów", none, 428);
  act_EditPullDown = Add(new TEditPullDown(this), "act_EditPullDown", "Rozwiń listę", ctrl(Qt::Key_Down), 453);
  act_ViewEditFormat = Add(new TEditExFormat(this), "act_ViewEditFormat", "Formatuj tabelę ...", none, 9);
  act_ViewSort = Add(new TEditExSort(this), "act_ViewSort", "Sortuj tabelę ...", none, 17);
  act_PrintTab = Add(new TTabPrint(this), "act_PrintTab", "Drukuj tabelę", none, 10);
  act_ExcelExport = Add(new TExcelExportAction(this), "act_ExcelExport", "Eksportuj do Excel'a", none, 437);
  act_EditAddPhrase = Add(new TEditAddPhrase(this), "act_EditAddPhrase", "Dodaj frazę", ctrl(Qt::Key_D), 441);
  act_EditAddPhraseToReplace = Add(new TEditAddPhraseToReplace(this), "act_EditAddPhraseToReplace",
                                   "Dodaj frazę do zamiany...", ctrl(Qt::Key_R), 442);
  act_EditTranslatePhrase = Add(new TEditTranslatePhrase(this), "act_EditTranslatePhrase", "Tłumacz frazę...",
                                ctrl(Qt::Key_L), 444);
  act_EditDeletePhrase = Add(new TEditDeletePhrase(this), "act_EditDeletePhrase", "Usuń frazę", none, 445);
  act_EditCatPhrase = Add(new TEditCatPhrase(this), "act_EditCatPhrase", "Katalog fraz...", ctrl(Qt::Key_K), 447);
  act_EditSearchTextInPhrases = Add(new TEditSearchTextInPhrases(this), "act_EditSearchTextInPhrases",
                                    "Szukaj we frazach...", ctrlAlt(Qt::Key_F), 446);
  act_EditSpellCheck =
      Add(new TEditSpellCheck(this), "act_EditSpellCheck", "Pisownia i gramatyka...", ctrl(Qt::Key_F7), 443);
  act_EditGoogleSearch =
      Add(new TEditGoogleSearch(this), "act_EditGoogleSearch", "Szukaj w Google...", ctrlAlt(Qt::Key_F), 448);
  act_EditSkypePhone = Add(new TEditSkypePhone(this), "act_EditSkypePhone", "act_EditSkypePhone", none, 449);

  act_EditKatLBOk = Add(new TEditKatLBOk(this), "act_EditKatLBOk", "OK", none, 25);
  act_EditKatLBCancel = Add(new TEditKatLBCancel(this), "act_EditKatLBCancel", "Anuluj", none, 26);
  // A separate object of the row insert class, so its name and caption can differ from those of
  // act_EditExInsRow while the key and the glyph stay the same.
  act_EditKatLBInsert = Add(new TEditExInsRow(this), "act_EditKatLBInsert", "&Dodaj", key(Qt::Key_Insert), 18);
  act_EditKatLBDelete = Add(new TEditKatLBDelete(this), "act_EditKatLBDelete", "&Usuń", key(Qt::Key_Delete), 2);
  act_EditKatLBSelectAll =
      Add(new TEditKatLBSelectAll(this), "act_EditKatLBSelectAll", "Zaznacz wszystkie", none, 22);
  act_EditKatLBOpen = Add(new TEditKatLBOpen(this), "act_EditKatLBOpen", "&Otwórz z pliku", none, 23);
  act_EditKatLBSave = Add(new TEditKatLBSave(this), "act_EditKatLBSave", "&Zchowaj w pliku", none, 24);

  act_ViewZoomIn = Add(new TDrawZoomIn(this), "act_ViewZoomIn", "Zoom +", key(Qt::Key_F7), 28);
  act_ViewZoomOut = Add(new TDrawZoomOut(this), "act_ViewZoomOut", "Zoom -", key(Qt::Key_F8), 29);
  act_ViewZoomExt = Add(new TDrawZoomExt(this), "act_ViewZoomExt", "Zoom - zakres rysunku", ctrl(Qt::Key_R), 31);
  act_ViewZoomAll = Add(new TDrawZoomAll(this), "act_ViewZoomAll", "Zoom - całość", ctrl(Qt::Key_P), 30);
  act_ViewZoomWindow = Add(new TDrawZoomWindow(this), "act_ViewZoomWindow", "Zoom - okno", ctrl(Qt::Key_W), 32);
  act_ViewZoomPrev = Add(new TDrawZoomPrev(this), "act_ViewZoomPrev", "Poprzednia skala", key(Qt::Key_F6), 33);
  act_ViewZoomDynamic = Add(new TDrawZoomDynamic(this), "act_ViewZoomDynamic", "Zoom płynny", ctrl(Qt::Key_E), 34);
  act_ViewPan = Add(new TDrawPan(this), "act_ViewPan", "Przesuwanie rysunku", ctrl(Qt::Key_1), 36);
  act_ViewRepaint = Add(new TDrawRepaint(this), "act_ViewRepaint", "Odmaluj rysunek", key(Qt::Key_F5), 35);
  // The scale actions: their zoom is the number of their caption.
  const auto zoom = [this, &none](const char* name, const char* caption, int32_t value) {
    // Caption and value are separate arguments and nothing compares them, so a new scale has to
    // state the same number in both, as "Skala 75%" does with 75. The scales differ in ZoomValue,
    // not in class, and share the glyph of act_ViewZoomIn.
    TDrawZoomValue* action = Add(new TDrawZoomValue(this), name, caption, none, 28);
    action->ZoomValue = value;
    return action;
  };
  act_ViewZoom5 = zoom("act_ViewZoom5", "Skala 5%", 5);
  act_ViewZoom10 = zoom("act_ViewZoom10", "Skala 10%", 10);
  act_ViewZoom25 = zoom("act_ViewZoom25", "Skala 25%", 25);
  act_ViewZoom50 = zoom("act_ViewZoom50", "Skala 50%", 50);
  act_ViewZoom75 = zoom("act_ViewZoom75", "Skala 75%", 75);
  act_ViewZoom100 = zoom("act_ViewZoom100", "Skala 100%", 100);
  act_ViewZoom150 = zoom("act_ViewZoom150", "Skala 150%", 150);
  act_ViewZoom200 = zoom("act_ViewZoom200", "Skala 200%", 200);
  act_ViewDrawProperties =
      Add(new TDrawEditProperties(this), "act_ViewDrawProperties", "Właściwości rysowania ...", none, 42);
  act_FilePlot = Add(new TDrawPlot(this), "act_FilePlot", "Plotuj rysunek ...", none, 37);
  act_FilePlotPrev = Add(new TDrawPlotPrev(this), "act_FilePlotPrev", "Podgląd plotowania", none, 39);
  act_FilePlotFormat = Add(new TDrawPlotFormat(this), "act_FilePlotFormat", "Format plotowania ...", none, 38);
  act_ViewEditLabels =
      Add(new TDrawEditLabels(this), "act_ViewEditLabels", "Format etykiet elementów ...", none, 40);
  act_ViewEditLayers = Add(new TDrawEditLayers(this), "act_ViewEditLayers", "Format warstw rysunku ...", none, 41);
  act_DrawChangeLayer =
      Add(new TDrawChangeLayer(this), "act_DrawChangeLayer", "Przenieś na inną warstwę ...", none, 44);
  act_DrawGroup = Add(new TDrawGroup(this), "act_DrawGroup", "Grupuj", none, 45);
  act_DrawUnGroup = Add(new TDrawUnGroup(this), "act_DrawUnGroup", "Cofnij grupowanie", none, 46);
  act_DrawMirrorL = Add(new TDrawMirrorL(this), "act_DrawMirrorL", "Lustrz. odbicie w lewo", none, 47);
  act_DrawMirrorR = Add(new TDrawMirrorR(this), "act_DrawMirrorR", "Lustrz. odbicie w prawo", none, 48);
  act_DrawMirrorT = Add(new TDrawMirrorT(this), "act_DrawMirrorT", "Lustrz. odbicie w górę", none, 225);
  act_DrawMirrorB = Add(new TDrawMirrorB(this), "act_DrawMirrorB", "Lustrz. odbicie w dół", none, 226);
  // The three copy actions are named after blocks, but their classes go by direction: the next
  // storey is the one towards the top.
  act_EditBlockCopyNextFlor =
      Add(new TDrawNextTop(this), "act_EditBlockCopyNextFlor", "Następna kondygnacja", none, 171);
  act_EditBlockCopyLeft = Add(new TDrawNextLeft(this), "act_EditBlockCopyLeft", "Powiel w lewo", none, 172);
  act_EditBlockCopyRight = Add(new TDrawNextRight(this), "act_EditBlockCopyRight", "Powiel w prawo", none, 170);
  act_FileCopyEMFToClipboard = Add(new TDrawCopyEMFToClipboard(this), "act_FileCopyEMFToClipboard",
                                   "Kopiuj do schowka Windows", none, 440);
  act_FileSaveDXF = Add(new TDrawDXFDWGSave(this), "act_FileSaveDXF", "Zachowaj w pliku &DXF lub DWG", none, 53);
  act_FileSaveEMF = Add(new TDrawEMFWMFSave(this), "act_FileSaveEMF", "Zachowaj w pliku &EMF lub WMF", none, 54);

  act_PrintPrevPageUp =
      Add(new TPrintPrevPageUp(this), "act_PrintPrevPageUp", "&Poprzednia strona", key(Qt::Key_PageUp), 12);
  act_PrintPrevPageDown =
      Add(new TPrintPrevPageDown(this), "act_PrintPrevPageDown", "&Następna strona", key(Qt::Key_PageDown), 11);
  act_PrintPrevFirstPage =
      Add(new TPrintPrevFirstPage(this), "act_PrintPrevFirstPage", "Pie&rwsza strona", key(Qt::Key_Home), 13);
  act_PrintPrevLastPage =
      Add(new TPrintPrevLastPage(this), "act_PrintPrevLastPage", "&Ostatnia strona", key(Qt::Key_End), 14);
  act_PrintPrevGoToPage = Add(new TPrintPrevGoToPage(this), "act_PrintPrevGoToPage", "&Pokaż stronę ...", none, 15);
  act_PrintPrevPrint = Add(new TPrintPrevPrint(this), "act_PrintPrevPrint", "&Drukuj ...", none, 10);
  act_PrintPrevFormat = Add(new TPrintPrevFormat(this), "act_PrintPrevFormat", "&Format wydruków...", none, 16);
  act_PlotPrevShowPagination = Add(new TPlotPrevShowPagination(this), "act_PlotPrevShowPagination",
                                   "Pokaż podział na strony", none, 69);
  act_PlotPrevShowPageNumbers =
      Add(new TPlotPrevShowPageNumbers(this), "act_PlotPrevShowPageNumbers", "Pokaż numery stron", none, 70);

  act_ErrListShowError = Add(new TErrListShowError(this), "act_ErrListShowError", "Wskaż błąd", none, 20);
  act_ErrListCheckItem = Add(new TErrListCheckItem(this), "act_ErrListCheckItem", "Odznacz", none, 254);
  act_ErrListHelpItem = Add(new TErrListHelpItem(this), "act_ErrListHelpItem", "Pomoc do błędu", none, 256);
  act_ErrListShowCheckBox =
      Add(new TErrListShowCheckBox(this), "act_ErrListShowCheckBox", "Pokazuj zaznaczenia błędów", none, 254);
  act_ErrListShowHelpBtn =
      Add(new TErrListShowHelpBtn(this), "act_ErrListShowHelpBtn", "Pokazuj przyciski pomocy", none, 256);
  act_ErrListShowUnderline =
      Add(new TErrListShowUnderline(this), "act_ErrListShowUnderline", "Podkreślaj wskazany błąd", none, 255);

  // Has to come before the two steps below: the window actions enter the same list, so they take
  // part in the first update, and their members must be set before the module can be reached from
  // outside.
  MakeWindowActions();
  // From here on DM_Actions returns the module, with every table already filled.
  theModule = this;
  // Gives the actions a first state before the idle updates are started. The focused widget may
  // well be null at this point, as no window need be open yet.
  for (TActionBase* action : actions_) action->UpdateFor(QApplication::focusWidget());
  StartIdleActionUpdates();
}

TDM_Actions::~TDM_Actions() {
  // The comparison protects a module made later: if a second one has taken over the pointer,
  // destroying the first leaves it alone. The actions are children of this object and are deleted
  // by the QObject destructor after this body, so DM_Actions no longer returns the module while
  // they go.
  if (theModule == this) theModule = nullptr;
}

// Makes the actions whose behaviour lives in this module. Each gets an execute handler, and those
// that need a child window also get an update handler; the two belong together, since the update
// handler guarantees what the execute handler takes for granted.
void TDM_Actions::MakeWindowActions() {
  const QKeySequence none;
  // The image stands before the shortcut here, the reverse of Add, so that the shortcut can be
  // left out; most of these actions have none.
  const auto plain = [this, &none](const char* name, const char* caption, int32_t image,
                                   const QKeySequence& shortcut = QKeySequence()) {
    return Add(new TActionBase(this), name, caption, shortcut, image);
  };
  // Shared by the actions that work on the children as a group. One child that is not hidden
  // implies that the MDI area exists, which is why the handlers below may use MainMdiArea()
  // directly.
  const auto withChildren = [](TActionBase& action) { action.setEnabled(!ChildWindows().isEmpty()); };

  act_WindowTile = plain("act_WindowTile", "&Kafelki", 75);
  act_WindowTile->OnUpdate = withChildren;
  act_WindowTile->OnExecute = [](TActionBase&) { MainMdiArea()->tileSubWindows(); };
  act_WindowCascade = plain("act_WindowCascade", "K&askada", 71);
  act_WindowCascade->OnUpdate = withChildren;
  act_WindowCascade->OnExecute = [](TActionBase&) { MainMdiArea()->cascadeSubWindows(); };
  act_WindowTileHorizontal = plain("act_WindowTileHorizontal", "&Rozmieść w poziomie", 72);
  act_WindowTileHorizontal->OnUpdate = withChildren;
  // Horizontal means horizontal strips: the windows lie one above the other at full width.
  act_WindowTileHorizontal->OnExecute = [](TActionBase&) { TileChildren(false); };
  act_WindowTileVertical = plain("act_WindowTileVertical", "Rozmieść w &pionie", 73);
  act_WindowTileVertical->OnUpdate = withChildren;
  // Vertical means columns: the windows stand side by side at full height.
  act_WindowTileVertical->OnExecute = [](TActionBase&) { TileChildren(true); };
  act_WindowArrangeIcons = plain("act_WindowArrangeIcons", "&Uporządkuj ikony", 74);
  act_WindowArrangeIcons->OnUpdate = withChildren;
  // Enabled with any child open, even when none is minimized; the loop then finds nothing to move.
  act_WindowArrangeIcons->OnExecute = [](TActionBase&) { ArrangeMinimized(); };

  // Restore, minimize and maximize: the active child window, when it is not
  // in that state already.
  act_Windowrestore = plain("act_Windowrestore", "&Przywróć", 100);
  act_Windowrestore->OnUpdate = [](TActionBase& action) {
    QMdiSubWindow* child = ActiveChild();
    // A child in its normal state has nothing to restore, so the action is off for it.
    action.setEnabled(child && (child->isMinimized() || child->isMaximized()));
  };
  act_Windowrestore->OnExecute = [](TActionBase&) { ActiveChild()->showNormal(); };
  act_WindowMinimize = plain("act_WindowMinimize", "Mi&nimalizuj", 77);
  act_WindowMinimize->OnUpdate = [](TActionBase& action) {
    QMdiSubWindow* child = ActiveChild();
    // A maximized child can still be minimized, so only the minimized state counts here.
    action.setEnabled(child && !child->isMinimized());
  };
  act_WindowMinimize->OnExecute = [](TActionBase&) { ActiveChild()->showMinimized(); };
  act_WindowMaximize = plain("act_WindowMaximize", "&Maksymalizuj", 78);
  act_WindowMaximize->OnUpdate = [](TActionBase& action) {
    QMdiSubWindow* child = ActiveChild();
    // Likewise, a minimized child can be maximized directly, without being restored first.
    action.setEnabled(child && !child->isMaximized());
  };
  act_WindowMaximize->OnExecute = [](TActionBase&) { ActiveChild()->showMaximized(); };

  act_WindowClose = plain("act_WindowClose", "&Zamknij okno", 76);
  act_WindowClose->OnUpdate = [](TActionBase& action) { action.setEnabled(ActiveChild() != nullptr); };
  // This is a request: the window's close event may refuse it, and the window then stays open.
  act_WindowClose->OnExecute = [](TActionBase&) { ActiveChild()->close(); };
  act_WindowMinimizeAll = plain("act_WindowMinimizeAll", "&Minimalizuj wszystkie", 77);
  act_WindowMinimizeAll->OnUpdate = withChildren;
  act_WindowMinimizeAll->OnExecute = [](TActionBase&) {
    // The loop runs over a list built beforehand, so the change of active window that minimizing
    // causes does not disturb it. Children that are already minimized are in the list too.
    for (QMdiSubWindow* child : ChildWindows()) child->showMinimized();
  };
  act_WindowCloseAll = plain("act_WindowCloseAll", "Zamknij &wszystkie", 76);
  act_WindowCloseAll->OnUpdate = withChildren;
  // The only handler here that captures the module. That holds because the action is a child of
  // the module and does not outlive it.
  act_WindowCloseAll->OnExecute = [this](TActionBase&) { CloseAllChildWindows(); };

  act_HelpOnHelp = plain("act_HelpOnHelp", "Pomo&c", 5, QKeySequence(Qt::Key_F1));
  // The focused window's own context help answers the key.
  act_HelpOnHelp->OnExecute = [](TActionBase&) {
    // The event is delivered at once, so it can live on the stack. Sent this way it does not pass
    // through the shortcut handling again, which would bring F1 straight back to this action. A
    // widget that ignores the key lets it travel up to its parents, so the form around the focused
    // control can answer as well.
    if (QWidget* focus = QApplication::focusWidget()) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
      QApplication::sendEvent(focus, &press);
    }
  };
  // The help contents and the desktop's page on using help have no
  // counterpart yet: present and disabled.
  act_HelpContents = plain("act_HelpContents", "Pomo&c", 5);
  act_HelpIndex = plain("act_HelpIndex", "&Spis treści", 55);
  act_HelpIndex->OnExecute = [](TActionBase&) {
    const QString file = QString::fromStdString(HelpFileOf(QCoreApplication::applicationFilePath().toStdString()));
    // The path becomes a fully encoded file URL, so that blanks and Polish letters survive the
    // trip through a plain string; a blank turns into %20.
    OpenUrl(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded).toStdString());
  };
  act_HelpWindowsHelp = plain("act_HelpWindowsHelp", "&Używanie pomocy", 56);

  act_ViewScrollLeft = plain("act_ViewScrollLeft", "W lewo", 65, QKeySequence(Qt::Key_Left));
  act_ViewScrollLeft->OnExecute = [](TActionBase&) {
    // Sub steps towards the lower end of the bar, which is left or up; Add steps towards the upper
    // end, right or down.
    ScrollFocused(Qt::Horizontal, QAbstractSlider::SliderSingleStepSub);
  };
  act_ViewScrollRight = plain("act_ViewScrollRight", "W prawo", 66, QKeySequence(Qt::Key_Right));
  act_ViewScrollRight->OnExecute = [](TActionBase&) {
    ScrollFocused(Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd);
  };
  act_ViewScrollUp = plain("act_ViewScrollUp", "W górę", 67, QKeySequence(Qt::Key_Up));
  act_ViewScrollUp->OnExecute = [](TActionBase&) { ScrollFocused(Qt::Vertical, QAbstractSlider::SliderSingleStepSub); };
  act_ViewScrollDown = plain("act_ViewScrollDown", "W dół", 68, QKeySequence(Qt::Key_Down));
  act_ViewScrollDown->OnExecute = [](TActionBase&) {
    ScrollFocused(Qt::Vertical, QAbstractSlider::SliderSingleStepAdd);
  };
}

// Works through the children by asking for a fresh list on every pass, since closing one window
// may close or open others. Without an area there is nothing to do.
void TDM_Actions::CloseAllChildWindows() {
  if (!MainMdiArea()) return;
  int failed = 0;
  // failed is never reset, and the loop goes on only while more children remain than attempts have
  // failed. Two children that both close end it with 0 > 0. A single child that refuses gives 1 >
  // 0, then one failure, and 1 > 1 stops the loop instead of asking for ever. The condition also
  // ensures that the list has a first element.
  while (ChildWindows().size() > failed) {
    const qsizetype before = ChildWindows().size();
    try {
      ChildWindows().front()->close();
    } catch (...) {
      // A window that fails to close counts as one that refused.
    }
    // Lets the events caused by closing run before the children are counted again. A closed window
    // that is still waiting to be deleted is hidden, and ChildWindows leaves it out, so the count
    // falls without waiting for the deletion.
    QApplication::processEvents();
    if (ChildWindows().size() == before) ++failed;
  }
}

// Exact, case-sensitive comparison in the order of the Add calls. The first match wins, so a name
// used twice would hide the later action.
TActionBase* TDM_Actions::FindAction(const QString& name) const {
  for (TActionBase* action : actions_)
    if (action->objectName() == name) return action;
  return nullptr;
}

}  // namespace hqz
