// One command of vgadraw-file on many files: each input's output in one
// folder under the input's own name, and the work spread over the cores.
//
// Each file is done by a child process of its own, forked from this one, at
// most `workers` at a time. The program keeps its state in globals, one of
// each, made for one drawing at a time; a child starts from exactly the state
// the caller set up (for render, the started program) and changes it for its
// own file only, so every output is the one a single call would write, and a
// file that crashes its child takes nothing else with it. A thread per core
// would need every global made per thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The output of each input: folder/NAME.extension, NAME the input's file name
// without its last extension. False with the reason in error when two inputs
// would share an output, or an output would be its own input.
bool ManyFileOutputs(const std::vector<std::string>& inputs, const std::string& folder,
                     const std::string& extension, std::vector<std::string>& outputs,
                     std::string& error);

// The cores this process may run on (at least 1).
int AvailableCores();

// job(i) for every input i, each in a child process, at most workers at once.
// A job's messages on standard error become one line for its file when it
// fails (one is made up when it said nothing or crashed); returns 0 when
// every job gave 0, otherwise the highest status a job gave (a crash counts
// as crash_status).
int RunManyFiles(const std::vector<std::string>& inputs, int workers, int crash_status,
                 const std::function<int(size_t)>& job);
