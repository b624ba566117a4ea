/*
 * Holds the one log level shared by the whole process, which lets everything through until
 * setLevel changes it, and hands finished lines to the debug output.
 */
#include "api/utils/Tracer.h"

#include "runtime/platform/DebugOutput.h"

namespace api {

namespace {
int currentLevel = Tracer::ALL;
}  // namespace

void Tracer::setLevel(int whichLevel) { currentLevel = whichLevel; }

int Tracer::level() { return currentLevel; }

void Tracer::msg(const std::string& message, int whichLevel) {
  if (isWritten(whichLevel)) writeLine(message);
}

void Tracer::writeLine(const std::string& line) { rt::debugOutput(line); }

}  // namespace api
