// The version of vgadraw, set once in the top CMakeLists.txt (project()).
#pragma once

// "1.0.0"
const char* VgadrawVersion();
