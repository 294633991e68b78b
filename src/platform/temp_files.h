#pragma once

#include <string>

namespace platform {

// Temporary files of atomic writes: ".<name>.<process id>.<count>.tmp" in the target's folder,
// so that two running games never share one, and a leftover names the process that left it.
std::string tempFileName(const std::string& name, long processId, unsigned long count);
// The process id a temporary file's name holds; -1 when the name is not one of ours.
long tempFileOwner(const std::string& fileName);
// Removes the temporary files in the folder whose writer is no longer running (killed mid-write).
void removeLeftoverTempFiles(const std::string& folder);

}  // namespace platform
