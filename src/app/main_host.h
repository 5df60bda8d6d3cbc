#pragma once
// The program's side of the main window: the host over the project
// document, the calculation run and (later) the data windows and the
// catalogues, and the document's window side over the main window.
#include <memory>

namespace hqz {

class TF_Main;

// The main window over the program's modules, with the program's
// parameters; the document's window side is the window's while it lives.
std::unique_ptr<TF_Main> MakeMainWindow();

}  // namespace hqz
