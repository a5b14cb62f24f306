#include "app/Version.h"

#include <filesystem>
#include <system_error>

#include "KeyloomConfig.h"

namespace keyloom {
namespace {

std::string RunningProgramPath() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string{} : path.string();
}

}  // namespace

std::string FolderOf(const std::string& programPath) {
    const auto slash = programPath.rfind('/');
    return slash == std::string::npos ? std::string{"./"} : programPath.substr(0, slash + 1);
}

const std::string VersionText =
    std::to_string(KEYLOOM_VERSION_MAJOR) + "." + std::to_string(KEYLOOM_VERSION_MINOR);
const std::string ProductTitle = "Keyloom " + VersionText;
const std::string ProgramDir = FolderOf(RunningProgramPath());
const std::string HelpFile = "keyloom.chm";

}  // namespace keyloom
