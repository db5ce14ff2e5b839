#pragma once

#include <istream>
#include <string>

#include "drive/driver.h"

namespace Zentara::Drive {

// Runs a script line by line. Throws, naming the line, at the first command that fails. With `carryOn` it passes
// over commands that only miss something on screen.
void RunScript(Driver& driver, std::istream& script, bool carryOn);

// One line for each command, for the program's help.
std::string CommandHelp();

}  // namespace Zentara::Drive
