#pragma once

// Sets an environment variable for the programs a test starts.

#include <cstdlib>
#include <string>

namespace keyloom::testing {

class TScopedEnvironment {
  public:
    TScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        ::setenv(name, value.c_str(), 1);
    }
    ~TScopedEnvironment() { ::unsetenv(name_); }
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

  private:
    const char* name_;
};

}  // namespace keyloom::testing
