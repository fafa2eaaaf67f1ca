#include "cli/commands.h"

namespace tarvolo::cli {

std::map<std::string, CommandFn> RegisteredCommands() {
  std::map<std::string, CommandFn> commands;
  return commands;
}

}  // namespace tarvolo::cli
