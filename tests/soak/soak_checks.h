// The checks of the long random sessions between commands: the lists well
// linked, the screen and the device as a person would expect them, the
// canvas an empty panel plus its replay, and the session's folder holding
// exactly what its saves wrote, each saved file loading back to its list.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "store/object_list.h"
#include "tests/soak/soak_user.h"

namespace soak {

// The records of list n in order; problem says what is wrong with its links.
std::vector<ObjectRecord> Records(int n, std::string& problem);

// What the checks carry from one command to the next.
struct Session {
  size_t steps_given = 0;
  uint64_t drawn_while_shown = 0;
  bool canvas_is_replay = true;
  std::map<std::string, std::string> files;
  uint64_t canvas_checks = 0;   // how often the canvas was compared with its replay
  uint64_t saves_checked = 0;   // saved files compared with their list and loaded back
};

// Each returns what failed, or "" when all held.
std::string CheckBetweenCommands(Session& session,
                                 const IconRect (&expected_icons)[DesktopIconCount]);
std::string CheckFiles(Session& session, const PendingSave& save);

}   // namespace soak
