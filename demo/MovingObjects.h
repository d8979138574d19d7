#pragma once
// The Moving objects program: start-up in its fixed order, then either the message loop or a
// scripted run.  Exit status 2 for a bad command line or script, before anything runs; --help prints
// the options and script commands to `out` and exits with 0.
#include <ostream>

namespace zevo::demo {

int RunMovingObjects(int& argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace zevo::demo
