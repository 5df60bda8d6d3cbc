#include "app/startup.h"

#include <QWidget>

#include "core/string_table.h"
#include "shell/gui/main_window.h"

namespace hqz {

void StartProgram() { LoadDefaultStringTable(); }

void StopProgram() {}

std::unique_ptr<QWidget> CreateMainWindow() { return std::make_unique<TF_Main>(); }

}  // namespace hqz
