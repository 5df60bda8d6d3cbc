#pragma once
// The program's start-up and shut-down around the main window.
//
// StartProgram makes the program-wide values, then every data module in
// the program's fixed order (a module may reach, while it is made, every
// module made before it and none made after it), runs the start-up update
// check and the two finishing passes over member names (control groups,
// then records groups), and starts with a new project. CreateMainWindow makes the windows in their order and frees
// the splash. StopProgram frees everything in the reverse order.
#include <memory>
#include <string>
#include <vector>

#include "records/binding/control_group.h"

class QWidget;

namespace hqz {

void StartProgram();
void StopProgram();
// The main window, then the windows and the module that follow it; frees
// the splash.
std::unique_ptr<QWidget> CreateMainWindow();

// The splash (the about box without its OK button) while start-up runs;
// null before StartProgram and once the main window exists.
QWidget* Splash();

// While set, every step of start-up, of CreateMainWindow and of shut-down
// appends its name here in the order it runs: a module's class name when it
// is made, "~" and the name when it is freed (tests read it).
std::vector<std::string>*& StartupRecording();

// The slots of modules and windows that later parts of the program fill:
// they keep their place in the order (and are recorded) but make nothing.
// The names are those a start-up and a main window have run so far.
const std::vector<std::string>& StartupStandIns();

// The member names of control groups that found nothing when start-up
// resolved them (those of the later parts' modules among them).
const std::vector<TCustomQKGroup::TDroppedName>& StartupDroppedGroupMembers();

}  // namespace hqz
