#pragma once
// The program's start-up and shut-down around the main window.
#include <memory>

class QWidget;

namespace hqz {

// Starts the utilities and the program-wide values, loads the string table and
// installs the gui implementations of the engine's interfaces.
void StartProgram();
// Undoes StartProgram in reverse order.
void StopProgram();
// The program's main window.
std::unique_ptr<QWidget> CreateMainWindow();

}  // namespace hqz
