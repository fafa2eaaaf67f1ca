// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a file named by the user is found: a competition in the list, the team database of the
// settings, a file on the command line. The desktop program and the command line both ask here,
// each with its own list of folders (the user's folder before the shipped data).

#include <string>
#include <vector>

namespace tarvolo {

// A name with a folder in it (absolute, or relative such as "../x.mtg" or "./League.cfg") is
// the user's own choice and is given back as it stands; a relative one is then read from the
// folder the program was started in. A bare name ("League.cfg") is looked for in each of
// folders in turn and the first that holds it as a file wins; when none does, the name in the
// first folder is given (where a file of that name belongs), or the name alone with no folders.
std::string FindNamedFile(const std::string& name, const std::vector<std::string>& folders);

}  // namespace tarvolo
