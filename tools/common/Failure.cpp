#include "tools/common/Failure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "tools/common/Usage.h"

namespace keyloom::cli {

std::string FailureText(const Exception& failure, TStopBeforeReason stop) {
    const auto* file = dynamic_cast<const FileError*>(&failure);
    std::string message = failure.what();
    if (file == nullptr) {
        return message;
    }
    if (stop == TStopBeforeReason::Dropped && !message.empty() && message.back() == '.') {
        message.pop_back();
    }
    return message + ": " + file->Reason();
}

bool CloseStandardOutput(const std::string& program) {
    std::cout.flush();
    const bool good = std::cout.good() && !std::ferror(stdout);
    const int error = errno;
    if (std::fclose(stdout) != 0 || !good) {
        ReportError(program, std::string("write error: ") + std::strerror(good ? errno : error));
        return false;
    }
    return true;
}

}  // namespace keyloom::cli
